// The compare commands, which hold whole arrays against the value file, and the
// slice commands, which print small loaded boxes.

#include "Halvor.hpp"
#include "Targets.hpp"

#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaArrayShort.h"

#include <cmath>
#include <cstdio>

namespace {

// The whole array of property n, loaded; null (reported) when it cannot be.
StrovaArray *LoadedArray(Target &target, int n, ValueKind kind)
{
    StrovaArray *array = target.Array(n, kind);
    if (array == nullptr)
        return nullptr;
    // Load runs only when the array is not in memory yet, and its success is read back through
    // IsLoaded, so CompareBlock never reaches for the values of an array that failed to load.
    if (!array->IsLoaded())
        array->Load();
    if (!array->IsLoaded()) {
        printf("Unable to load property %d\n", n);
        NoteFailure();
        return nullptr;
    }
    return array;
}

// Indexed by the same n that CompareBlock casts to ValueKind, so the order must follow that
// enumeration. The count means two things: for the scalar kinds the elements one step away from
// the file, for the vector kinds the exact matches.
const char *const kSummaries[] = {"%d were off by one quarter\n", "%d were off by one\n", "%d were off by one\n",
                                  "%d were okay\n", "%d were okay\n"};

// One block of "compare": walks the file against the array and prints the
// block's summary, also when the file or the array is missing.
void CompareBlock(Target &target, int n)
{
    ValueKind kind = static_cast<ValueKind>(n);
    StrovaArray *array = LoadedArray(target, n, kind);
    int count = 0;
    // The file is opened only when there is an array to hold against it, so a failed load is not
    // followed by a second message about the file.
    FILE *file = array == nullptr ? nullptr : fopen("v27000.txt", "r");
    if (array != nullptr && file == nullptr) {
        printf("Unable to open v27000.txt\n");
        NoteFailure();
    }
    if (file != nullptr) {
        ValueLine line;
        // Reads one file line per element, so the two stay in step. The first missing line ends
        // the walk and counts as a single failure.
        for (int element = 0; element < target.count; element++) {
            if (!ReadValueLine(file, line)) {
                printf("v27000.txt has too few lines\n");
                NoteFailure();
                break;
            }
            float v = line.value;
            int whole = static_cast<int>(v);
            bool printed = false;
            switch (kind) {
            case kFloatKind: {
                float value = static_cast<StrovaArrayFloat *>(array)->Value()[element];
                if (value != v) {
                    // An equal float is neither counted nor printed. A difference of up to 0.27
                    // either way counts as the quarter step: against a file value of 100, a stored
                    // 100.25 is counted and 100.5 is printed.
                    if (std::fabs(static_cast<double>(value) - static_cast<double>(v)) <= 0.27)
                        count++;
                    else {
                        printf("%s - %s vs. %f\n", line.number, line.text, value);
                        printed = true;
                    }
                }
                break;
            }
            case kShortKind: {
                unsigned short value = static_cast<StrovaArrayShort *>(array)->Value()[element];
                unsigned short expected = static_cast<unsigned short>(whole & 0xFFFF);
                if (value != expected) {
                    // The mask lets the step wrap at 16 bits: expected 65535 and stored 0 give
                    // -65535, whose low 16 bits are 1. Only a step upwards counts; a value one
                    // below gives 65535 and is printed.
                    if (((value - expected) & 0xFFFF) == 1)
                        count++;
                    else {
                        printf("%s - %s vs. %hu\n", line.number, line.text, value);
                        printed = true;
                    }
                }
                break;
            }
            case kByteKind: {
                unsigned char value = static_cast<StrovaArrayByte *>(array)->Value()[element];
                unsigned char expected = static_cast<unsigned char>(whole & 0xFF);
                if (value != expected) {
                    // The same wrap at 8 bits: a file value of 511 gives expected 255, and a
                    // stored 0 then counts as one step up.
                    if (((value - expected) & 0xFF) == 1)
                        count++;
                    else {
                        printf("%s - %s vs. %c\n", line.number, line.text, value);
                        printed = true;
                    }
                }
                break;
            }
            case kVector2Kind: {
                const Strova2dVector &value = static_cast<StrovaArray2dVector *>(array)->Value()[element];
                // Here the exact match is what counts, unlike the scalar kinds. A file value of 7
                // stands for the vector (7, 8), and a vector moved by one is printed as a
                // mismatch.
                if (value.coord1 == v && value.coord2 == v + 1.0f)
                    count++;
                else {
                    printf("%d - %f,%f vs. %f,%f\n", element, v, v + 1.0f, value.coord1, value.coord2);
                    printed = true;
                }
                break;
            }
            case kVector3Kind: {
                const Strova3dVector &value = static_cast<StrovaArray3dVector *>(array)->Value()[element];
                if (value.coord1 == v && value.coord2 == v + 1.0f && value.coord3 == v + 2.0f)
                    count++;
                else {
                    printf("%d - %f,%f,%f vs. %f,%f,%f\n", element, v, v + 1.0f, v + 2.0f, value.coord1, value.coord2,
                           value.coord3);
                    printed = true;
                }
                break;
            }
            }
            // Only printed elements are failures, one for each element; those counted as one step
            // off are not.
            if (printed)
                NoteFailure();
        }
        fclose(file);
    }
    printf(kSummaries[n], count);
}

// The target lives on this stack frame, so all blocks share one opened model. blocks must not
// exceed 5, the number of entries in kSummaries.
void RunCompareOn(char *path, bool threeD, int blocks)
{
    Target target(path, threeD);
    if (!target.Ready())
        return;
    for (int n = 0; n < blocks; n++)
        CompareBlock(target, n);
}

void PrintFragment(StrovaArrayFragment *fragment)
{
    // A null fragment and a fragment without values take the same path. The cast is unchecked, so
    // the fragment must come from a float array.
    float *values = fragment == nullptr ? nullptr : static_cast<StrovaArrayFragmentFloat *>(fragment)->Value();
    if (values == nullptr) {
        printf("Unable to load the box\n");
        NoteFailure();
        return;
    }
    int count = static_cast<StrovaArrayFragmentFloat *>(fragment)->ValueLength();
    for (int n = 0; n < count; n++)
        printf("%6.0f\n", values[n]);
}

struct Slice
{
    const char *heading;
    // Pairs of low index and count for i, j and k. RunSlices leaves the last pair unread for a
    // surface.
    int box[6];
};

// Prints each slice of the float property n of the target. The model is
// deleted at the end, with the fragments the slices loaded.
void RunSlices(char *path, bool threeD, int n, const Slice *slices, int sliceCount)
{
    Target target(path, threeD);
    if (!target.Ready())
        return;
    StrovaArrayFloat *array = static_cast<StrovaArrayFloat *>(target.Array(n, kFloatKind));
    if (array == nullptr)
        return;
    for (int s = 0; s < sliceCount; s++) {
        const int *box = slices[s].box;
        // Printed before the load, so that a failure message appears under its own heading. No
        // newline is added; the heading carries its own.
        printf("%s", slices[s].heading);
        if (threeD)
            PrintFragment3D(array, box[0], box[1], box[2], box[3], box[4], box[5]);
        else
            PrintFragment2D(array, box[0], box[1], box[2], box[3]);
    }
}

} // namespace

