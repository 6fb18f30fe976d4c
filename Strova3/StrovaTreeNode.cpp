#include "StrovaTreeNode.h"
#include "StrovaListNode.h"
#include "StrovaTree.h"

#include <cstdint>
#include <cstring>

namespace {

// Keys are ordered by address, compared without sign.
inline std::uintptr_t KeyOf(void *object)
{
    return reinterpret_cast<std::uintptr_t>(object);
}

} // namespace

StrovaTreeNode::StrovaTreeNode(StrovaTreeNode *parentNodeIn, int numberToAllocate)
    : objectCount(0),
      objectAllocated(numberToAllocate),
      objects(new Leaf *[numberToAllocate]),
      branchCount(0),
      branchAllocated(0),
      branches(nullptr),
      parentNode(parentNodeIn)
{
}

StrovaTreeNode::StrovaTreeNode(StrovaTreeNode *parentNodeIn, Leaf **objectList, int numberToAllocate, int numberSent)
    : objectCount(numberSent),
      objectAllocated(numberToAllocate),
      objects(new Leaf *[numberToAllocate]),
      branchCount(0),
      branchAllocated(0),
      branches(nullptr),
      parentNode(parentNodeIn)
{
    memcpy(objects, objectList, sizeof(Leaf *) * numberSent);
}

StrovaTreeNode::~StrovaTreeNode()
{
    for (int i = 0; i < objectCount; i++)
        delete objects[i];
    for (int i = 0; i < branchCount; i++)
        delete branches[i];
    delete[] objects;
    delete[] branches;
}

// Binary search; without a match ndx is the number of keys below the search key.
STROVABOOL StrovaTreeNode::Find(void *objectToFind, int &ndx)
{
    std::uintptr_t key = KeyOf(objectToFind);
    int lower = -1;
    int upper = objectCount;
    while (upper - lower > 1) {
        int mid = (lower + upper) / 2;
        std::uintptr_t here = KeyOf(objects[mid]->object);
        if (key == here) {
            ndx = mid;
            return TRUE;
        }
        if (key < here)
            upper = mid;
        else
            lower = mid;
    }
    ndx = upper;
    return FALSE;
}

