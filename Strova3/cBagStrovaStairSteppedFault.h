/*
 * Declares a list of StrovaStairSteppedFault pointers that is reached by ordinal and kept in a
 * StrovaTree.
 */
#ifndef CBAGSTROVASTAIRSTEPPEDFAULT_H
#define CBAGSTROVASTAIRSTEPPEDFAULT_H

#include "boolSupport.h"

class StrovaTree;
class StrovaStairSteppedFault;

// Refers to StrovaStairSteppedFault objects that belong to others, in insertion order, each once.
class cBagStrovaStairSteppedFault
{
public:
    cBagStrovaStairSteppedFault();
    ~cBagStrovaStairSteppedFault();
    void operator+=(StrovaStairSteppedFault *newObject);
    STROVABOOL operator-=(StrovaStairSteppedFault *existingObject);
    StrovaStairSteppedFault *NthObject(int ordinal);
    int Count();

private:
    // Friendship lets StrovaIJSurface call EmptySelf, which the public interface leaves out.
    friend class StrovaIJSurface;
    friend struct StrovaTestAccess;

    void EmptySelf();
    // Copying is private because a member-by-member copy would leave two bags pointing at one
    // tree.
    cBagStrovaStairSteppedFault(const cBagStrovaStairSteppedFault &other);
    cBagStrovaStairSteppedFault &operator=(const cBagStrovaStairSteppedFault &other);

    StrovaTree *tree;
};

#endif
