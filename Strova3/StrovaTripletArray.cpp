/*
 * Holds the x, y and z values of the nodes of a grid, with an optional table of split nodes whose
 * corners differ. A coordinate that follows from a regular grid axis is calculated: the setters
 * refuse it and the getters build it when asked. Values travel inline in older model files and,
 * from kGeometryFilesFrom on, in a side file named from the model's path and uniqueID. The flags
 * loaded and hasChanged decide when that file is read, written or skipped. Loading on relinking
 * waits until both the model and the grid are known.
 */
#include "StrovaTripletArray.h"

#include "FileFormat.hpp"
#include "Extra.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaCoordinateSystem.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaSplitPoint.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// origin + step x (n - low bound), worked in double and stored as a float.
float AxisValue(StrovaGridAxis *axis, int n)
{
    // With origin 100, step 25 and low bound 1, node 3 gives 100 + 25 x 2 = 150. Rounding to float
    // happens once, at the end.
    return static_cast<float>(static_cast<double>(axis->Origin()) +
                              static_cast<double>(axis->Step()) * (static_cast<double>(n) - axis->LowBound()));
}

// Low bound and node count of a grid axis; an axis the grid lacks counts as
// one node at 0.
void AxisExtent(StrovaGrid *grid, int which, int &low, int &count)
{
    // A low bound of 0 and a count of 1 make a missing axis neutral in the index sums, which
    // subtract the one and multiply by the other.
    StrovaGridAxis *axis = grid != nullptr ? grid->Axis(which) : nullptr;
    low = axis != nullptr ? axis->LowBound() : 0;
    count = axis != nullptr ? axis->Count() : 1;
}

// n is a position in the array, not a node number. A null array and a position outside its length
// both count as not held.
bool HeldAt(const float *values, int length, int n)
{
    return values != nullptr && n >= 0 && n < length;
}

void TakeArray(float *&target, int &length, float *values, int nodeCount)
{
    // Ownership passes to target, so handing back the array already held must not free it. The
    // length is taken from nodeCount, so the array must come from new[] and hold that many values.
    // A null array clears the coordinate and its length.
    if (target != values)
        delete[] target;
    target = values;
    length = values != nullptr ? nodeCount : 0;
}

// A calculated coordinate keeps its values, but the array handed over is
// still ours to free.
void Refuse(const float *held, float *values)
{
    // A getter may have built this array and given out its pointer. If the caller hands that same
    // pointer back, it is still in use and stays.
    if (values != held)
        delete[] values;
}

void CopyArray(float *&target, int &length, const float *values, int nodeCount)
{
    // A null source or an empty grid leaves the target as it was, whereas null given to TakeArray
    // clears it.
    if (values == nullptr || nodeCount <= 0)
        return;
    // An array of the right length is written over in place, so pointers the getters gave out stay
    // valid. With another length they do not.
    if (target == nullptr || length != nodeCount) {
        delete[] target;
        target = new float[nodeCount];
    }
    memcpy(target, values, sizeof(float) * static_cast<size_t>(nodeCount));
    length = nodeCount;
}

void WriteBlock(StrovaContext *context, FILE *file, float *values, int length, short compress)
{
    // A coordinate without values is written as a count of 0, which ReadBlock turns back into a
    // null pointer and length 0.
    if (values == nullptr || length <= 0) {
        myfprintf(context, file, 0);
        return;
    }
    myfprintf(context, file, length);
    myfprintf(context, file, values, length, compress);
}

} // namespace

// Starts as loaded and changed: there is no file to read yet, and Unload must write the values
// before it may drop them. The reading constructor starts with both flags at 0.
StrovaTripletArray::StrovaTripletArray(StrovaContext *contextIn, StrovaGrid *existingGrid, float missingValueIn,
                                       StrovaModel *parentModelIn)
    : StrovaObject(contextIn), grid(existingGrid), missingValue(missingValueIn), xValue(nullptr), yValue(nullptr),
      zValue(nullptr), xValueLength(0), yValueLength(0), zValueLength(0), hasChanged(1), loaded(1),
      parentModel(parentModelIn), arrayVersion(0), iNodes(0), jNodes(0), vertices(nullptr), context(contextIn)
{
    isA = S_StrovaTripletArray;
}