void StrovaTreeNode::Add(Leaf *newObject, int numberToFill, int memo)
{
    if (objectCount == 0) {
        objects[0] = newObject;
        objectCount = 1;
        return;
    }
    int p = 0;
    if (Find(newObject->object, p)) {
        delete newObject;
        return;
    }

    if (branches != nullptr) {
        // An inner node's first and last keys bound its subtree: a new extreme
        // takes their place and pushes the old one down.
        if (p == objectCount) {
            Leaf *pushed = objects[objectCount - 1];
            objects[objectCount - 1] = newObject;
            branches[branchCount - 1]->Add(pushed, numberToFill, branchCount - 1);
        } else if (p == 0) {
            Leaf *pushed = objects[0];
            objects[0] = newObject;
            branches[0]->Add(pushed, numberToFill, 0);
        } else {
            branches[p - 1]->Add(newObject, numberToFill, p - 1);
        }
        return;
    }

    int fill = numberToFill < objectAllocated ? numberToFill : objectAllocated;
    if (objectCount < fill) {
        memmove(objects + p + 1, objects + p, sizeof(Leaf *) * (objectCount - p));
        objects[p] = newObject;
        objectCount++;
        return;
    }

    if (parentNode != nullptr) {
        if (p == 0) {
            if (parentNode->LayOffToLeft(newObject, numberToFill, memo))
                return;
        } else if (parentNode->LayOffToLeft(objects[0], numberToFill, memo)) {
            memmove(objects, objects + 1, sizeof(Leaf *) * (p - 1));
            objects[p - 1] = newObject;
            return;
        }
        if (p == objectCount) {
            if (parentNode->LayOffToRight(newObject, numberToFill, memo))
                return;
        } else if (parentNode->LayOffToRight(objects[objectCount - 1], numberToFill, memo)) {
            memmove(objects + p + 1, objects + p, sizeof(Leaf *) * (objectCount - 1 - p));
            objects[p] = newObject;
            return;
        }
        if (parentNode->objectCount < numberToFill && parentNode->objectCount < parentNode->objectAllocated) {
            int half = objectCount / 2;
            Leaf *median = objects[half];
            StrovaTreeNode *sibling =
                new StrovaTreeNode(parentNode, objects + half + 1, objectAllocated, objectCount - half - 1);
            objectCount = half;
            parentNode->ChildSplit(sibling, median, memo + 1);
            if (KeyOf(newObject->object) < KeyOf(median->object))
                Add(newObject, numberToFill, memo);
            else
                sibling->Add(newObject, numberToFill, memo + 1);
            return;
        }
    }

    // No room around this leaf: it becomes an inner node over two new leaves,
    // keeping its extremes and its median.
    int half = objectCount / 2;
    Leaf *first = objects[0];
    Leaf *median = objects[half];
    Leaf *last = objects[objectCount - 1];
    StrovaTreeNode *lower = new StrovaTreeNode(this, objects + 1, objectAllocated, half - 1);
    StrovaTreeNode *upper = new StrovaTreeNode(this, objects + half + 1, objectAllocated, objectCount - half - 2);
    branchAllocated = objectAllocated - 1;
    branches = new StrovaTreeNode *[branchAllocated];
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
void StrovaTreeNode::ChildSplit(StrovaTreeNode *newChild, Leaf *firstKey, int ndx)
{
    memmove(objects + ndx + 1, objects + ndx, sizeof(Leaf *) * (objectCount - ndx));
    objects[ndx] = firstKey;
    objectCount++;
    memmove(branches + ndx + 1, branches + ndx, sizeof(StrovaTreeNode *) * (branchCount - ndx));
    branches[ndx] = newChild;
    branchCount++;
    newChild->parentNode = this;
}

// Called on the parent of full branch ndx: its separator moves down to the end
// of the left sibling and keyToMove takes its place.
STROVABOOL StrovaTreeNode::LayOffToLeft(Leaf *keyToMove, int numberToFill, int ndx)
{
    if (ndx < 1 || ndx >= branchCount)
        return FALSE;
    StrovaTreeNode *sibling = branches[ndx - 1];
    if (sibling->branches != nullptr || sibling->objectCount >= numberToFill ||
        sibling->objectCount >= sibling->objectAllocated)
        return FALSE;
    sibling->objects[sibling->objectCount++] = objects[ndx];
    objects[ndx] = keyToMove;
    return TRUE;
}

// The mirror image: separator ndx + 1 moves to the front of the right sibling.
STROVABOOL StrovaTreeNode::LayOffToRight(Leaf *keyToMove, int numberToFill, int ndx)
{
    if (ndx < 0 || ndx + 1 >= branchCount)
        return FALSE;
    StrovaTreeNode *sibling = branches[ndx + 1];
    if (sibling->branches != nullptr || sibling->objectCount >= numberToFill ||
        sibling->objectCount >= sibling->objectAllocated)
        return FALSE;
    memmove(sibling->objects + 1, sibling->objects, sizeof(Leaf *) * sibling->objectCount);
    sibling->objects[0] = objects[ndx + 1];
    sibling->objectCount++;
    objects[ndx + 1] = keyToMove;
    return TRUE;
}

// A tree passed in means the member leaves the tree for good (list entry and
// Leaf go too); without one a Leaf is only being moved up from a branch.
STROVABOOL StrovaTreeNode::Delete(void *objectToDelete, StrovaTree *tree, int memo)
{
    int p = 0;
    if (!Find(objectToDelete, p)) {
        if (branches != nullptr && p > 0 && p < objectCount)
            return branches[p - 1]->Delete(objectToDelete, tree, p - 1);
        return FALSE;
    }

    if (tree != nullptr) {
        Leaf *gone = objects[p];
        if (gone->listNode != nullptr)
            gone->listNode->Delete(gone->object, tree);
        delete gone;
    }

    if (branches != nullptr) {
        // The replacement must be in place before the branch gives it up: the
        // branch may vanish and hand its separator back to this node.
        if (p < objectCount - 1) {
            StrovaTreeNode *branch = branches[p];
            Leaf *next = branch->objects[0];
            objects[p] = next;
            branch->Delete(next->object, nullptr, p);
        } else {
            StrovaTreeNode *branch = branches[branchCount - 1];
            Leaf *previous = branch->objects[branch->objectCount - 1];
            objects[p] = previous;
            branch->Delete(previous->object, nullptr, branchCount - 1);
        }
        return TRUE;
    }

    if (objectCount == 1 && parentNode != nullptr) {
        objectCount = 0;
        parentNode->DeleteLeaf(memo);
        delete this;
        return TRUE;
    }

    memmove(objects + p, objects + p + 1, sizeof(Leaf *) * (objectCount - p - 1));
    objectCount--;
    return TRUE;
}

// Branch memo lost its last key: drop it with its left separator, then file
// that separator again.
void StrovaTreeNode::DeleteLeaf(int memo)
{
    Leaf *separator = objects[memo];
    memmove(objects + memo, objects + memo + 1, sizeof(Leaf *) * (objectCount - memo - 1));
    objectCount--;
    memmove(branches + memo, branches + memo + 1, sizeof(StrovaTreeNode *) * (branchCount - memo - 1));
    branchCount--;
    if (branchCount == 0) {
        delete[] branches;
        branches = nullptr;
        branchAllocated = 0;
    }
    Add(separator, objectAllocated, 0);
}
