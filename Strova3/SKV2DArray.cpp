/*
 * Keeps a grid of floats in one flat buffer, either the caller's or, when the caller passes null,
 * one allocated here that the destructor frees.
 */
#include "SKV2DArray.h"

SKV2DArray::SKV2DArray(int maxIin, int maxJin, float *valuesIn)
    : maxI(maxIin), maxJ(maxJin), values(valuesIn), freeValues(0)
{
    if (values == nullptr) {
        // Left uninitialised: callers fill the grid themselves.
        values = new float[static_cast<long long>(maxI) * maxJ];
        freeValues = 1;
    }
}

void SKV2DArray::Set(int i, int j, float value)
{
    // With maxI 4, cell (1, 2) lands at 1 + 2 * 4 = 9.
    values[i + j * maxI] = value;
}

float &SKV2DArray::Ndx(int i, int j)
{
    return values[i + j * maxI];
}

float SKV2DArray::Value(int i, int j)
{
    return values[i + j * maxI];
}

float *SKV2DArray::Array()
{
    return values;
}

int SKV2DArray::ArrayLength()
{
    return maxI * maxJ;
}

SKV2DArray::~SKV2DArray()
{
    // A caller's buffer stays the caller's.
    if (freeValues)
        delete[] values;
}
