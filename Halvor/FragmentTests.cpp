// The fragment-load tests: windowed loads and creates of the first property set,
// written back and compared with the value file or the null value.

#include "Halvor.hpp"
#include "Targets.hpp"

#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayFragment2dVector.h"
#include "StrovaArrayFragment3dVector.h"
#include "StrovaArrayFragmentByte.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaArrayFragmentShort.h"
#include "StrovaArrayShort.h"
#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTimeStepGroup.h"

#include <cstdio>

namespace {

// Limit for indexes into the buffer of file values; CompareFragment checks against it before
// reading.
const int kValueCount = 27000;

// A window given as low index and count on each axis. The surface tests put -1 in the k pair,
// which is never used while threeD is false.
struct Box
{
    int iLow, iCount, jLow, jCount, kLow, kCount;

    bool Holds(int i, int j, int k, bool threeD) const
    {
        // The ranges are half open: low 10 and count 5 hold 10 to 14. On a surface k is left out
        // of the test, so the -1 pair cannot exclude an element.
        return i >= iLow && i < iLow + iCount && j >= jLow && j < jLow + jCount &&
               (!threeD || (k >= kLow && k < kLow + kCount));
    }
};

// Picks one of four calls: create or load, with the k pair passed along only for the grid. The
// result may be null, which both callers check through CompareFragment's switch or StepFragment.
StrovaArrayFragment *Window(StrovaArray *array, const Box &box, bool threeD, bool create)
{
    if (threeD)
        return create ? array->Create(box.iLow, box.iCount, box.jLow, box.jCount, box.kLow, box.kCount)
                      : array->Load(box.iLow, box.iCount, box.jLow, box.jCount, box.kLow, box.kCount);
    return create ? array->Create(box.iLow, box.iCount, box.jLow, box.jCount)
                  : array->Load(box.iLow, box.iCount, box.jLow, box.jCount);
}

const char *InOut(bool inBox)
{
    return inBox ? "In frag" : "Not in frag";
}

// --- "test1" and "test1_2d": one loaded box against the value buffer -------

void CompareFragment(Target &target, int n, const Box &box, const float *values)
{
    ValueKind kind = static_cast<ValueKind>(n);
    StrovaArray *array = target.Array(n, kind);
    if (array == nullptr)
        return;
    StrovaArrayFragment *fragment = Window(array, box, target.threeD, false);
    void *data = nullptr;
    // A null fragment is turned into -1, which matches no case, so data stays null. That way a
    // missing fragment and a fragment without values are reported by the same branch below.
    switch (fragment == nullptr ? -1 : kind) {
    case kFloatKind:
        data = static_cast<StrovaArrayFragmentFloat *>(fragment)->Value();
        break;
    case kShortKind:
        data = static_cast<StrovaArrayFragmentShort *>(fragment)->Value();
        break;
    case kByteKind:
        data = static_cast<StrovaArrayFragmentByte *>(fragment)->Value();
        break;
    case kVector2Kind:
        data = static_cast<StrovaArrayFragment2dVector *>(fragment)->Value();
        break;
    case kVector3Kind:
        data = static_cast<StrovaArrayFragment3dVector *>(fragment)->Value();
        break;
    }
    int good = 0;
    if (data == nullptr) {
        printf("Unable to load a fragment of property %d\n", n);
        NoteFailure();
        printf("Successfully compared %d values\n", good);
        return;
    }
    // The loops follow the bounds the fragment reports and not the box that was asked for, so the
    // comparison fits what was actually loaded.
    int iLow = fragment->ILowBound(), iCount = fragment->ICount();
    int jLow = fragment->JLowBound(), jCount = fragment->JCount();
    // A surface is treated as one layer at k = 0, so the index formulas below serve both cases and
    // the k bounds are not asked for.
    int kLow = target.threeD ? fragment->KLowBound() : 0;
    int kCount = target.threeD ? fragment->KCount() : 1;
    int ni = target.ni, nj = target.nj;
    for (int i = 0; i < iCount; i++) {
        for (int j = 0; j < jCount; j++) {
            for (int k = 0; k < kCount; k++) {
                // In both indexes i runs fastest, then j, then k, but the fragment uses its own
                // counts as strides and the whole array uses ni and nj. With iCount 5, jCount 3,
                // lows 10, 8, 2 and ni = nj = 30, the position (1, 2, 3) gives fragNdx 1 + 10 + 45
                // = 56 and mainNdx 4500 + 300 + 11 = 4811.
                int fragNdx = i + j * iCount + k * iCount * jCount;
                int mainNdx = (k + kLow) * ni * nj + (j + jLow) * ni + (i + iLow);
                // An index outside the buffer compares against 0 instead of reading past its ends.
                float m = mainNdx >= 0 && mainNdx < kValueCount ? values[mainNdx] : 0.0f;
                bool equal = false;
                switch (kind) {
                case kFloatKind: {
                    float value = static_cast<float *>(data)[fragNdx];
                    equal = value == m;
                    if (!equal)
                        printf("fragNdx=%d, mainNdx=%d, fragValue=%.0f, mainValue=%.0f\n", fragNdx, mainNdx, value, m);
                    break;
                }
                case kShortKind: {
                    unsigned short value = static_cast<unsigned short *>(data)[fragNdx];
                    // The short is widened to float and must equal the file value exactly, with no
                    // wrap.
                    equal = static_cast<float>(value) == m;
                    if (!equal)
                        printf("fragNdx=%d, mainNdx=%d, fragValue=%hu, mainValue=%hu\n", fragNdx, mainNdx, value,
                               static_cast<unsigned short>(static_cast<int>(m)));
                    break;
                }
                case kByteKind: {
                    unsigned char value = static_cast<unsigned char *>(data)[fragNdx];
                    // Only the low 8 bits of the file value are expected in a byte: 4811 becomes
                    // 203.
                    unsigned char expected = static_cast<unsigned char>(static_cast<int>(m) & 0xFF);
                    equal = value == expected;
                    if (!equal)
                        printf("fragNdx=%d, mainNdx=%d, fragValue=%c, mainValue=%c\n", fragNdx, mainNdx, value,
                               expected);
                    break;
                }
                case kVector2Kind: {
                    const Strova2dVector &value = static_cast<Strova2dVector *>(data)[fragNdx];
                    // Each coordinate is one more than the one before, so a file value of 7 stands
                    // for (7, 8), and for (7, 8, 9) in the 3d case.
                    equal = value.coord1 == m && value.coord2 == m + 1.0f;
                    if (!equal)
                        printf("%d,%d - %f,%f vs. %f,%f\n", fragNdx, mainNdx, m, m + 1.0f, value.coord1, value.coord2);
                    break;
                }
                case kVector3Kind: {
                    const Strova3dVector &value = static_cast<Strova3dVector *>(data)[fragNdx];
                    equal = value.coord1 == m && value.coord2 == m + 1.0f && value.coord3 == m + 2.0f;
                    if (!equal)
                        printf("%d,%d - %f,%f,%f vs. %f,%f,%f\n", fragNdx, mainNdx, m, m + 1.0f, m + 2.0f, value.coord1,
                               value.coord2, value.coord3);
                    break;
                }
                }
                if (equal)
                    good++;
                else
                    NoteFailure();
            }
        }
    }
    printf("Successfully compared %d values\n", good);
}

void RunFragmentRead(char *path, bool threeD, const Box &box)
{
    // The file is read once and shared by the five comparisons. This function owns the buffer and
    // releases it with delete[].
    float *values = ReadValues27000();
    {
        // The inner block ends the target's life before the buffer is released.
        Target target(path, threeD);
        if (target.Ready())
            for (int n = 0; n < 5; n++)
                CompareFragment(target, n, box, values);
    }
    delete[] values;
}

// --- "test2" to "test4_2d": boxes written back and the whole array compared -

enum FragmentStep
{
    kChangeLoaded, // "test2": loaded boxes, each value moved by one step
    kFillCreated   // "test3", "test4": created boxes set to constants
};

// One write test in full: StepFragment uses it to set the values and CompareElement to work out
// what should be there, so a change to either must be matched in the other.
struct WriteTest
{
    bool threeD;
    // The two boxes must not overlap in a kChangeLoaded test: CompareElement expects one step for
    // an element in a box, however many boxes hold it.
    Box boxes[2];
    FragmentStep step;
    bool newProperties; // "test4": the five properties are new, no value file
};

// The new property of kind n for "test4" and "test4_2d".
StrovaProperty *NewProperty(Target &target, int n, StrovaLookup *lookup)
{
    // The null values chosen in this function, -9999 for the float and zero for the other kinds,
    // are what CompareElement expects outside the boxes of a new property.
    Strova2dVector null2 = {0.0f, 0.0f};
    Strova3dVector null3 = {0.0f, 0.0f, 0.0f};
    if (target.threeD) {
        StrovaGeometry *geometry = target.geometry;
        const StrovaProperty::AttachmentPoint cells = StrovaProperty::CELL_CENTERED;
        char *unit = Txt("gallons/mile");
        switch (n) {
        case kFloatKind:
            // The typed null pointer states that no values are given and also selects the
            // constructor for the kind; a bare nullptr would not tell the pointer types apart.
            return new StrovaProperty(geometry, Txt("frag float property"), Txt("frag float type"), unit, -9999.0f,
                                      static_cast<float *>(nullptr), cells);
        case kShortKind:
            return new StrovaProperty(geometry, Txt("frag short property"), Txt("frag short type"), unit, lookup,
                                      static_cast<unsigned short>(0), static_cast<unsigned short *>(nullptr), cells);
        case kByteKind:
            return new StrovaProperty(geometry, Txt("frag byte property"), Txt("frag byte type"), unit, lookup,
                                      static_cast<unsigned char>(0), static_cast<unsigned char *>(nullptr), cells);
        case kVector2Kind:
            return new StrovaProperty(geometry, Txt("frag 2d property"), Txt("frag 2d type"), unit, null2,
                                      static_cast<Strova2dVector *>(nullptr), cells);
        // The last kind is the default, so every path returns a property. The surface switch below
        // does the same.
        default:
            return new StrovaProperty(geometry, Txt("frag 3d property"), Txt("frag 3d type"), unit, null3,
                                      static_cast<Strova3dVector *>(nullptr), cells);
        }
    }
    // The surface property is built on the parent surface, with the IJ surface passed as the last
    // argument. It also needs a side, which the grid form does not take.
    StrovaSurface *surface = target.ijSurface->ParentSurface();
    StrovaIJSurface *ij = target.ijSurface;
    const StrovaProperty::AppliesToSurface front = StrovaProperty::FRONT;
    const StrovaProperty::AttachmentPoint faces = StrovaProperty::FACE_CENTERED;
    char *unit = Txt("moles/liter");
    switch (n) {
    case kFloatKind:
        return new StrovaProperty(surface, Txt("2nd Surface float property"), Txt("float type"), unit, front, -9999.0f,
                                  static_cast<float *>(nullptr), faces, ij);
    case kShortKind:
        return new StrovaProperty(surface, Txt("2nd Surface short property"), Txt("short type"), unit, front, lookup,
                                  static_cast<unsigned short>(0), static_cast<unsigned short *>(nullptr), faces, ij);
    case kByteKind:
        return new StrovaProperty(surface, Txt("2nd Surface byte property"), Txt("byte type"), unit, front, lookup,
                                  static_cast<unsigned char>(0), static_cast<unsigned char *>(nullptr), faces, ij);
    case kVector2Kind:
        return new StrovaProperty(surface, Txt("2nd Surface 2d property"), Txt("byte type"), unit, front, null2,
                                  static_cast<Strova2dVector *>(nullptr), faces, ij);
    default:
        return new StrovaProperty(surface, Txt("2nd Surface 3d property"), Txt("byte type"), unit, front, null3,
                                  static_cast<Strova3dVector *>(nullptr), faces, ij);
    }
}

// Changes or fills the values of one fragment; false when it has none.
bool StepFragment(StrovaArrayFragment *fragment, ValueKind kind, const WriteTest &test)
{
    if (fragment == nullptr)
        return false;
    int count = fragment->NodeCount();
    // Filling ignores what the fragment held before; the other step builds on the loaded values.
    bool fill = test.step == kFillCreated;
    // The surface's loaded vectors move by one like the scalars; the grid's are set.
    bool moveVectors = !fill && !test.threeD;
    switch (kind) {
    case kFloatKind: {
        float *values = static_cast<StrovaArrayFragmentFloat *>(fragment)->Value();
        if (values == nullptr)
            return false;
        // The fill value -999 differs from the null value -9999, so an element that was filled can
        // be told from one never written.
        for (int f = 0; f < count; f++)
            values[f] = fill ? -999.0f : values[f] + 0.25f;
        return true;
    }
    case kShortKind: {
        unsigned short *values = static_cast<StrovaArrayFragmentShort *>(fragment)->Value();
        if (values == nullptr)
            return false;
        // The cast keeps the sum in 16 bits, so 65535 would become 0.
        for (int f = 0; f < count; f++)
            values[f] = fill ? 250 : static_cast<unsigned short>(values[f] + 1);
        return true;
    }
    case kByteKind: {
        unsigned char *values = static_cast<StrovaArrayFragmentByte *>(fragment)->Value();
        if (values == nullptr)
            return false;
        // 255 steps to 0 here, and CompareElement masks its expected value to follow the same
        // wrap. The fill value 200 fits in a byte.
        for (int f = 0; f < count; f++)
            values[f] = fill ? 200 : static_cast<unsigned char>(values[f] + 1);
        return true;
    }
    case kVector2Kind: {
        Strova2dVector *values = static_cast<StrovaArrayFragment2dVector *>(fragment)->Value();
        if (values == nullptr)
            return false;
        for (int f = 0; f < count; f++) {
            // This choice must stay the exact opposite of the "fill || test.threeD" condition in
            // CompareElement, or vectors inside the boxes would be compared with the wrong
            // numbers.
            if (moveVectors) {
                values[f].coord1 += 1.0f;
                values[f].coord2 += 1.0f;
            } else {
                values[f].coord1 = 123.0f;
                values[f].coord2 = 124.0f;
            }
        }
        return true;
    }
    case kVector3Kind: {
        Strova3dVector *values = static_cast<StrovaArrayFragment3dVector *>(fragment)->Value();
        if (values == nullptr)
            return false;
        for (int f = 0; f < count; f++) {
            if (moveVectors) {
                values[f].coord1 += 1.0f;
                values[f].coord2 += 1.0f;
                values[f].coord3 += 1.0f;
            } else {
                values[f].coord1 = 123.0f;
                values[f].coord2 = 124.0f;
                values[f].coord3 = 125.0f;
            }
        }
        return true;
    }
    }
    // Reached only for a kind outside the five cases, which the caller then reports like a
    // fragment without values.
    return false;
}

// The typed values of a whole loaded array, null when not loaded.
void *WholeValues(StrovaArray *array, ValueKind kind)
{
    switch (kind) {
    case kFloatKind:
        return static_cast<StrovaArrayFloat *>(array)->Value();
    case kShortKind:
        return static_cast<StrovaArrayShort *>(array)->Value();
    case kByteKind:
        return static_cast<StrovaArrayByte *>(array)->Value();
    case kVector2Kind:
        return static_cast<StrovaArray2dVector *>(array)->Value();
    case kVector3Kind:
        return static_cast<StrovaArray3dVector *>(array)->Value();
    }
    return nullptr;
}

// Compares element n (at i, j, k) with what the test expects; v is the file
// value, t its number text (file-based tests only). Prints a mismatch line.
bool CompareElement(const void *data, ValueKind kind, const WriteTest &test, int n, int i, int j, int k, bool inBox,
                    float v, const char *t)
{
    // Two flags give four expectations: filled or stepped inside a box, file value or null value
    // outside. The step matters only inside a box and the source of the values only outside.
    bool fill = test.step == kFillCreated;
    bool fromFile = !test.newProperties;
    const char *where = InOut(inBox);
    switch (kind) {
    case kFloatKind: {
        float element = static_cast<const float *>(data)[n];
        // For a file value of 4811, a loaded box expects 4811.25 and a created one -999; outside,
        // 4811 is expected, or -9999 when the property is new.
        float expected = inBox ? (fill ? -999.0f : v + 0.25f) : (fromFile ? v : -9999.0f);
        if (element == expected)
            return true;
        // The file-based tests name the element by its number text from the file; new properties
        // have no such text, so the indexes are printed.
        if (fromFile)
            printf("%s - %f vs. %f (%s)\n", t, expected, element, where);
        else if (test.threeD)
            printf("%d,%d,%d - %f vs. %f (%s)\n", i, j, k, expected, element, where);
        else
            printf("%d,%d - %f vs. %f (%s)\n", i, j, expected, element, where);
        return false;
    }
    case kShortKind:
    case kByteKind: {
        bool isShort = kind == kShortKind;
        // Both kinds are widened to int so that one comparison serves them.
        int element =
            isShort ? static_cast<const unsigned short *>(data)[n] : static_cast<const unsigned char *>(data)[n];
        int whole = static_cast<int>(v);
        int expected;
        // The byte is masked before and after the step: 511 gives 255, then 256, then 0, as in
        // StepFragment. The short is not masked, so its file values must stay below 65535 for the
        // step to match.
        if (inBox)
            expected = fill ? (isShort ? 250 : 200) : (isShort ? whole + 1 : ((whole & 0xFF) + 1) & 0xFF);
        else
            expected = fromFile ? (isShort ? whole : (whole & 0xFF)) : 0;
        if (element == expected)
            return true;
        if (isShort) {
            unsigned short e = static_cast<unsigned short>(expected), g = static_cast<unsigned short>(element);
            if (fromFile)
                printf("%s - %hu vs. %hu (%s)\n", t, e, g, where);
            else if (test.threeD)
                printf("%d,%d,%d - %hu vs. %hu (%s)\n", i, j, k, e, g, where);
            else
                printf("%d,%d - %hu vs. %hu (%s)\n", i, j, e, g, where);
        } else {
            int e = expected & 0xFF, g = element & 0xFF;
            if (fromFile)
                printf("%s - %c vs. %c (%s)\n", t, e, g, where);
            else if (test.threeD)
                printf("%d,%d,%d - %c vs. %c (%s)\n", i, j, k, e, g, where);
            else
                printf("%d,%d - %c vs. %c (%s)\n", i, j, e, g, where);
        }
        return false;
    }
    case kVector2Kind: {
        const Strova2dVector &element = static_cast<const Strova2dVector *>(data)[n];
        float x, y;
        // Boxes on the grid hold the constants even when they were loaded, because StepFragment
        // sets grid vectors and moves only those of a surface.
        if (inBox && (fill || test.threeD)) {
            x = 123.0f;
            y = 124.0f;
        } else if (inBox) {
            // The stored vector is (v, v + 1) and each coordinate moved by one: a file value of 7
            // is expected as (8, 9).
            x = v + 1.0f;
            y = v + 2.0f;
        } else if (fromFile) {
            x = v;
            y = v + 1.0f;
        } else {
            x = y = 0.0f;
        }
        if (element.coord1 == x && element.coord2 == y)
            return true;
        printf("%d,%d - %f,%f vs. %f,%f (%s)\n", i, j, x, y, element.coord1, element.coord2, where);
        return false;
    }
    case kVector3Kind: {
        const Strova3dVector &element = static_cast<const Strova3dVector *>(data)[n];
        float x, y, z;
        if (inBox && (fill || test.threeD)) {
            x = 123.0f;
            y = 124.0f;
            z = 125.0f;
        } else if (inBox) {
            // The same move with a third coordinate: 7 is expected as (8, 9, 10).
            x = v + 1.0f;
            y = v + 2.0f;
            z = v + 3.0f;
        } else if (fromFile) {
            x = v;
            y = v + 1.0f;
            z = v + 2.0f;
        } else {
            x = y = z = 0.0f;
        }
        if (element.coord1 == x && element.coord2 == y && element.coord3 == z)
            return true;
        printf("%d,%d - %f,%f,%f vs. %f,%f,%f (%s)\n", i, j, x, y, z, element.coord1, element.coord2, element.coord3,
               where);
        return false;
    }
    }
    return false;
}

// Runs one property through the full round trip: get or make the array, set the boxes, write it
// out, load it whole and check each element. step is null for surfaces and for tests on existing
// properties, lookup only for the latter.
void WriteAndCompare(Target &target, int n, const WriteTest &test, StrovaTimeStepGroup *step, StrovaLookup *lookup)
{
    ValueKind kind = static_cast<ValueKind>(n);
    StrovaArray *array = nullptr;
    if (test.newProperties) {
        // The new property joins the time step before its array is fetched and written. On a
        // surface there is no step, and the property is tied to the model through its constructor
        // alone.
        StrovaProperty *property = NewProperty(target, n, lookup);
        if (step != nullptr)
            step->AddProperty(property);
        array = property->Data();
    } else {
        array = target.Array(n, kind);
    }
    if (array == nullptr)
        return;

    bool create = test.step == kFillCreated;
    for (const Box &box : test.boxes) {
        // A box that fails is reported but does not stop the test; the other box and the write
        // still go ahead.
        if (!StepFragment(Window(array, box, target.threeD, create), kind, test)) {
            printf("Unable to load a fragment of property %d\n", n);
            NoteFailure();
        }
    }
    // The values were changed through plain pointers into the fragments, so the array is marked as
    // changed before Unload is called.
    array->MarkChanged();
    // A failed write keeps the old data file's backup: committing would delete it.
    if (array->Unload() == 1) {
        // Each property is settled by its own commit or rollback before the next one starts, so a
        // failed write does not undo the properties already done.
        target.model->Commit();
    } else {
        target.model->Rollback();
        printf("Unable to write the data of property %d; rolled back\n", n);
        NoteFailure();
    }
    // The whole array is loaded anew, so the check covers the elements outside the boxes too. It
    // also runs after a rollback.
    array->Load();
    const void *data = WholeValues(array, kind);
    if (data == nullptr) {
        printf("Unable to load property %d\n", n);
        NoteFailure();
        return;
    }

    FILE *file = nullptr;
    // For new properties file stays null, which the loop below takes as the sign to use neither v
    // nor t from a line.
    if (!test.newProperties) {
        file = fopen("v27000.txt", "r");
        if (file == nullptr) {
            printf("Unable to open v27000.txt\n");
            NoteFailure();
            return;
        }
    }
    int ni = target.ni, nj = target.nj;
    int layer = ni * nj;
    int good = 0;
    ValueLine line;
    for (int element = 0; element < target.count; element++) {
        float v = 0.0f;
        const char *t = "";
        if (file != nullptr) {
            // A line is read for every element, also for those in a filled box that do not use it,
            // because the file is read in sequence and must stay in step with the index.
            if (!ReadValueLine(file, line)) {
                printf("v27000.txt has too few lines\n");
                NoteFailure();
                break;
            }
            v = line.value;
            t = line.number;
        }
        int i, j, k = 0;
        if (test.threeD) {
            // Undoes the index formula of CompareFragment. With ni = nj = 30 the layer is 900, and
            // element 4811 gives k = 5 with rest 311, then j = 10 and i = 11.
            k = element / layer;
            int r = element % layer;
            j = r / ni;
            i = r % ni;
        } else {
            i = element % ni;
            j = element / ni;
        }
        bool inBox = false;
        // The first box that holds the element settles it; which of the two it was makes no
        // difference to the expected value.
        for (const Box &box : test.boxes) {
            if (box.Holds(i, j, k, test.threeD)) {
                inBox = true;
                break;
            }
        }
        if (CompareElement(data, kind, test, element, i, j, k, inBox, v, t))
            good++;
        else
            NoteFailure();
    }
    // Reached also after the early break, so the file is closed on that path too.
    if (file != nullptr)
        fclose(file);
    // Equals target.count only when every element matched; elements past the end of a short file
    // are not counted.
    printf("Successfully compared %d values\n", good);
}

void RunFragmentWrite(char *path, const WriteTest &test)
{
    Target target(path, test.threeD);
    if (!target.Ready())
        return;
    StrovaTimeStepGroup *step = nullptr;
    StrovaLookup *lookup = nullptr;
    if (test.newProperties) {
        // Looked up only for new properties; the short and byte constructors take it. This and the
        // time step are checked before the first property is made, so a model lacking either is
        // left unchanged.
        lookup = target.model->NthStrovaLookup(0);
        if (lookup == nullptr) {
            ReportMissing("lookup 0");
            return;
        }
        if (test.threeD) {
            StrovaPropertyGroup *group = target.blockUnit->NthPropertyGroup(0);
            // A missing group and a missing time step end in the same report. Only the grid needs
            // a step, so surfaces skip this part.
            step = group == nullptr ? nullptr : group->NthTimeStepGroup(0);
            if (step == nullptr) {
                ReportMissing("time step of property group 0");
                return;
            }
        }
    }
    // n is both the property index of the existing sets and the ValueKind, so the first five
    // properties must be in the order of that enumeration.
    for (int n = 0; n < 5; n++)
        WriteAndCompare(target, n, test, step, lookup);
}

} // namespace

