#include "StrovaGeometryObject.h"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"

#include <algorithm>
#include <cstring>

StrovaGeometryObject::StrovaGeometryObject() {}

StrovaGeometryObject::~StrovaGeometryObject() {}

StrovaGridAxis *StrovaGeometryObject::GridAxis(StrovaGeometry *geometry, int ndx)
{
    if (geometry == nullptr)
        return nullptr;
    StrovaGrid *grid = geometry->Grid();
    return grid == nullptr ? nullptr : grid->Axis(ndx);
}

int StrovaGeometryObject::ColumnNodeCount(StrovaGeometry *geometry)
{
    StrovaGridAxis *axis = GridAxis(geometry, 2);
    if (axis == nullptr)
        return -1;
    return std::max(axis->Count(), 0);
}

STROVABOOL StrovaGeometryObject::StoredCountFits(StrovaContext *context, FILE *archiveFile, long long values)
{
    if (values < 0)
        return FALSE;
    // A binary value takes 4 bytes, a text value at least a digit and its line end.
    return myfcountfits(context, archiveFile, values, 4, 2);
}

void StrovaGeometryObject::ArchiveFloats(StrovaContext *context, FILE *archiveFile, float *values, int have, int want,
                                         STROVABOOL compress)
{
    if (want <= 0)
        return;
    if (values != nullptr && have == want) {
        myfprintf(context, archiveFile, values, want, compress);
        return;
    }
    float *padded = new float[want];
    int kept = values == nullptr ? 0 : std::max(0, std::min(have, want));
    if (kept > 0)
        std::memcpy(padded, values, sizeof(float) * kept);
    std::fill(padded + kept, padded + want, 0.0f);
    myfprintf(context, archiveFile, padded, want, compress);
    delete[] padded;
}
