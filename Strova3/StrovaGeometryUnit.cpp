#include "StrovaGeometryUnit.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"
#include "StrovaContext.h"
#include "cSetStrovaGeometryUnit.h"
#include "Extra.hpp"

namespace {

// Geometry units draw their identifiers where their geometry's model does.
StrovaContext *ContextOf(StrovaGeometry *geometry)
{
    return geometry->ParentModel()->Context();
}

} // namespace

StrovaGeometryUnit::StrovaGeometryUnit(StrovaGeometry *parentGeometryIn, StrovaUnit *relatedUnitIn, int topLayerNdxIn,
                                       int bottomLayerNdxIn)
    : StrovaObject(ContextOf(parentGeometryIn)), parentGeometry(parentGeometryIn), relatedUnit(relatedUnitIn),
      topLayerNdx(topLayerNdxIn), bottomLayerNdx(bottomLayerNdxIn),
      unitID(relatedUnitIn != nullptr ? relatedUnitIn->Identifier() : 0)
{
    isA = S_StrovaGeometryUnit;
    if (parentGeometry->geometryUnit != nullptr)
        *parentGeometry->geometryUnit += this;
}

StrovaGeometryUnit::StrovaGeometryUnit(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), parentGeometry(nullptr), relatedUnit(nullptr), topLayerNdx(0), bottomLayerNdx(0), unitID(0)
{
    isA = S_StrovaGeometryUnit;
    ReadId(context, archiveFile);
    myfscanf(context, archiveFile, &unitID);
    myfscanf(context, archiveFile, &topLayerNdx);
    myfscanf(context, archiveFile, &bottomLayerNdx);
}

StrovaUnit *StrovaGeometryUnit::RelatedUnit()
{
    // A unit that is not found is asked for again next time.
    if (relatedUnit == nullptr && unitID != 0 && parentGeometry != nullptr && parentGeometry->ParentModel() != nullptr)
        relatedUnit = parentGeometry->ParentModel()->UnitIdentifiedBy(unitID);
    return relatedUnit;
}

void StrovaGeometryUnit::SetRelatedUnit(StrovaUnit *unitIn)
{
    relatedUnit = unitIn;
    unitID = unitIn != nullptr ? unitIn->Identifier() : 0;
}

int StrovaGeometryUnit::TopLayerNdx()
{
    return topLayerNdx;
}

void StrovaGeometryUnit::SetTopLayerNdx(int ndxIn)
{
    topLayerNdx = ndxIn;
}

int StrovaGeometryUnit::BottomLayerNdx()
{
    return bottomLayerNdx;
}

void StrovaGeometryUnit::SetBottomLayerNdx(int ndxIn)
{
    bottomLayerNdx = ndxIn;
}

STROVABOOL StrovaGeometryUnit::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGeometryUnit)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaGeometryUnit::Archive(FILE *archiveFile)
{
    if (parentGeometry == nullptr || parentGeometry->ParentModel() == nullptr)
        return;
    StrovaContext *context = parentGeometry->ParentModel()->Context();
    myfcomment(context, archiveFile, "; GeometryUnit");
    myfprintf(context, archiveFile, uniqueID);
    myfprintf(context, archiveFile, unitID);
    myfprintf(context, archiveFile, topLayerNdx);
    myfprintf(context, archiveFile, bottomLayerNdx);
}

void StrovaGeometryUnit::Relink(StrovaObject *parent)
{
    parentGeometry =
        parent != nullptr && parent->IsOfType(S_StrovaGeometry) ? static_cast<StrovaGeometry *>(parent) : nullptr;
}
