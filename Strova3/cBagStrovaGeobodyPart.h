#ifndef CBAGSTROVAGEOBODYPART_H
#define CBAGSTROVAGEOBODYPART_H

#include "boolSupport.h"

class StrovaTree;
class StrovaGeobodyPart;

// Refers to StrovaGeobodyPart objects that belong to others, in insertion order, each once.
class cBagStrovaGeobodyPart
{
public:
    cBagStrovaGeobodyPart();
    ~cBagStrovaGeobodyPart();
    void operator+=(StrovaGeobodyPart *newObject);
    STROVABOOL operator-=(StrovaGeobodyPart *existingObject);
    StrovaGeobodyPart *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaGeobodyPart(const cBagStrovaGeobodyPart &other);
    cBagStrovaGeobodyPart &operator=(const cBagStrovaGeobodyPart &other);

    StrovaTree *tree;
};

#endif
