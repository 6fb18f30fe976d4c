/*
 * Declares the model's owning list of event descriptions, found by position, name or identifier.
 * Writing is not the mirror of holding: for older files Archive leaves out events that are not
 * full, so a set read back can be shorter than the one written.
 */
#ifndef CSETSTROVAEVENTDESCR_H
#define CSETSTROVAEVENTDESCR_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaEventDescr;
class StrovaModel;
class StrovaObject;

// The model's owning set of event descriptions, in insertion order.
class cSetStrovaEventDescr
{
public:
    cSetStrovaEventDescr();
    ~cSetStrovaEventDescr();
    void operator+=(StrovaEventDescr *newObject);
    STROVABOOL operator-=(StrovaEventDescr *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaEventDescr *NthObject(int ordinal);
    StrovaEventDescr *ObjectNamed(char *nameIn);
    StrovaEventDescr *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    // Takes the model as well, since whether an event is full depends on its neighbours in the
    // model's order.
    void Archive(StrovaModel *model, StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaEventDescr **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaEventDescr(const cSetStrovaEventDescr &other) = delete;
    cSetStrovaEventDescr &operator=(const cSetStrovaEventDescr &other) = delete;
};

#endif
