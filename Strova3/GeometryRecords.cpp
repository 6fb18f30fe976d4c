/*
 * Sizes, copies, writes and reads the arrays of a geometry's records. Writers and readers mirror
 * each other: an array missing from memory is still written as zeros, or as an absent flag, so a
 * reader asking for the same count stays in step. ReadCount yields the count that the array
 * readers then size their storage by. The caller owns each array returned and frees it with
 * delete[].
 */
#include "GeometryRecords.hpp"
#include "Extra.hpp"
#include "StrovaGeometry.h"
#include "StrovaGeometryObject.h"

#include <climits>

namespace GeometryRecords {

// With used 10, capacity 10 and step 8, adding 1 gives 18 and adding 20 gives 30. With used 9,
// adding 1 just fills the 10: that stays 10, or becomes 18 under growWhenFull. Test for -1 before
// narrowing the result to int.
long long RoomFor(int used, int capacity, int step, int adding, bool growWhenFull)
{
    long long needed = static_cast<long long>(used) + adding;
    if (needed < capacity || (needed == capacity && !growWhenFull))
        return capacity;
    long long grown = static_cast<long long>(capacity) + std::max(step, adding);
    return grown > INT_MAX ? -1 : grown;
}

void CopyEntries(int first, int n, int valid, int at, std::initializer_list<EntryColumn> columns)
{
    for (const EntryColumn &column : columns) {
        if (column.out == nullptr || column.stored == nullptr)
            continue;
        for (int m = 0; m < n; m++) {
            const int entry = first + m;
            // A negative first ends the column at once, even if later entries would be valid.
            if (entry < 0 || entry >= valid)
                break;
            column.out[at + m] = column.stored[entry];
        }
    }
}

void WriteInts(StrovaContext *context, FILE *file, int *array, int stored, int count)
{
    if (count <= 0)
        return;
    // Stored 2 of count 5 writes two values and three zeros; stored 7 of count 5 writes five.
    int n = array != nullptr ? std::min(std::max(stored, 0), count) : 0;
    if (n > 0)
        myfprintf(context, file, array, n, 0);
    for (int i = n; i < count; i++)
        myfprintf(context, file, 0);
}

void WriteInts(StrovaContext *context, FILE *file, int *array, int count)
{
    WriteInts(context, file, array, count, count);
}

void WriteFloats(StrovaContext *context, FILE *file, float *array, int count)
{
    if (count <= 0)
        return;
    if (array != nullptr) {
        myfprintf(context, file, array, count, 0);
        return;
    }
    for (int i = 0; i < count; i++)
        myfprintf(context, file, 0.0f);
}

void WriteOptional(StrovaContext *context, FILE *file, int *array, int count)
{
    if (array == nullptr) {
        myfprintf(context, file, 0);
        return;
    }
    myfprintf(context, file, 1);
    WriteInts(context, file, array, count);
}

namespace {

template <typename T>
T *ReadArray(StrovaContext *context, FILE *file, int count, short compress)
{
    // The parentheses zero the storage, so a value the read does not fill is 0.
    T *array = count > 0 ? new T[count]() : nullptr;
    if (array != nullptr)
        myfscanf(context, file, array, count, compress);
    return array;
}

} // namespace

int *ReadInts(StrovaContext *context, FILE *file, int count)
{
    return ReadArray<int>(context, file, count, 0);
}

float *ReadFloats(StrovaContext *context, FILE *file, int count, short compress)
{
    return ReadArray<float>(context, file, count, compress);
}

int *ReadOptional(StrovaContext *context, FILE *file, int count)
{
    int present = 0;
    myfscanf(context, file, &present);
    if (present != 1)
        return nullptr;
    int *array = new int[count > 0 ? count : 0]();
    if (count > 0)
        myfscanf(context, file, array, count, 0);
    return array;
}

bool ReadCount(StrovaContext *context, FILE *file, int *count, int perItem)
{
    *count = 0;
    myfscanf(context, file, count);
    if (!myfcountfits(context, file, *count, 4L * perItem, 2L * perItem)) {
        *count = 0;
        myfreadfailure(context);
        return false;
    }
    return true;
}

void CornerAsNode(StrovaGeometryObject *object, StrovaGeometry *geometry, int i, int j, int k, int corner, float &x,
                  float &y, float &z)
{
    // Without a geometry x, y and z keep the caller's values.
    if (geometry == nullptr)
        return;
    int nodeI, nodeJ, nodeK;
    geometry->CellToNode(i, j, k, corner, nodeI, nodeJ, nodeK);
    object->Values(geometry, nodeI, nodeJ, nodeK, x, y, z);
}

} // namespace GeometryRecords
