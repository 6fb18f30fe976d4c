/*
 * Holds the sample positions along a wellbore and the logs measured at them. A one-axis grid gives
 * the sample count, and the depths come either from that axis or, when values is set, from an
 * owned list. The same null test on values decides how a depth is looked up and whether depths are
 * written to the record. A sampling built in memory joins its wellbore's set, while one read from
 * a file needs Relink to receive its wellbore before it can be archived.
 */
#include "StrovaWellboreSampling.h"

#include "FileFormat.hpp"
#include "RecordWalk.hpp"

#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "cSetStrovaWellboreProperty.h"
#include "cSetStrovaWellboreSampling.h"

namespace {

STROVABOOL DepthsCompressed(int version)
{
    return Since(version, kSamplingDepthsCompressedFrom) ? 1 : 0;
}

// The wellbore and its model must both exist, as neither is tested here.
StrovaContext *ContextOf(StrovaWellbore *wellbore)
{
    return wellbore->ParentModel()->Context();
}

} // namespace

// Leaving values null is what marks the sampling as regular; origin and step go to the grid's
// axis.
StrovaWellboreSampling::StrovaWellboreSampling(StrovaWellbore *parentWellboreIn, int countIn, float originIn,
                                               float stepIn)
    : StrovaObject(ContextOf(parentWellboreIn)), properties(new cSetStrovaWellboreProperty()),
      parentWellbore(parentWellboreIn), grid(nullptr), values(nullptr)
{
    isA = S_StrovaWellboreSampling;
    grid = new StrovaGrid(ContextOf(parentWellbore), StrovaCoordinateSystem::LUB, originIn, stepIn, 0, countIn);
    *parentWellbore->sampling += this;
}

// The sampling takes over valuesIn and frees it with delete[], so the array must come from new
// float[], hold at least countIn depths and not be freed by the caller.
StrovaWellboreSampling::StrovaWellboreSampling(StrovaWellbore *parentWellboreIn, int countIn, float *valuesIn)
    : StrovaObject(ContextOf(parentWellboreIn)), properties(new cSetStrovaWellboreProperty()),
      parentWellbore(parentWellboreIn), grid(nullptr), values(valuesIn)
{
    isA = S_StrovaWellboreSampling;
    grid = new StrovaGrid(ContextOf(parentWellbore), StrovaCoordinateSystem::LUB, 0, countIn);
    *parentWellbore->sampling += this;
}

