#ifndef CSETSTROVAMACROVOLUME_H
#define CSETSTROVAMACROVOLUME_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaMacroVolume;
class StrovaModel;
class StrovaObject;

// A block unit's owning set of macro volumes, in insertion order.
class cSetStrovaMacroVolume
{
public:
    cSetStrovaMacroVolume();
    ~cSetStrovaMacroVolume();
    void operator+=(StrovaMacroVolume *newObject);
    STROVABOOL operator-=(StrovaMacroVolume *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaMacroVolume *NthObject(int ordinal);
    StrovaMacroVolume *ObjectNamed(char *nameIn);
    StrovaMacroVolume *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaMacroVolume **objects;
    int allocated;
    int count;

private:
    friend class StrovaBlockUnit;
    friend struct StrovaTestAccess;

    // Passed on by the block unit to every macro volume.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaMacroVolume(const cSetStrovaMacroVolume &other) = delete;
    cSetStrovaMacroVolume &operator=(const cSetStrovaMacroVolume &other) = delete;
};

#endif
