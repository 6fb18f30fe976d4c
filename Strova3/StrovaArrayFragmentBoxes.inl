#ifndef STROVAARRAYFRAGMENTBOXES_INL
#define STROVAARRAYFRAGMENTBOXES_INL

// What the typed fragments share: their values, the walk of a data file over
// the grid, reading a box and merging the boxes into a new data file.

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaArray.h"
#include "StrovaArrayFragment.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "cSetStrovaArrayFragment.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <type_traits>

// Gives each value of a data file its grid position: I fastest, then J, then
// K without bound. A grid of one axis walks as if its J axis had one index.
struct StrovaGridWalk
{
    int iStart;
    int jStart;
    int iExtent;
    int jExtent;
    int i;
    int j;
    int k;

    StrovaGridWalk(StrovaGrid *grid, STROVABOOL cellCentered)
        : iStart(0), jStart(0), iExtent(1), jExtent(1), i(0), j(0), k(-1)
    {
        int c = cellCentered ? 1 : 0;
        int axes = grid != nullptr ? grid->Dimensions() : 0;
        if (axes > 0) {
            iStart = grid->Axis(0)->LowBound();
            iExtent = grid->Axis(0)->Count() - c;
        }
        if (axes > 1) {
            jStart = grid->Axis(1)->LowBound();
            jExtent = grid->Axis(1)->Count() - c;
        }
        if (axes > 2)
            k = grid->Axis(2)->LowBound();
        i = iStart;
        j = jStart;
    }

    void Next()
    {
        if (++i - iStart < iExtent)
            return;
        i = iStart;
        if (++j - jStart < jExtent)
            return;
        j = jStart;
        k++;
    }
};

// The numbers of a data file body many at a time, in the context's form. A binary run is one
// range of bytes converted in one pass; a text run is one value per line, as read one by one.
inline void StrovaReadNumbers(StrovaContext *context, FILE *file, float *to, int n)
{
    myfscanf(context, file, to, n, 0);
}
inline void StrovaReadNumbers(StrovaContext *context, FILE *file, int *to, int n)
{
    myfscanf(context, file, to, n);
}
inline void StrovaReadNumbers(StrovaContext *context, FILE *file, unsigned short *to, int n)
{
    myfscanf(context, file, to, n);
}
inline void StrovaReadNumbers(StrovaContext *context, FILE *file, unsigned char *to, int n)
{
    myfscanf(context, file, to, n);
}

// A read past the end goes on marking the failure value by value: runs are cut into pieces
// so that a cut file stops the read soon.
constexpr long long kStrovaNumbersAtOnce = 65536;

template <class Scalar>
void StrovaReadManyNumbers(StrovaContext *context, FILE *file, Scalar *to, long long n)
{
    while (n > 0 && !myfreadfailed(context)) {
        int m = static_cast<int>(std::min(n, kStrovaNumbersAtOnce));
        StrovaReadNumbers(context, file, to, m);
        to += m;
        n -= m;
    }
}

// Bytes a number takes in the binary form: old files hold floats as doubles.
template <class Scalar>
long long StrovaBinaryBytes(StrovaContext *context)
{
    if (std::is_same<Scalar, float>::value && Before(context->ReadFileVersion(), kSingleFloatsFrom))
        return 8;
    return static_cast<long long>(sizeof(Scalar));
}

// What is left of a data file, measured once: a read checks many counts against it, and
// asking the system each time would cost more than the values. Answers as myfcountfits.
class StrovaFileLeft
{
public:
    StrovaFileLeft(StrovaContext *contextIn, FILE *fileIn)
        : context(contextIn), file(fileIn), start(ftell(fileIn)), left(myfbytesleft(fileIn))
    {
    }
    bool Fits(long long count, long binaryBytes, long textBytes)
    {
        long position = start >= 0 && left != LONG_MAX ? ftell(file) : -1;
        if (position < 0)
            return myfcountfits(context, file, count, binaryBytes, textBytes) != 0;
        if (count < 0)
            return false;
        long smallest = context->BinaryFlag() ? binaryBytes : textBytes;
        if (smallest < 1)
            smallest = 1;
        long now = position - start <= left ? left - (position - start) : 0;
        return count <= now / smallest;
    }

private:
    StrovaContext *context;
    FILE *file;
    long start;
    long left;
};

