/*
 * Declares a list of StrovaSurfaceCell pointers that is reached by ordinal and kept in a
 * StrovaTree.
 */
#ifndef CBAGSTROVASURFACECELL_H
#define CBAGSTROVASURFACECELL_H

#include "boolSupport.h"

class StrovaTree;
class StrovaSurfaceCell;

// Refers to StrovaSurfaceCell objects that belong to others, in insertion order, each once.
class cBagStrovaSurfaceCell
{
public:
    cBagStrovaSurfaceCell();
    ~cBagStrovaSurfaceCell();
    void operator+=(StrovaSurfaceCell *newObject);
    STROVABOOL operator-=(StrovaSurfaceCell *existingObject);
    StrovaSurfaceCell *NthObject(int ordinal);
    int Count();

private:
    // Friendship gives StrovaIJSurface the private EmptySelf.
    friend class StrovaIJSurface;
    friend struct StrovaTestAccess;

    void EmptySelf();
    // Copying is private because a member-by-member copy would leave two bags pointing at one
    // tree.
    cBagStrovaSurfaceCell(const cBagStrovaSurfaceCell &other);
    cBagStrovaSurfaceCell &operator=(const cBagStrovaSurfaceCell &other);

    StrovaTree *tree;
};

#endif
