#include "StrovaPolyLineNodeUV.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"

StrovaPolyLineNodeUV::StrovaPolyLineNodeUV(StrovaContext *context, StrovaIJSurface *faceIn, float u, float v)
    : StrovaObject(context), uValue(u), vValue(v), face(faceIn), faceID(faceIn != nullptr ? faceIn->Identifier() : 0),
      faceIDNamesSurface(0)
{
    isA = S_StrovaPolyLineNodeUV;
}

StrovaPolyLineNodeUV::StrovaPolyLineNodeUV(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), uValue(0.0f), vValue(0.0f), face(nullptr), faceID(0), faceIDNamesSurface(0)
{
    isA = S_StrovaPolyLineNodeUV;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

void StrovaPolyLineNodeUV::SetUVValue(float u, float v)
{
    uValue = u;
    vValue = v;
}

float StrovaPolyLineNodeUV::U()
{
    return uValue;
}

float StrovaPolyLineNodeUV::V()
{
    return vValue;
}

StrovaIJSurface *StrovaPolyLineNodeUV::Face()
{
    return face;
}

STROVABOOL StrovaPolyLineNodeUV::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPolyLineNodeUV)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// Once found, the IJ surface's own identifier is kept, so relinking again or
// writing at any version starts from the surface itself.
void StrovaPolyLineNodeUV::Relink(StrovaObject *model)
{
    if (model == nullptr || !model->IsOfType(S_StrovaModel))
        return;
    StrovaModel *parentModel = static_cast<StrovaModel *>(model);
    face = parentModel->RelinkIJSurfaceIdentifiedBy(faceID, faceIDNamesSurface != 0);
    if (face != nullptr) {
        faceID = face->Identifier();
        faceIDNamesSurface = 0;
    }
}

void StrovaPolyLineNodeUV::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files before IJ surfaces existed name the surface, whose first IJ surface
// the parameterisation lies on. The writer names what it found, the IJ
// surface or its surface; without it, what was read.
template <class Walk>
void StrovaPolyLineNodeUV::Fields(Walk &w)
{
    const bool namesSurface = Before(w.Version(), kIJSurfacesFrom);
    int surfaceId = faceID;
    if constexpr (Walk::kReading)
        faceIDNamesSurface = namesSurface ? 1 : 0;
    else if (face != nullptr) {
        if (!namesSurface)
            surfaceId = face->Identifier();
        else if (face->ParentSurface() != nullptr)
            surfaceId = face->ParentSurface()->Identifier();
    }
    w.Comment("; PolyLineNodeUV");
    w.Field(uValue);
    w.Field(vValue);
    w.Field(surfaceId);
    if constexpr (Walk::kReading)
        faceID = surfaceId;
}

template void StrovaPolyLineNodeUV::Fields(RecordReader &);
template void StrovaPolyLineNodeUV::Fields(RecordWriter &);
