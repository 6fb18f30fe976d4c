#include "StrovaIdTree.h"
#include "StrovaIdTreeNode.h"
#include "StrovaObject.h"

namespace {
const int kNodeRoom = 20;
const int kNumberToFill = 20;
} // namespace

StrovaIdTree::StrovaIdTree() : rootNode(new StrovaIdTreeNode(nullptr, kNodeRoom)), count(0)
{
}

StrovaIdTree::~StrovaIdTree()
{
    delete rootNode;
}

void StrovaIdTree::Add(StrovaObject *newObject)
{
    if (newObject == nullptr)
        return;
    // The count follows only real insertions.
    if (rootNode->Add(newObject, kNumberToFill, 0))
        count++;
}

STROVABOOL StrovaIdTree::Delete(StrovaObject *existingObject)
{
    if (existingObject == nullptr)
        return FALSE;
    if (!rootNode->Delete(existingObject, 0))
        return FALSE;
    count--;
    return TRUE;
}

StrovaObject *StrovaIdTree::Find(int identifier)
{
    return rootNode->Find(identifier);
}

int StrovaIdTree::Count()
{
    return count;
}
