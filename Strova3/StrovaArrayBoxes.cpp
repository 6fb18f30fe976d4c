// Boxes of the typed arrays: a box with four integers takes the whole K axis
// of a grid of three axes and has two dimensions on other grids.

#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayShort.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaArrayFragmentInt.h"
#include "StrovaArrayFragmentByte.h"
#include "StrovaArrayFragmentShort.h"
#include "StrovaArrayFragment2dVector.h"
#include "StrovaArrayFragment3dVector.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The K part of a box's arguments, together with the number of dimensions the box gets, so that
// the CreatePrimitive methods with four integers can pass all three on in one constructor call.
struct KRange
{
    // Either 3 or 2, as set by WholeK.
    int dimensions;
    // First K index of the box, or -1 when the box has two dimensions.
    int lowBound;
    // Length of the K range, or -1 when the box has two dimensions.
    int count;
};

KRange WholeK(StrovaGrid *grid)
{
    // Axes are numbered from 0, so Axis(2) is the K axis and may be asked for only when there are
    // more than two dimensions. A null grid is treated like one without a K axis.
    if (grid != nullptr && grid->Dimensions() > 2)
        return {3, grid->Axis(2)->LowBound(), grid->Axis(2)->Count()};
    return {2, -1, -1};
}
} // namespace

StrovaArrayFragmentFloat *StrovaArrayFloat::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount)
{
    KRange k = WholeK(grid);
    StrovaArrayFragmentFloat *box =
        new StrovaArrayFragmentFloat(this, k.dimensions, iLowBound, iCount, jLowBound, jCount, k.lowBound, k.count);
    // The set is dereferenced on the next line, so it has to exist by then; an array without boxes
    // may not have one yet.
    DemandFragments();
    *fragments += box;
    return box;
}

// Takes the K range as given and always makes a box of three dimensions, without asking the grid.
// It is therefore meant for grids that have a K axis.
StrovaArrayFragmentFloat *StrovaArrayFloat::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount,
                                                            int kLowBound, int kCount)
{
    StrovaArrayFragmentFloat *box =
        new StrovaArrayFragmentFloat(this, 3, iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    DemandFragments();
    *fragments += box;
    return box;
}

// Returns a box with stored values for the whole K axis, or a box of two dimensions on other
// grids. The box belongs to the fragments before it is filled.
StrovaArrayFragment *StrovaArrayFloat::Load(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentFloat *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    // LoadFragment returns nothing, so the pointer handed back does not tell whether any values
    // were read.
    LoadFragment(box);
    return box;
}

// Same path as the shorter Load, except that the caller chooses the K range. A single layer is
// asked for with kCount 1.
StrovaArrayFragment *StrovaArrayFloat::Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                            int kCount)
{
    StrovaArrayFragmentFloat *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    LoadFragment(box);
    return box;
}

// Makes a box to be filled by the caller: no stored values are requested, and InitializeArray
// prepares the box's own storage.
StrovaArrayFragment *StrovaArrayFloat::Create(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentFloat *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    box->InitializeArray();
    return box;
}

// The box counts as a fragment from here on, so HasFragments and a later save see it even if the
// caller never writes to it.
StrovaArrayFragment *StrovaArrayFloat::Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                              int kCount)
{
    StrovaArrayFragmentFloat *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    box->InitializeArray();
    return box;
}

// Integer boxes follow the same steps as float boxes. The typed pointer is kept as the return type
// so that Create can call InitializeArray on the concrete box.
StrovaArrayFragmentInt *StrovaArrayInt::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount)
{
    KRange k = WholeK(grid);
    StrovaArrayFragmentInt *box =
        new StrovaArrayFragmentInt(this, k.dimensions, iLowBound, iCount, jLowBound, jCount, k.lowBound, k.count);
    DemandFragments();
    *fragments += box;
    return box;
}

// Kept apart from the shorter overload because the K range here comes from the caller and must not
// be widened to the whole axis.
StrovaArrayFragmentInt *StrovaArrayInt::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount,
                                                        int kLowBound, int kCount)
{
    StrovaArrayFragmentInt *box =
        new StrovaArrayFragmentInt(this, 3, iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    DemandFragments();
    *fragments += box;
    return box;
}

// Each call makes a new box; an existing fragment over the same range is neither looked up nor
// reused.
StrovaArrayFragment *StrovaArrayInt::Load(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentInt *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    LoadFragment(box);
    return box;
}

StrovaArrayFragment *StrovaArrayInt::Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                          int kCount)
{
    StrovaArrayFragmentInt *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    LoadFragment(box);
    return box;
}

// The caller gets the general fragment type and has to cast to StrovaArrayFragmentInt to reach
// typed members.
StrovaArrayFragment *StrovaArrayInt::Create(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentInt *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    box->InitializeArray();
    return box;
}

