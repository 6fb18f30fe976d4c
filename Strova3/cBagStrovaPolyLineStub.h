#ifndef CBAGSTROVAPOLYLINESTUB_H
#define CBAGSTROVAPOLYLINESTUB_H

#include "boolSupport.h"

class StrovaTree;
class StrovaPolyLineStub;

// Refers to StrovaPolyLineStub objects that belong to others, in insertion order, each once.
class cBagStrovaPolyLineStub
{
public:
    cBagStrovaPolyLineStub();
    ~cBagStrovaPolyLineStub();
    void operator+=(StrovaPolyLineStub *newObject);
    STROVABOOL operator-=(StrovaPolyLineStub *existingObject);
    StrovaPolyLineStub *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaPolyLineStub(const cBagStrovaPolyLineStub &other);
    cBagStrovaPolyLineStub &operator=(const cBagStrovaPolyLineStub &other);

    StrovaTree *tree;
};

#endif
