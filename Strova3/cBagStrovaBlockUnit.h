#ifndef CBAGSTROVABLOCKUNIT_H
#define CBAGSTROVABLOCKUNIT_H

#include "boolSupport.h"

class StrovaTree;
class StrovaBlockUnit;

// Refers to StrovaBlockUnit objects that belong to others, in insertion order, each once.
class cBagStrovaBlockUnit
{
public:
    cBagStrovaBlockUnit();
    ~cBagStrovaBlockUnit();
    void operator+=(StrovaBlockUnit *newObject);
    STROVABOOL operator-=(StrovaBlockUnit *existingObject);
    StrovaBlockUnit *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaBlockUnit(const cBagStrovaBlockUnit &other);
    cBagStrovaBlockUnit &operator=(const cBagStrovaBlockUnit &other);

    StrovaTree *tree;
};

#endif
