#ifndef SKV2DARRAY_H
#define SKV2DARRAY_H

// A flat buffer of floats seen as an I x J grid, I varying fastest.
// Indices are not checked.
class SKV2DArray
{
public:
    SKV2DArray(int maxIin, int maxJin, float *valuesIn);
    void Set(int i, int j, float value);
    float &Ndx(int i, int j);
    float Value(int i, int j);
    float *Array();
    int ArrayLength();
    ~SKV2DArray();

private:
    SKV2DArray(const SKV2DArray &other);
    SKV2DArray &operator=(const SKV2DArray &other);

    int maxI;
    int maxJ;
    float *values;
    // 1 when the grid allocated the buffer and so frees it.
    short freeValues;
};

#endif
