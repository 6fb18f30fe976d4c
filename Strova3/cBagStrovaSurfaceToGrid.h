/*
 * Declares a list of StrovaSurfaceToGrid pointers that is reached by ordinal and kept in a
 * StrovaTree.
 */
#ifndef CBAGSTROVASURFACETOGRID_H
#define CBAGSTROVASURFACETOGRID_H

#include "boolSupport.h"

class StrovaTree;
class StrovaSurfaceToGrid;

// Refers to StrovaSurfaceToGrid objects that belong to others, in insertion order, each once.
class cBagStrovaSurfaceToGrid
{
public:
    cBagStrovaSurfaceToGrid();
    ~cBagStrovaSurfaceToGrid();
    void operator+=(StrovaSurfaceToGrid *newObject);
    STROVABOOL operator-=(StrovaSurfaceToGrid *existingObject);
    StrovaSurfaceToGrid *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    // Copying is private because a member-by-member copy would leave two bags pointing at one
    // tree.
    cBagStrovaSurfaceToGrid(const cBagStrovaSurfaceToGrid &other);
    cBagStrovaSurfaceToGrid &operator=(const cBagStrovaSurfaceToGrid &other);

    StrovaTree *tree;
};

#endif
