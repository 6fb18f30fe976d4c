#ifndef STROVAIDTREENODE_H
#define STROVAIDTREENODE_H

#include "boolSupport.h"

class StrovaObject;

// A node of the identifier tree: the same design as the pointer tree's nodes,
// its keys being the objects ascending by identifier, each slot holding the
// identifier beside the object.
class StrovaIdTreeNode
{
public:
    ~StrovaIdTreeNode();

private:
    friend class StrovaIdTree;
    friend struct StrovaTestAccess;
    friend struct StrovaTreeNodeOps;
    template <class Node>
    friend struct StrovaTreeNodeKeys;

    struct Slot
    {
        int identifier;
        StrovaObject *object;
    };

    StrovaObject *Find(int identifier);
    StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, int numberToAllocate);
    // False when the identifier was held already.
    bool Add(StrovaObject *newObject, int numberToFill, int memo);
    StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, Slot *objectList, int numberToAllocate, int numberSent);
    STROVABOOL Find(StrovaObject *objectToFind, int &ndx);
    void ChildSplit(StrovaIdTreeNode *newChild, const Slot &firstKey, int ndx);
    STROVABOOL LayOffToLeft(const Slot &keyToMove, int numberToFill, int ndx);
    STROVABOOL LayOffToRight(const Slot &keyToMove, int numberToFill, int ndx);
    STROVABOOL Delete(StrovaObject *objectToDelete, int memo);
    void DeleteLeaf(int memo);
    StrovaIdTreeNode(const StrovaIdTreeNode &other);
    StrovaIdTreeNode &operator=(const StrovaIdTreeNode &other);
    STROVABOOL FindIdentifier(int identifier, int &ndx);

    int objectCount;
    int objectAllocated;
    Slot *objects;
    int branchCount;
    int branchAllocated;
    StrovaIdTreeNode **branches;
    StrovaIdTreeNode *parentNode;
};

#endif
