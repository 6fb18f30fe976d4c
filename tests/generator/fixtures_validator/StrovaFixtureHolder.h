#ifndef FIXTURE_STROVAFIXTUREHOLDER_H
#define FIXTURE_STROVAFIXTUREHOLDER_H

#include "SKVString.h"
#include "StrovaClassificationContext.h"
#include "StrovaFlavour.h"
#include "StrovaGeometry.h"
#include "StrovaVersionRule.h"
#include "cSet.h"

// Marks an argument the member does not read; the generator takes the name inside.
#ifndef ArgNotUsed
#define ArgNotUsed(name)
#endif

// One member of every shape the validator's headers use, behind an indented section label.
class StrovaFixtureHolder
{
  public:
    StrovaFixtureHolder(cMySet<StrovaFlavour> *flavours, int count);
    StrovaVersionRule *Newest();
    StrovaRule *First();
    cMySet<StrovaFlavour> *All();
    cMySet<StrovaFlavour> &Own();
    StrovaFlavour &Flavour();
    void Fill(float *values, int count);
    int *CellRef();
    int CellRefLength();
//<--
    STVERR apply(StrovaClassificationContext *context);
//-->
    void Level(StrovaGeometry::StrovaLGRType type);
    SKVString &Path();
    void Mark(int ArgNotUsed(level), STROVABOOL on);
    double Factor() const;

private:
    int count;
};

#endif
