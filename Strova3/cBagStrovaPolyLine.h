#ifndef CBAGSTROVAPOLYLINE_H
#define CBAGSTROVAPOLYLINE_H

#include "boolSupport.h"

class StrovaTree;
class StrovaPolyLine;

// Refers to StrovaPolyLine objects that belong to others, in insertion order, each once.
class cBagStrovaPolyLine
{
public:
    cBagStrovaPolyLine();
    ~cBagStrovaPolyLine();
    void operator+=(StrovaPolyLine *newObject);
    STROVABOOL operator-=(StrovaPolyLine *existingObject);
    StrovaPolyLine *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaPolyLine(const cBagStrovaPolyLine &other);
    cBagStrovaPolyLine &operator=(const cBagStrovaPolyLine &other);

    StrovaTree *tree;
};

#endif
