/*
 * Keeps a three-way grid of floats in one flat buffer, either the caller's or, when that is null,
 * one allocated here and freed by the destructor.
 */
#include "SKV3DArray.h"

SKV3DArray::SKV3DArray(int maxIin, int maxJin, int maxKin, float *valuesIn)
    : maxI(maxIin), maxJ(maxJin), maxK(maxKin), values(valuesIn), freeValues(0)
{
    if (values == nullptr) {
        // Left uninitialised: callers fill the grid themselves.
        values = new float[static_cast<long long>(maxI) * maxJ * maxK];
        freeValues = 1;
    }
}

void SKV3DArray::Set(int i, int j, int k, float value)
{
    // With maxI 4 and maxJ 3, cell (1, 2, 1) lands at 1 + 4 * (2 + 1 * 3) = 21.
    values[i + maxI * (j + k * maxJ)] = value;
}

float &SKV3DArray::Ndx(int i, int j, int k)
{
    return values[i + maxI * (j + k * maxJ)];
}

float SKV3DArray::Value(int i, int j, int k)
{
    return values[i + maxI * (j + k * maxJ)];
}

float *SKV3DArray::Array()
{
    return values;
}

int SKV3DArray::ArrayLength()
{
    return maxI * maxJ * maxK;
}

SKV3DArray::~SKV3DArray()
{
    // A caller's buffer stays the caller's.
    if (freeValues)
        delete[] values;
}
