#ifndef STROVASURFACE_H
#define STROVASURFACE_H

#include "StrovaWireframeOwner.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaColor;
class StrovaCoordinateSystemAxis;
class StrovaEdgeSet;
class StrovaEdgeSetStub;
class StrovaIJSurface;
class StrovaProperty;
class StrovaPropertyGroup;
class StrovaTriangulatedSurface;
class cSetStrovaIJSurface;
class cSetStrovaProperty;
class cSetStrovaPropertyGroup;
class cSetStrovaTriangleFace;
class cSetStrovaTriangleVertex;

// A surface of the model: one or more IJ surfaces, an optional triangulated
// form, its kind and colour, the properties laid on it with their groups, and
// an outline edge set in its own wireframe. It owns all of them except the
// outline, which it reaches through a stub.
class StrovaSurface : public StrovaWireframeOwner
{
public:
    // Stored as a 32-bit integer in the model file.
    enum SurfaceType
    {
        AUXILLIARY = 0,
        FAULT = 1,
        UNCONFORMITY = 2,
        LEASE_BOUNDARY = 3,
        HORIZON = 4,
        OIL_CONTACT = 5,
        GAS_CONTACT = 6,
        WATER_CONTACT = 7,
        SALT_DOME = 8
    };

    // Each building constructor makes the first IJ surface with the grid given.
    StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                  StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                  StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
                  float missingValue, SurfaceType typeIn);
    StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                  StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                  StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
                  float missingValue, float *values, SurfaceType typeIn);
    StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation, int i_lowbound, int i_count,
                  int j_lowbound, int j_count, float missingValue, SurfaceType typeIn);
    StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation, int i_lowbound, int i_count,
                  int j_lowbound, int j_count, float missingValue, float *tripletArray, SurfaceType typeIn);
    // Both null while the model's wireframe data are not loaded.
    StrovaEdgeSetStub *EdgesObj();
    StrovaEdgeSet *Edges();
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaSurface();
    SurfaceType Type();
    void SetColor(StrovaColor &colorIn);
    // The surface owns the colour given; null clears it.
    void SetColor(StrovaColor *colorIn);
    StrovaColor *Color();
    int PropertyCount();
    StrovaProperty *NthStrovaProperty(int zeroBasedOrdinal);
    StrovaProperty *PropertyIdentifiedBy(int identifier);
    StrovaProperty *PropertyNamed(char *name);
    STROVABOOL DropStrovaProperty(StrovaProperty *unitToDrop);
    int IJSurfaceCount();
    StrovaIJSurface *NthIJSurface(int zeroBasedOrdinal);
    StrovaIJSurface *SurfaceIJIdentifiedBy(int identifier);
    StrovaTriangulatedSurface *SurfaceTriangulatedIdentifiedBy(int identifier);
    // Refuses to remove the last IJ surface.
    STROVABOOL DropIJSurface(StrovaIJSurface *toDrop);
    virtual StrovaModel *ParentModel();
    int CountOfPropertyGroup();
    void AddPropertyGroup(StrovaPropertyGroup *existingPropertyGroup);
    STROVABOOL DeletePropertyGroup(StrovaPropertyGroup *group);
    StrovaPropertyGroup *NthPropertyGroup(int zeroBasedOrdinal);
    // Each replaces an earlier triangulated surface, whose data file is scheduled for deletion.
    StrovaTriangulatedSurface *CreateTriangulatedSurface(cSetStrovaTriangleVertex *verticesIn,
                                                         cSetStrovaTriangleFace *facesIn);
    StrovaTriangulatedSurface *CreateTriangulatedSurface(int vertexCount, float **coordinates, int faceCount,
                                                         int **faceNdxs);
    StrovaTriangulatedSurface *CreateTriangulatedSurface(int vertexCount, float *coordinates, int faceCount,
                                                         int *faceNdxs);
    StrovaTriangulatedSurface *TriangulatedSurface();

protected:
    StrovaSurface(StrovaContext *context, FILE *archiveFile);
    // The surface record only; derived classes write their own fields around it.
    void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentModelIn);

private:
    // The model and the horizons dispose of surfaces before deleting them; the model
    // and the sets of its surfaces pass the wireframe data on.
    friend class StrovaModel;
    friend class StrovaHorizon;
    friend class cSetStrovaReferenceSurface;
    friend class cSetStrovaSection;
    friend class cSetStrovaBlockUnitHorizonSurface;
    friend struct StrovaTestAccess;
    // A new IJ surface enters the list itself; the reference surface and the
    // section write their own fields with the surface's context, and an old
    // section record replaces the surface's kind.
    friend class StrovaIJSurface;
    friend class StrovaReferenceSurface;
    friend class StrovaSection;
    // A new surface property joins the surface's list itself.
    friend class StrovaProperty;

    // Schedules the coordinate-array file of every IJ surface for deletion.
    void Dispose();
    // The surface's share of the model's wireframe file: the outline stub and the
    // properties' wireframe data.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);
    // A new empty outline with its stub; callers delete a former stub first.
    void AutoEdgeSet();
    // The edge set the stub resolves to; while the model's wireframe data are
    // in memory, a new empty outline when there is no stub or it resolves to
    // nothing.
    StrovaEdgeSet *ResolvedOutline();
    // Writes the outline inline, as the old layouts hold it: the edge set the
    // stub resolves to, else a new one; an empty record when the model's
    // wireframe data are not at hand.
    void ArchiveInlineOutline(FILE *archiveFile);
    // Reads an inline outline and hands it to the model's wireframe set,
    // which places it once the whole file is read.
    void ReadInlineOutline(StrovaModel *model, FILE *archiveFile);
    // Before a triangulated-surface property writes its array during a save
    // to another path or version: the triangulated surface's data read from
    // the previous path, so that the grids the array follows have their true
    // counts.
    void CarryTriangulatedDataOver();
    // Gives every property on the triangulated surface the grid of its
    // attachment on the current one (none without a triangulated surface).
    void RegridTriangulatedProperties();
    // The surface record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
    // The surface's share of the model's wireframe file, for both
    // directions; model is the one being read (null when writing).
    template <class Walk>
    void ShareFields(Walk &w, StrovaModel *model);

    StrovaModel *parentModel;
    StrovaEdgeSetStub *edges;
    SurfaceType type;
    StrovaColor *color;
    cSetStrovaProperty *properties;
    cSetStrovaPropertyGroup *groups;
    StrovaTriangulatedSurface *triangulatedSurface;
    cSetStrovaIJSurface *ijSurfaces;
    // The context of the model the surface was made or read in.
    StrovaContext *recordContext;

    // The fields every constructor starts from, the first IJ surface aside.
    void Init(StrovaContext *context, StrovaModel *modelIn, SurfaceType typeIn);
};

#endif
