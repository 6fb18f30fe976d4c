/*
 * Keeps a reservoir's name and the identifiers of its units, and stores both in an archive. Units
 * go in and out by identifier, and NthUnit turns one back into an object through the model it is
 * given, so a reservoir holds no unit pointers that could go stale.
 */
#include "StrovaReservoir.h"

#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"
#include "cBagInt.h"
#include "cSetStrovaReservoir.h"

StrovaReservoir::StrovaReservoir(StrovaModel *model, char *newReservoirName)
    : StrovaObject(model->Context()), reservoirName(new SKVString(newReservoirName)), unitIds(new cBagInt())
{
    isA = S_StrovaReservoir;
    *model->reservoirs += this;
}

// The bag is made before anything is read, so each early return still leaves a usable, empty list.
StrovaReservoir::StrovaReservoir(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), reservoirName(nullptr), unitIds(new cBagInt())
{
    isA = S_StrovaReservoir;
    ReadId(context, archiveFile);
    reservoirName = new SKVString(context, archiveFile);
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    if (myfreadfailed(context) || stored == 0)
        return;
    // A count that is turned down here marks the whole read as failed before any identifier is
    // taken.
    if (!myfcountfits(context, archiveFile, stored, 4, 2)) {
        myfreadfailure(context);
        return;
    }
    // As stored, duplicates included.
    for (int n = 0; n < stored && !myfreadfailed(context); n++) {
        int identifier = 0;
        myfscanf(context, archiveFile, &identifier);
        *unitIds += identifier;
    }
}

StrovaReservoir::~StrovaReservoir()
{
    delete reservoirName;
    delete unitIds;
    reservoirName = nullptr;
    unitIds = nullptr;
}

SKVString *StrovaReservoir::ReservoirName()
{
    return reservoirName;
}

// Adding a unit twice keeps one entry, and null is ignored.
void StrovaReservoir::AddUnit(StrovaUnit *toAdd)
{
    if (toAdd == nullptr || unitIds->Contains(toAdd->Identifier()))
        return;
    *unitIds += toAdd->Identifier();
}

void StrovaReservoir::DeleteUnit(StrovaUnit *toDelete)
{
    if (toDelete != nullptr)
        *unitIds -= toDelete->Identifier();
}

int StrovaReservoir::UnitCount()
{
    return unitIds->Count();
}

int StrovaReservoir::NthUnitId(int zeroBasedOrdinal)
{
    return unitIds->NthObject(zeroBasedOrdinal);
}

StrovaUnit *StrovaReservoir::NthUnit(StrovaModel *model, int zeroBasedOrdinal)
{
    int identifier = NthUnitId(zeroBasedOrdinal);
    // Identifier 0 stands for no unit, so the model is not asked about it.
    if (model == nullptr || identifier == 0)
        return nullptr;
    return model->UnitIdentifiedBy(identifier);
}

STROVABOOL StrovaReservoir::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaReservoir)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// Writes the identifier, name, count and unit identifiers in the order in which the reading
// constructor takes them.
void StrovaReservoir::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; Reservoir");
    myfprintf(context, archiveFile, uniqueID);
    reservoirName->Archive(context, archiveFile);
    int n = unitIds->Count();
    myfprintf(context, archiveFile, n);
    for (int i = 0; i < n; i++)
        myfprintf(context, archiveFile, unitIds->NthObject(i));
}

// Units are looked up whenever they are asked for.
void StrovaReservoir::Relink(StrovaObject *parent)
{
    (void)parent;
}