// The model is followed for its context before anything tests it, so it must not be null here.
StrovaTripletArray::StrovaTripletArray(StrovaGrid *existingGrid, float missingValueIn, float *valueArray,
                                       StrovaModel *parentModelIn)
    : StrovaTripletArray(parentModelIn->Context(), existingGrid, missingValueIn, parentModelIn)
{
    SetValue(missingValueIn, valueArray);
}

StrovaTripletArray::StrovaTripletArray(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaObject(contextIn), grid(nullptr), missingValue(0.0f), xValue(nullptr), yValue(nullptr), zValue(nullptr),
      xValueLength(0), yValueLength(0), zValueLength(0), hasChanged(0), loaded(0), parentModel(nullptr),
      arrayVersion(0), iNodes(0), jNodes(0), vertices(nullptr), context(contextIn)
{
    isA = S_StrovaTripletArray;
    // Neither grid nor model is known yet, so counts of inline values can be checked only against
    // what is left of the file.
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaTripletArray::~StrovaTripletArray()
{
    // Only the value arrays and the split nodes are owned; grid, model and context are left to
    // others.
    delete[] xValue;
    delete[] yValue;
    delete[] zValue;
    ClearSplitNodes();
}

StrovaGrid *StrovaTripletArray::Grid()
{
    return grid;
}

float StrovaTripletArray::MissingValue()
{
    return missingValue;
}

int StrovaTripletArray::GridNodeCount()
{
    return grid != nullptr ? grid->NodeCount(0) : 0;
}

// Gives the grid axis, 0 or 1, whose regular steps supply the coordinate, or -1 when none does.
// The match goes through the coordinate system, not the axis number: if grid axis 0 is related to
// the axis at index 1 of its system, CalculatingAxis(1) returns 0. The third grid axis is not
// considered.
int StrovaTripletArray::CalculatingAxis(int coordinate)
{
    if (grid == nullptr || coordinate < 0 || coordinate > 2)
        return -1;
    for (int a = 0; a < 2; a++) {
        StrovaGridAxis *axis = grid->Axis(a);
        if (axis == nullptr || !grid->IsRegular(a))
            continue;
        StrovaCoordinateSystemAxis *related = axis->RelatedCoordinateSystemAxis();
        if (related == nullptr || related->ParentCoordinateSystem() == nullptr)
            continue;
        if (related->ParentCoordinateSystem()->NdxOf(related) == coordinate)
            return a;
    }
    return -1;
}

// valueArray holds all x values, then all y, then all z, and stays the caller's. With 100 nodes y
// starts at 100 and z at 200. The missing value is set even when no values are given.
void StrovaTripletArray::SetValue(float nullValueIn, float *valueArray)
{
    missingValue = nullValueIn;
    int n = GridNodeCount();
    if (valueArray == nullptr || n <= 0)
        return;
    float *made[3] = {nullptr, nullptr, nullptr};
    for (int c = 0; c < 3; c++) {
        // A calculated coordinate still takes up its place in the source, so the offset c x n
        // holds whether or not others are skipped.
        if (IsCalculated(c))
            continue;
        made[c] = new float[n];
        memcpy(made[c], valueArray + static_cast<size_t>(c) * n, sizeof(float) * static_cast<size_t>(n));
    }
    if (made[0] != nullptr)
        AssignXValue(made[0]);
    if (made[1] != nullptr)
        AssignYValue(made[1]);
    if (made[2] != nullptr)
        AssignZValue(made[2]);
}

// The array is the caller's no longer, whichever way this goes: it is either kept or, for a
// calculated coordinate, freed.
void StrovaTripletArray::AssignXValue(float *valueArray)
{
    if (!IsCalculated(0))
        TakeArray(xValue, xValueLength, valueArray, GridNodeCount());
    else
        Refuse(xValue, valueArray);
}

void StrovaTripletArray::AssignYValue(float *valueArray)
{
    if (!IsCalculated(1))
        TakeArray(yValue, yValueLength, valueArray, GridNodeCount());
    else
        Refuse(yValue, valueArray);
}

void StrovaTripletArray::AssignZValue(float *valueArray)
{
    if (!IsCalculated(2))
        TakeArray(zValue, zValueLength, valueArray, GridNodeCount());
    else
        Refuse(zValue, valueArray);
}

// Copies the values, so the caller keeps its array. Neither this nor the assigning setters touch
// hasChanged; that takes MarkChanged, without which Unload drops the values of an unchanged array
// unwritten.
void StrovaTripletArray::SetXValue(float *valueArray)
{
    if (!IsCalculated(0))
        CopyArray(xValue, xValueLength, valueArray, GridNodeCount());
}

void StrovaTripletArray::SetYValue(float *valueArray)
{
    if (!IsCalculated(1))
        CopyArray(yValue, yValueLength, valueArray, GridNodeCount());
}

void StrovaTripletArray::SetZValue(float *valueArray)
{
    if (!IsCalculated(2))
        CopyArray(zValue, zValueLength, valueArray, GridNodeCount());
}

// A calculated coordinate is built on the first call and then kept, and XYZAt reads the array from
// then on. One that is neither held nor calculated gives null. The array remains owned here.
float *StrovaTripletArray::StrovaGetXValue()
{
    return xValue != nullptr ? xValue : MakeArray(&xValue, 0);
}

float *StrovaTripletArray::StrovaGetYValue()
{
    return yValue != nullptr ? yValue : MakeArray(&yValue, 1);
}

float *StrovaTripletArray::StrovaGetZValue()
{
    return zValue != nullptr ? zValue : MakeArray(&zValue, 2);
}

// Does not build anything, so a calculated coordinate has length 0 until its getter has been
// called.
int StrovaTripletArray::StrovaGetXValueLength()
{
    return xValue != nullptr ? xValueLength : 0;
}

int StrovaTripletArray::StrovaGetYValueLength()
{
    return yValue != nullptr ? yValueLength : 0;
}

int StrovaTripletArray::StrovaGetZValueLength()
{
    return zValue != nullptr ? zValueLength : 0;
}

void StrovaTripletArray::XValues(float *buffer, int offset, int valueCount)
{
    // The getter must come first: it may build the array and so set xValueLength, which the next
    // line reads.
    float *source = StrovaGetXValue();
    SendBuffer(source, buffer, offset, valueCount < xValueLength ? valueCount : xValueLength);
}

void StrovaTripletArray::YValues(float *buffer, int offset, int valueCount)
{
    float *source = StrovaGetYValue();
    SendBuffer(source, buffer, offset, valueCount < yValueLength ? valueCount : yValueLength);
}

void StrovaTripletArray::ZValues(float *buffer, int offset, int valueCount)
{
    float *source = StrovaGetZValue();
    SendBuffer(source, buffer, offset, valueCount < zValueLength ? valueCount : zValueLength);
}

// offset counts floats, not bytes: offset 10 with 5 values fills buffer[10] to buffer[14]. The
// caller must provide that room.
void StrovaTripletArray::SendBuffer(float *source, float *buffer, int offset, int valueCount)
{
    if (source == nullptr || buffer == nullptr || valueCount <= 0)
        return;
    memcpy(buffer + offset, source, sizeof(float) * static_cast<size_t>(valueCount));
}

// target must be the member that coordinate stands for, since the length to set is chosen by
// coordinate alone.
float *StrovaTripletArray::MakeArray(float **target, int coordinate)
{
    int a = CalculatingAxis(coordinate);
    // Nothing can be calculated, so the caller gets what is held, which is null when it comes from
    // a getter.
    if (a < 0)
        return *target;
    int n = GridNodeCount();
    float *values = new float[n > 0 ? n : 0];
    delete[] * target;
    *target = values;
    if (coordinate == 0)
        xValueLength = n;
    else if (coordinate == 1)
        yValueLength = n;
    else
        zValueLength = n;

    StrovaGridAxis *axis = grid->Axis(a);
    int dims = grid->Dimensions();
    int lowI, countI, lowJ, countJ, lowK, countK;
    AxisExtent(grid, 0, lowI, countI);
    AxisExtent(grid, 1, lowJ, countJ);
    AxisExtent(grid, 2, lowK, countK);
    if (dims == 1) {
        for (int i = 0; i < countI; i++)
            values[i] = AxisValue(axis, lowI + i);
    } else if (dims == 2 || dims == 3) {
        int layers = dims == 3 ? countK : 1;
        size_t ndx = 0;
        // i runs fastest, then j, then k, the order the index sums in XYZAt rely on. For 3 by 2
        // nodes, axis 0 gives the values a, b, c, a, b, c, and axis 1 gives d, d, d, e, e, e.
        for (int k = 0; k < layers; k++)
            for (int j = 0; j < countJ; j++)
                for (int i = 0; i < countI; i++)
                    values[ndx++] = AxisValue(axis, a == 0 ? lowI + i : lowJ + j);
    }
    return values;
}

STROVABOOL StrovaTripletArray::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTripletArray)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

STROVABOOL StrovaTripletArray::IsRegular(int which)
{
    return grid != nullptr ? grid->IsRegular(which) : 0;
}

// which is a coordinate here, whereas in IsRegular it is a grid axis.
STROVABOOL StrovaTripletArray::IsCalculated(int which)
{
    return CalculatingAxis(which) >= 0 ? 1 : 0;
}

// i is a node number counted from the axis's low bound: with low bound 5, node 7 is position 2. An
// output for which no value is found keeps what the caller put in it.
void StrovaTripletArray::XYZAt(int i, float &x, float &y, float &z)
{
    StrovaGridAxis *axis = grid != nullptr ? grid->Axis(0) : nullptr;
    if (axis == nullptr)
        return;
    int n = i - axis->LowBound();
    // Only x can fall back on the axis, and only when it has no array at all; a position outside a
    // held array leaves x untouched.
    if (HeldAt(xValue, xValueLength, n))
        x = xValue[n];
    else if (xValue == nullptr)
        x = AxisValue(axis, i);
    if (HeldAt(yValue, yValueLength, n))
        y = yValue[n];
    if (HeldAt(zValue, zValueLength, n))
        z = zValue[n];
}

void StrovaTripletArray::XYZAt(int i, int j, float &x, float &y, float &z)
{
    if (grid == nullptr)
        return;
    int lowI, countI, lowJ, countJ;
    AxisExtent(grid, 0, lowI, countI);
    AxisExtent(grid, 1, lowJ, countJ);
    // With both low bounds 0 and 4 nodes along i, node (1, 2) is at 1 + 4 x 2 = 9.
    int n = (i - lowI) + countI * (j - lowJ);
    float *out[3] = {&x, &y, &z};
    float *held[3] = {xValue, yValue, zValue};
    int lengths[3] = {xValueLength, yValueLength, zValueLength};
    for (int c = 0; c < 3; c++)
        if (HeldAt(held[c], lengths[c], n))
            *out[c] = held[c][n];
    // Coordinates without an array are worked out from the regular axes, matched as in
    // CalculatingAxis. This spares building the whole array for one node.
    for (int a = 0; a < 2; a++) {
        StrovaGridAxis *axis = grid->Axis(a);
        if (axis == nullptr || !grid->IsRegular(a))
            continue;
        StrovaCoordinateSystemAxis *related = axis->RelatedCoordinateSystemAxis();
        if (related == nullptr || related->ParentCoordinateSystem() == nullptr)
            continue;
        int c = related->ParentCoordinateSystem()->NdxOf(related);
        // The range test keeps an index the coordinate system may return from running outside out
        // and held. A held array takes precedence over the axis.
        if (c >= 0 && c < 3 && held[c] == nullptr)
            *out[c] = AxisValue(axis, a == 0 ? i : j);
    }
}

void StrovaTripletArray::XYZAt(int i, int j, int k, float &x, float &y, float &z)
{
    if (grid == nullptr)
        return;
    int lowI, countI, lowJ, countJ, lowK, countK;
    AxisExtent(grid, 0, lowI, countI);
    AxisExtent(grid, 1, lowJ, countJ);
    AxisExtent(grid, 2, lowK, countK);
    // With low bounds 0 and counts of 4 and 3 along i and j, node (1, 2, 1) is at 1 + 4 x (2 + 3 x
    // 1) = 21.
    int n = (i - lowI) + countI * ((j - lowJ) + countJ * (k - lowK));
    float *out[3] = {&x, &y, &z};
    float *held[3] = {xValue, yValue, zValue};
    int lengths[3] = {xValueLength, yValueLength, zValueLength};
    int at[3] = {i, j, k};
    for (int c = 0; c < 3; c++) {
        if (HeldAt(held[c], lengths[c], n)) {
            *out[c] = held[c][n];
        } else if (held[c] == nullptr) {
            // Here a coordinate without an array comes from the grid axis of the same index, not
            // through the related coordinate axis as in the form with two indices.
            StrovaGridAxis *axis = grid->Axis(c);
            if (axis != nullptr)
                *out[c] = AxisValue(axis, at[c]);
        }
    }
}

StrovaModel *StrovaTripletArray::ParentModel()
{
    return parentModel;
}

void StrovaTripletArray::XYZCornerAt(int i, int j, int corner, float &x, float &y, float &z)
{
    // IsSplit also checks the range, so the table can be indexed once it answers 1. A node that is
    // not split gives the same point for every corner.
    if (IsSplit(i, j))
        vertices[i + j * iNodes]->Values(corner, x, y, z);
    else
        XYZAt(i, j, x, y, z);
}

// Tells whether the table exists, not whether a node is split: clearing nodes one at a time leaves
// the table in place, and ClearSplitNodes removes it.
STROVABOOL StrovaTripletArray::HasSplitNodes()
{
    return vertices != nullptr ? 1 : 0;
}

STROVABOOL StrovaTripletArray::IsSplit(int i, int j)
{
    if (vertices == nullptr || i < 0 || j < 0 || i >= iNodes || j >= jNodes)
        return 0;
    return vertices[i + j * iNodes] != nullptr ? 1 : 0;
}

void StrovaTripletArray::SetXYZCorner(int i, int j, int faceNumber, float x, float y, float z)
{
    // The table is made at the first split and sized from the first two grid axes. Later calls go
    // by the iNodes and jNodes kept then, not by the grid's present counts.
    if (vertices == nullptr) {
        if (grid == nullptr)
            return;
        int low;
        AxisExtent(grid, 0, low, iNodes);
        AxisExtent(grid, 1, low, jNodes);
        if (iNodes < 0 || jNodes < 0)
            iNodes = jNodes = 0;
        size_t entries = static_cast<size_t>(iNodes) * static_cast<size_t>(jNodes);
        // The closing parentheses set each entry to null, which is how a node is marked as not
        // split.
        vertices = new StrovaSplitPoint *[entries > 0 ? entries : 1]();
    }
    if (i < 0 || j < 0 || i >= iNodes || j >= jNodes)
        return;
    // A reference, so that a new split point is stored in the table itself.
    StrovaSplitPoint *&point = vertices[i + j * iNodes];
    if (point == nullptr) {
        // A coordinate that is neither held nor calculated starts at the marker.
        float nodeX = missingValue, nodeY = missingValue, nodeZ = missingValue;
        XYZAt(i, j, nodeX, nodeY, nodeZ);
        point = new StrovaSplitPoint(nodeX, nodeY, nodeZ);
    }
    point->SetCornerNode(faceNumber, x, y, z);
}

void StrovaTripletArray::ClearSplitNode(int i, int j)
{
    if (!IsSplit(i, j))
        return;
    delete vertices[i + j * iNodes];
    vertices[i + j * iNodes] = nullptr;
}

void StrovaTripletArray::ClearSplitNodes()
{
    if (vertices != nullptr) {
        // iNodes and jNodes must still be the sizes the table was made with, so they are reset
        // only after the entries are deleted.
        size_t entries = static_cast<size_t>(iNodes) * static_cast<size_t>(jNodes);
        for (size_t e = 0; e < entries; e++)
            delete vertices[e];
        delete[] vertices;
    }
    vertices = nullptr;
    iNodes = 0;
    jNodes = 0;
}

STROVABOOL StrovaTripletArray::IsLoaded()
{
    return loaded;
}

STROVABOOL StrovaTripletArray::Load()
{
    // Values in memory go first, changed or not, so a load that then fails leaves the array empty
    // and unloaded.
    if (loaded)
        DropMemory();
    if (parentModel == nullptr || !parentModel->ExistingModel())
        return 0;
    STROVABOOL result = ReadData(parentModel->currentPathName, 0);
    if (result)
        hasChanged = 0;
    return result;
}

STROVABOOL StrovaTripletArray::FileTruncated()
{
    // Without a model or a path there is no file to look at, and the answer is that it is
    // truncated.
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 1;
    // Before the geometry files, the values lie in the model file itself.
    if (Before(parentModel->currentFileVersion, kGeometryFilesFrom))
        return 0;
    std::string name = SideFileName(parentModel->currentPathName, uniqueID);
    return context->FileTruncatedPrimitive(&name[0]);
}

STROVABOOL StrovaTripletArray::Unload()
{
    // Returns 1 only when the memory was released. Unchanged values can be read back from the side
    // file and are simply dropped.
    if (!hasChanged) {
        // Before kGeometryFilesFrom the model file holds the coordinates
        // inline and no side file gives them back.
        if (loaded && parentModel != nullptr && Before(parentModel->currentFileVersion, kGeometryFilesFrom))
            return 0;
        DropMemory();
        return 1;
    }
    // WriteData runs only if all the tests before it pass. When a test or the write fails, the
    // changed values stay in memory.
    if (!loaded || parentModel == nullptr || !parentModel->ExistingModel() || !WriteData())
        return 0;
    DropMemory();
    return 1;
}

STROVABOOL StrovaTripletArray::HasChanged()
{
    return hasChanged;
}

void StrovaTripletArray::MarkChanged()
{
    hasChanged = 1;
}

int StrovaTripletArray::Version(STROVABOOL reload)
{
    if (reload != 1 || parentModel == nullptr || parentModel->currentPathName == nullptr)
        return arrayVersion;
    // ReadData stores the file's counter in arrayVersion, so the one in memory is put back
    // afterwards. With 3 in memory and 5 in the file, this returns 5 and arrayVersion stays 3.
    int inMemory = arrayVersion;
    STROVABOOL read = ReadData(parentModel->currentPathName, 1);
    int stored = arrayVersion;
    arrayVersion = inMemory;
    return read ? stored : inMemory;
}

void StrovaTripletArray::Relink(StrovaObject *model)
{
    // The cast is unchecked, so the parent passed in must be a model or null.
    parentModel = static_cast<StrovaModel *>(model);
    // Without its grid the array cannot check what it reads; the owner that
    // sets the grid after relinking has SetGrid load it instead.
    if (parentModel != nullptr && parentModel->geometryActionImmediate && !loaded && grid != nullptr)
        Load();
}

void StrovaTripletArray::SetGrid(StrovaGrid *newGrid)
{
    grid = newGrid;
    // The counterpart of the test in Relink: whichever call supplies the second of grid and model
    // does the loading, and loaded keeps it from being done twice.
    if (grid != nullptr && parentModel != nullptr && parentModel->geometryActionImmediate && !loaded)
        Load();
}

void StrovaTripletArray::Archive(FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
    // In the older layout Fields has already written the values inline, so there is no side file
    // to add.
    if (Before(context->FileVersion(), kGeometryFilesFrom) || parentModel == nullptr)
        return;
    if (loaded) {
        // A loaded array skips its file only when loading is delayed, nothing has changed and the
        // model's geometry is not immediate.
        if (!context->DelayedGeometryLoad() || hasChanged || parentModel->geometryActionImmediate)
            WriteData();
    } else if (parentModel->geometryActionImmediate && parentModel->oldPathName != nullptr) {
        // Carried over from the files the model was read from.
        if (ReadData(parentModel->oldPathName, 0)) {
            // ReadData took the values from the old path and WriteData puts them under the current
            // one. They were needed only for the copy, so the array goes back to being unloaded.
            WriteData();
            DropMemory();
        }
    }
}

template <class Walk>
void StrovaTripletArray::Fields(Walk &w)
{
    w.Comment("; Triplet Array");
    w.Field(missingValue);
    // From this version on the record is just the missing value and the identifier, from which the
    // side file's name is formed.
    if (Since(w.Version(), kGeometryFilesFrom)) {
        if constexpr (Walk::kReading)
            ReadId(w.Context(), w.File());
        else
            w.Field(uniqueID);
        return;
    }
    // Older model files hold the coordinates inline and plain.
    if constexpr (!Walk::kReading)
        ReadForInlineRecord();
    // A rejected count leaves the place in the file unknown, so the blocks after it are not
    // attempted.
    if (Block(w, xValue, xValueLength, 0) && Block(w, yValue, yValueLength, 0))
        Block(w, zValue, zValueLength, 0);
    if constexpr (Walk::kReading)
        loaded = 1;
}

// The template's body is in this file alone, so other source files can link only to the
// instantiations made here.
template void StrovaTripletArray::Fields(RecordReader &);
template void StrovaTripletArray::Fields(RecordWriter &);

template <class Walk>
bool StrovaTripletArray::Block(Walk &w, float *&values, int &length, STROVABOOL compress)
{
    if constexpr (Walk::kReading) {
        return ReadBlock(w.File(), &values, &length, compress);
    } else {
        WriteBlock(w.Context(), w.File(), values, length, compress);
        return true;
    }
}
// The quadruplet array walks its depths with them too.
template bool StrovaTripletArray::Block(RecordReader &, float *&, int &, STROVABOOL);
template bool StrovaTripletArray::Block(RecordWriter &, float *&, int &, STROVABOOL);

// The old layout, the only one written below kGeometryFilesFrom, holds the
// coordinates inline and has no side file: what is read for it stays in
// memory.
void StrovaTripletArray::ReadForInlineRecord()
{
    if (loaded || parentModel == nullptr)
        return;
    // The old path is where the files the model was read from lie, so it is preferred; the current
    // path serves when there is none.
    char *from = parentModel->oldPathName != nullptr ? parentModel->oldPathName : parentModel->currentPathName;
    if (from != nullptr)
        ReadData(from, 0);
}

// Only the newest triplet file is written.
void StrovaTripletArray::ArchiveData(FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, kTripletFileVersion);
    DataFields(writer);
}

