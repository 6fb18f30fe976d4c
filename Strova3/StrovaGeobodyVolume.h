#ifndef STROVAGEOBODYVOLUME_H
#define STROVAGEOBODYVOLUME_H

#include "StrovaHistoryObject.h"
#include "StrovaGeobodySurface.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSurface;
class StrovaGeobodyPart;
class StrovaEdgeSet;
class StrovaEdgeSetStub;
class cSetStrovaGeobodySurface;
class cSetStrovaEdgeSetStub;

// A volume of a geobody part: owns the geobody surfaces that bound or cut it
// and the stubs of the edge sets that trace its K layers. Only the part makes
// volumes.
class StrovaGeobodyVolume : public StrovaHistoryObject
{
public:
    void AddGeobodySurface(StrovaSurface *existingSurface, StrovaGeobodySurface::Role role);
    void DropGeobodySurface(StrovaSurface *existingSurface);
    void DropGeobodySurface(StrovaGeobodySurface *existingSurface);
    int SurfaceCount();
    StrovaGeobodySurface *NthGeobodySurface(int zeroBasedOrdinal);
    StrovaGeobodySurface *GeobodySurfaceIdentifiedBy(int id);
    StrovaGeobodyPart *ParentPart();
    void AddKLayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteKLayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteKLayerEdge(StrovaEdgeSetStub *existingEdgeSet);
    StrovaEdgeSetStub *NthKLayerEdge(int zeroBasedOrdinal);
    int KLayerEdgeCount();
    virtual ~StrovaGeobodyVolume();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class StrovaGeobodyPart;
    friend class cSetStrovaGeobodyVolume;
    friend struct StrovaTestAccess;

    StrovaGeobodyVolume(StrovaGeobodyPart *parentPartIn);
    StrovaGeobodyVolume(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    // The volume's share of the model wireframe file: its K layers, then its surfaces.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    // Old layouts hold edge-set records where newer ones hold stubs.
    void WriteActualEdgeSet(StrovaContext *context, FILE *archiveFile);
    // The geobody's model; null while the volume is not linked to it.
    StrovaModel *Model();
    // The share of the model wireframe file, for both directions; model is
    // the one being read (null when writing).
    template <class Walk>
    void ShareFields(Walk &w, StrovaModel *model);

    StrovaGeobodyPart *parentPart;
    cSetStrovaGeobodySurface *surfaces;
    cSetStrovaEdgeSetStub *kLayerEdges;
};

#endif
