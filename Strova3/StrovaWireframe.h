#ifndef STROVAWIREFRAME_H
#define STROVAWIREFRAME_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaWireframeOwner;
class StrovaPolyLine;
class StrovaTrimVertex;
class StrovaEdgeSet;
class StrovaTrimLoop;
class cSetStrovaPolyLine;
class cSetStrovaTrimVertex;
class cSetStrovaEdgeSet;
class cSetStrovaTrimLoop;

// The line work of one wireframe owner: polylines, trim vertices, edge sets and
// free trim loops. Its record lives in the model's wireframe file, its objects in
// a data file of its own that is read and dropped on request; the load number
// changes on every read and drop so that stubs know when to look again.
class StrovaWireframe : public StrovaHistoryObject
{
public:
    virtual ~StrovaWireframe();
    // While not loaded these answer the counts of the record.
    int PolyLineCount();
    int VertexCount();
    int EdgeSetCount();
    int TrimLoopCount();
    StrovaWireframeOwner *Owner();
    STROVABOOL IsWireframeLoaded();
    STROVABOOL LoadWireframe();
    void DeleteWireframe();
    STROVABOOL IsDeleted();
    STROVABOOL WireframeFileTruncated();
    StrovaModel *ParentModel();
    int WireframeVersion(STROVABOOL reload);
    unsigned int WireframeFileSize();
    StrovaTrimVertex *TrimVertexLocatedBy(float x, float y, float z);
    StrovaPolyLine *PolyLineBetween(StrovaTrimVertex *end1, StrovaTrimVertex *end2);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    StrovaPolyLine *NthStrovaPolyLine(int zeroBasedOrdinal);
    StrovaTrimVertex *NthStrovaTrimVertex(int zeroBasedOrdinal);
    StrovaEdgeSet *NthStrovaEdgeSet(int zeroBasedOrdinal);
    StrovaTrimLoop *NthStrovaTrimLoop(int zeroBasedOrdinal);
    STROVABOOL DropStrovaPolyLine(StrovaPolyLine *polyLineToDrop);
    STROVABOOL DropStrovaTrimVertex(StrovaTrimVertex *trimVertexToDrop);
    STROVABOOL DropStrovaEdgeSet(StrovaEdgeSet *edgeSetToDrop);
    STROVABOOL DropStrovaTrimLoop(StrovaTrimLoop *trimLoopToDrop);
    StrovaPolyLine *PolyLineIdentifiedBy(int identifier);
    StrovaTrimVertex *TrimVertexIdentifiedBy(int identifier);
    StrovaEdgeSet *EdgeSetIdentifiedBy(int identifier);
    StrovaTrimLoop *TrimLoopIdentifiedBy(int identifier);
    STROVABOOL UnloadWireframe();
    STROVABOOL WireframeHasChanged();
    int LoadNo();
    void MarkWireframeChanged();
    float X1();
    float X2();
    float X3();
    float X4();
    float Y1();
    float Y2();
    float Y3();
    float Y4();
    float Z1();
    float Z2();

private:
    friend class StrovaWireframeOwner;
    friend class cSetStrovaWireframe;
    friend class StrovaModel;
    friend class StrovaPolyLine;
    friend class StrovaTrimVertex;
    friend class StrovaEdgeSet;
    friend class StrovaTrimLoop;
    friend struct StrovaTestAccess;

    // Made only for an owner that has none yet.
    StrovaWireframe(StrovaModel *modelIn, StrovaWireframeOwner *associatedBlockUnit);
    StrovaWireframe(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parentModel);
    void Archive(FILE *archiveFile);
    STROVABOOL WriteWireframeData();
    STROVABOOL ReadWireframeData(char *basePathName, STROVABOOL versionOnly);
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *modelIn, FILE *archiveFile);
    void ArchiveWireframeData(FILE *archiveFile);
    void UpdateWireframeData();
    void CopyWireframeData(char *oldPathName);
    void CalculateBox(STROVABOOL &firstIteration, float x, float y, float z);
    // Each loads the data first when they are not in memory, and marks them changed.
    void AddPolyLine(StrovaPolyLine *polyLineIn);
    void AddTrimVertex(StrovaTrimVertex *trimVertexIn);
    void AddEdgeSet(StrovaEdgeSet *edgeSetIn);
    void AddTrimLoop(StrovaTrimLoop *trimLoopIn);
    // For a new object of this wireframe, before it joins: reads the data
    // when they are not in memory; when this read them, the object's
    // identifier is replaced by one past those the data file holds.
    void LoadForNewObject(int &identifier);

    StrovaModel *model;
    StrovaWireframeOwner *owner;
    cSetStrovaPolyLine *polyLines;
    cSetStrovaTrimVertex *trimVertexes;
    cSetStrovaEdgeSet *edgeSets;
    cSetStrovaTrimLoop *trimLoops;
    int wireframeVersion;
    STROVABOOL wireframeLoaded;
    STROVABOOL wireframeHasChanged;
    int loadNo;
    int isDeleted;
    int ownerIsA;
    int ownerId;
    int lastTrimVertexCount;
    int lastPolyLineCount;
    int lastEdgeSetCount;
    int lastTrimLoopCount;
    float x1;
    float x2;
    float x3;
    float x4;
    float y1;
    float y2;
    float y3;
    float y4;
    float z1;
    float z2;
    // The context of the model the wireframe was made or read in.
    StrovaContext *context;

    // The owner and the wireframe keep pointers to each other; each clears
    // the other's when it goes, so neither ever holds a deleted one.
    void AttachOwner(StrovaWireframeOwner *ownerIn);
    void DetachOwner();
    // Deletes the four sets and puts empty ones in their place.
    void ReplaceSets();
    // From a load that failed until one succeeds: the counts then say none,
    // as the contents do; the record keeps the counts it holds.
    STROVABOOL loadFailed = 0;
    int UnloadedCount(int last) { return loadFailed ? 0 : last; }

    // The record in the model's wireframe file, for its writer and reader.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
