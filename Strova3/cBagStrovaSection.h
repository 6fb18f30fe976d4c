#ifndef CBAGSTROVASECTION_H
#define CBAGSTROVASECTION_H

#include "boolSupport.h"

class StrovaTree;
class StrovaSection;

// Refers to StrovaSection objects that belong to others, in insertion order, each once.
class cBagStrovaSection
{
public:
    cBagStrovaSection();
    ~cBagStrovaSection();
    void operator+=(StrovaSection *newObject);
    STROVABOOL operator-=(StrovaSection *existingObject);
    StrovaSection *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaSection(const cBagStrovaSection &other);
    cBagStrovaSection &operator=(const cBagStrovaSection &other);

    StrovaTree *tree;
};

#endif
