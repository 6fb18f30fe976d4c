#ifndef CBAGSTROVAPROPERTY_H
#define CBAGSTROVAPROPERTY_H

#include "boolSupport.h"

class StrovaTree;
class StrovaProperty;

// Refers to StrovaProperty objects that belong to others, in insertion order, each once.
class cBagStrovaProperty
{
public:
    cBagStrovaProperty();
    ~cBagStrovaProperty();
    void operator+=(StrovaProperty *newObject);
    STROVABOOL operator-=(StrovaProperty *existingObject);
    StrovaProperty *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaProperty(const cBagStrovaProperty &other);
    cBagStrovaProperty &operator=(const cBagStrovaProperty &other);

    StrovaTree *tree;
};

#endif
