#ifndef STROVACOLORTABLELIST_H
#define STROVACOLORTABLELIST_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaColorTable;

// The model's colour tables by type name, in the order they were added.
// Type names compare without regard to case; the list owns its tables.
class StrovaColorTableList : public StrovaObject
{
public:
    StrovaColorTableList(StrovaContext *context, int probableCount);
    virtual ~StrovaColorTableList();
    StrovaColorTable *TableFor(char *typeName);
    STROVABOOL AddTableFor(char *typeName, StrovaColorTable *table);
    STROVABOOL DeleteTableFor(char *typeName);
    int TypeCount();
    char **TypeNames();

private:
    // Read, written and relinked with the model file.
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaColorTableList(StrovaContext *context, FILE *archiveFile);
    // Not bound; answers for the list's own code through any base pointer.
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual void Relink(StrovaObject *model);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    int allocated;
    int count;
    char **typeNames;
    StrovaColorTable **tables;
};

#endif
