#ifndef STROVATYPEDARRAY_INL
#define STROVATYPEDARRAY_INL

// What the typed arrays share about their values, one element type at a
// time: copying, the record's inline values of old model files, the data
// file body and the merge of boxes into it. Float, int and double bodies are
// run-length coded; the others are plain.

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaArray.h"
#include "StrovaArrayFragmentBoxes.inl"
#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"

#include <cstring>

namespace StrovaTypedArray {
// Bytes of one element in a binary file, and the fewest a text file needs.
template <class T>
struct Element
{
    static const long binaryBytes = sizeof(T);
    static const long textBytes = 2;
    static const bool coded = false;
};
template <>
struct Element<float>
{
    static const long binaryBytes = 4;
    static const long textBytes = 2;
    static const bool coded = true;
};
template <>
struct Element<int>
{
    static const long binaryBytes = 4;
    static const long textBytes = 2;
    static const bool coded = true;
};
template <>
struct Element<double>
{
    static const long binaryBytes = 8;
    static const long textBytes = 2;
    static const bool coded = true;
};
template <>
struct Element<Strova2dVector>
{
    static const long binaryBytes = 8;
    static const long textBytes = 4;
    static const bool coded = false;
};
template <>
struct Element<Strova3dVector>
{
    static const long binaryBytes = 12;
    static const long textBytes = 6;
    static const bool coded = false;
};

// One element on its own; a vector is its coordinates in order.
inline void WriteElement(StrovaContext *context, FILE *file, unsigned char value)
{
    myfprintf(context, file, value);
}
inline void WriteElement(StrovaContext *context, FILE *file, unsigned short value)
{
    myfprintf(context, file, value);
}
inline void WriteElement(StrovaContext *context, FILE *file, const Strova2dVector &value)
{
    myfprintf(context, file, value.coord1);
    myfprintf(context, file, value.coord2);
}
inline void WriteElement(StrovaContext *context, FILE *file, const Strova3dVector &value)
{
    myfprintf(context, file, value.coord1);
    myfprintf(context, file, value.coord2);
    myfprintf(context, file, value.coord3);
}

inline void ReadElement(StrovaContext *context, FILE *file, unsigned char &value)
{
    myfscanf(context, file, &value);
}
inline void ReadElement(StrovaContext *context, FILE *file, unsigned short &value)
{
    myfscanf(context, file, &value);
}
inline void ReadElement(StrovaContext *context, FILE *file, Strova2dVector &value)
{
    myfscanf(context, file, &value.coord1);
    myfscanf(context, file, &value.coord2);
}
inline void ReadElement(StrovaContext *context, FILE *file, Strova3dVector &value)
{
    myfscanf(context, file, &value.coord1);
    myfscanf(context, file, &value.coord2);
    myfscanf(context, file, &value.coord3);
}

inline void Write(StrovaContext *context, FILE *file, float *values, int count, short compress)
{
    myfprintf(context, file, values, count, compress);
}
inline void Write(StrovaContext *context, FILE *file, int *values, int count, short compress)
{
    myfprintf(context, file, values, count, compress);
}
inline void Write(StrovaContext *context, FILE *file, double *values, int count, short compress)
{
    myfprintf(context, file, values, count, compress);
}
inline void Write(StrovaContext *context, FILE *file, unsigned char *values, int count, short)
{
    myfprintf(context, file, values, count);
}
inline void Write(StrovaContext *context, FILE *file, unsigned short *values, int count, short)
{
    myfprintf(context, file, values, count);
}
template <class V>
void WriteVectors(StrovaContext *context, FILE *file, V *values, int count)
{
    for (int n = 0; n < count; n++)
        WriteElement(context, file, values[n]);
}
inline void Write(StrovaContext *context, FILE *file, Strova2dVector *values, int count, short)
{
    WriteVectors(context, file, values, count);
}
inline void Write(StrovaContext *context, FILE *file, Strova3dVector *values, int count, short)
{
    WriteVectors(context, file, values, count);
}

inline void Read(StrovaContext *context, FILE *file, float *values, int count, short compress)
{
    myfscanf(context, file, values, count, compress);
}
inline void Read(StrovaContext *context, FILE *file, int *values, int count, short compress)
{
    myfscanf(context, file, values, count, compress);
}
inline void Read(StrovaContext *context, FILE *file, double *values, int count, short compress)
{
    myfscanf(context, file, values, count, compress);
}
inline void Read(StrovaContext *context, FILE *file, unsigned char *values, int count, short)
{
    myfscanf(context, file, values, count);
}
inline void Read(StrovaContext *context, FILE *file, unsigned short *values, int count, short)
{
    myfscanf(context, file, values, count);
}
template <class V>
void ReadVectors(StrovaContext *context, FILE *file, V *values, int count)
{
    for (int n = 0; n < count; n++)
        ReadElement(context, file, values[n]);
}
inline void Read(StrovaContext *context, FILE *file, Strova2dVector *values, int count, short)
{
    ReadVectors(context, file, values, count);
}
inline void Read(StrovaContext *context, FILE *file, Strova3dVector *values, int count, short)
{
    ReadVectors(context, file, values, count);
}

inline int NodeCount(StrovaGrid *grid, short cellCentered)
{
    return grid != nullptr ? grid->NodeCount(cellCentered) : 0;
}

// The first count values, no more than the length held: a larger count copies those there are.
template <class T>
void CopyOut(T *value, int length, T *buffer, int offset, int count)
{
    if (count > length)
        count = length;
    if (value == nullptr || buffer == nullptr || count <= 0)
        return;
    memcpy(buffer + offset, value, sizeof(T) * static_cast<size_t>(count));
}

// A new array of count elements: the first length taken from values, the
// rest the null value.
template <class T>
T *Copy(T *values, int length, int count, T nullValue)
{
    T *copy = new T[count > 0 ? count : 1];
    int n = 0;
    for (; values != nullptr && n < length && n < count; n++)
        copy[n] = values[n];
    for (; n < count; n++)
        copy[n] = nullValue;
    return copy;
}

// Writes count and then count values; an array held shorter than the grid
// (read from a file of another grid) is made up with the null value.
template <class T>
void WriteValues(StrovaContext *context, FILE *file, T *value, int length, int count, T nullValue, short compress)
{
    myfprintf(context, file, count);
    if (count <= 0)
        return;
    if (length >= count) {
        Write(context, file, value, count, compress);
        return;
    }
    T *padded = Copy(value, length, count, nullValue);
    Write(context, file, padded, count, compress);
    delete[] padded;
}

// Writes the values inline in a model file record, as the old layout (the
// only one written below kPropertyFilesFrom) holds them.
// Values not in memory are read from the previous model file (readPrevious)
// and stay in memory: no data file of that layout gives them back.
template <class T, class ReadPrevious>
void WriteInline(StrovaContext *context, FILE *file, StrovaArray *array, T *&value, int &valueLength, T nullValue,
                 ReadPrevious readPrevious)
{
    if (!array->IsLoaded())
        readPrevious();
    int count = array->IsLoaded() ? NodeCount(array->Grid(), array->CellCentered()) : 0;
    WriteValues(context, file, value, valueLength, count, nullValue, 0);
}

// Reads a stored count and the values after it into a new array. A count
// the grid or the file cannot hold marks the context's read failure and
// reads nothing; a coded body is bounded by the grid alone, since one run
// may stand for any number of values.
template <class T>
bool ReadValues(StrovaContext *context, FILE *file, StrovaGrid *grid, short cellCentered, short compress, T **value,
                int *length)
{
    int count = 0;
    myfscanf(context, file, &count);
    bool fits = count >= 0;
    if (fits && grid != nullptr && count > grid->NodeCount(cellCentered))
        fits = false;
    if (fits && count > 0 && !(compress && grid != nullptr) &&
        !myfcountfits(context, file, count, compress ? 2 : Element<T>::binaryBytes, Element<T>::textBytes))
        fits = false;
    if (!fits) {
        myfreadfailure(context);
        *length = 0;
        return false;
    }
    *length = count;
    if (count == 0)
        return true;
    *value = new T[count];
    Read(context, file, *value, count, compress);
    return true;
}
// Writes the data file body of an array held only as boxes: the old data
// file's values with the boxes' values over them, one plain element at a
// time.
template <class Fragment, class T>
void MergeBoxes(StrovaArray *array, StrovaContext *context, FILE *archiveFile, FILE *fragmentFile, T nullValue)
{
    StrovaFragmentBoxes::Merge<Fragment, T>(
        array, context, archiveFile, fragmentFile, nullValue,
        [&](FILE *old) {
            T v = T();
            ReadElement(context, old, v);
            return v;
        },
        [&](T v) { WriteElement(context, archiveFile, v); });
}

// Takes a copy of count values as the array's values, made up with the null
// value where valueArray is short.
template <class T>
void Replace(T *&value, int &valueLength, T &nullValue, T nullValueIn, T *valueArray, int count)
{
    T *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

// Takes valueArray itself as the array's values.
template <class T>
void Accept(T *&value, int &valueLength, T &nullValue, T nullValueIn, T *valueArray, int count)
{
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = count;
}

// The values a record holds inline, plain and whole, in model files before
// kPropertyFilesFrom, read or written by the record's walk (RecordWalk.hpp).
template <class Walk, class T, class ReadPrevious>
void InlineValues(Walk &w, StrovaArray *array, T *&value, int &valueLength, T nullValue, ReadPrevious readPrevious)
{
    if constexpr (Walk::kReading)
        ReadValues(w.Context(), w.File(), nullptr, array->CellCentered(), 0, &value, &valueLength);
    else
        WriteInline(w.Context(), w.File(), array, value, valueLength, nullValue, readPrevious);
}

// The lookup table a record names by identifier, found in the model it is
// relinked into (or else its own).
inline StrovaLookup *LookupOf(StrovaModel *model, StrovaObject *parent, int lookupId)
{
    if (parent != nullptr && parent->IsOfType(S_StrovaModel))
        model = static_cast<StrovaModel *>(parent);
    return model != nullptr && lookupId != 0 ? model->LookupIdentifiedBy(lookupId) : nullptr;
}

// The run-length writer of a data file body fed one value at a time: it
// gives the same items as the whole-array writer of the value encoding while
// holding no more than the current run or block. It works on the array's own
// write-behind fields.
template <class T>
struct RunWriter
{
    T *&buffer;
    unsigned int &pos;
    unsigned int &allocated;
    unsigned int &count;
    T &run;
    int &state;

    void Prepare()
    {
        buffer = nullptr;
        pos = 0;
        allocated = 0;
        count = 0;
        run = 0;
        state = 0;
    }

    void Put(StrovaContext *context, FILE *file, T newValue)
    {
        switch (state) {
        case 0:
            run = newValue;
            count = 1;
            state = 1;
            break;
        case 1:
            if (newValue == run) {
                count++;
            } else if (count == 1) {
                pos = 0;
                Grow();
                buffer[pos++] = run;
                buffer[pos++] = newValue;
                state = 2;
            } else {
                Flush(context, file);
                run = newValue;
                count = 1;
            }
            break;
        default:
            if (newValue == buffer[pos - 1]) {
                // The last entry opens a run with this value.
                pos--;
                Flush(context, file);
                run = newValue;
                count = 2;
                state = 1;
            } else {
                Grow();
                buffer[pos++] = newValue;
            }
            break;
        }
    }

    void Grow()
    {
        if (pos + 1 < allocated)
            return;
        unsigned int room = allocated + 250;
        T *grown = new T[room];
        if (buffer != nullptr)
            memcpy(grown, buffer, sizeof(T) * pos);
        delete[] buffer;
        buffer = grown;
        allocated = room;
    }

    void Flush(StrovaContext *context, FILE *file)
    {
        if (state == 1) {
            if (count <= 250) {
                myfprintf(context, file, static_cast<unsigned char>(count));
            } else {
                myfprintf(context, file, static_cast<unsigned char>(255));
                myfprintf(context, file, count);
            }
            myfprintf(context, file, run);
        } else if (state == 2) {
            if (pos == 1) {
                myfprintf(context, file, static_cast<unsigned char>(1));
            } else if (pos <= 250) {
                myfprintf(context, file, static_cast<unsigned char>(253));
                myfprintf(context, file, static_cast<unsigned char>(pos));
            } else {
                myfprintf(context, file, static_cast<unsigned char>(254));
                myfprintf(context, file, pos);
            }
            for (unsigned int n = 0; n < pos; n++)
                myfprintf(context, file, buffer[n]);
        }
    }

    void End(StrovaContext *context, FILE *file)
    {
        Flush(context, file);
        delete[] buffer;
        buffer = nullptr;
        pos = 0;
        allocated = 0;
        state = 0;
    }
};
} // namespace StrovaTypedArray

#endif
