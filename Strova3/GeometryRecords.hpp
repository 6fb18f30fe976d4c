#ifndef GEOMETRYRECORDS_HPP
#define GEOMETRYRECORDS_HPP

// Growable arrays of the geometry's records (interface surfaces, refinement
// maps, unstructured and radial grids, surface-to-grid lists, the objects in
// its node columns) and how those records keep them on disk: a count, then
// each array's values, an optional array led by a 1 (present) or 0 (absent).

#include <algorithm>
#include <cstdio>
#include <initializer_list>

class StrovaContext;
class StrovaGeometry;
class StrovaGeometryObject;

namespace GeometryRecords {

// New zeroed storage for capacity values holding the first keep of array,
// which is freed. Null for a capacity of 0.
template <typename T>
T *Regrown(T *array, int keep, int capacity)
{
    T *grown = capacity > 0 ? new T[capacity]() : nullptr;
    if (array != nullptr && grown != nullptr)
        std::copy(array, array + std::min(keep, capacity), grown);
    delete[] array;
    return grown;
}

// Regrown for each array of a list, absent ones getting storage too.
template <typename T>
void RegrowEach(std::initializer_list<T **> arrays, int keep, int capacity)
{
    for (T **array : arrays)
        *array = Regrown(*array, keep, capacity);
}

// Regrown for each optional array that is present; absent ones stay absent.
template <typename T>
void RegrowPresent(std::initializer_list<T **> arrays, int keep, int capacity)
{
    for (T **array : arrays)
        if (*array != nullptr)
            *array = Regrown(*array, keep, capacity);
}

// Storage of capacity values for each array that has none, as one taken
// over as null.
template <typename T>
void AllocateMissing(std::initializer_list<T **> arrays, int capacity)
{
    for (T **array : arrays)
        if (*array == nullptr)
            *array = Regrown<T>(nullptr, 0, capacity);
}

// Frees an optional array that the caller's new contents leave out.
template <typename T>
void DropUnlessGiven(T **array, const T *given)
{
    if (given == nullptr) {
        delete[] * array;
        *array = nullptr;
    }
}

template <typename T>
void DeleteEach(std::initializer_list<T **> arrays)
{
    for (T **array : arrays) {
        delete[] * array;
        *array = nullptr;
    }
}

// The capacity a list needs for `adding` more items: unchanged while they
// fit, else grown by the larger of its step and what is added; -1 when that
// would outgrow an int index. A list that grows once its total reaches the
// room (growWhenFull), not only past it, never stands full.
long long RoomFor(int used, int capacity, int step, int adding, bool growWhenFull = false);

template <typename T>
void CopyOrZero(T *target, const T *source, int count)
{
    if (target == nullptr || count <= 0)
        return;
    if (source != nullptr)
        std::copy(source, source + count, target);
    else
        std::fill(target, target + count, T(0));
}

// The window [low, low + count) of the first valid entries of source, into
// target from offset on; nothing for a missing array or a window that
// starts outside the valid entries.
template <typename T>
void CopyWindow(const T *source, int valid, int low, int count, T *target, int offset)
{
    if (source == nullptr || target == nullptr || low < 0 || offset < 0 || low >= valid)
        return;
    int n = std::min(count, valid - low);
    if (n > 0)
        std::copy(source + low, source + low + n, target + offset);
}

// A stored array and where a lookup copies its entries to.
struct EntryColumn
{
    int *out;
    const int *stored;
};

// Entries first, first + 1, ... of each stored array into its out array
// from at on, n of them at most, ending at the first that is not one of the
// valid entries (rows taken over whole may point past them); a column
// missing either array is passed over.
void CopyEntries(int first, int n, int valid, int at, std::initializer_list<EntryColumn> columns);

// An absent optional array, or the wildcard -1, matches every stored value.
inline bool Matches(const int *stored, int entry, int wanted)
{
    return stored == nullptr || wanted == -1 || stored[entry] == wanted;
}

// The first `stored` entries of array, zeros after them, count values in
// all: a required array that was taken over as null keeps the record in step.
void WriteInts(StrovaContext *context, FILE *file, int *array, int stored, int count);
void WriteInts(StrovaContext *context, FILE *file, int *array, int count);
void WriteFloats(StrovaContext *context, FILE *file, float *array, int count);
// 0 for an absent array, else 1 and its values.
void WriteOptional(StrovaContext *context, FILE *file, int *array, int count);

// Storage for count values read from file, plain or run-length coded
// (compress); null for none.
int *ReadInts(StrovaContext *context, FILE *file, int count);
float *ReadFloats(StrovaContext *context, FILE *file, int count, short compress = 0);
// Null when the file says absent; present arrays get storage even with no
// entries, so that later appends keep filling them.
int *ReadOptional(StrovaContext *context, FILE *file, int count);

// A stored count that the rest of the file cannot hold `perItem` plain
// values for is damage: refusing it keeps the reader from a huge
// allocation. Marks the read failure and leaves 0 then.
bool ReadCount(StrovaContext *context, FILE *file, int *count, int perItem = 1);

// Corner 0 to 7 of cell (i, j, k) for a column object whose corners are its
// nodes: the node the corner lies on, as the object gives it.
void CornerAsNode(StrovaGeometryObject *object, StrovaGeometry *geometry, int i, int j, int k, int corner, float &x,
                  float &y, float &z);

} // namespace GeometryRecords

#endif