// Passes over bytes of a binary body; a long stretch is sought over once the file is known
// to hold it, so a file cut short fails as when it is read.
inline void StrovaPassBytes(StrovaContext *context, FILE *file, StrovaFileLeft &fileLeft, long long bytes)
{
    constexpr long long kSeekFrom = 65536;
    if (bytes >= kSeekFrom) {
        if (!fileLeft.Fits(bytes, 1, 1)) {
            myfreadfailure(context);
            return;
        }
        if (fseek(file, static_cast<long>(bytes), SEEK_CUR) == 0)
            return;
    }
    char scratch[4096];
    while (bytes > 0) {
        size_t m = static_cast<size_t>(std::min(bytes, static_cast<long long>(sizeof scratch)));
        if (fread(scratch, 1, m, file) < m) {
            myfreadfailure(context);
            return;
        }
        bytes -= static_cast<long long>(m);
    }
}

template <class Scalar>
void StrovaPassNumbers(StrovaContext *context, FILE *file, StrovaFileLeft &fileLeft, long long n)
{
    if (n <= 0)
        return;
    if (context->BinaryFlag()) {
        StrovaPassBytes(context, file, fileLeft, n * StrovaBinaryBytes<Scalar>(context));
        return;
    }
    Scalar scratch[1024];
    while (n > 0 && !myfreadfailed(context)) {
        int m = static_cast<int>(std::min(n, static_cast<long long>(1024)));
        StrovaReadNumbers(context, file, scratch, m);
        n -= m;
    }
}

inline void StrovaSetComponents(Strova2dVector &v, const float *from)
{
    v.coord1 = from[0];
    v.coord2 = from[1];
}
inline void StrovaSetComponents(Strova3dVector &v, const float *from)
{
    v.coord1 = from[0];
    v.coord2 = from[1];
    v.coord3 = from[2];
}

// The bodies a box is read from, value runs at a time: Take(to, n) reads the next n values
// into to, Pass(n) passes over them, Finish() ends the read where the value-by-value reader
// ended it. Each marks the context's read failed when the file ends first.

// A plain body: every value stored, one after the other.
template <class T>
class StrovaPlainBody
{
public:
    StrovaPlainBody(StrovaContext *contextIn, FILE *fileIn)
        : context(contextIn), file(fileIn), fileLeft(contextIn, fileIn)
    {
    }
    void Take(T *to, long long n) { StrovaReadManyNumbers(context, file, to, n); }
    void Pass(long long n) { StrovaPassNumbers<T>(context, file, fileLeft, n); }
    void Finish() {}

private:
    StrovaContext *context;
    FILE *file;
    StrovaFileLeft fileLeft;
};

// A plain body of vector records, each stored as its components.
template <class T, int Components>
class StrovaPlainVectorBody
{
public:
    StrovaPlainVectorBody(StrovaContext *contextIn, FILE *fileIn)
        : context(contextIn), file(fileIn), fileLeft(contextIn, fileIn)
    {
    }
    void Take(T *to, long long n)
    {
        constexpr long long kAtOnce = 1024;
        float scratch[kAtOnce * Components];
        while (n > 0 && !myfreadfailed(context)) {
            long long m = std::min(n, kAtOnce);
            StrovaReadNumbers(context, file, scratch, static_cast<int>(m * Components));
            for (long long v = 0; v < m; v++)
                StrovaSetComponents(to[v], scratch + v * Components);
            to += m;
            n -= m;
        }
    }
    void Pass(long long n) { StrovaPassNumbers<float>(context, file, fileLeft, n * Components); }
    void Finish() {}

private:
    StrovaContext *context;
    FILE *file;
    StrovaFileLeft fileLeft;
};

