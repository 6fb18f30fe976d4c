#ifndef SKV3DARRAY_H
#define SKV3DARRAY_H

// A flat buffer of floats seen as an I x J x K grid, I varying fastest,
// then J, then K. Indices are not checked.
class SKV3DArray
{
public:
    SKV3DArray(int maxIin, int maxJin, int maxKin, float *valuesIn);
    void Set(int i, int j, int k, float value);
    float &Ndx(int i, int j, int k);
    float Value(int i, int j, int k);
    float *Array();
    int ArrayLength();
    ~SKV3DArray();

private:
    SKV3DArray(const SKV3DArray &other);
    SKV3DArray &operator=(const SKV3DArray &other);

    int maxI;
    int maxJ;
    int maxK;
    float *values;
    // 1 when the grid allocated the buffer and so frees it.
    short freeValues;
};

#endif
