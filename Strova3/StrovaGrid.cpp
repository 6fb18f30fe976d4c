#include "StrovaGrid.h"
#include "FileFormat.hpp"
#include "Extra.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGridAxis.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaVertex.h"
#include "cSetStrovaGridAxis.h"

#include <climits>

namespace {

// The product of the first `upTo` axes' counts, taken in 64 bits; false once
// it leaves an int, so that no caller multiplies past one.
bool CountProduct(cSetStrovaGridAxis *axes, int upTo, bool cellCentered, long long &product)
{
    product = 1;
    int dimensions = axes->Count();
    for (int n = 0; n < dimensions && n < upTo; n++) {
        StrovaGridAxis *axis = axes->NthObject(n);
        if (axis == nullptr)
            continue;
        long long axisCount = axis->Count();
        if (cellCentered && axisCount > 1)
            axisCount--;
        product *= axisCount;
        if (product > INT_MAX || product < INT_MIN)
            return false;
    }
    return true;
}

} // namespace

StrovaGrid::~StrovaGrid()
{
    delete axes;
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, int i_lowbound,
                       int i_count)
    : StrovaHistoryObject(context), displayOrientation(displayOrientationIn), axes(new cSetStrovaGridAxis())
{
    isA = S_StrovaGrid;
    *axes += new StrovaGridAxis(context, this, i_lowbound, i_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, float i_origin,
                       float i_step, int i_lowbound, int i_count)
    : StrovaHistoryObject(context), displayOrientation(displayOrientationIn), axes(new cSetStrovaGridAxis())
{
    isA = S_StrovaGrid;
    *axes += new StrovaGridAxis(context, this, i_origin, i_step, i_lowbound, i_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, int i_lowbound,
                       int i_count, int j_lowbound, int j_count)
    : StrovaGrid(context, displayOrientationIn, i_lowbound, i_count)
{
    *axes += new StrovaGridAxis(context, this, j_lowbound, j_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn,
                       StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                       StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count)
    : StrovaHistoryObject(context), displayOrientation(displayOrientationIn), axes(new cSetStrovaGridAxis())
{
    isA = S_StrovaGrid;
    *axes += new StrovaGridAxis(context, this, i_axis, i_origin, i_step, i_lowbound, i_count);
    *axes += new StrovaGridAxis(context, this, j_axis, j_origin, j_step, j_lowbound, j_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, int i_lowbound,
                       int i_count, int j_lowbound, int j_count, int k_lowbound, int k_count)
    : StrovaGrid(context, displayOrientationIn, i_lowbound, i_count, j_lowbound, j_count)
{
    *axes += new StrovaGridAxis(context, this, k_lowbound, k_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn,
                       StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                       StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
                       int k_lowbound, int k_count)
    : StrovaGrid(context, displayOrientationIn, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                 j_lowbound, j_count)
{
    *axes += new StrovaGridAxis(context, this, k_lowbound, k_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn,
                       StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                       StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
                       float k_origin, float k_step, int k_lowbound, int k_count)
    : StrovaGrid(context, displayOrientationIn, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                 j_lowbound, j_count)
{
    *axes += new StrovaGridAxis(context, this, k_origin, k_step, k_lowbound, k_count);
}

StrovaGrid::StrovaGrid(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), displayOrientation(StrovaCoordinateSystem::LUF), axes(new cSetStrovaGridAxis())
{
    isA = S_StrovaGrid;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
    if (context->grids != nullptr)
        context->grids->Add(this);
}

void StrovaGrid::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Before kGridLegacyFieldsDroppedFrom the record holds two fields nothing
// reads, written as 0: a float after the identifier and, from
// kGridVertexFrom on (the oldest version written is past it), a vertex flag
// after the axes.
template <class Walk>
void StrovaGrid::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; Grid");
    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else
        w.Field(uniqueID);
    if (Before(version, kGridLegacyFieldsDroppedFrom)) {
        float dropped = 0.0f;
        w.Field(dropped);
    }
    // An orientation out of range marks the read failed and leaves LUF.
    w.Enum(displayOrientation, StrovaCoordinateSystem::LUF, StrovaCoordinateSystem::RDB);
    w.Set(*axes);
    if constexpr (Walk::kReading) {
        // Arrays, geometries and surfaces size themselves by these counts and
        // their products: a negative count or a product past an int fails here.
        for (int n = 0; n < axes->Count(); n++) {
            StrovaGridAxis *axis = axes->NthObject(n);
            if (axis != nullptr && axis->Count() < 0)
                myfreadfailure(context);
        }
        long long product = 0;
        if (!CountProduct(axes, INT_MAX, false, product) || !CountProduct(axes, 2, false, product))
            myfreadfailure(context);
    }
    if (Since(version, kGridVertexFrom) && Before(version, kGridLegacyFieldsDroppedFrom)) {
        int hasVertex = 0;
        w.Field(hasVertex);
        if constexpr (Walk::kReading) {
            if (hasVertex == 1 && !w.Failed()) {
                // Read past and forget, with the coordinate systems nested in it,
                // which nothing else holds.
                StrovaVertex *vertex = new StrovaVertex(context, archiveFile);
                while (vertex != nullptr) {
                    StrovaCoordinateSystem *system = vertex->CoordinateSystem();
                    delete vertex;
                    vertex = nullptr;
                    if (system != nullptr) {
                        vertex = system->Vertex();
                        delete system;
                    }
                }
            }
        }
    }
}

// A model without a coordinate system, or no model at all, leaves the axes
// without related axes but still gives them their grid.
void StrovaGrid::Relink(StrovaObject *parentModel)
{
    StrovaCoordinateSystem *system = nullptr;
    if (parentModel != nullptr && parentModel->IsOfType(S_StrovaModel))
        system = static_cast<StrovaModel *>(parentModel)->CoordinateSystem();
    int dimensions = axes->Count();
    for (int n = 0; n < dimensions; n++) {
        StrovaGridAxis *axis = axes->NthObject(n);
        if (axis != nullptr)
            axis->Relink(this, system);
    }
}

int StrovaGrid::Dimensions()
{
    return axes->Count();
}

// A product past an int gives 0: nothing can be sized by it.
int StrovaGrid::NodeCount(STROVABOOL cellCentered)
{
    long long nodes = 0;
    return CountProduct(axes, INT_MAX, cellCentered != 0, nodes) ? static_cast<int>(nodes) : 0;
}

// A grid read from a damaged record may lack its second axis: no columns then.
int StrovaGrid::Vertices()
{
    StrovaGridAxis *iAxis = Axis(0);
    StrovaGridAxis *jAxis = Axis(1);
    if (iAxis == nullptr || jAxis == nullptr)
        return 0;
    long long columns = static_cast<long long>(iAxis->Count()) * jAxis->Count();
    return columns > INT_MAX || columns < INT_MIN ? 0 : static_cast<int>(columns);
}

StrovaGridAxis *StrovaGrid::Axis(int zeroBasedOrdinal)
{
    return axes->NthObject(zeroBasedOrdinal);
}

StrovaCoordinateSystem::Orientation StrovaGrid::DisplayOrientation()
{
    return displayOrientation;
}

STROVABOOL StrovaGrid::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGrid)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

STROVABOOL StrovaGrid::IsRegular(int which)
{
    StrovaGridAxis *axis = Axis(which);
    return axis != nullptr ? axis->IsRegular() : 0;
}