// RunSlices calls this and PrintFragment2D above their definitions, so both rely on a declaration
// in the headers.
void PrintFragment3D(StrovaArrayFloat *array, int iLow, int iCount, int jLow, int jCount, int kLow, int kCount)
{
    PrintFragment(array->Load(iLow, iCount, jLow, jCount, kLow, kCount));
}

void PrintFragment2D(StrovaArrayFloat *array, int iLow, int iCount, int jLow, int jCount)
{
    PrintFragment(array->Load(iLow, iCount, jLow, jCount));
}

void RunCompare(char *path)
{
    // Five blocks, one for each kind CompareBlock handles.
    RunCompareOn(path, true, 5);
}

void RunCompare2d(char *path)
{
    // One block only: n is 0, the first kind.
    RunCompareOn(path, false, 1);
}

void RunTest5(char *path)
{
    // The cross-line heading ends with "n", which begins the first value's line.
    const Slice slices[] = {{"Middle k layer\n", {12, 17, 12, 17, 15, 1}},
                            {"Middle cross-line\nn", {15, 1, 12, 6, 12, 6}},
                            {"Lower left column\n", {0, 1, 0, 1, 0, 30}}};
    // The last argument must equal the number of entries in slices, since the pointer carries no
    // length.
    RunSlices(path, true, 5, slices, 3);
}

void RunTest6(char *path)
{
    // The column asks for 31 layers, k 0 to 30, one more than in RunTest5.
    const Slice slices[] = {{"Middle k layer\n", {12, 6, 12, 6, 15, 1}},
                            {"Middle cross-line\n", {15, 1, 12, 6, 12, 6}},
                            {"Lower left column\n", {0, 1, 0, 1, 0, 31}}};
    RunSlices(path, true, 10, slices, 3);
}

void RunTest5_2d(char *path)
{
    // The zero pairs only fill the box, because the surface load takes i and j alone. The first
    // slice is i = 15 with j 0 to 29, the second j = 15 with i 0 to 29.
    const Slice slices[] = {{"middle line\n", {15, 1, 0, 30, 0, 0}}, {"crossways line\n", {0, 30, 15, 1, 0, 0}}};
    RunSlices(path, false, 5, slices, 2);
}
