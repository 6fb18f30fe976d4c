#ifndef CORVEL_TYPEDARRAY_HPP
#define CORVEL_TYPEDARRAY_HPP

#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"

// Flat value buffers of the sample programs seen as I x J (x K) grids, I fastest, laid out
// like the library's float grids. Over a caller's buffer they only borrow it; with a null
// buffer they allocate one of their own and free it. Indices are not checked.
template <typename T>
class TypedArray2D
{
public:
    TypedArray2D(int ni, int nj, T *buffer) : maxI(ni), maxJ(nj), values(buffer), freeValues(0)
    {
        if (!values) {
            values = new T[static_cast<long>(ni) * nj];
            freeValues = 1;
        }
    }
    ~TypedArray2D()
    {
        if (freeValues)
            delete[] values;
    }
    TypedArray2D(const TypedArray2D &) = delete;
    TypedArray2D &operator=(const TypedArray2D &) = delete;

    T *Ndx(int i, int j) { return values + (i + static_cast<long>(j) * maxI); }
    T *Array() { return values; }

private:
    int maxI;
    int maxJ;
    T *values;
    short freeValues;
};

template <typename T>
class TypedArray3D
{
public:
    TypedArray3D(int ni, int nj, int nk, T *buffer) : maxI(ni), maxJ(nj), maxK(nk), values(buffer), freeValues(0)
    {
        if (!values) {
            values = new T[static_cast<long>(ni) * nj * nk];
            freeValues = 1;
        }
    }
    ~TypedArray3D()
    {
        if (freeValues)
            delete[] values;
    }
    TypedArray3D(const TypedArray3D &) = delete;
    TypedArray3D &operator=(const TypedArray3D &) = delete;

    T *Ndx(int i, int j, int k) { return values + (i + static_cast<long>(maxI) * (j + static_cast<long>(maxJ) * k)); }
    T *Array() { return values; }

private:
    int maxI;
    int maxJ;
    int maxK;
    T *values;
    short freeValues;
};

// The variants the programs use. Three-dimensional floats go through SKV3DArray.
typedef TypedArray2D<unsigned char> TypedArray2DByte;
typedef TypedArray2D<unsigned short> TypedArray2DShort;
typedef TypedArray2D<float> TypedArray2DFloat;
typedef TypedArray2D<Strova2dVector> TypedArray2D2dVector;
typedef TypedArray2D<Strova3dVector> TypedArray2D3dVector;
typedef TypedArray3D<unsigned char> TypedArray3DByte;
typedef TypedArray3D<unsigned short> TypedArray3DShort;
typedef TypedArray3D<Strova2dVector> TypedArray3D2dVector;
typedef TypedArray3D<Strova3dVector> TypedArray3D3dVector;

#endif
