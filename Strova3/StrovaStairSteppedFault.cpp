#include "StrovaStairSteppedFault.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "cSetStrovaStairSteppedFault.h"

namespace {

StrovaContext *ContextOf(StrovaGeometry *geometry)
{
    StrovaModel *model = geometry != nullptr ? geometry->ParentModel() : nullptr;
    return model != nullptr ? model->Context() : nullptr;
}

// The cells of a pair, then, from the version that holds them, its faces.
int ValuesPerPair(int version)
{
    return Since(version, kCellPairFacesFrom) ? 8 : 6;
}

} // namespace

StrovaStairSteppedFault::StrovaStairSteppedFault(StrovaGeometry *geometryIn, StrovaIJSurface *surfaceIn,
                                                 StrovaIJKCellPair *pairsIn, int countIn)
    : StrovaObject(ContextOf(geometryIn)), geometry(geometryIn), surface(surfaceIn), pairs(pairsIn),
      count(pairsIn != nullptr && countIn > 0 ? countIn : 0),
      surfaceID(surfaceIn != nullptr ? surfaceIn->Identifier() : 0), recordContext(ContextOf(geometryIn))
{
    isA = S_StrovaStairSteppedFault;
    // Known to its surface from the start, so that the surface can let go
    // of it when it goes first.
    if (surface != nullptr)
        surface->AddStairSteps(this);
}

// The geometry and the IJ surface stay unknown until Relink.
StrovaStairSteppedFault::StrovaStairSteppedFault(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), geometry(nullptr), surface(nullptr), pairs(nullptr), count(0), surfaceID(0),
      recordContext(context)
{
    isA = S_StrovaStairSteppedFault;
    ReadId(context, archiveFile);
    myfscanf(context, archiveFile, &surfaceID);
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    if (myfreadfailed(context) || stored == 0)
        return;
    int values = ValuesPerPair(context->ReadFileVersion());
    if (!myfcountfits(context, archiveFile, stored, 4L * values, 2L * values)) {
        myfreadfailure(context);
        return;
    }
    pairs = new StrovaIJKCellPair[stored]();
    count = stored;
    for (int n = 0; n < count; n++) {
        StrovaIJKCellPair &pair = pairs[n];
        myfscanf(context, archiveFile, &pair.i1);
        myfscanf(context, archiveFile, &pair.j1);
        myfscanf(context, archiveFile, &pair.k1);
        myfscanf(context, archiveFile, &pair.i2);
        myfscanf(context, archiveFile, &pair.j2);
        myfscanf(context, archiveFile, &pair.k2);
        pair.face1 = 0;
        pair.face2 = 0;
        if (values == 8) {
            myfscanf(context, archiveFile, &pair.face1);
            myfscanf(context, archiveFile, &pair.face2);
        }
    }
}

// The IJ surface must not go on listing a deleted fault.
StrovaStairSteppedFault::~StrovaStairSteppedFault()
{
    if (surface != nullptr)
        surface->DropStairSteps(this);
    delete[] pairs;
    pairs = nullptr;
}

StrovaGeometry *StrovaStairSteppedFault::Geometry()
{
    return geometry;
}

StrovaIJSurface *StrovaStairSteppedFault::Surface()
{
    return surface;
}

int StrovaStairSteppedFault::CellPairCount()
{
    return count;
}

StrovaIJKCellPair *StrovaStairSteppedFault::NthCellPair(int zeroBasedOrdinal)
{
    if (pairs == nullptr || zeroBasedOrdinal < 0 || zeroBasedOrdinal >= count)
        return nullptr;
    return &pairs[zeroBasedOrdinal];
}

STROVABOOL StrovaStairSteppedFault::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaStairSteppedFault)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaStairSteppedFault::SetList(StrovaIJKCellPair *pairsIn, int countIn)
{
    if (pairsIn != pairs)
        delete[] pairs;
    pairs = pairsIn;
    count = pairsIn != nullptr && countIn > 0 ? countIn : 0;
}

void StrovaStairSteppedFault::Archive(FILE *archiveFile)
{
    StrovaContext *context = ContextOf(geometry);
    if (context == nullptr)
        context = recordContext;
    bool faces = ValuesPerPair(context->FileVersion()) == 8;
    myfcomment(context, archiveFile, "; Stair Stepped Fault");
    myfprintf(context, archiveFile, uniqueID);
    myfprintf(context, archiveFile, surface != nullptr ? surface->Identifier() : surfaceID);
    myfprintf(context, archiveFile, count);
    for (int n = 0; n < count; n++) {
        StrovaIJKCellPair &pair = pairs[n];
        myfprintf(context, archiveFile, pair.i1);
        myfprintf(context, archiveFile, pair.j1);
        myfprintf(context, archiveFile, pair.k1);
        myfprintf(context, archiveFile, pair.i2);
        myfprintf(context, archiveFile, pair.j2);
        myfprintf(context, archiveFile, pair.k2);
        if (faces) {
            myfprintf(context, archiveFile, pair.face1);
            myfprintf(context, archiveFile, pair.face2);
        }
    }
}

// An identifier that names no IJ surface registers nothing and is kept.
void StrovaStairSteppedFault::Relink(StrovaObject *parent)
{
    geometry = static_cast<StrovaGeometry *>(parent);
    StrovaModel *model = geometry != nullptr ? geometry->ParentModel() : nullptr;
    StrovaIJSurface *found = model != nullptr ? model->RelinkIJSurfaceIdentifiedBy(surfaceID) : nullptr;
    if (found == nullptr)
        return;
    if (surface != nullptr && surface != found)
        surface->DropStairSteps(this);
    surface = found;
    surface->AddStairSteps(this);
}
