/*
 * Keeps u and v on one numbered face of a triangulated surface, together with a link to that
 * surface held as a pointer, an identifier or both. One made in memory starts with the pointer and
 * gets its identifier when first written; one read from a file starts with the identifier and gets
 * its pointer from the first call of Face that finds the surface.
 */
#include "StrovaPolyLineNodeUVT.h"
#include "Extra.hpp"
#include "StrovaModel.h"
#include "StrovaTriangulatedSurface.h"

StrovaPolyLineNodeUVT::StrovaPolyLineNodeUVT(StrovaContext *context, StrovaTriangulatedSurface *faceIn, int faceNdxIn,
                                             float u, float v)
    : StrovaObject(context), uValue(u), vValue(v), faceNdx(faceNdxIn), face(faceIn), faceID(0)
{
    isA = S_StrovaPolyLineNodeUVT;
}

// The surface is found on first use (Face), since triangulated surfaces may
// be read after the wireframes that lie on them.
StrovaPolyLineNodeUVT::StrovaPolyLineNodeUVT(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), uValue(0.0f), vValue(0.0f), faceNdx(0), face(nullptr), faceID(0)
{
    isA = S_StrovaPolyLineNodeUVT;
    myfscanf(context, archiveFile, &uValue);
    myfscanf(context, archiveFile, &vValue);
    myfscanf(context, archiveFile, &faceNdx);
    myfscanf(context, archiveFile, &faceID);
}

void StrovaPolyLineNodeUVT::SetUVValue(int faceNdxIn, float u, float v)
{
    faceNdx = faceNdxIn;
    uValue = u;
    vValue = v;
}

float StrovaPolyLineNodeUVT::U()
{
    return uValue;
}

float StrovaPolyLineNodeUVT::V()
{
    return vValue;
}

int StrovaPolyLineNodeUVT::FaceNdx()
{
    return faceNdx;
}

STROVABOOL StrovaPolyLineNodeUVT::CompareFace(StrovaTriangulatedSurface *toCompare)
{
    // The pointer is tried first because faceID is still 0 in one made from a surface and not yet
    // written. The identifier test below lets a read one match before Face has ever been called.
    if (toCompare != nullptr && toCompare == face)
        return 1;
    if (toCompare == nullptr)
        return 0;
    return toCompare->Identifier() == faceID ? 1 : 0;
}

// A surface not found is asked for again next time.
StrovaTriangulatedSurface *StrovaPolyLineNodeUVT::Face(StrovaModel *model)
{
    if (face == nullptr && model != nullptr)
        face = model->RelinkTriangulatedSurfaceIdentifiedBy(faceID);
    return face;
}

STROVABOOL StrovaPolyLineNodeUVT::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPolyLineNodeUVT)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaPolyLineNodeUVT::Archive(StrovaContext *context, FILE *archiveFile)
{
    // Only an empty identifier is filled in, so one that was read is written back unchanged even
    // if Face never looked the surface up.
    if (faceID == 0 && face != nullptr)
        faceID = face->Identifier();
    myfcomment(context, archiveFile, "; PolyLineNodeUVT");
    myfprintf(context, archiveFile, uValue);
    myfprintf(context, archiveFile, vValue);
    myfprintf(context, archiveFile, faceNdx);
    myfprintf(context, archiveFile, faceID);
}
