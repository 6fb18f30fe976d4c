#ifndef STROVACOLORTABLE_H
#define STROVACOLORTABLE_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaColor;
class StrovaModel;

// Maps value ranges to colours: each row has a range, bounded or open at
// either end, and the colour at its low end and, for a shaded row, at its
// high end. The rows live in a side file beside the model file and are read
// only on Load. Every colour given to the table is copied and owned by it.
class StrovaColorTable : public StrovaObject
{
public:
    // Stored as a 32-bit integer in the model file; never interpreted here.
    enum Role
    {
        ALL = 0,
        RED = 1,
        GREEN = 2,
        BLUE = 3
    };

    StrovaColorTable(StrovaModel *parentModel, int probableRows, Role role);
    StrovaColorTable(StrovaColorTable &other);
    virtual ~StrovaColorTable();
    void ResetColorTable();
    int ColorRowCount();
    void GetColorRow(int row, StrovaColor **lowColor, StrovaColor **highColor, STROVABOOL &haveLowHint, float &lowHint,
                     STROVABOOL &haveHighHint, float &highHint);
    void AddColorRow(float lowValue, float highValue, StrovaColor *color);
    void AddColorRow(float lowValue, float highValue, StrovaColor *lowColor, StrovaColor *highColor);
    void AddColorRow(STROVABOOL lowToInfinite, float lowValue, STROVABOOL highToInfinite, float highValue,
                     StrovaColor *color);
    void AddColorRow(STROVABOOL lowToInfinite, float lowValue, STROVABOOL highToInfinite, float highValue,
                     StrovaColor *lowColor, StrovaColor *highColor);
    virtual STROVABOOL IsLoaded();
    STROVABOOL FileTruncated();
    STROVABOOL Load();
    STROVABOOL Unload();
    STROVABOOL HasChanged();
    void MarkChanged();
    int Version(STROVABOOL reload);

private:
    // Reserved to the colour-table list, the property and the model.
    friend class StrovaColorTableList;
    friend class StrovaProperty;
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaColorTable(StrovaContext *context, FILE *archiveFile);
    // Not bound; answers for the table's own code through any base pointer.
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *model);
    virtual void ArchiveData(FILE *archiveFile);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    STROVABOOL ReadData(char *basePathName, STROVABOOL versionOnly);
    STROVABOOL WriteData();
    void StrovaDeleteFile();
    void InsureCapacity();
    // Fresh empty row arrays of that capacity; the former ones must be gone.
    void AllocateRows(int capacity);

    int colorVersion;
    // Kept as stored: the role is never interpreted, and any value survives.
    int role;
    int rowCount;
    int allocated;
    // Six parallel row arrays: row r is entry r of each.
    StrovaColor **lowColor;
    StrovaColor **highColor;
    STROVABOOL *haveLowHint;
    float *lowHint;
    STROVABOOL *haveHighHint;
    float *highHint;
    STROVABOOL hasChanged;
    STROVABOOL isLoaded;
    StrovaModel *parentModel;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
