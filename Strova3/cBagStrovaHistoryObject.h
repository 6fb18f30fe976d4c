/*
 * Declares a list of StrovaHistoryObject pointers that is reached by ordinal and kept in a
 * StrovaTree.
 */
#ifndef CBAGSTROVAHISTORYOBJECT_H
#define CBAGSTROVAHISTORYOBJECT_H

#include "boolSupport.h"

class StrovaTree;
class StrovaHistoryObject;

// Refers to StrovaHistoryObject objects that belong to others, in insertion order, each once.
class cBagStrovaHistoryObject
{
public:
    cBagStrovaHistoryObject();
    ~cBagStrovaHistoryObject();
    void operator+=(StrovaHistoryObject *newObject);
    STROVABOOL operator-=(StrovaHistoryObject *existingObject);
    StrovaHistoryObject *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    // Copying is private because a member-by-member copy would leave two bags pointing at one
    // tree.
    cBagStrovaHistoryObject(const cBagStrovaHistoryObject &other);
    cBagStrovaHistoryObject &operator=(const cBagStrovaHistoryObject &other);

    StrovaTree *tree;
};

#endif
