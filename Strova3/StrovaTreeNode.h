#ifndef STROVATREENODE_H
#define STROVATREENODE_H

#include "boolSupport.h"

class StrovaTree;
class StrovaListNode;

// One member of a pointer tree: the pointer and the list chunk that holds it.
struct Leaf
{
    void *object;
    StrovaListNode *listNode;
};

// A node of the pointer tree. Keys ascend by unsigned address; an inner node
// with k keys has k - 1 branches, branch i holding the keys between key i and
// key i + 1, so its first and last keys bound its whole subtree.
class StrovaTreeNode
{
public:
    StrovaTreeNode(StrovaTreeNode *parentNodeIn, int numberToAllocate);
    ~StrovaTreeNode();
    void Add(Leaf *newObject, int numberToFill, int memo);
    STROVABOOL Delete(void *objectToDelete, StrovaTree *tree, int memo);

private:
    friend class StrovaTree;
    friend struct StrovaTestAccess;
    friend struct StrovaTreeNodeOps;

    StrovaTreeNode(StrovaTreeNode *parentNodeIn, Leaf **objectList, int numberToAllocate, int numberSent);
    StrovaTreeNode(const StrovaTreeNode &other);
    StrovaTreeNode &operator=(const StrovaTreeNode &other);
    STROVABOOL Find(void *objectToFind, int &ndx);
    void ChildSplit(StrovaTreeNode *newChild, Leaf *firstKey, int ndx);
    STROVABOOL LayOffToLeft(Leaf *keyToMove, int numberToFill, int ndx);
    STROVABOOL LayOffToRight(Leaf *keyToMove, int numberToFill, int ndx);
    void DeleteLeaf(int memo);

    int objectCount;
    int objectAllocated;
    Leaf **objects;
    int branchCount;
    int branchAllocated;
    StrovaTreeNode **branches;
    StrovaTreeNode *parentNode;
};

#endif