void RunTest1(char *path)
{
    // The box covers i 10 to 14, j 8 to 10 and k 2 to 26, so a full load compares 5 * 3 * 25 = 375
    // values for each property.
    RunFragmentRead(path, true, {10, 5, 8, 3, 2, 25});
}

void RunTest1_2d(char *path)
{
    // The same i and j window as RunTest1 without k, which gives 15 values.
    RunFragmentRead(path, false, {10, 5, 8, 3, -1, -1});
}

void RunTest2(char *path)
{
    // The boxes hold 72 and 24 elements. The check expects exactly one step from the value file,
    // so the stored values must equal the file at the start; the changes are committed, and
    // running the test again on the changed data would take a second step.
    RunFragmentWrite(path, {true, {{10, 3, 8, 2, 6, 12}, {25, 3, 15, 2, 0, 4}}, kChangeLoaded, false});
}

void RunTest2_2d(char *path)
{
    // Two boxes of 6 elements. Here the vectors move by one too, while RunTest2 sets them to
    // constants.
    RunFragmentWrite(path, {false, {{10, 3, 8, 2, -1, -1}, {25, 3, 15, 2, -1, -1}}, kChangeLoaded, false});
}

void RunTest3(char *path)
{
    // Created boxes of 240 and 40 elements. Their contents do not depend on earlier values, but
    // the elements around them must still equal the file.
    RunFragmentWrite(path, {true, {{18, 5, 3, 4, 0, 12}, {22, 5, 11, 2, 0, 4}}, kFillCreated, false});
}

void RunTest3_2d(char *path)
{
    RunFragmentWrite(path, {false, {{18, 5, 3, 4, -1, -1}, {22, 5, 11, 2, -1, -1}}, kFillCreated, false});
}

void RunTest4(char *path)
{
    // With new properties, everything outside the 672 and 40 elements of the two boxes is expected
    // to read back as the null value.
    RunFragmentWrite(path, {true, {{15, 8, 0, 7, 10, 12}, {3, 5, 12, 2, 14, 4}}, kFillCreated, true});
}

void RunTest4_2d(char *path)
{
    // The surface form writes 56 and 10 elements, and its properties are not added to a time step.
    RunFragmentWrite(path, {false, {{15, 8, 0, 7, -1, -1}, {3, 5, 12, 2, -1, -1}}, kFillCreated, true});
}