// No identifier is stored: a sampling read back draws a new one. A depth
// count that is neither 0 nor the grid's node count, or one the rest of the
// file cannot hold, fails the read.
StrovaWellboreSampling::StrovaWellboreSampling(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), properties(new cSetStrovaWellboreProperty()), parentWellbore(nullptr), grid(nullptr),
      values(nullptr)
{
    isA = S_StrovaWellboreSampling;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaWellboreSampling::~StrovaWellboreSampling()
{
    delete grid;
    grid = nullptr;
    delete properties;
    properties = nullptr;
    delete[] values;
    values = nullptr;
}

StrovaWellbore *StrovaWellboreSampling::ParentWellbore()
{
    return parentWellbore;
}

StrovaGrid *StrovaWellboreSampling::SampleGrid()
{
    return grid;
}

int StrovaWellboreSampling::Count()
{
    // The count is read from the axis rather than stored, so a sampling without a grid or axis has
    // 0 samples.
    StrovaGridAxis *axis = grid != nullptr ? grid->Axis(0) : nullptr;
    return axis != nullptr ? axis->Count() : 0;
}

int StrovaWellboreSampling::WellborePropertyCount()
{
    return properties->Count();
}

StrovaWellboreProperty *StrovaWellboreSampling::NthStrovaWellboreProperty(int zeroBasedOrdinal)
{
    return properties->NthObject(zeroBasedOrdinal);
}

// Only a property of this sampling has its data file scheduled for deletion.
STROVABOOL StrovaWellboreSampling::DropStrovaWellboreProperty(StrovaWellboreProperty *unitToDrop)
{
    for (int i = 0; unitToDrop != nullptr && i < properties->Count(); i++) {
        if (properties->NthObject(i) == unitToDrop) {
            // Dispose has to run while the property is still in the set, since it needs the
            // property's array to find the file. A null or foreign property never gets here and
            // the method returns 0.
            unitToDrop->Dispose();
            return *properties -= i;
        }
    }
    return 0;
}

// A depth list answers only for its samples (0 past them); a regular
// sampling's axis gives a depth for any index.
float StrovaWellboreSampling::MeasuredDepthAt(int ndx)
{
    // With the depths 100, 150 and 210, index 2 gives 210, while index 3 or -1 gives 0. That 0
    // looks like a real depth, so callers should check the index against Count().
    if (values != nullptr) {
        if (ndx < 0 || ndx >= Count())
            return 0.0f;
        return values[ndx];
    }
    StrovaGridAxis *axis = grid != nullptr ? grid->Axis(0) : nullptr;
    return axis != nullptr ? axis->ValueAt(ndx) : 0.0f;
}

STROVABOOL StrovaWellboreSampling::AnyFileTruncated()
{
    return properties->AnyFileTruncated();
}

STROVABOOL StrovaWellboreSampling::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWellboreSampling)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaWellboreSampling::Archive(FILE *archiveFile)
{
    StrovaContext *context = ContextOf(parentWellbore);
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// One body serves both directions, in the order grid, depth count, depths, properties. A change to
// the order or to a field changes reading and writing together.
template <class Walk>
void StrovaWellboreSampling::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    // The grid comes first because the depth count that follows is checked against its axis on a
    // read and taken from it on a write.
    if constexpr (Walk::kReading)
        grid = new StrovaGrid(context, archiveFile);
    else
        grid->Archive(context, archiveFile);
    // A regular sampling writes 0 and no depths. On a read values is still null, so this starts at
    // 0 and the next line fills it in.
    int depths = values != nullptr ? Count() : 0;
    w.Field(depths);
    if (w.Failed())
        return;
    if (depths != 0) {
        STROVABOOL compress = DepthsCompressed(w.Version());
        if constexpr (Walk::kReading) {
            StrovaGridAxis *axis = grid->Axis(0);
            // The count is tested before the array is allocated, so a damaged one cannot ask for a
            // huge or negative size. With a 50-node axis, a stored 49 or -50 is refused.
            bool fits = axis != nullptr && depths == axis->Count() && depths > 0;
            // A coded run of up to 250 equal values takes 5 bytes in binary,
            // 6 in text.
            if (fits)
                fits = compress ? myfcountfits(context, archiveFile, (static_cast<long long>(depths) + 40) / 41, 1, 1)
                                : myfcountfits(context, archiveFile, depths, 4, 2);
            if (!fits) {
                myfreadfailure(context);
                return;
            }
            values = new float[depths];
        }
        w.Floats(values, depths, compress);
        // After a failed read the properties are skipped; the depth array stays in values and the
        // destructor frees it.
        if (w.Failed())
            return;
    }
    w.Set(*properties);
}

void StrovaWellboreSampling::Relink(StrovaObject *parentObject)
{
    StrovaWellbore *wellbore = dynamic_cast<StrovaWellbore *>(parentObject);
    if (wellbore != nullptr)
        parentWellbore = wellbore;
    // The parent is set before the grid and the properties are relinked, because a property finds
    // its model through this sampling's wellbore.
    if (parentWellbore != nullptr)
        grid->Relink(parentWellbore->ParentModel());
    properties->Relink(this);
}

void StrovaWellboreSampling::Dispose()
{
    // Passes the request on to the properties' set; the grid and the depth list are left as they
    // are.
    properties->Dispose();
}
