/*
 * Hands the work on an identifier-keyed tree node to StrovaTreeNodeOps, passing itself as the
 * node; only the constructors set up state here. Objects arrive as pointers and are reduced to
 * their identifier, or to a slot pairing it with the object, before the call. Lookup and removal
 * therefore go by identifier, not by address.
 */
#include "StrovaIdTreeNode.h"
#include "StrovaObject.h"
#include "StrovaTreeNodeOps.inl"

StrovaIdTreeNode::StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, int numberToAllocate)
    : StrovaIdTreeNode(parentNodeIn, nullptr, numberToAllocate, 0)
{
}

// Starts as a leaf, without branches. numberSent must not exceed numberToAllocate, as the copy is
// unchecked; with 0 sent, a null objectList is never read.
StrovaIdTreeNode::StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, Slot *objectList, int numberToAllocate,
                                   int numberSent)
    : objectCount(numberSent), objectAllocated(numberToAllocate), objects(new Slot[numberToAllocate]), branchCount(0),
      branchAllocated(0), branches(nullptr), parentNode(parentNodeIn)
{
    std::copy_n(objectList, numberSent, objects);
}

// The objects belong to others; only the nodes go.
StrovaIdTreeNode::~StrovaIdTreeNode()
{
    StrovaTreeNodeOps::Release(this);
}

STROVABOOL StrovaIdTreeNode::FindIdentifier(int identifier, int &ndx)
{
    return StrovaTreeNodeOps::Search(this, identifier, ndx);
}

// Another object with the same identifier counts as found. objectToFind is dereferenced, so it
// must not be null.
STROVABOOL StrovaIdTreeNode::Find(StrovaObject *objectToFind, int &ndx)
{
    return FindIdentifier(objectToFind->Identifier(), ndx);
}

StrovaObject *StrovaIdTreeNode::Find(int identifier)
{
    return StrovaTreeNodeOps::Locate(this, identifier);
}

bool StrovaIdTreeNode::Add(StrovaObject *newObject, int numberToFill, int memo)
{
    return StrovaTreeNodeOps::Add(this, StrovaTreeNodeKeys<StrovaIdTreeNode>::SlotOf(newObject), numberToFill, memo);
}

void StrovaIdTreeNode::ChildSplit(StrovaIdTreeNode *newChild, const Slot &firstKey, int ndx)
{
    StrovaTreeNodeOps::ChildSplit(this, newChild, firstKey, ndx);
}

STROVABOOL StrovaIdTreeNode::LayOffToLeft(const Slot &keyToMove, int numberToFill, int ndx)
{
    return StrovaTreeNodeOps::LayOffToLeft(this, keyToMove, numberToFill, ndx);
}

STROVABOOL StrovaIdTreeNode::LayOffToRight(const Slot &keyToMove, int numberToFill, int ndx)
{
    return StrovaTreeNodeOps::LayOffToRight(this, keyToMove, numberToFill, ndx);
}

// Removes whatever object is held under objectToDelete's identifier.
STROVABOOL StrovaIdTreeNode::Delete(StrovaObject *objectToDelete, int memo)
{
    // Remove gives null when nothing was held under the identifier, which becomes FALSE.
    return StrovaTreeNodeOps::Remove(this, objectToDelete->Identifier(), memo) != nullptr ? TRUE : FALSE;
}

void StrovaIdTreeNode::DeleteLeaf(int memo)
{
    StrovaTreeNodeOps::DeleteLeaf(this, memo);
}
