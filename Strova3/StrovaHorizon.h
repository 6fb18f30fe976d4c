#ifndef STROVAHORIZON_H
#define STROVAHORIZON_H

#include "StrovaLogicalOrderEntry.h"
#include "cSetStrovaBlockUnitHorizonSurface.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaBlockUnitHorizonSurface;
class StrovaIJSurface;
class StrovaTriangulatedSurface;
class StrovaProperty;
class SKVString;
class cSetStrovaBlockUnitHorizonSurface;

// A horizon between units; it owns the surfaces that bound the block units
// above and below it.
class StrovaHorizon : public StrovaLogicalOrderEntry
{
public:
    StrovaHorizon(char *horizonNameIn, StrovaModel *parentModelIn);
    virtual ~StrovaHorizon();
    SKVString *HorizonName();
    void SetHorizonName(char *newHorizonName);
    StrovaModel *ParentModel();
    int BlockUnitHorizonSurfaceCount();
    StrovaBlockUnitHorizonSurface *NthStrovaBlockUnitHorizonSurface(int zeroBasedOrdinal);
    StrovaBlockUnitHorizonSurface *HorizonSurfaceIdentifiedBy(int identifier);
    StrovaIJSurface *SurfaceIJIdentifiedBy(int identifier);
    StrovaTriangulatedSurface *SurfaceTriangulatedIdentifiedBy(int identifier);
    StrovaProperty *PropertyIdentifiedBy(int identifier);
    STROVABOOL DropStrovaBlockUnitHorizonSurface(StrovaBlockUnitHorizonSurface *unitToDrop);
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    STROVABOOL IsNamed(char *possibleName);
    int UnitAboveID();
    int UnitBelowID();

private:
    // The model disposes of a horizon's side data before dropping it.
    friend class cSetStrovaHorizon;
    friend class StrovaModel;
    friend struct StrovaTestAccess;
    // A new horizon surface joins the horizon's set itself.
    friend class StrovaBlockUnitHorizonSurface;

    StrovaHorizon(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    // The argument is the model.
    virtual void Relink(StrovaObject *parent);
    // The horizons' share of the model wireframe file, passed to every surface.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);
    // Every surface schedules its side data for deletion.
    void Dispose();
    // Clears every block unit's link to the surface, and every geobody
    // surface's, before the surface goes.
    void ForgetSurface(StrovaBlockUnitHorizonSurface *surface);

    SKVString *horizonName;
    StrovaModel *parentModel;
    cSetStrovaBlockUnitHorizonSurface *surfaces;
    // What surfaces points to: a set within the horizon costs no allocation
    // of its own, and an empty set holds no block.
    cSetStrovaBlockUnitHorizonSurface ownSurfaces;
    // Neighbours as files older than version 30 stored them.
    int unitAboveID;
    int unitBelowID;
    // Stored by files of versions 28 and 29; nothing reads them.
    int eventDescrAboveID;
    int eventDescrBelowID;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
