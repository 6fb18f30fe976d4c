/*
 * Declares the owning array of change records, reached by position or identifier and saved and
 * restored through a context and a file.
 */
#ifndef CSETSTROVAHISTORY_H
#define CSETSTROVAHISTORY_H

#include "boolSupport.h"
#include <cstdio>

class StrovaHistory;
class StrovaContext;
class StrovaObject;

// The model's owning set of change records, in insertion order.
class cSetStrovaHistory
{
public:
    cSetStrovaHistory();
    ~cSetStrovaHistory();
    void operator+=(StrovaHistory *newObject);
    STROVABOOL operator-=(StrovaHistory *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaHistory *NthObject(int ordinal);
    StrovaHistory *ObjectIdentifiedBy(int identifier);
    int Count();
    // Pointers obtained earlier from the set must not be used after this, since the set owned the
    // records behind them.
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaHistory **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaHistory(const cSetStrovaHistory &other) = delete;
    cSetStrovaHistory &operator=(const cSetStrovaHistory &other) = delete;
};

#endif
