/*
 * Declares a list of StrovaWellboreSurface pointers that is reached by ordinal and kept in a
 * StrovaTree.
 */
#ifndef CBAGSTROVAWELLBORESURFACE_H
#define CBAGSTROVAWELLBORESURFACE_H

#include "boolSupport.h"

class StrovaTree;
class StrovaWellboreSurface;

// Refers to StrovaWellboreSurface objects that belong to others, in insertion order, each once.
class cBagStrovaWellboreSurface
{
public:
    cBagStrovaWellboreSurface();
    ~cBagStrovaWellboreSurface();
    void operator+=(StrovaWellboreSurface *newObject);
    STROVABOOL operator-=(StrovaWellboreSurface *existingObject);
    StrovaWellboreSurface *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    // Copying is private because a member-by-member copy would leave two bags pointing at one
    // tree.
    cBagStrovaWellboreSurface(const cBagStrovaWellboreSurface &other);
    cBagStrovaWellboreSurface &operator=(const cBagStrovaWellboreSurface &other);

    StrovaTree *tree;
};

#endif