STROVABOOL StrovaTripletArray::ReadBlock(FILE *archiveFile, float **target, int *length, STROVABOOL compress)
{
    int count = 0;
    myfscanf(context, archiveFile, &count);
    bool fits;
    // The count is judged before anything is freed or allocated. With a grid it must be 0 or the
    // node count; without one it is weighed against the rest of the file. Adding 40 rounds the
    // division up, so 1000 values give 1040 / 41 = 25, and the wider type keeps a count near the
    // int limit from overflowing.
    if (count < 0)
        fits = false;
    else if (count == 0)
        fits = true;
    else if (grid != nullptr && count != grid->NodeCount(0))
        fits = false;
    else if (compress)
        // A run of up to 250 equal values takes 5 bytes in binary, 6 in text.
        fits = grid != nullptr || myfcountfits(context, archiveFile, (static_cast<long long>(count) + 40) / 41, 1, 1);
    else
        // Plain values the rest of the file cannot hold are not allocated for.
        fits = myfcountfits(context, archiveFile, count, 4, 2);
    // The array already held is left as it was, and the failure is noted in the context, where
    // ReadData looks for it.
    if (!fits) {
        myfreadfailure(context);
        return 0;
    }
    // The pointer is set to null at once, so a new that throws cannot leave it pointing at freed
    // memory.
    delete[] * target;
    *target = nullptr;
    *length = count;
    if (count > 0) {
        *target = new float[count];
        myfscanf(context, archiveFile, *target, count, compress);
    }
    return 1;
}

