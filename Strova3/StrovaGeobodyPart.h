#ifndef STROVAGEOBODYPART_H
#define STROVAGEOBODYPART_H

#include "StrovaHistoryObject.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include <cstdio>

class StrovaContext;
class StrovaGeobody;
class StrovaGeobodyVolume;
class StrovaGeobodySurface;
class StrovaBlockUnit;
class StrovaPropertyGroup;
class StrovaProperty;
class StrovaReferenceSurface;
class StrovaColor;
class StrovaModel;
class StrovaGrid;
class cSetStrovaGeobodyVolume;
class cSetStrovaGeometry;
class cBagStrovaPropertyGroup;
class cBagStrovaBlockUnit;
class cBagInt;

// One part of a geobody: owns its grid geometries and at least one volume,
// refers to property groups, and is linked both ways with block units.
class StrovaGeobodyPart : public StrovaHistoryObject
{
public:
    StrovaGeobodyPart(StrovaGeobody *parentBody);
    StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody, float i_origin,
                      float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                      int j_count, float k_origin, float k_step, int k_lowbound, int k_count, float missingValue);
    StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody, float i_origin,
                      float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                      int j_count, int k_lowbound, int k_count, float missingValue);
    StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody, float i_origin,
                      float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                      int j_count, int k_lowbound, int k_count, float missingValue,
                      StrovaReferenceSurface *topSurfaceIn, float topOffsetIn, StrovaReferenceSurface *bottomSurfaceIn,
                      float bottomOffsetIn);
    StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody, float i_origin,
                      float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                      int j_count, int k_lowbound, int k_count, float missingValue,
                      StrovaReferenceSurface *referenceSurfaceIn, float referenceOffsetIn, float thicknessIn,
                      StrovaGeometry::StrovaLapType onOffLapIn);
    virtual ~StrovaGeobodyPart();
    StrovaGeobody *Body();
    StrovaGeobodyVolume *AddGeobodyVolume();
    void DropGeobodyVolume(StrovaGeobodyVolume *existingVolume);
    StrovaGeobodyVolume *NthGeobodyVolume(int zeroBasedOrdinal);
    void AddPropertyGroup(StrovaPropertyGroup *existingPropertyGroup);
    STROVABOOL DeletePropertyGroup(StrovaPropertyGroup *existingPropertyGroup);
    StrovaPropertyGroup *NthPropertyGroup(int zeroBasedOrdinal);
    void AddBlockUnit(StrovaBlockUnit *existingBlockUnit);
    STROVABOOL DropBlockUnit(StrovaBlockUnit *existingBlockUnit);
    int BlockUnitCount();
    StrovaBlockUnit *NthBlockUnit(int zeroBasedOrdinal);
    StrovaGeometry *GridGeometry(int zeroBasedOrdinal);
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    int GeometryCount();
    void AddGeometry(StrovaGeometry *newGeometry);
    void DropGeometry(StrovaGeometry *toDrop);
    int PropertyCount();
    int CountOfPropertyGroup();
    int CountOfVolumes();
    void SetColor(StrovaColor &colorIn);
    void SetColor(StrovaColor *colorIn);
    StrovaColor *Color();
    StrovaProperty *PropertyIdentifiedBy(int id);
    StrovaGeobodyVolume *GeobodyVolumeIdentifiedBy(int id);
    StrovaGeobodySurface *GeobodySurfaceIdentifiedBy(int id);
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaGeobodyPart;
    friend class StrovaGeobody;
    // Block units take themselves out of the parts they are linked with.
    friend class StrovaBlockUnit;
    // A geometry that loads its data hands an old colour over.
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    StrovaGeobodyPart(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    StrovaGeometry *GeometryWithId(int identifier);
    void Dispose();
    // The volumes' share of the model wireframe file, walked in set order.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    // Shared by the building constructors: the empty lists, joining the geobody.
    void BeginPart(StrovaGeobody *parentBody);
    // A grid over the model's first two axes, for the constructors with a grid.
    StrovaGrid *NewGrid(StrovaCoordinateSystem::Orientation orientation, float i_origin, float i_step, int i_lowbound,
                        int i_count, float j_origin, float j_step, int j_lowbound, int j_count, int k_lowbound,
                        int k_count);
    StrovaModel *Model();
    // Files of versions that kept the colour with geometry 0's data: the part
    // takes it from geometry 0 once that geometry holds it.
    void AdoptGeometryColor(StrovaGeometry *geometry);
    void PrepareModelDelete();

    StrovaGeobody *body;
    cSetStrovaGeobodyVolume *bodyVolumes;
    cBagStrovaPropertyGroup *propertyGroups;
    cSetStrovaGeometry *gridGeometries;
    // Identifiers as read, meaningful only until Relink.
    cBagInt *propertyGroupsID;
    cBagStrovaBlockUnit *blockUnits;
    cBagInt *blockUnitsID;
    StrovaColor *color;
    bool colorFromGeometry;
    // Set while the model is deleted: the block units may be gone.
    bool modelDeleting;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