// A run-length body: items of one value repeated, or of values stored one after the other
// (blocks), read as ReadAhead reads them: items of length 0 passed over, a block that the
// file cannot hold refused, and the block holding the last value read to its end.
template <class T>
class StrovaCodedBody
{
public:
    StrovaCodedBody(StrovaContext *contextIn, FILE *fileIn)
        : context(contextIn), file(fileIn), fileLeft(contextIn, fileIn)
    {
    }
    void Take(T *to, long long n)
    {
        while (n > 0) {
            if (left == 0 && !NextItem())
                return;
            long long m = std::min(n, left);
            if (block)
                StrovaReadManyNumbers(context, file, to, m);
            else
                std::fill(to, to + m, repeated);
            if (myfreadfailed(context))
                return;
            to += m;
            n -= m;
            left -= m;
        }
    }
    void Pass(long long n)
    {
        while (n > 0) {
            if (left == 0 && !NextItem())
                return;
            long long m = std::min(n, left);
            if (block)
                StrovaPassNumbers<T>(context, file, fileLeft, m);
            if (myfreadfailed(context))
                return;
            n -= m;
            left -= m;
        }
    }
    void Finish()
    {
        if (block && left > 0)
            Pass(left);
    }

private:
    bool NextItem()
    {
        for (;;) {
            if (myfreadfailed(context))
                return false;
            unsigned char tag = 0;
            myfscanf(context, file, &tag);
            unsigned int n = tag;
            bool isBlock = false;
            if (tag == 253) {
                unsigned char shortCount = 0;
                myfscanf(context, file, &shortCount);
                n = shortCount;
                isBlock = true;
            } else if (tag == 254 || tag == 255) {
                myfscanf(context, file, &n);
                isBlock = tag == 254;
            }
            // A run holds its value even when its count is 0.
            T value = T();
            if (!isBlock)
                myfscanf(context, file, &value);
            if (myfreadfailed(context))
                return false;
            if (n == 0)
                continue;
            if (isBlock && !fileLeft.Fits(n, sizeof(T), 2)) {
                myfreadfailure(context);
                return false;
            }
            left = n;
            block = isBlock;
            repeated = value;
            return true;
        }
    }

    StrovaContext *context;
    FILE *file;
    StrovaFileLeft fileLeft;
    long long left = 0;
    bool block = false;
    T repeated = T();
};

// Gathers the runs of a box read: runs that follow on both in the file and in the box go to
// the body as one Take, runs passed over in a row as one Pass.
template <class T, class Body>
class StrovaBoxRuns
{
public:
    StrovaBoxRuns(StrovaContext *contextIn, T *valuesIn, Body &bodyIn)
        : context(contextIn), values(valuesIn), body(bodyIn)
    {
    }
    void Take(long long at, long long n)
    {
        if (passing > 0)
            Flush();
        else if (taking > 0 && takeAt + taking == at) {
            taking += n;
            return;
        } else if (taking > 0)
            Flush();
        takeAt = at;
        taking = n;
    }
    void Pass(long long n)
    {
        if (taking > 0)
            Flush();
        passing += n;
    }
    // False once the read has failed.
    bool Flush()
    {
        if (!myfreadfailed(context)) {
            if (taking > 0)
                body.Take(values + takeAt, taking);
            else if (passing > 0)
                body.Pass(passing);
        }
        taking = 0;
        passing = 0;
        return !myfreadfailed(context);
    }

private:
    StrovaContext *context;
    T *values;
    Body &body;
    long long takeAt = 0;
    long long taking = 0;
    long long passing = 0;
};

struct StrovaFragmentBoxes
{
    template <class Fragment, class T>
    static void Free(Fragment *fragment)
    {
        delete[] fragment->value;
        fragment->value = nullptr;
        fragment->valueLength = 0;
    }

