#include "StrovaBitArray.h"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include <climits>

StrovaBitArray::StrovaBitArray(StrovaModel *modelIn, int totalElements, int bitFieldWidthIn)
    : StrovaObject(modelIn->Context()), data(nullptr)
{
    CommonInitialization(modelIn, totalElements, bitFieldWidthIn);
}

StrovaBitArray::StrovaBitArray(StrovaModel *modelIn, FILE *archiveFile)
    : StrovaObject(modelIn->Context()), data(nullptr)
{
    StrovaContext *context = modelIn->Context();
    int totalElements = 0;
    int width = 0;
    myfscanf(context, archiveFile, &totalElements);
    myfscanf(context, archiveFile, &width);

    // The stored sizes decide how much is allocated and read: refuse any
    // that the rest of the file cannot hold before allocating for them.
    long long words = 0;
    bool sound = totalElements >= 0 && width >= 1 && width <= 32;
    if (sound) {
        words = totalElements / (32 / width) + 1LL;
        // A word takes 4 bytes in a binary file and at least a digit and
        // its line end in a text file.
        long long bytesPerWord = context->BinaryFlag() ? 4 : 2;
        sound = words <= INT_MAX && words <= myfbytesleft(archiveFile) / bytesPerWord;
    }
    if (!sound) {
        CommonInitialization(modelIn, 0, 1);
        myfreadfailure(context);
        return;
    }

    CommonInitialization(modelIn, totalElements, width);
    myfscanf(context, archiveFile, data, intCount);
}

StrovaBitArray::~StrovaBitArray()
{
    delete[] data;
}

int StrovaBitArray::BitField(int zeroBasedNdx)
{
    if (zeroBasedNdx < 0 || zeroBasedNdx >= bitFieldCount)
        return 0;
    int shift = (zeroBasedNdx % fieldsPerInt) * bitFieldWidth;
    unsigned int word = data[zeroBasedNdx / fieldsPerInt];
    return static_cast<int>((word >> shift) & static_cast<unsigned int>(mask));
}

void StrovaBitArray::SetBitField(int zeroBasedNdx, int value)
{
    if (zeroBasedNdx < 0 || zeroBasedNdx >= bitFieldCount)
        return;
    int shift = (zeroBasedNdx % fieldsPerInt) * bitFieldWidth;
    unsigned int fieldMask = static_cast<unsigned int>(mask);
    unsigned int &word = data[zeroBasedNdx / fieldsPerInt];
    word = (word & ~(fieldMask << shift)) | ((static_cast<unsigned int>(value) & fieldMask) << shift);
}

void StrovaBitArray::Archive(FILE *archiveFile)
{
    StrovaContext *context = model->Context();
    myfcomment(context, archiveFile, "; StrovaBitArray");
    myfprintf(context, archiveFile, bitFieldCount);
    myfprintf(context, archiveFile, bitFieldWidth);
    myfprintf(context, archiveFile, data, intCount);
}

void StrovaBitArray::CommonInitialization(StrovaModel *modelIn, int totalElements, int bitFieldWidthIn)
{
    // Sizes that cannot describe an array (no width would divide by zero)
    // leave it empty rather than broken.
    if (totalElements < 0 || bitFieldWidthIn < 1 || bitFieldWidthIn > 32) {
        totalElements = 0;
        bitFieldWidthIn = 1;
    }
    isA = S_StrovaBitArray;
    model = modelIn;
    bitFieldCount = totalElements;
    bitFieldWidth = bitFieldWidthIn;
    fieldsPerInt = 32 / bitFieldWidth;
    // One word more than needed even when N divides evenly: stored files
    // carry that many.
    intCount = bitFieldCount / fieldsPerInt + 1;
    // Shifting a 32-bit value by 32 is undefined, so the full mask is spelled out.
    mask = static_cast<int>(bitFieldWidth == 32 ? 0xFFFFFFFFu : (1u << bitFieldWidth) - 1u);
    delete[] data;
    data = new unsigned int[intCount]();
}

STROVABOOL StrovaBitArray::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaBitArray)
        return 1;
    return StrovaObject::IsOfType(thisType);
}