StrovaArrayFragment *StrovaArrayInt::Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                            int kCount)
{
    StrovaArrayFragmentInt *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    box->InitializeArray();
    return box;
}

// WholeK reads the grid at the time of the call, so the K range is fixed in the box from then on
// and a later change of the array's grid is not picked up here.
StrovaArrayFragmentByte *StrovaArrayByte::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount)
{
    KRange k = WholeK(grid);
    StrovaArrayFragmentByte *box =
        new StrovaArrayFragmentByte(this, k.dimensions, iLowBound, iCount, jLowBound, jCount, k.lowBound, k.count);
    DemandFragments();
    *fragments += box;
    return box;
}

StrovaArrayFragmentByte *StrovaArrayByte::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount,
                                                          int kLowBound, int kCount)
{
    StrovaArrayFragmentByte *box =
        new StrovaArrayFragmentByte(this, 3, iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    DemandFragments();
    *fragments += box;
    return box;
}

// The box is built for this array, and LoadFragment of the base then fills it from the array's
// data.
StrovaArrayFragment *StrovaArrayByte::Load(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentByte *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    LoadFragment(box);
    return box;
}

StrovaArrayFragment *StrovaArrayByte::Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                           int kCount)
{
    StrovaArrayFragmentByte *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    LoadFragment(box);
    return box;
}

// Building comes before InitializeArray because the ranges given to the constructor determine
// which part of the grid the box stands for.
StrovaArrayFragment *StrovaArrayByte::Create(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentByte *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    box->InitializeArray();
    return box;
}

StrovaArrayFragment *StrovaArrayByte::Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                             int kCount)
{
    StrovaArrayFragmentByte *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    box->InitializeArray();
    return box;
}

// The box gets this array as its first argument, which ties it to the array whose fragments it
// joins.
StrovaArrayFragmentShort *StrovaArrayShort::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount)
{
    KRange k = WholeK(grid);
    StrovaArrayFragmentShort *box =
        new StrovaArrayFragmentShort(this, k.dimensions, iLowBound, iCount, jLowBound, jCount, k.lowBound, k.count);
    DemandFragments();
    *fragments += box;
    return box;
}

StrovaArrayFragmentShort *StrovaArrayShort::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount,
                                                            int kLowBound, int kCount)
{
    StrovaArrayFragmentShort *box =
        new StrovaArrayFragmentShort(this, 3, iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    DemandFragments();
    *fragments += box;
    return box;
}

// Two calls with overlapping ranges give two separate boxes, both of them in the fragments.
StrovaArrayFragment *StrovaArrayShort::Load(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentShort *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    LoadFragment(box);
    return box;
}

StrovaArrayFragment *StrovaArrayShort::Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                            int kCount)
{
    StrovaArrayFragmentShort *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    LoadFragment(box);
    return box;
}

// Use this for values about to be written; use Load when the present values matter.
StrovaArrayFragment *StrovaArrayShort::Create(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragmentShort *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    box->InitializeArray();
    return box;
}

StrovaArrayFragment *StrovaArrayShort::Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                              int kCount)
{
    StrovaArrayFragmentShort *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    box->InitializeArray();
    return box;
}

// Box of two-component vectors. The 2 in the class name counts vector components, not box
// dimensions: on a grid of three axes k.dimensions is still 3.
StrovaArrayFragment2dVector *StrovaArray2dVector::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount)
{
    KRange k = WholeK(grid);
    StrovaArrayFragment2dVector *box =
        new StrovaArrayFragment2dVector(this, k.dimensions, iLowBound, iCount, jLowBound, jCount, k.lowBound, k.count);
    DemandFragments();
    *fragments += box;
    return box;
}

StrovaArrayFragment2dVector *StrovaArray2dVector::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount,
                                                                  int kLowBound, int kCount)
{
    StrovaArrayFragment2dVector *box =
        new StrovaArrayFragment2dVector(this, 3, iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    DemandFragments();
    *fragments += box;
    return box;
}

// Adds a box even when the full values are in memory. ArchiveData then writes the full block and
// leaves the boxes out, so box edits reach such a save only once they are laid over the values.
StrovaArrayFragment *StrovaArray2dVector::Load(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragment2dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    LoadFragment(box);
    return box;
}

StrovaArrayFragment *StrovaArray2dVector::Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                               int kCount)
{
    StrovaArrayFragment2dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    LoadFragment(box);
    return box;
}

// While the full values are absent, the new box makes ArchiveData take its merge path instead of
// writing an empty body.
StrovaArrayFragment *StrovaArray2dVector::Create(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragment2dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    box->InitializeArray();
    return box;
}

