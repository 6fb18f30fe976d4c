/*
 * Declares a reservoir that refers to its units by identifier, which is why looking one up needs
 * the model as an argument.
 */
#ifndef STROVARESERVOIR_H
#define STROVARESERVOIR_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaUnit;
class SKVString;
class cBagInt;

// A named list of unit identifiers; units are looked up whenever asked for,
// never held.
class StrovaReservoir : public StrovaObject
{
public:
    virtual ~StrovaReservoir();
    StrovaReservoir(StrovaModel *model, char *reservoirName);
    SKVString *ReservoirName();
    void AddUnit(StrovaUnit *toAdd);
    void DeleteUnit(StrovaUnit *toDelete);
    int UnitCount();
    int NthUnitId(int zeroBasedOrdinal);
    StrovaUnit *NthUnit(StrovaModel *model, int zeroBasedOrdinal);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaReservoir;

    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    // Used when reading an archive; unlike the public constructor, it does not enter the reservoir
    // in a model's list.
    StrovaReservoir(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

private:
    friend struct StrovaTestAccess;

    // Both objects are owned here and deleted by the destructor.
    SKVString *reservoirName;
    cBagInt *unitIds;
};

#endif
