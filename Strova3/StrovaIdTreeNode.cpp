#include "StrovaIdTreeNode.h"
#include "StrovaObject.h"

#include <cstring>

StrovaIdTreeNode::StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, int numberToAllocate)
    : objectCount(0),
      objectAllocated(numberToAllocate),
      objects(new StrovaObject *[numberToAllocate]),
      branchCount(0),
      branchAllocated(0),
      branches(nullptr),
      parentNode(parentNodeIn)
{
}

StrovaIdTreeNode::StrovaIdTreeNode(StrovaIdTreeNode *parentNodeIn, StrovaObject **objectList, int numberToAllocate,
                                   int numberSent)
    : objectCount(numberSent),
      objectAllocated(numberToAllocate),
      objects(new StrovaObject *[numberToAllocate]),
      branchCount(0),
      branchAllocated(0),
      branches(nullptr),
      parentNode(parentNodeIn)
{
    memcpy(objects, objectList, sizeof(StrovaObject *) * numberSent);
}

// The objects belong to others; only the nodes go.
StrovaIdTreeNode::~StrovaIdTreeNode()
{
    for (int i = 0; i < branchCount; i++)
        delete branches[i];
    delete[] objects;
    delete[] branches;
}

// Binary search by signed identifier; without a match ndx is the number of
// keys below the identifier.
STROVABOOL StrovaIdTreeNode::FindIdentifier(int identifier, int &ndx)
{
    int lower = -1;
    int upper = objectCount;
    while (upper - lower > 1) {
        int mid = (lower + upper) / 2;
        int here = objects[mid]->Identifier();
        if (identifier == here) {
            ndx = mid;
            return TRUE;
        }
        if (identifier < here)
            upper = mid;
        else
            lower = mid;
    }
    ndx = upper;
    return FALSE;
}

STROVABOOL StrovaIdTreeNode::Find(StrovaObject *objectToFind, int &ndx)
{
    return FindIdentifier(objectToFind->Identifier(), ndx);
}

StrovaObject *StrovaIdTreeNode::Find(int identifier)
{
    StrovaIdTreeNode *node = this;
    while (node != nullptr) {
        int p = 0;
        if (node->FindIdentifier(identifier, p))
            return node->objects[p];
        if (node->branches == nullptr || p == 0 || p == node->objectCount)
            return nullptr;
        node = node->branches[p - 1];
    }
    return nullptr;
}

void StrovaIdTreeNode::Add(StrovaObject *newObject, int numberToFill, int memo)
{
    if (objectCount == 0) {
        objects[0] = newObject;
        objectCount = 1;
        return;
    }
    int p = 0;
    if (Find(newObject, p))
        return;

    if (branches != nullptr) {
        // An inner node's first and last keys bound its subtree: a new extreme
        // takes their place and pushes the old one down.
        if (p == objectCount) {
            StrovaObject *pushed = objects[objectCount - 1];
            objects[objectCount - 1] = newObject;
            branches[branchCount - 1]->Add(pushed, numberToFill, branchCount - 1);
        } else if (p == 0) {
            StrovaObject *pushed = objects[0];
            objects[0] = newObject;
            branches[0]->Add(pushed, numberToFill, 0);
        } else {
            branches[p - 1]->Add(newObject, numberToFill, p - 1);
        }
        return;
    }

    int fill = numberToFill < objectAllocated ? numberToFill : objectAllocated;
    if (objectCount < fill) {
        memmove(objects + p + 1, objects + p, sizeof(StrovaObject *) * (objectCount - p));
        objects[p] = newObject;
        objectCount++;
        return;
    }

    if (parentNode != nullptr) {
        if (p == 0) {
            if (parentNode->LayOffToLeft(newObject, numberToFill, memo))
                return;
        } else if (parentNode->LayOffToLeft(objects[0], numberToFill, memo)) {
            memmove(objects, objects + 1, sizeof(StrovaObject *) * (p - 1));
            objects[p - 1] = newObject;
            return;
        }
        if (p == objectCount) {
            if (parentNode->LayOffToRight(newObject, numberToFill, memo))
                return;
        } else if (parentNode->LayOffToRight(objects[objectCount - 1], numberToFill, memo)) {
            memmove(objects + p + 1, objects + p, sizeof(StrovaObject *) * (objectCount - 1 - p));
            objects[p] = newObject;
            return;
        }
        if (parentNode->objectCount < numberToFill && parentNode->objectCount < parentNode->objectAllocated) {
            int half = objectCount / 2;
            StrovaObject *median = objects[half];
            StrovaIdTreeNode *sibling =
                new StrovaIdTreeNode(parentNode, objects + half + 1, objectAllocated, objectCount - half - 1);
            objectCount = half;
            parentNode->ChildSplit(sibling, median, memo + 1);
            if (newObject->Identifier() < median->Identifier())
                Add(newObject, numberToFill, memo);
            else
                sibling->Add(newObject, numberToFill, memo + 1);
            return;
        }
    }

    // No room around this leaf: it becomes an inner node over two new leaves,
    // keeping its extremes and its median.
    int half = objectCount / 2;
    StrovaObject *first = objects[0];
    StrovaObject *median = objects[half];
    StrovaObject *last = objects[objectCount - 1];
    StrovaIdTreeNode *lower = new StrovaIdTreeNode(this, objects + 1, objectAllocated, half - 1);
    StrovaIdTreeNode *upper = new StrovaIdTreeNode(this, objects + half + 1, objectAllocated, objectCount - half - 2);
    branchAllocated = objectAllocated - 1;
    branches = new StrovaIdTreeNode *[branchAllocated];
    branches[0] = lower;
    branches[1] = upper;
    branchCount = 2;
    objects[0] = first;
    objects[1] = median;
    objects[2] = last;
    objectCount = 3;
    Add(newObject, numberToFill, memo);
}