StrovaArrayFragment *StrovaArray2dVector::Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                                 int kCount)
{
    StrovaArrayFragment2dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    box->InitializeArray();
    return box;
}

// Box of three-component vectors; on a grid of two axes it still has only two dimensions, with -1
// for both K arguments.
StrovaArrayFragment3dVector *StrovaArray3dVector::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount)
{
    KRange k = WholeK(grid);
    StrovaArrayFragment3dVector *box =
        new StrovaArrayFragment3dVector(this, k.dimensions, iLowBound, iCount, jLowBound, jCount, k.lowBound, k.count);
    DemandFragments();
    *fragments += box;
    return box;
}

StrovaArrayFragment3dVector *StrovaArray3dVector::CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount,
                                                                  int kLowBound, int kCount)
{
    StrovaArrayFragment3dVector *box =
        new StrovaArrayFragment3dVector(this, 3, iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    DemandFragments();
    *fragments += box;
    return box;
}

// The pointer should not be used after SetValue or AcceptValue, since both drop the fragments
// first.
StrovaArrayFragment *StrovaArray3dVector::Load(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragment3dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    LoadFragment(box);
    return box;
}

StrovaArrayFragment *StrovaArray3dVector::Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                               int kCount)
{
    StrovaArrayFragment3dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    LoadFragment(box);
    return box;
}

// Like Load, it leaves the array's own block untouched; only the fragments grow.
StrovaArrayFragment *StrovaArray3dVector::Create(int iLowBound, int iCount, int jLowBound, int jCount)
{
    StrovaArrayFragment3dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount);
    box->InitializeArray();
    return box;
}

StrovaArrayFragment *StrovaArray3dVector::Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                                 int kCount)
{
    StrovaArrayFragment3dVector *box = CreatePrimitive(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
    box->InitializeArray();
    return box;
}

// Copies the boxes of an array onto its full values, whatever the element type. The type found by
// IsOfType selects the matching fragment class and element type for LayOver. A new typed array
// needs its own branch here, because an array matching none of them falls through and its boxes
// are silently left out.
void StrovaLayFragmentsOver(StrovaArray *array)
{
    // Null is accepted, and an array without boxes keeps its values as they are.
    if (array == nullptr || !array->HasFragments())
        return;
    if (array->IsOfType(S_StrovaArrayFloat)) {
        // static_cast does no check at run time, so it depends entirely on the IsOfType test
        // before it.
        StrovaArrayFloat *typed = static_cast<StrovaArrayFloat *>(array);
        StrovaFragmentBoxes::LayOver<StrovaArrayFragmentFloat, float>(array, typed->Value(), typed->ValueLength());
        return;
    }
    if (array->IsOfType(S_StrovaArrayInt)) {
        StrovaArrayInt *typed = static_cast<StrovaArrayInt *>(array);
        StrovaFragmentBoxes::LayOver<StrovaArrayFragmentInt, int>(array, typed->Value(), typed->ValueLength());
        return;
    }
    if (array->IsOfType(S_StrovaArrayByte)) {
        StrovaArrayByte *typed = static_cast<StrovaArrayByte *>(array);
        // Byte elements are unsigned char, so values run from 0 to 255.
        StrovaFragmentBoxes::LayOver<StrovaArrayFragmentByte, unsigned char>(array, typed->Value(),
                                                                             typed->ValueLength());
        return;
    }
    if (array->IsOfType(S_StrovaArrayShort)) {
        StrovaArrayShort *typed = static_cast<StrovaArrayShort *>(array);
        // Short elements are unsigned as well; the element type named here has to agree with what
        // Value returns.
        StrovaFragmentBoxes::LayOver<StrovaArrayFragmentShort, unsigned short>(array, typed->Value(),
                                                                               typed->ValueLength());
        return;
    }
    if (array->IsOfType(S_StrovaArray2dVector)) {
        StrovaArray2dVector *typed = static_cast<StrovaArray2dVector *>(array);
        // Value gives the array's own block, so the boxes change the array in place. Each element
        // is a whole vector, and ValueLength counts vectors, not components.
        StrovaFragmentBoxes::LayOver<StrovaArrayFragment2dVector, Strova2dVector>(array, typed->Value(),
                                                                                  typed->ValueLength());
        return;
    }
    if (array->IsOfType(S_StrovaArray3dVector)) {
        StrovaArray3dVector *typed = static_cast<StrovaArray3dVector *>(array);
        // The boxes are not dropped here; they remain among the fragments after their values have
        // been laid over.
        StrovaFragmentBoxes::LayOver<StrovaArrayFragment3dVector, Strova3dVector>(array, typed->Value(),
                                                                                  typed->ValueLength());
        return;
    }
}