    template <class Fragment, class T>
    static void Fill(Fragment *fragment, T nullValue)
    {
        Free<Fragment, T>(fragment);
        int count = fragment->NodeCount();
        if (count <= 0)
            return;
        fragment->value = new T[count];
        for (int n = 0; n < count; n++)
            fragment->value[n] = nullValue;
        fragment->valueLength = count;
    }

    // The copy is made before the old values go: the box keeps them when it cannot be
    // made, and values taken from the box itself are read before they are freed.
    template <class Fragment, class T>
    static void Copy(Fragment *fragment, T *values)
    {
        int count = fragment->NodeCount();
        if (values == nullptr || count <= 0) {
            Free<Fragment, T>(fragment);
            return;
        }
        T *copy = new T[count];
        for (int n = 0; n < count; n++)
            copy[n] = values[n];
        Free<Fragment, T>(fragment);
        fragment->value = copy;
        fragment->valueLength = count;
    }

    template <class Fragment, class T>
    static void Accept(Fragment *fragment, T *values)
    {
        if (values != fragment->value)
            delete[] fragment->value;
        fragment->value = values;
        fragment->valueLength = values != nullptr ? fragment->NodeCount() : 0;
    }

    template <class Fragment, class T>
    static T Replace(Fragment *fragment, int i, int j, int k, T existingValue)
    {
        if (fragment->value == nullptr)
            return existingValue;
        int index = fragment->BoxIndex(i, j, k);
        return index >= 0 && index < fragment->valueLength ? fragment->value[index] : existingValue;
    }

    // Reads the box out of a data file past its header: the file's values are
    // walked run by run, those inside the box are kept, the rest of the box
    // holds the null value. The runs are whole rows of I, or as many rows and
    // layers as follow on in the box when it spans all of I (and J); the rest
    // of the file is passed over, so a file cut short fails the read as when
    // every value is read.
    template <class Fragment, class T, class Body>
    static void Load(Fragment *fragment, FILE *file, T nullValue, Body &body)
    {
        StrovaContext *context = fragment->Context();
        Free<Fragment, T>(fragment);
        int stored = 0;
        myfscanf(context, file, &stored);
        if (myfreadfailed(context) || stored == 0)
            return;
        StrovaArray *array = fragment->parentArray;
        int nodes = array->Grid() != nullptr ? array->Grid()->NodeCount(array->CellCentered()) : 0;
        if (stored < 0 || stored > nodes) {
            myfreadfailure(context);
            return;
        }
        Fill<Fragment, T>(fragment, nullValue);
        if (fragment->value == nullptr)
            return;
        StrovaGridWalk walk(array->Grid(), array->CellCentered());
        if (walk.iExtent < 1 || walk.jExtent < 1) {
            // No rows to speak of: value by value.
            for (int n = 0; n < stored; n++) {
                T v = T();
                body.Take(&v, 1);
                if (myfreadfailed(context))
                    return;
                int index = fragment->BoxIndex(walk.i, walk.j, walk.k);
                if (index >= 0)
                    fragment->value[index] = v;
                walk.Next();
            }
            body.Finish();
            return;
        }

        const long long iExtent = walk.iExtent;
        const long long layer = iExtent * walk.jExtent;
        const long long iLow = fragment->iLowBound;
        const long long iEnd = iLow + fragment->iCount;
        const long long jLow = fragment->jLowBound;
        const long long jEnd = jLow + fragment->jCount;
        const bool kBounded = fragment->kCount != -1;
        const long long kLow = fragment->kLowBound;
        const long long kEnd = kLow + fragment->kCount;
        StrovaBoxRuns<T, Body> runs(context, fragment->value, body);
        long long n = 0;
        while (n < stored) {
            if (myfreadfailed(context))
                return;
            const long long left = stored - n;
            const long long inLayer = n % layer;
            const long long k = walk.k + n / layer;
            const long long j = walk.jStart + inLayer / iExtent;
            const long long i = walk.iStart + inLayer % iExtent;
            const long long rowLeft = std::min(iExtent - (i - walk.iStart), left);
            long long m;
            if ((kBounded && (k < kLow || k >= kEnd)) || j >= jEnd) {
                m = std::min(layer - inLayer, left);
                runs.Pass(m);
            } else if (j < jLow) {
                m = std::min((jLow - j) * iExtent - (i - walk.iStart), left);
                runs.Pass(m);
            } else if (i < iLow) {
                m = std::min(iLow - i, rowLeft);
                runs.Pass(m);
            } else if (i >= iEnd) {
                m = rowLeft;
                runs.Pass(m);
            } else {
                m = std::min(iEnd - i, rowLeft);
                long long at =
                    (i - iLow) + fragment->iCount * ((j - jLow) + (kBounded ? fragment->jCount * (k - kLow) : 0));
                runs.Take(at, m);
            }
            n += m;
        }
        if (runs.Flush())
            body.Finish();
    }

