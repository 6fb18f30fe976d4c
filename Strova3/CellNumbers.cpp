/*
 * Converts between a cell's I, J, K and its single number, and finds the axis counts. Split undoes
 * Number when both get the same positive counts and i and j lie from 0 to below them.
 */
#include "CellNumbers.hpp"

#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"

namespace StrovaCellNumbers {
long long AxisCount(StrovaGeometry *geometry, int n)
{
    StrovaGrid *grid = geometry != nullptr ? geometry->Grid() : nullptr;
    StrovaGridAxis *axis = grid != nullptr ? grid->Axis(n) : nullptr;
    return axis != nullptr ? axis->Count() : 0;
}

long long AxisCountOrOne(StrovaGeometry *geometry, int n)
{
    long long count = AxisCount(geometry, n);
    return count > 0 ? count : 1;
}

long long Number(int i, int j, int k, long long iCount, long long jCount)
{
    return i + iCount * j + iCount * jCount * k;
}

void Split(long long number, long long iCount, long long jCount, int &i, int &j, int &k)
{
    // With counts 4 and 3 a layer holds 12 cells, so number 23 gives k = 1, rest 11, j = 2 and i =
    // 3.
    const long long layer = iCount * jCount;
    const long long kk = number / layer;
    const long long r = number - kk * layer;
    const long long jj = r / iCount;
    k = static_cast<int>(kk);
    j = static_cast<int>(jj);
    i = static_cast<int>(r - jj * iCount);
}

void CopyIndices(const int ijk[3], int *returnArray, int returnArraySize)
{
    if (returnArray == nullptr)
        return;
    // A size of 0 or less copies nothing; entries past the third stay untouched.
    for (int n = 0; n < 3 && n < returnArraySize; n++)
        returnArray[n] = ijk[n];
}
} // namespace StrovaCellNumbers
