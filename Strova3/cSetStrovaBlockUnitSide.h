/*
 * Declares the list through which a macro volume owns its block-unit sides. Sides are looked up by
 * position, name or identifier, and records are read, written and relinked through public calls.
 * Wireframe data take the private path, open to the macro volume as a friend.
 */
#ifndef CSETSTROVABLOCKUNITSIDE_H
#define CSETSTROVABLOCKUNITSIDE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaBlockUnitSide;
class StrovaContext;
class StrovaModel;
class StrovaObject;

// A macro volume's owning set of block-unit sides, in insertion order.
class cSetStrovaBlockUnitSide
{
public:
    cSetStrovaBlockUnitSide();
    ~cSetStrovaBlockUnitSide();
    void operator+=(StrovaBlockUnitSide *newObject);
    STROVABOOL operator-=(StrovaBlockUnitSide *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaBlockUnitSide *NthObject(int ordinal);
    StrovaBlockUnitSide *ObjectNamed(char *nameIn);
    StrovaBlockUnitSide *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaBlockUnitSide **objects;
    int allocated;
    // Slots in use, counted from 0; allocated is the room in the array, so count must not pass it.
    int count;

private:
    friend class StrovaMacroVolume;
    friend struct StrovaTestAccess;

    // Passed on by the macro volume to every side.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaBlockUnitSide(const cSetStrovaBlockUnitSide &other) = delete;
    // A memberwise assignment would also lose the array and sides this set already held.
    cSetStrovaBlockUnitSide &operator=(const cSetStrovaBlockUnitSide &other) = delete;
};

#endif
