#include "StrovaStairSteppedFault.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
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
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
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
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// A fault whose IJ surface was never found writes the identifier it was read
// with. Pairs read without faces have none (0): they are made zeroed.
template <class Walk>
void StrovaStairSteppedFault::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int values = ValuesPerPair(w.Version());
    w.Comment("; Stair Stepped Fault");
    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else
        w.Field(uniqueID);
    w.KeptLink(surfaceID, surface);
    int stored = count;
    w.Field(stored);
    if constexpr (Walk::kReading) {
        if (w.Failed() || stored == 0)
            return;
        if (!myfcountfits(context, archiveFile, stored, 4L * values, 2L * values)) {
            myfreadfailure(context);
            return;
        }
        pairs = new StrovaIJKCellPair[stored]();
        count = stored;
    }
    for (int n = 0; n < count; n++) {
        StrovaIJKCellPair &pair = pairs[n];
        w.Field(pair.i1);
        w.Field(pair.j1);
        w.Field(pair.k1);
        w.Field(pair.i2);
        w.Field(pair.j2);
        w.Field(pair.k2);
        if (values == 8) {
            w.Field(pair.face1);
            w.Field(pair.face2);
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
