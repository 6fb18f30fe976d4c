#ifndef STROVABLOCKUNIT_H
#define STROVABLOCKUNIT_H

#include "StrovaWireframeOwner.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaBlock;
class StrovaUnit;
class StrovaBlockUnitHorizonSurface;
class StrovaMacroVolume;
class StrovaBlockUnitSide;
class StrovaPropertyGroup;
class StrovaProperty;
class StrovaGrid;
class StrovaGeobodyPart;
class StrovaColor;
class StrovaReferenceSurface;
class cSetStrovaMacroVolume;
class cSetStrovaGeometry;
class cBagStrovaPropertyGroup;
class cBagStrovaGeobodyPart;
class cBagInt;
class cSetStrovaProperty;

// The part of one fault block that lies in one stratigraphic unit: where the
// framework meets the grids. Owns its geometries and its macro volumes (never
// fewer than one); only refers to horizon surfaces, property groups and the
// geobody parts that cross it.
class StrovaBlockUnit : public StrovaWireframeOwner
{
public:
    StrovaBlockUnit(StrovaBlock *parentBlock, StrovaUnit *parentUnit);
    StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock, StrovaUnit *parentUnit,
                    float i_origin, float i_step, int i_lowbound, int i_count, float j_origin, float j_step,
                    int j_lowbound, int j_count, float k_origin, float k_step, int k_lowbound, int k_count,
                    float missingValue);
    StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock, StrovaUnit *parentUnit,
                    float i_origin, float i_step, int i_lowbound, int i_count, float j_origin, float j_step,
                    int j_lowbound, int j_count, int k_lowbound, int k_count, float missingValue);
    StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock, StrovaUnit *parentUnit,
                    float i_origin, float i_step, int i_lowbound, int i_count, float j_origin, float j_step,
                    int j_lowbound, int j_count, int k_lowbound, int k_count, float missingValue,
                    StrovaReferenceSurface *topSurfaceIn, float topOffsetIn, StrovaReferenceSurface *bottomSurfaceIn,
                    float bottomOffsetIn);
    StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock, StrovaUnit *parentUnit,
                    float i_origin, float i_step, int i_lowbound, int i_count, float j_origin, float j_step,
                    int j_lowbound, int j_count, int k_lowbound, int k_count, float missingValue,
                    StrovaReferenceSurface *referenceSurfaceIn, float referenceOffsetIn, float thicknessIn,
                    StrovaGeometry::StrovaLapType onOffLapIn);
    virtual ~StrovaBlockUnit();
    StrovaUnit *Unit();
    StrovaBlock *Block();
    virtual StrovaModel *ParentModel();
    StrovaBlockUnitHorizonSurface *SurfaceAboveMe();
    StrovaBlockUnitHorizonSurface *SurfaceBelowMe();
    void SetSurfaceAboveMe(StrovaBlockUnitHorizonSurface *existingSurface);
    void SetSurfaceBelowMe(StrovaBlockUnitHorizonSurface *existingSurface);
    StrovaMacroVolume *AddMacroVolume();
    void DropMacroVolume(StrovaMacroVolume *existingVolume);
    StrovaMacroVolume *NthMacroVolume(int zeroBasedOrdinal);
    StrovaMacroVolume *MacroVolumeIdentifiedBy(int id);
    StrovaBlockUnitSide *BlockUnitSideIdentifiedBy(int id);
    void AddPropertyGroup(StrovaPropertyGroup *existingPropertyGroup);
    STROVABOOL DeletePropertyGroup(StrovaPropertyGroup *existingPropertyGroup);
    StrovaPropertyGroup *NthPropertyGroup(int zeroBasedOrdinal);
    StrovaGrid *BlockUnitGrid(int zeroBasedOrdinal);
    StrovaGeometry *GridGeometry(int zeroBasedOrdinal);
    int GeometryCount();
    void AddGeometry(StrovaGeometry *newGeometry);
    void DropGeometry(StrovaGeometry *toDrop);
    int PropertyCount();
    int CountOfPropertyGroup();
    int CountOfVolumes();
    int CountOfGeobodies();
    StrovaGeobodyPart *NthPart(int zeroBasedOrdinal);
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    STROVABOOL AnyFileTruncated();
    void SetColor(StrovaColor &colorIn);
    void SetColor(StrovaColor *colorIn);
    StrovaColor *Color();
    StrovaProperty *PropertyIdentifiedBy(int id);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaBlockUnit;
    friend class StrovaUnit;
    friend class StrovaGeobodyPart;
    // A geometry hands over the colour its data held in old files once they are read.
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    StrovaBlockUnit(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    void PrepareModelDelete();
    StrovaGeometry *GeometryWithId(int identifier);
    void Dispose();
    // The macro volumes' share of the model wireframe file, walked in set order.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    // Files of versions 15 to 21 keep the colour in geometry 0's data: the
    // block unit takes it over once that geometry holds it.
    void AdoptGeometryColor(StrovaGeometry *geometry);
    // Leaves the unit's list and the horizon surfaces that name this block unit.
    void Unlink();
    // The properties read beside the geometries go to the geometries they name.
    void DistributeProperties(StrovaContext *context, cSetStrovaProperty *read);
    // What block units and geobody parts do alike with the geometries they own.
    static StrovaGeometry *GeometryIn(cSetStrovaGeometry *geometries, int identifier);
    static int PropertyCountIn(cSetStrovaGeometry *geometries);
    static StrovaProperty *PropertyIn(cSetStrovaGeometry *geometries, int identifier);
    // The geometry that layouts before kEmptyGeometrySetsFrom need of an owner without one.
    static StrovaGeometry *DefaultGeometry(StrovaModel *model);
    // Between kColorsFrom and kOwnerColorsFrom the geometries' data hold the owner's colour.
    static void GiveColorTo(cSetStrovaGeometry *geometries, StrovaColor *color, bool waiting);
    // Geometry 0's colour to the owner, while the owner waits for it.
    static void TakeColorFrom(StrovaGeometry *geometry, cSetStrovaGeometry *geometries, StrovaColor *&color,
                              bool &waiting);
    // The owner's properties of the layouts that keep them beside the geometries.
    static void ArchivePropertiesOf(StrovaContext *context, FILE *archiveFile, cSetStrovaGeometry *geometries);
    // Each property read so goes to the geometry it names (or, when unnamed, the
    // first); what none takes is deleted and leaves the load's identifier tree.
    static void HandOutProperties(StrovaContext *context, cSetStrovaProperty *read, cSetStrovaGeometry *geometries,
                                  bool named);
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);

    StrovaBlock *block;
    StrovaUnit *unit;
    StrovaBlockUnitHorizonSurface *surfaceAboveMe;
    StrovaBlockUnitHorizonSurface *surfaceBelowMe;
    cSetStrovaMacroVolume *macroVolumes;
    cBagStrovaPropertyGroup *propertyGroups;
    cSetStrovaGeometry *gridGeometries;
    // Identifiers as read, meaningful only until Relink.
    int blockID;
    int unitID;
    int surfaceAboveMeID;
    int surfaceBelowMeID;
    cBagInt *propertyGroupsID;
    cBagStrovaGeobodyPart *geobodyParts;
    StrovaColor *color;
    // Set while the colour may still come from geometry 0's data.
    bool colorFromGeometry;
    // Set when the model deletes everything: units and horizons may be gone.
    bool modelDeleting;
    // The model being read, until the block's relink gives the block.
    StrovaModel *readModel;
};

#endif
