#ifndef STROVATYPEDARRAY_INL
#define STROVATYPEDARRAY_INL

// What the typed arrays share about their values: copying, the record's
// inline values of old model files and the data file body, one element type
// at a time. Float, int and double bodies are run-length coded; the others
// are plain.

#include "Extra.hpp"
#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaContext.h"
#include "StrovaGrid.h"

#include <cstring>

namespace StrovaTypedArray
{
// Bytes of one element in a binary file, and the fewest a text file needs.
template <class T> struct Element
{
    static const long binaryBytes = sizeof(T);
    static const long textBytes = 2;
    static const bool coded = false;
};
template <> struct Element<float>
{
    static const long binaryBytes = 4;
    static const long textBytes = 2;
    static const bool coded = true;
};
template <> struct Element<int>
{
    static const long binaryBytes = 4;
    static const long textBytes = 2;
    static const bool coded = true;
};
template <> struct Element<double>
{
    static const long binaryBytes = 8;
    static const long textBytes = 2;
    static const bool coded = true;
};
template <> struct Element<Strova2dVector>
{
    static const long binaryBytes = 8;
    static const long textBytes = 4;
    static const bool coded = false;
};
template <> struct Element<Strova3dVector>
{
    static const long binaryBytes = 12;
    static const long textBytes = 6;
    static const bool coded = false;
};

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
inline void Write(StrovaContext *context, FILE *file, Strova2dVector *values, int count, short)
{
    for (int n = 0; n < count; n++) {
        myfprintf(context, file, values[n].coord1);
        myfprintf(context, file, values[n].coord2);
    }
}
inline void Write(StrovaContext *context, FILE *file, Strova3dVector *values, int count, short)
{
    for (int n = 0; n < count; n++) {
        myfprintf(context, file, values[n].coord1);
        myfprintf(context, file, values[n].coord2);
        myfprintf(context, file, values[n].coord3);
    }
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
inline void Read(StrovaContext *context, FILE *file, Strova2dVector *values, int count, short)
{
    for (int n = 0; n < count; n++) {
        myfscanf(context, file, &values[n].coord1);
        myfscanf(context, file, &values[n].coord2);
    }
}
inline void Read(StrovaContext *context, FILE *file, Strova3dVector *values, int count, short)
{
    for (int n = 0; n < count; n++) {
        myfscanf(context, file, &values[n].coord1);
        myfscanf(context, file, &values[n].coord2);
        myfscanf(context, file, &values[n].coord3);
    }
}

inline int NodeCount(StrovaGrid *grid, short cellCentered)
{
    return grid != nullptr ? grid->NodeCount(cellCentered) : 0;
}

template <class T> void CopyOut(T *value, T *buffer, int offset, int count)
{
    if (value == nullptr || buffer == nullptr || count <= 0)
        return;
    memcpy(buffer + offset, value, sizeof(T) * static_cast<size_t>(count));
}

// A new array of count elements: the first length taken from values, the
// rest the null value.
template <class T> T *Copy(T *values, int length, int count, T nullValue)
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

// Reads a stored count and the values after it into a new array. A count
// the grid or the file cannot hold marks the context's read failure and
// reads nothing; a coded body is bounded by the grid alone, since one run
// may stand for any number of values.
template <class T>
bool ReadValues(StrovaContext *context, FILE *file, StrovaGrid *grid, short cellCentered, short compress,
                T **value, int *length)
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
} // namespace StrovaTypedArray

#endif
