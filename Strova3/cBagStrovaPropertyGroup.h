/*
 * Declares a list of StrovaPropertyGroup pointers that is reached by ordinal and kept in a
 * StrovaTree.
 */
#ifndef CBAGSTROVAPROPERTYGROUP_H
#define CBAGSTROVAPROPERTYGROUP_H

#include "boolSupport.h"

class StrovaTree;
class StrovaPropertyGroup;

// Refers to StrovaPropertyGroup objects that belong to others, in insertion order, each once.
class cBagStrovaPropertyGroup
{
public:
    cBagStrovaPropertyGroup();
    ~cBagStrovaPropertyGroup();
    void operator+=(StrovaPropertyGroup *newObject);
    STROVABOOL operator-=(StrovaPropertyGroup *existingObject);
    StrovaPropertyGroup *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    // Copying is private because a member-by-member copy would leave two bags pointing at one
    // tree.
    cBagStrovaPropertyGroup(const cBagStrovaPropertyGroup &other);
    cBagStrovaPropertyGroup &operator=(const cBagStrovaPropertyGroup &other);

    StrovaTree *tree;
};

#endif
