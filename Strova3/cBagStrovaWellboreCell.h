#ifndef CBAGSTROVAWELLBORECELL_H
#define CBAGSTROVAWELLBORECELL_H

#include "boolSupport.h"

class StrovaTree;
class StrovaWellboreCell;

// Refers to StrovaWellboreCell objects that belong to others, in insertion order, each once.
class cBagStrovaWellboreCell
{
public:
    cBagStrovaWellboreCell();
    ~cBagStrovaWellboreCell();
    void operator+=(StrovaWellboreCell *newObject);
    STROVABOOL operator-=(StrovaWellboreCell *existingObject);
    StrovaWellboreCell *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaWellboreCell(const cBagStrovaWellboreCell &other);
    cBagStrovaWellboreCell &operator=(const cBagStrovaWellboreCell &other);

    StrovaTree *tree;
};

#endif
