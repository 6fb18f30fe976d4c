#ifndef STROVATRIPLETARRAY_H
#define STROVATRIPLETARRAY_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaGrid;
class StrovaModel;
class StrovaSplitPoint;

// X, Y and Z of every node of a grid, I fastest, then J, then K, kept in a
// side file beside the model file. A coordinate that follows a regular grid
// axis related to a coordinate-system axis is computed, not stored; nodes of
// a two-axis grid can be split into four corners.
class StrovaTripletArray : public StrovaObject
{
public:
    StrovaTripletArray(StrovaContext *context, StrovaGrid *existingGrid, float missingValueIn,
                       StrovaModel *parentModelIn);
    StrovaTripletArray(StrovaGrid *existingGrid, float missingValueIn, float *valueArray, StrovaModel *parentModelIn);
    virtual ~StrovaTripletArray();
    StrovaGrid *Grid();
    float MissingValue();
    void SetValue(float nullValueIn, float *valueArray);
    void AssignXValue(float *valueArray);
    void AssignYValue(float *valueArray);
    void AssignZValue(float *valueArray);
    void SetXValue(float *valueArray);
    void SetYValue(float *valueArray);
    void SetZValue(float *valueArray);
    float *StrovaGetXValue();
    float *StrovaGetYValue();
    float *StrovaGetZValue();
    int StrovaGetXValueLength();
    int StrovaGetYValueLength();
    int StrovaGetZValueLength();
    void XValues(float *buffer, int offset, int valueCount);
    void YValues(float *buffer, int offset, int valueCount);
    void ZValues(float *buffer, int offset, int valueCount);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    STROVABOOL IsRegular(int which);
    STROVABOOL IsCalculated(int which);
    void XYZAt(int i, float &x, float &y, float &z);
    void XYZAt(int i, int j, float &x, float &y, float &z);
    void XYZAt(int i, int j, int k, float &x, float &y, float &z);
    StrovaModel *ParentModel();
    void XYZCornerAt(int i, int j, int corner, float &x, float &y, float &z);
    STROVABOOL HasSplitNodes();
    STROVABOOL IsSplit(int i, int j);
    void SetXYZCorner(int i, int j, int faceNumber, float x, float y, float z);
    void ClearSplitNode(int i, int j);
    void ClearSplitNodes();
    STROVABOOL IsLoaded();
    STROVABOOL Load();
    STROVABOOL FileTruncated();
    STROVABOOL Unload();
    STROVABOOL HasChanged();
    void MarkChanged();
    int Version(STROVABOOL reload);

protected:
    // Reserved to the owners (IJ surfaces, wellbores) and the model.
    friend class StrovaIJSurface;
    friend class StrovaWellbore;
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaTripletArray(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *model);
    virtual void Archive(FILE *archiveFile);
    void SetGrid(StrovaGrid *newGrid);
    virtual void ArchiveData(FILE *archiveFile);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    STROVABOOL WriteData();
    STROVABOOL ReadData(char *basePathName, STROVABOOL versionOnly);
    // For the old layout's inline record: reads the coordinates not in
    // memory from the files the model is saved from; they stay loaded.
    void ReadForInlineRecord();
    float *MakeArray(float **target, int coordinate);
    void StrovaDeleteFile();
    static void SendBuffer(float *source, float *buffer, int offset, int valueCount);

    StrovaGrid *grid;
    float missingValue;
    float *xValue;
    float *yValue;
    float *zValue;
    int xValueLength;
    int yValueLength;
    int zValueLength;
    STROVABOOL hasChanged;
    STROVABOOL loaded;
    StrovaModel *parentModel;
    int arrayVersion;
    int iNodes;
    int jNodes;
    // iNodes x jNodes entries, node (i, j) at i + j * iNodes counted from 0;
    // an empty entry is a node that is not split.
    StrovaSplitPoint **vertices;

    // The context the array was made or read with: the value encoding of its
    // record and its side file.
    StrovaContext *context;
    // Reads one stored coordinate block (count, then values) into target;
    // 0 and nothing held when the count cannot be right for this array.
    STROVABOOL ReadBlock(FILE *archiveFile, float **target, int *length, STROVABOOL compress);
    // One coordinate block, read with ReadBlock or written (false when the
    // read fails).
    template <class Walk>
    bool Block(Walk &w, float *&values, int &length, STROVABOOL compress);
    int GridNodeCount();
    // The grid axis (0 or 1) that makes the coordinate calculated, -1 when none.
    int CalculatingAxis(int coordinate);

private:
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
    // The triplet file's body in file order, for ArchiveData and
    // UnArchiveData alike.
    template <class Walk>
    void DataFields(Walk &w);
};

#endif
