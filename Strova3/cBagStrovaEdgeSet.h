#ifndef CBAGSTROVAEDGESET_H
#define CBAGSTROVAEDGESET_H

#include "boolSupport.h"

class StrovaTree;
class StrovaEdgeSet;

// Refers to StrovaEdgeSet objects that belong to others, in insertion order, each once.
class cBagStrovaEdgeSet
{
public:
    cBagStrovaEdgeSet();
    ~cBagStrovaEdgeSet();
    void operator+=(StrovaEdgeSet *newObject);
    STROVABOOL operator-=(StrovaEdgeSet *existingObject);
    StrovaEdgeSet *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaEdgeSet(const cBagStrovaEdgeSet &other);
    cBagStrovaEdgeSet &operator=(const cBagStrovaEdgeSet &other);

    StrovaTree *tree;
};

#endif
