#ifndef STROVAIDTREE_H
#define STROVAIDTREE_H

#include "boolSupport.h"

class StrovaObject;
class StrovaIdTreeNode;

// Objects it does not own, found by identifier; one object per identifier.
class StrovaIdTree
{
public:
    StrovaIdTree();
    ~StrovaIdTree();
    void Add(StrovaObject *newObject);
    STROVABOOL Delete(StrovaObject *existingObject);
    StrovaObject *Find(int identifier);
    int Count();

private:
    friend struct StrovaTestAccess;

    StrovaIdTree(const StrovaIdTree &other);
    StrovaIdTree &operator=(const StrovaIdTree &other);

    StrovaIdTreeNode *rootNode;
    int count;
};

#endif
