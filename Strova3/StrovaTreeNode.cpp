#include "StrovaTreeNode.h"
#include "StrovaListNode.h"
#include "StrovaTree.h"
#include "StrovaTreeNodeOps.inl"

namespace {
typedef StrovaTreeNodeKeys<StrovaTreeNode> Keys;
}

StrovaTreeNode::StrovaTreeNode(StrovaTreeNode *parentNodeIn, int numberToAllocate)
    : StrovaTreeNode(parentNodeIn, nullptr, numberToAllocate, 0)
{
}

StrovaTreeNode::StrovaTreeNode(StrovaTreeNode *parentNodeIn, Leaf **objectList, int numberToAllocate, int numberSent)
    : objectCount(numberSent), objectAllocated(numberToAllocate), objects(new Leaf *[numberToAllocate]), branchCount(0),
      branchAllocated(0), branches(nullptr), parentNode(parentNodeIn)
{
    std::copy_n(objectList, numberSent, objects);
}

// The Leaf records are the tree's own.
StrovaTreeNode::~StrovaTreeNode()
{
    for (int i = 0; i < objectCount; i++)
        delete objects[i];
    StrovaTreeNodeOps::Release(this);
}

STROVABOOL StrovaTreeNode::Find(void *objectToFind, int &ndx)
{
    return StrovaTreeNodeOps::Search(this, Keys::KeyOf(objectToFind), ndx);
}

void StrovaTreeNode::Add(Leaf *newObject, int numberToFill, int memo)
{
    StrovaTreeNodeOps::Add(this, newObject, numberToFill, memo);
}

void StrovaTreeNode::ChildSplit(StrovaTreeNode *newChild, Leaf *firstKey, int ndx)
{
    StrovaTreeNodeOps::ChildSplit(this, newChild, firstKey, ndx);
}

STROVABOOL StrovaTreeNode::LayOffToLeft(Leaf *keyToMove, int numberToFill, int ndx)
{
    return StrovaTreeNodeOps::LayOffToLeft(this, keyToMove, numberToFill, ndx);
}

STROVABOOL StrovaTreeNode::LayOffToRight(Leaf *keyToMove, int numberToFill, int ndx)
{
    return StrovaTreeNodeOps::LayOffToRight(this, keyToMove, numberToFill, ndx);
}

// A tree passed in means the member leaves the tree for good (list entry and
// Leaf go too); without one a Leaf is only being moved up from a branch.
// This node may be gone after the removal.
STROVABOOL StrovaTreeNode::Delete(void *objectToDelete, StrovaTree *tree, int memo)
{
    Leaf *gone = StrovaTreeNodeOps::Remove(this, Keys::KeyOf(objectToDelete), memo);
    if (gone == nullptr)
        return FALSE;
    if (tree != nullptr) {
        if (gone->listNode != nullptr)
            gone->listNode->Delete(gone->object, tree);
        delete gone;
    }
    return TRUE;
}

void StrovaTreeNode::DeleteLeaf(int memo)
{
    StrovaTreeNodeOps::DeleteLeaf(this, memo);
}
