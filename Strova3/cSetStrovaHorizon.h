/*
 * Declares the owning array of horizons together with two further groups of calls: a public check
 * for truncated files, and private handling of wireframe data, which is archived and relinked
 * apart from the horizon records.
 */
#ifndef CSETSTROVAHORIZON_H
#define CSETSTROVAHORIZON_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaHorizon;
class StrovaModel;
class StrovaObject;

// The model's owning set of horizons, in insertion order.
class cSetStrovaHorizon
{
public:
    cSetStrovaHorizon();
    ~cSetStrovaHorizon();
    void operator+=(StrovaHorizon *newObject);
    STROVABOOL operator-=(StrovaHorizon *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaHorizon *NthObject(int ordinal);
    StrovaHorizon *ObjectNamed(char *nameIn);
    StrovaHorizon *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    // Gives one answer for the whole set; to learn which horizon is concerned, the caller has to
    // ask the horizons themselves.
    STROVABOOL AnyFileTruncated();

protected:
    StrovaHorizon **objects;
    int allocated;
    int count;

private:
    // Gives the model access to the private wireframe calls below, which other callers cannot
    // reach directly.
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    // Passed on by the model to every horizon.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaHorizon(const cSetStrovaHorizon &other) = delete;
    cSetStrovaHorizon &operator=(const cSetStrovaHorizon &other) = delete;
};

#endif