void StrovaTripletArray::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    RecordReader reader(context, archiveFile, fileVersion);
    DataFields(reader);
}

// The triplet file's body, by the triplet file's version.
template <class Walk>
void StrovaTripletArray::DataFields(Walk &w)
{
    const int version = w.Version();
    STROVABOOL compress = Since(version, kTripletFileCompressionFrom) ? 1 : 0;
    if (!Block(w, xValue, xValueLength, compress) || !Block(w, yValue, yValueLength, compress) ||
        !Block(w, zValue, zValueLength, compress))
        return;
    if (Since(version, kTripletFileSplitPointsFrom)) {
        // The old table is freed before iNodes is looked at, so on reading storedI starts at 0 and
        // no earlier split nodes remain.
        if constexpr (Walk::kReading)
            ClearSplitNodes();
        // Without a table a single 0 is written and nothing follows it. A 2 by 2 table with only
        // node (1, 1) split writes 2, 2, the flags 0, 0, 0, 1 and then that point.
        int storedI = vertices != nullptr && iNodes > 0 ? iNodes : 0;
        w.Field(storedI);
        if (storedI > 0) {
            int storedJ = jNodes;
            w.Field(storedJ);
            // Multiplied as long long, since two large counts from a file could overflow an int
            // before the test below.
            long long entries = static_cast<long long>(storedI) * storedJ;
            if constexpr (Walk::kReading) {
                // Each entry holds at least its flag.
                if (storedJ < 0 || !myfcountfits(context, w.File(), entries, 4, 2)) {
                    myfreadfailure(context);
                    return;
                }
                // The sizes are set only after the check and together with the table, because
                // ClearSplitNodes relies on them to free it.
                iNodes = storedI;
                jNodes = storedJ;
                vertices = new StrovaSplitPoint *[entries > 0 ? entries : 1]();
            }
            for (long long e = 0; e < entries; e++) {
                // On reading the new table is all null, so the flag starts at 0 until the file's
                // value replaces it.
                int flag = vertices[e] != nullptr ? 1 : 0;
                w.Field(flag);
                if (flag == 0)
                    continue;
                if constexpr (Walk::kReading)
                    vertices[e] = new StrovaSplitPoint(context, w.File(), compress);
                else
                    vertices[e]->Archive(context, w.File(), compress);
            }
        }
    }
    // Reached only when the whole body was walked; the early returns above leave loaded unset.
    if constexpr (Walk::kReading)
        loaded = 1;
}