    // Writes the count and the values of the old data file (or the null
    // value where there is none) with every box laid over them in set order,
    // so the box made last wins. An old file that fails part way gives the
    // null value from there on.
    template <class Fragment, class T, class ReadOld, class WriteOne>
    static void Merge(StrovaArray *array, StrovaContext *context, FILE *out, FILE *old, T nullValue, ReadOld readOld,
                      WriteOne writeOne)
    {
        cSetStrovaArrayFragment *boxes = array->Fragments();
        int nodes = array->Grid() != nullptr ? array->Grid()->NodeCount(array->CellCentered()) : 0;
        STROVABOOL failedBefore = myfreadfailed(context);
        myfresetfailure(context);
        int stored = 0;
        if (old != nullptr) {
            myfscanf(context, old, &stored);
            if (myfreadfailed(context) || stored < 0 || stored > nodes)
                stored = 0;
        }
        if (stored == 0)
            old = nullptr;
        int count = old != nullptr ? stored : nodes;
        myfprintf(context, out, count);
        StrovaGridWalk walk(array->Grid(), array->CellCentered());
        for (int n = 0; n < count; n++) {
            T v = nullValue;
            if (old != nullptr) {
                v = readOld(old);
                if (myfreadfailed(context)) {
                    old = nullptr;
                    v = nullValue;
                }
            }
            for (int b = 0; b < boxes->Count(); b++) {
                Fragment *box = static_cast<Fragment *>(boxes->NthObject(b));
                if (box != nullptr)
                    v = Replace<Fragment, T>(box, walk.i, walk.j, walk.k, v);
            }
            writeOne(v);
            walk.Next();
        }
        myfresetfailure(context);
        if (failedBefore)
            myfreadfailure(context);
    }

    // Merge with the old values read one at a time from a body of the old data file.
    template <class Fragment, class T, class Body, class WriteOne>
    static void MergeBody(StrovaArray *array, StrovaContext *context, FILE *out, FILE *old, T nullValue,
                          WriteOne writeOne)
    {
        std::unique_ptr<Body> body(old != nullptr ? new Body(context, old) : nullptr);
        Merge<Fragment, T>(
            array, context, out, old, nullValue,
            [&](FILE *) {
                T v = T();
                body->Take(&v, 1);
                return v;
            },
            writeOne);
    }

    // Lays the boxes over values read whole, in set order.
    template <class Fragment, class T>
    static void LayOver(StrovaArray *array, T *values, int length)
    {
        cSetStrovaArrayFragment *boxes = array->Fragments();
        if (values == nullptr || boxes == nullptr)
            return;
        StrovaGridWalk walk(array->Grid(), array->CellCentered());
        for (int n = 0; n < length; n++) {
            for (int b = 0; b < boxes->Count(); b++) {
                Fragment *box = static_cast<Fragment *>(boxes->NthObject(b));
                if (box != nullptr)
                    values[n] = Replace<Fragment, T>(box, walk.i, walk.j, walk.k, values[n]);
            }
            walk.Next();
        }
    }
};

// Lays an array's boxes over its full values, whatever its type.
void StrovaLayFragmentsOver(StrovaArray *array);

#endif
