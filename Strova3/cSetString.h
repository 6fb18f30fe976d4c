/*
 * Owns a growing array of string pointers, starting with 10 slots and adding 10 when full.
 */
#ifndef CSETSTRING_H
#define CSETSTRING_H

#include "boolSupport.h"

class SKVString;

// Growable list of strings it owns.
class cSetString
{
public:
    cSetString();
    ~cSetString();
    void operator+=(SKVString *newObject);
    STROVABOOL operator-=(SKVString *existingObject);
    SKVString *NthObject(int ordinal);
    int Count();
    STROVABOOL Contains(SKVString *example);
    // Deletes the strings but keeps the array, so the set can be filled again.
    void EmptySelf();

private:
    friend struct StrovaTestAccess;

    cSetString(const cSetString &other);
    cSetString &operator=(const cSetString &other);

    SKVString **objects;
    int allocated;
    int count;
};

#endif
