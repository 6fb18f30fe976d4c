#ifndef STROVAARRAY_H
#define STROVAARRAY_H

#include "StrovaObject.h"
#include <cstdio>

class SKVString;
class StrovaGrid;
class StrovaModel;
class StrovaArrayFragment;
class cSetStrovaArrayFragment;

// The values of one property over the nodes or cells of a grid, I fastest,
// then J, then K. The base keeps the descriptive texts and the property data
// file beside the model file; each typed array holds the values themselves.
class StrovaArray : public StrovaObject
{
public:
    StrovaArray(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                StrovaModel *parentModelIn, STROVABOOL cellCenteredIn);
    virtual ~StrovaArray();
    SKVString *PropertyName();
    void SetPropertyName(char *newPropertyName);
    SKVString *PropertyType();
    void SetPropertyType(char *newPropertyType);
    SKVString *UnitOfMeasure();
    void SetUnitOfMeasure(char *newUnitOfMeasure);
    StrovaGrid *Grid();
    STROVABOOL CellCentered();
    StrovaModel *ParentModel();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual STROVABOOL IsLoaded() = 0;
    STROVABOOL FileTruncated();
    STROVABOOL Load();
    STROVABOOL Unload();
    STROVABOOL HasChanged();
    void MarkChanged();
    int Version(STROVABOOL reload);
    virtual StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount) = 0;
    virtual StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                      int kCount) = 0;
    virtual StrovaArrayFragment *Create(int iLowBound, int iCount, int jLowBound, int jCount) = 0;
    virtual StrovaArrayFragment *Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                        int kCount) = 0;
    STROVABOOL HasFragments();
    cSetStrovaArrayFragment *Fragments();

protected:
    // The owners write and read the record, hand over the grid while a model
    // is relinked and schedule the data file for deletion on Dispose.
    friend class StrovaProperty;
    friend class StrovaWellboreProperty;
    friend class StrovaTriangulatedSurface;
    friend class StrovaArrayFragment;
    friend struct StrovaTestAccess;
    friend class StrovaModel;

    StrovaArray(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion) = 0;
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion) = 0;
    virtual void DropMemory() = 0;
    void DropFragments();
    // During a save, once the save is in place.
    void DropFragmentsAfterSave();
    void DemandFragments();
    STROVABOOL ReadData(char *basePathName, STROVABOOL versionOnly, StrovaArrayFragment *toLoad);
    void LoadFragment(StrovaArrayFragment *toLoad);
    STROVABOOL WriteData();
    void SetGrid(StrovaGrid *newGrid);
    void StrovaDeleteFile();
    // Reads the whole array from the data file beside the previous model file
    // of a save to another path or version; 0 when there is none.
    STROVABOOL ReadPreviousData();
    // Load for a save whose file holds no record of the array: the boxes of
    // a changed array are laid over the values read, and it stays changed.
    STROVABOOL LoadKeepingBoxEdits();

    SKVString *propertyName;
    SKVString *propertyType;
    SKVString *unitOfMeasure;
    StrovaGrid *grid;
    STROVABOOL cellCentered;
    STROVABOOL hasChanged;
    StrovaModel *parentModel;
    int arrayVersion;
    cSetStrovaArrayFragment *fragments;

private:
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
    // The data file's fields before its values, for WriteData and ReadData
    // alike.
    template <class Walk>
    void DataHeaderFields(Walk &w);
};

#endif
