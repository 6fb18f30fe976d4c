/*
 * Holds a layer kind, a float position along that layer index and a link to a geometry, and moves
 * the three to and from a file. One made in memory has its geometry at once. One read from a file
 * knows only the identifier until Relink looks it up in the model, so Geometry gives null in
 * between.
 */
#include "StrovaPolyLineNodeBUG.h"
#include "Extra.hpp"
#include "StrovaGeometry.h"
#include "StrovaModel.h"

StrovaPolyLineNodeBUG::StrovaPolyLineNodeBUG(StrovaContext *context, StrovaGeometry *geometryIn,
                                             StrovaPolyLineNode::StrovaLayerType typeIn, float ndxParamIn)
    : StrovaObject(context), layerType(typeIn), layerNdxParam(ndxParamIn), geometry(geometryIn),
      geometryID(geometryIn != nullptr ? geometryIn->Identifier() : 0)
{
    isA = S_StrovaPolyLineNodeBUG;
}

// A layer kind outside the three is damage: the read fails.
StrovaPolyLineNodeBUG::StrovaPolyLineNodeBUG(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), layerType(StrovaPolyLineNode::I_SECTION), layerNdxParam(0.0f), geometry(nullptr),
      geometryID(0)
{
    isA = S_StrovaPolyLineNodeBUG;
    // The kind is read into a plain int and cast only after the range test, so layerType never
    // takes a value outside the enum.
    int kind = 0;
    myfscanf(context, archiveFile, &kind);
    myfscanf(context, archiveFile, &layerNdxParam);
    myfscanf(context, archiveFile, &geometryID);
    if (kind < StrovaPolyLineNode::I_SECTION || kind > StrovaPolyLineNode::K_SLICE)
        myfreadfailure(context);
    else
        layerType = static_cast<StrovaPolyLineNode::StrovaLayerType>(kind);
}

void StrovaPolyLineNodeBUG::SetNdxParam(float paramIn)
{
    layerNdxParam = paramIn;
}

StrovaPolyLineNode::StrovaLayerType StrovaPolyLineNodeBUG::Type()
{
    return layerType;
}

float StrovaPolyLineNodeBUG::NdxParam()
{
    return layerNdxParam;
}

StrovaGeometry *StrovaPolyLineNodeBUG::Geometry()
{
    return geometry;
}

STROVABOOL StrovaPolyLineNodeBUG::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPolyLineNodeBUG)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaPolyLineNodeBUG::Relink(StrovaObject *model)
{
    if (model == nullptr || !model->IsOfType(S_StrovaModel))
        return;
    geometry = static_cast<StrovaModel *>(model)->GeometryIdentifiedBy(geometryID);
}

void StrovaPolyLineNodeBUG::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; PolyLineNodeBUG");
    myfprintf(context, archiveFile, static_cast<int>(layerType));
    myfprintf(context, archiveFile, layerNdxParam);
    // A linked geometry gives its current identifier; without one, the identifier that was read
    // goes back out, so an unresolved link survives reading and writing. The order of fields must
    // match the reading constructor.
    myfprintf(context, archiveFile, geometry != nullptr ? geometry->Identifier() : geometryID);
}
