// Stand-in definitions of the model members the core tests link against,
// until the model itself lands: an empty model holding only its history.

#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaHistory.h"
#include "cSetStrovaHistory.h"

// Builds a model whose one live collection is its history set; the other collection pointers start
// null and nothing here fills them. The history methods pass straight through to that set, so they
// rely on the constructor having allocated it, and the destructor releases it. Lookups by
// identifier for the other kinds of object answer null whatever they are given. The context must
// not be null, because the constructor writes its identifier counter, and the name argument is
// ignored.
StrovaModel::StrovaModel(StrovaContext *contextIn, char *modelNameIn)
    : StrovaHistoryObject(contextIn),
      modelMoniker(nullptr),
      coordinateSystem(nullptr),
      units(nullptr),
      blocks(nullptr),
      horizons(nullptr),
      wellbores(nullptr),
      sections(nullptr),
      wireframes(nullptr),
      referenceSurfaces(nullptr),
      lookups(nullptr),
      nameValuePairs(nullptr),
      propertyGroup(nullptr),
      history(nullptr),
      geoBodies(nullptr),
      eventDescr(nullptr),
      faultIntersections(nullptr),
      reservoirs(nullptr),
      gridGeometries(nullptr),
      localGroups(nullptr),
      registeredObjects(nullptr),
      logicalOrder(nullptr),
      currentPathName(nullptr),
      oldPathName(nullptr),
      currentBinary(0),
      currentFileVersion(36),
      desiredFileVersion(36),
      mainFileVersion(0),
      wireframeVersion(0),
      colorTableList(nullptr),
      propertyActionImmediate(0),
      geometryActionImmediate(0),
      wireframeLoaded(1),
      wireframeHasChanged(1),
      filesDeleted(nullptr),
      filesCreated(nullptr),
      wireframeCallBackObject(nullptr),
      context(contextIn),
      rotation(0.0f)
{
    (void)modelNameIn;
    // Runs after the base constructor, so it overrides whatever the counter held by then; a second
    // model on the same context sets it back to 1 as well.
    context->uniqueIDCounter = 1;
    // Set in the body because the base constructor has finished by now and can't overwrite it.
    isA = S_StrovaModel;
    history = new cSetStrovaHistory();
}

StrovaModel::~StrovaModel()
{
    // The set goes before the base destructor runs, so base teardown must not reach the history
    // methods. The context is left alone, as the model only borrows it.
    delete history;
}

int StrovaModel::HistoryCount()
{
    return history->Count();
}

StrovaHistory *StrovaModel::NthStrovaHistory(int zeroBasedOrdinal)
{
    return history->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaModel::DropStrovaHistory(StrovaHistory *historyToDrop)
{
    // The dereference applies the set's own removal operator, and its result is handed back as the
    // answer.
    return *history -= historyToDrop;
}

// Null is the answer for 0, 1 or any other identifier, so callers have to handle a failed lookup.
StrovaUnit *StrovaModel::UnitIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaBlock *StrovaModel::BlockIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaHorizon *StrovaModel::HorizonIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaWellbore *StrovaModel::WellboreIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaSection *StrovaModel::SectionIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaBlockUnitHorizonSurface *StrovaModel::HorizonSurfaceIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaBlockUnit *StrovaModel::BlockUnitIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaReferenceSurface *StrovaModel::ReferenceSurfaceIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaLookup *StrovaModel::LookupIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaGeobody *StrovaModel::GeobodyIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaSurface *StrovaModel::SurfaceIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaIJSurface *StrovaModel::IJSurfaceIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaWireframe *StrovaModel::WireframeIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

// Unlike its sibling lookups, this one really searches, because the history set exists from
// construction on.
StrovaHistory *StrovaModel::HistoryIdentifiedBy(int identifier)
{
    return history->ObjectIdentifiedBy(identifier);
}

StrovaCoordinateSystem *StrovaModel::CoordinateSystemIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaEventDescr *StrovaModel::EventDescrIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaFaultIntersection *StrovaModel::FaultIntersectionIdentifiedBy(int identifier)
{
    (void)identifier;
    return nullptr;
}

StrovaContext *StrovaModel::Context()
{
    return context;
}

// The model answers for its own type first and leaves other types to the base class, so a model
// also counts as whatever its base accepts.
STROVABOOL StrovaModel::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaModel)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}
