/*
 * Ties a grid cell to the wellbore that passes it and keeps the wellbore's bag of cells in step
 * with that link. A cell joins the bag when it is built or when Relink finds its wellbore, and
 * leaves it on deletion or when the link changes. A cell read from a file holds just an identifier
 * until Relink looks it up in the geometry's model. The index methods split the stored cell number
 * by the axis counts of the geometry passed in.
 */
#include "StrovaWellboreCell.h"

#include "CellNumbers.hpp"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaWellbore.h"
#include "cBagStrovaWellboreCell.h"

namespace {

StrovaModel *ModelOf(StrovaGeometry *geometry)
{
    return geometry != nullptr ? geometry->ParentModel() : nullptr;
}

StrovaContext *ContextOf(StrovaGeometry *geometry)
{
    StrovaModel *model = ModelOf(geometry);
    return model != nullptr ? model->Context() : nullptr;
}

// A null wellbore or a null bag makes this a no-op, so callers need no test of their own.
void JoinBag(StrovaWellbore *wellbore, StrovaWellboreCell *cell)
{
    cBagStrovaWellboreCell *bag = wellbore != nullptr ? wellbore->CellIntersections() : nullptr;
    if (bag != nullptr)
        *bag += cell;
}

void LeaveBag(StrovaWellbore *wellbore, StrovaWellboreCell *cell)
{
    cBagStrovaWellboreCell *bag = wellbore != nullptr ? wellbore->CellIntersections() : nullptr;
    if (bag != nullptr)
        *bag -= cell;
}

} // namespace

// The wellbore's identifier is stored beside the pointer, so a later Relink has something to look
// up and Archive something to write if no wellbore is found.
StrovaWellboreCell::StrovaWellboreCell(StrovaGeometry *geometryIn, StrovaWellbore *wellboreIn, int cellNumberIn)
    : StrovaObject(ContextOf(geometryIn)), wellbore(wellboreIn), geometry(geometryIn), cellNumber(cellNumberIn),
      wellboreID(wellboreIn != nullptr ? wellboreIn->Identifier() : 0), recordContext(ContextOf(geometryIn))
{
    isA = S_StrovaWellboreCell;
    JoinBag(wellbore, this);
}

// The record names neither the cell nor its geometry: the cell keeps the new
// identifier it took, and the geometry's set relinks it.
StrovaWellboreCell::StrovaWellboreCell(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), wellbore(nullptr), geometry(nullptr), cellNumber(0), wellboreID(0), recordContext(context)
{
    isA = S_StrovaWellboreCell;
    myfscanf(context, archiveFile, &wellboreID);
    myfscanf(context, archiveFile, &cellNumber);
}

StrovaWellboreCell::~StrovaWellboreCell()
{
    LeaveBag(wellbore, this);
}

StrovaWellbore *StrovaWellboreCell::Wellbore()
{
    return wellbore;
}

StrovaGeometry *StrovaWellboreCell::Geometry()
{
    return geometry;
}

// A geometry whose first two axes span no node has no cell to name: every
// index is then -1.
void StrovaWellboreCell::CellIndex(StrovaGeometry *geometryIn, int &i, int &j, int &k)
{
    // The counts are held as long long so that their product does not overflow: 70000 by 70000
    // nodes is already too much for a 32-bit int.
    const long long iCount = StrovaCellNumbers::AxisCount(geometryIn, 0);
    const long long jCount = StrovaCellNumbers::AxisCount(geometryIn, 1);
    if (iCount * jCount == 0) {
        i = j = k = -1;
        return;
    }
    // With 4 nodes on the first axis and 3 on the second, cell 17 is i 1, j 1, k 1, because 1 + 4
    // * 1 + 12 * 1 = 17.
    StrovaCellNumbers::Split(cellNumber, iCount, jCount, i, j, k);
}

void StrovaWellboreCell::CellIndex(StrovaGeometry *geometryIn, int *returnArray, int returnArraySize)
{
    if (returnArray == nullptr)
        return;
    int ijk[3];
    // The indices go to a local array first, so a returnArray shorter than three is not written
    // through i, j and k.
    CellIndex(geometryIn, ijk[0], ijk[1], ijk[2]);
    StrovaCellNumbers::CopyIndices(ijk, returnArray, returnArraySize);
}

STROVABOOL StrovaWellboreCell::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWellboreCell)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// A cell whose stored identifier names no wellbore of the model stays
// without one and keeps the identifier for its record.
void StrovaWellboreCell::Relink(StrovaObject *parentObject)
{
    if (parentObject != nullptr && parentObject->IsOfType(S_StrovaGeometry))
        geometry = static_cast<StrovaGeometry *>(parentObject);
    StrovaModel *model = ModelOf(geometry);
    StrovaWellbore *found = model != nullptr ? model->WellboreIdentifiedBy(wellboreID) : nullptr;
    // Relinking a second time normally ends here, which keeps the cell from being added to the
    // same bag twice.
    if (found == wellbore)
        return;
    // The old bag must be left before wellbore is overwritten, because LeaveBag reaches the bag
    // through the old pointer.
    LeaveBag(wellbore, this);
    wellbore = found;
    JoinBag(wellbore, this);
}

StrovaContext *StrovaWellboreCell::WritingContext()
{
    StrovaContext *context = ContextOf(geometry);
    return context != nullptr ? context : recordContext;
}

void StrovaWellboreCell::Archive(FILE *archiveFile)
{
    StrovaContext *context = WritingContext();
    // The order must match the reading constructor: wellbore identifier first, then cell number.
    myfprintf(context, archiveFile, wellbore != nullptr ? wellbore->Identifier() : wellboreID);
    myfprintf(context, archiveFile, cellNumber);
}
