#ifndef CBAGINT_H
#define CBAGINT_H

#include "boolSupport.h"

// Growable list of integers (stored identifiers and type codes awaiting
// Relink); the same value may occur many times.
class cBagInt
{
public:
    cBagInt();
    ~cBagInt();
    void operator+=(int newObject);
    STROVABOOL operator-=(int existingObject);
    int NthObject(int ordinal);
    int Count();
    STROVABOOL Contains(int example);

private:
    friend struct StrovaTestAccess;

    cBagInt(const cBagInt &other);
    cBagInt &operator=(const cBagInt &other);

    int *objects;
    int allocated;
    int count;
};

#endif