// hasChanged and arrayVersion are left as they are.
void StrovaTripletArray::DropMemory()
{
    delete[] xValue;
    delete[] yValue;
    delete[] zValue;
    xValue = yValue = zValue = nullptr;
    xValueLength = yValueLength = zValueLength = 0;
    ClearSplitNodes();
    loaded = 0;
}

// Outside a save the layout follows the file the model has now.
STROVABOOL StrovaTripletArray::WriteData()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 0;
    // The callback writes only the body; the version and the counter, which ReadData reads before
    // it, are passed as arguments.
    return parentModel->WriteSideFile(SideFileName(parentModel->currentPathName, uniqueID), kTripletFileText,
                                      kTripletFileVersion, arrayVersion, [this](FILE *file) { ArchiveData(file); });
}

STROVABOOL StrovaTripletArray::ReadData(char *basePathName, STROVABOOL versionOnly)
{
    if (basePathName == nullptr)
        return 0;
    std::string name = SideFileName(basePathName, uniqueID);
    bool text = false;
    FILE *file = OpenSideFile(name, kTripletFileText, &text);
    if (file == nullptr)
        return 0;

    StrovaContextState state(context);
    // The side file may be text or binary, so the mode is set before the first value is read.
    state.SetBinary(text ? 0 : 1);
    if (parentModel != nullptr)
        state.SetReadVersion(parentModel->currentFileVersion);
    state.KeepReadFailure();
    int version = ReadSideFileVersion(context, file, text, kTripletFileText);
    // Layouts this library does not know are not guessed at.
    if (!IsKnownSideFileVersion(version, kTripletFileVersion)) {
        // Each return after the file is opened has to close it first; nothing else here does so.
        fclose(file);
        return 0;
    }
    int counter = 0;
    myfscanf(context, file, &counter);
    // A counter cut short fails the read and leaves the one held.
    if (myfreadfailed(context)) {
        fclose(file);
        return 0;
    }
    // Set for a version-only read too, as that is how Version gets the stored counter.
    arrayVersion = counter;
    if (versionOnly != 1) {
        UnArchiveData(file, version);
        if (myfreadfailed(context) || ferror(file) != 0) {
            // A wrong count or values cut short: nothing half-read stays.
            DropMemory();
            fclose(file);
            return 0;
        }
    }
    fclose(file);
    return 1;
}

void StrovaTripletArray::StrovaDeleteFile()
{
    // Without a path, or with an empty one, no side file can be named, so nothing is scheduled.
    // The deletion itself is left to the model.
    if (parentModel == nullptr || parentModel->currentPathName == nullptr || parentModel->currentPathName[0] == '\0')
        return;
    std::string name = SideFileName(parentModel->currentPathName, uniqueID);
    parentModel->ScheduleDeleteFile(&name[0]);
}
