#ifndef STROVAARRAYFRAGMENTBOXES_INL
#define STROVAARRAYFRAGMENTBOXES_INL

// What the typed fragments share: their values, the walk of a data file over
// the grid, reading a box and merging the boxes into a new data file.

#include "Extra.hpp"
#include "StrovaArray.h"
#include "StrovaArrayFragment.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "cSetStrovaArrayFragment.h"

#include <cstdio>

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

struct StrovaFragmentBoxes
{
    template <class Fragment, class T> static void Free(Fragment *fragment)
    {
        delete[] fragment->value;
        fragment->value = nullptr;
        fragment->valueLength = 0;
    }

    template <class Fragment, class T> static void Fill(Fragment *fragment, T nullValue)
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

    template <class Fragment, class T> static void Copy(Fragment *fragment, T *values)
    {
        Free<Fragment, T>(fragment);
        int count = fragment->NodeCount();
        if (values == nullptr || count <= 0)
            return;
        fragment->value = new T[count];
        for (int n = 0; n < count; n++)
            fragment->value[n] = values[n];
        fragment->valueLength = count;
    }

    template <class Fragment, class T> static void Accept(Fragment *fragment, T *values)
    {
        if (values != fragment->value)
            delete[] fragment->value;
        fragment->value = values;
        fragment->valueLength = values != nullptr ? fragment->NodeCount() : 0;
    }

    template <class Fragment, class T> static T Replace(Fragment *fragment, int i, int j, int k, T existingValue)
    {
        if (fragment->value == nullptr)
            return existingValue;
        int index = fragment->BoxIndex(i, j, k);
        return index >= 0 && index < fragment->valueLength ? fragment->value[index] : existingValue;
    }

    // Read-ahead reader of the run-length form: one value per call, one
    // item expanded at a time. Items of length 0 are passed over; a file that
    // ends or fails gives the default value and leaves the read marked failed.
    template <class Fragment, class T> static T ReadAhead(Fragment *fragment, FILE *file, STROVABOOL compress)
    {
        StrovaContext *context = fragment->Context();
        T single = T();
        if (!compress) {
            myfscanf(context, file, &single);
            return single;
        }
        while (fragment->readAheadBuffer == nullptr || fragment->readAheadPos >= fragment->readAheadCount) {
            // An item that meets the end of the file marks the read itself.
            if (myfreadfailed(context))
                return T();
            unsigned char tag = 0;
            myfscanf(context, file, &tag);
            unsigned int n = tag;
            bool block = false;
            if (tag == 253) {
                unsigned char shortCount = 0;
                myfscanf(context, file, &shortCount);
                n = shortCount;
                block = true;
            } else if (tag == 254 || tag == 255) {
                myfscanf(context, file, &n);
                block = tag == 254;
            }
            // A run holds its value even when its count is 0.
            T repeated = T();
            if (!block)
                myfscanf(context, file, &repeated);
            if (myfreadfailed(context))
                return T();
            if (n == 0)
                continue;
            if (block && !myfcountfits(context, file, n, sizeof(T), 2)) {
                myfreadfailure(context);
                return T();
            }
            // A run gives the same value to its end: no more of it is kept
            // than the box's grid can take.
            unsigned int kept = n;
            if (!block) {
                int nodes = fragment->parentArray->Grid() != nullptr
                                ? fragment->parentArray->Grid()->NodeCount(fragment->parentArray->CellCentered())
                                : 0;
                if (nodes < 1)
                    nodes = 1;
                if (kept > static_cast<unsigned int>(nodes))
                    kept = static_cast<unsigned int>(nodes);
            }
            if (fragment->readAheadBuffer == nullptr || fragment->readAheadAllocated < kept) {
                delete[] fragment->readAheadBuffer;
                fragment->readAheadBuffer = new T[kept];
                fragment->readAheadAllocated = kept;
            }
            if (block) {
                for (unsigned int m = 0; m < n; m++)
                    myfscanf(context, file, &fragment->readAheadBuffer[m]);
            } else {
                for (unsigned int m = 0; m < kept; m++)
                    fragment->readAheadBuffer[m] = repeated;
            }
            if (myfreadfailed(context))
                return T();
            fragment->readAheadCount = kept;
            fragment->readAheadPos = 0;
        }
        return fragment->readAheadBuffer[fragment->readAheadPos++];
    }

    template <class Fragment> static void PrepareRead(Fragment *fragment)
    {
        fragment->readAheadBuffer = nullptr;
        fragment->readAheadAllocated = 0;
        fragment->readAheadCount = 0;
        fragment->readAheadPos = 0;
    }

    template <class Fragment> static void EndRead(Fragment *fragment)
    {
        delete[] fragment->readAheadBuffer;
        PrepareRead(fragment);
    }

    // Reads the box out of a data file past its header: every value of the
    // file is walked, those inside the box are kept, the rest of the box
    // holds the null value.
    template <class Fragment, class T, class ReadOne>
    static void Load(Fragment *fragment, FILE *file, T nullValue, ReadOne readOne)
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
        for (int n = 0; n < stored; n++) {
            T v = readOne();
            if (myfreadfailed(context))
                return;
            int index = fragment->BoxIndex(walk.i, walk.j, walk.k);
            if (index >= 0)
                fragment->value[index] = v;
            walk.Next();
        }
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

    // Lays the boxes over values read whole, in set order.
    template <class Fragment, class T> static void LayOver(StrovaArray *array, T *values, int length)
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