// Inserts a new branch ndx with key ndx in front of it (a child's split).
void StrovaIdTreeNode::ChildSplit(StrovaIdTreeNode *newChild, StrovaObject *firstKey, int ndx)
{
    memmove(objects + ndx + 1, objects + ndx, sizeof(StrovaObject *) * (objectCount - ndx));
    objects[ndx] = firstKey;
    objectCount++;
    memmove(branches + ndx + 1, branches + ndx, sizeof(StrovaIdTreeNode *) * (branchCount - ndx));
    branches[ndx] = newChild;
    branchCount++;
    newChild->parentNode = this;
}

// Called on the parent of full branch ndx: its separator moves down to the end
// of the left sibling and keyToMove takes its place.
STROVABOOL StrovaIdTreeNode::LayOffToLeft(StrovaObject *keyToMove, int numberToFill, int ndx)
{
    if (ndx < 1 || ndx >= branchCount)
        return FALSE;
    StrovaIdTreeNode *sibling = branches[ndx - 1];
    if (sibling->branches != nullptr || sibling->objectCount >= numberToFill ||
        sibling->objectCount >= sibling->objectAllocated)
        return FALSE;
    sibling->objects[sibling->objectCount++] = objects[ndx];
    objects[ndx] = keyToMove;
    return TRUE;
}

// The mirror image: separator ndx + 1 moves to the front of the right sibling.
STROVABOOL StrovaIdTreeNode::LayOffToRight(StrovaObject *keyToMove, int numberToFill, int ndx)
{
    if (ndx < 0 || ndx + 1 >= branchCount)
        return FALSE;
    StrovaIdTreeNode *sibling = branches[ndx + 1];
    if (sibling->branches != nullptr || sibling->objectCount >= numberToFill ||
        sibling->objectCount >= sibling->objectAllocated)
        return FALSE;
    memmove(sibling->objects + 1, sibling->objects, sizeof(StrovaObject *) * sibling->objectCount);
    sibling->objects[0] = objects[ndx + 1];
    sibling->objectCount++;
    objects[ndx + 1] = keyToMove;
    return TRUE;
}

// Removes whatever object is held under objectToDelete's identifier.
STROVABOOL StrovaIdTreeNode::Delete(StrovaObject *objectToDelete, int memo)
{
    int p = 0;
    if (!Find(objectToDelete, p)) {
        if (branches != nullptr && p > 0 && p < objectCount)
            return branches[p - 1]->Delete(objectToDelete, p - 1);
        return FALSE;
    }

    if (branches != nullptr) {
        // The replacement must be in place before the branch gives it up: the
        // branch may vanish and hand its separator back to this node.
        if (p < objectCount - 1) {
            StrovaIdTreeNode *branch = branches[p];
            StrovaObject *next = branch->objects[0];
            objects[p] = next;
            branch->Delete(next, p);
        } else {
            StrovaIdTreeNode *branch = branches[branchCount - 1];
            StrovaObject *previous = branch->objects[branch->objectCount - 1];
            objects[p] = previous;
            branch->Delete(previous, branchCount - 1);
        }
        return TRUE;
    }

    if (objectCount == 1 && parentNode != nullptr) {
        objectCount = 0;
        parentNode->DeleteLeaf(memo);
        delete this;
        return TRUE;
    }

    memmove(objects + p, objects + p + 1, sizeof(StrovaObject *) * (objectCount - p - 1));
    objectCount--;
    return TRUE;
}

// Branch memo lost its last key: drop it with its left separator, then file
// that separator again.
void StrovaIdTreeNode::DeleteLeaf(int memo)
{
    StrovaObject *separator = objects[memo];
    memmove(objects + memo, objects + memo + 1, sizeof(StrovaObject *) * (objectCount - memo - 1));
    objectCount--;
    memmove(branches + memo, branches + memo + 1, sizeof(StrovaIdTreeNode *) * (branchCount - memo - 1));
    branchCount--;
    if (branchCount == 0) {
        delete[] branches;
        branches = nullptr;
        branchAllocated = 0;
    }
    Add(separator, objectAllocated, 0);
}
