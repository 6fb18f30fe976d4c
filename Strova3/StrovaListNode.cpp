#include "StrovaListNode.h"
#include "StrovaTree.h"

#include <cstring>

namespace {
const int kChunkRoom = 20;
}

StrovaListNode::StrovaListNode(StrovaListNode *leftNodeIn) : objectCount(0), leftNode(leftNodeIn), rightNode(nullptr)
{
    if (leftNode != nullptr)
        leftNode->rightNode = this;
}

StrovaListNode::~StrovaListNode() {}

// Appends to this chunk, or to a new chunk linked to its right when this one
// is full; gives the chunk that took the pointer.
StrovaListNode *StrovaListNode::Add(void *object)
{
    if (objectCount < kChunkRoom) {
        objects[objectCount++] = object;
        return this;
    }
    StrovaListNode *grown = new StrovaListNode(this);
    grown->objects[grown->objectCount++] = object;
    return grown;
}

int StrovaListNode::Find(void *objectToFind)
{
    for (int i = 0; i < objectCount; i++) {
        if (objects[i] == objectToFind)
            return i;
    }
    return -1;
}

// A chunk that loses its last entry goes away, so that walking the list never
// meets an empty chunk; the only chunk stays, empty, for the next Add.
void StrovaListNode::Delete(void *object, StrovaTree *tree)
{
    int ndx = Find(object);
    if (ndx < 0)
        return;
    if (objectCount >= 2) {
        memmove(objects + ndx, objects + ndx + 1, sizeof(void *) * (objectCount - ndx - 1));
        objectCount--;
        return;
    }
    if (leftNode == nullptr && rightNode == nullptr) {
        objectCount = 0;
        return;
    }
    if (leftNode != nullptr)
        leftNode->rightNode = rightNode;
    else if (tree != nullptr)
        tree->listHead = rightNode;
    if (rightNode != nullptr)
        rightNode->leftNode = leftNode;
    else if (tree != nullptr)
        tree->listFoot = leftNode;
    delete this;
}

void StrovaListNode::Destroy()
{
    StrovaListNode *node = this;
    if (leftNode != nullptr)
        leftNode->rightNode = nullptr;
    while (node != nullptr) {
        StrovaListNode *next = node->rightNode;
        delete node;
        node = next;
    }
}
