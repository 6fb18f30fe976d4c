#ifndef STROVAGEOBODYSURFACE_H
#define STROVAGEOBODYSURFACE_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSurface;
class StrovaGeobodyVolume;
class StrovaEdgeSet;
class StrovaEdgeSetStub;

// A surface of the model taking part in a geobody volume in some role. It
// keeps the object core's IsOfType, so it does not answer its own type code.
class StrovaGeobodySurface : public StrovaObject
{
public:
    // Stored as a 32-bit integer in the model file.
    enum Role
    {
        TOP = 0,
        BOTTOM = 1,
        SIDE = 2,
        INTERIOR = 3,
        UNKNOWN = 4
    };

    virtual ~StrovaGeobodySurface();
    StrovaEdgeSetStub *EdgesObj();
    StrovaEdgeSet *Edges();
    StrovaSurface *Surface();
    Role SurfaceRole();

private:
    friend class StrovaGeobodyVolume;
    friend class cSetStrovaGeobodySurface;
    friend class cSetStrovaWireframe;
    // Lets go of a surface the model drops.
    friend class StrovaGeobody;
    friend struct StrovaTestAccess;

    StrovaGeobodySurface(StrovaGeobodyVolume *parentVolumeIn, StrovaSurface *surfaceIn, Role roleIn);
    StrovaGeobodySurface(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    // The geobody surface's share of the model wireframe file.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    StrovaEdgeSetStub *AutoEdgeSet();
    // The geobody's model; null while the surface is not linked to it.
    StrovaModel *Model();
    // The share of the model wireframe file, for both directions, with the
    // geobody's model or the one being read.
    template <class Walk>
    void ShareFields(Walk &w, StrovaModel *model);

    StrovaEdgeSetStub *edges;
    StrovaSurface *surface;
    StrovaGeobodyVolume *parentVolume;
    Role role;
    // The named surface as read, meaningful only until Relink.
    int surfaceID;
    _StrovaObjectType surfaceType;
};

#endif
