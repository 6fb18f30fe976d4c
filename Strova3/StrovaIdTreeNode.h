#ifndef STROVAIDTREENODE_H
#define STROVAIDTREENODE_H

#include "boolSupport.h"

class StrovaObject;

// A node of the identifier tree: the same design as the pointer tree's nodes,
// its keys being the objects themselves ascending by identifier.
class StrovaIdTreeNode
{
public:
    ~StrovaIdTreeNode();

private:
    friend class StrovaIdTree;
    friend struct StrovaTestAccess;
    friend struct StrovaTreeNodeOps;

    StrovaObject *Find(int identifier);
    StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, int numberToAllocate);
    // False when the identifier was held already.
    bool Add(StrovaObject *newObject, int numberToFill, int memo);
    StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, StrovaObject **objectList, int numberToAllocate, int numberSent);
    STROVABOOL Find(StrovaObject *objectToFind, int &ndx);
    void ChildSplit(StrovaIdTreeNode *newChild, StrovaObject *firstKey, int ndx);
    STROVABOOL LayOffToLeft(StrovaObject *keyToMove, int numberToFill, int ndx);
    STROVABOOL LayOffToRight(StrovaObject *keyToMove, int numberToFill, int ndx);
    STROVABOOL Delete(StrovaObject *objectToDelete, int memo);
    void DeleteLeaf(int memo);
    StrovaIdTreeNode(const StrovaIdTreeNode &other);
    StrovaIdTreeNode &operator=(const StrovaIdTreeNode &other);
    STROVABOOL FindIdentifier(int identifier, int &ndx);

    int objectCount;
    int objectAllocated;
    StrovaObject **objects;
    int branchCount;
    int branchAllocated;
    StrovaIdTreeNode **branches;
    StrovaIdTreeNode *parentNode;
};

#endif
