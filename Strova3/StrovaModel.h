#ifndef STROVAMODEL_H
#define STROVAMODEL_H

#include "StrovaHistoryObject.h"

class StrovaContext;
class StrovaHistory;
class StrovaUnit;
class StrovaBlock;
class StrovaHorizon;
class StrovaWellbore;
class StrovaSection;
class StrovaBlockUnitHorizonSurface;
class StrovaBlockUnit;
class StrovaReferenceSurface;
class StrovaLookup;
class StrovaGeobody;
class StrovaSurface;
class StrovaIJSurface;
class StrovaWireframe;
class StrovaCoordinateSystem;
class StrovaEventDescr;
class StrovaFaultIntersection;
class cSetStrovaHistory;

// The root of a model: owns its top-level objects and answers lookups.
class StrovaModel : public StrovaHistoryObject
{
public:
    StrovaModel(StrovaContext *contextIn, char *modelNameIn);
    virtual ~StrovaModel();
    int HistoryCount();
    StrovaHistory *NthStrovaHistory(int zeroBasedOrdinal);
    STROVABOOL DropStrovaHistory(StrovaHistory *historyToDrop);
    StrovaUnit *UnitIdentifiedBy(int identifier);
    StrovaBlock *BlockIdentifiedBy(int identifier);
    StrovaHorizon *HorizonIdentifiedBy(int identifier);
    StrovaWellbore *WellboreIdentifiedBy(int identifier);
    StrovaSection *SectionIdentifiedBy(int identifier);
    StrovaBlockUnitHorizonSurface *HorizonSurfaceIdentifiedBy(int identifier);
    StrovaBlockUnit *BlockUnitIdentifiedBy(int identifier);
    StrovaReferenceSurface *ReferenceSurfaceIdentifiedBy(int identifier);
    StrovaLookup *LookupIdentifiedBy(int identifier);
    StrovaGeobody *GeobodyIdentifiedBy(int identifier);
    StrovaSurface *SurfaceIdentifiedBy(int identifier);
    StrovaIJSurface *IJSurfaceIdentifiedBy(int identifier);
    StrovaWireframe *WireframeIdentifiedBy(int identifier);
    StrovaHistory *HistoryIdentifiedBy(int identifier);
    StrovaCoordinateSystem *CoordinateSystemIdentifiedBy(int identifier);
    StrovaEventDescr *EventDescrIdentifiedBy(int identifier);
    StrovaFaultIntersection *FaultIntersectionIdentifiedBy(int identifier);
    StrovaContext *Context();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class StrovaHistory;
    friend struct StrovaTestAccess;

    cSetStrovaHistory *history;
    StrovaContext *context;
};

#endif
