/*
 * Keeps a set of distinct pointers in two structures at once: a search tree for lookup and key
 * order, and a chunked list for insertion order. Add files a Leaf in the tree and then ties it to
 * its list chunk, so Delete can get from the tree to the list entry without walking the chunks.
 * NthObject and TreeTraversal each have their own cursor, so steps to a neighbouring ordinal are
 * cheap and the two walks can be interleaved. A successful Add or Delete resets both cursors.
 */
#include "StrovaTree.h"
#include "StrovaListNode.h"
#include "StrovaTreeNode.h"
#include "StrovaTreeNodeOps.inl"

namespace {
const int kNodeRoom = 20;
const int kNumberToFill = 20;
// Must stay outside the valid ordinals, since both walks compare an ordinal with the saved one for
// equality without testing for this value first.
const int kNoPosition = -99;
} // namespace

StrovaTree::StrovaTree()
    : rootNode(new StrovaTreeNode(nullptr, kNodeRoom)), listHead(nullptr), listFoot(nullptr), count(0),
      traversalNode(nullptr), traversalNdx(0), traversalOrdinal(kNoPosition), traversal2Node(nullptr), traversal2Ndx(0),
      traversal2Ordinal(kNoPosition)
{
    // Head and foot begin as one chunk, so Add can call listFoot->Add without a null test.
    listHead = new StrovaListNode(nullptr);
    listFoot = listHead;
}

StrovaTree::~StrovaTree()
{
    delete rootNode;
    listHead->Destroy();
}

// The cursors hold raw node pointers, and a change to the set can free or rearrange nodes and
// shift ordinals, so neither cursor may outlive it.
void StrovaTree::ClearCursors()
{
    traversalNode = nullptr;
    traversalNdx = 0;
    traversalOrdinal = kNoPosition;
    traversal2Node = nullptr;
    traversal2Ndx = 0;
    traversal2Ordinal = kNoPosition;
}

STROVABOOL StrovaTree::Holds(void *object)
{
    Leaf *found = StrovaTreeNodeOps::Locate(rootNode, StrovaTreeNodeKeys<StrovaTreeNode>::KeyOf(object));
    return found != nullptr ? TRUE : FALSE;
}

void StrovaTree::Add(void *newObject)
{
    // One descent finds a held object or files the record; a refused record
    // goes, and only a filed one enters the list.
    Leaf *record = new Leaf;
    record->object = newObject;
    record->listNode = nullptr;
    if (!StrovaTreeNodeOps::Add(rootNode, record, kNumberToFill, 0))
        return;
    listFoot = listFoot->Add(newObject);
    // StrovaTreeNode::Delete removes the list entry through this pointer and skips the list when
    // it is null.
    record->listNode = listFoot;
    count++;
    ClearCursors();
}

STROVABOOL StrovaTree::Delete(void *existingObject)
{
    if (!rootNode->Delete(existingObject, this, 0))
        return FALSE;
    count--;
    ClearCursors();
    return TRUE;
}

int StrovaTree::Count()
{
    return count;
}

// Sequential walks in either direction move the cursor one entry per call.
void *StrovaTree::NthObject(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return nullptr;
    if (ordinal == 0) {
        traversalNode = listHead;
        traversalNdx = 0;
    } else if (ordinal == traversalOrdinal) {
        // already there
    } else if (ordinal == count - 1) {
        traversalNode = listFoot;
        traversalNdx = listFoot->objectCount - 1;
    } else if (traversalOrdinal != kNoPosition && ordinal == traversalOrdinal + 1) {
        if (++traversalNdx >= traversalNode->objectCount) {
            traversalNode = traversalNode->rightNode;
            traversalNdx = 0;
        }
    } else if (traversalOrdinal != kNoPosition && ordinal == traversalOrdinal - 1) {
        if (traversalNdx == 0) {
            traversalNode = traversalNode->leftNode;
            traversalNdx = traversalNode->objectCount - 1;
        } else {
            traversalNdx--;
        }
    } else {
        // From the start, a whole chunk at a time.
        StrovaListNode *node = listHead;
        // With chunks of 4, 3 and 5 entries, ordinal 8 leaves 4 after the first chunk and 1 after
        // the second, so it is entry 1 of the third.
        int remaining = ordinal;
        while (remaining >= node->objectCount) {
            remaining -= node->objectCount;
            node = node->rightNode;
        }
        traversalNode = node;
        traversalNdx = remaining;
    }
    traversalOrdinal = ordinal;
    return traversalNode->objects[traversalNdx];
}

// Moves the key-order cursor to the next larger key.
void StrovaTree::TraversalForward()
{
    StrovaTreeNode *node = traversal2Node;
    int ndx = traversal2Ndx;
    if (ndx < node->objectCount - 1) {
        if (node->branches != nullptr) {
            // The branch's first key is the smallest of its whole subtree, so no further descent
            // is needed.
            traversal2Node = node->branches[ndx];
            traversal2Ndx = 0;
        } else {
            traversal2Ndx = ndx + 1;
        }
        return;
    }
    // Last key of its node: the parent's key after this branch follows.
    StrovaTreeNode *parent = node->parentNode;
    // With parent keys 10, 50, 90 and a first branch of 20, 30, leaving 30 gives p = 1, which is
    // key 50. One climb is enough because a branch lies between two keys of its parent.
    int p = 0;
    parent->Find(node->objects[ndx]->object, p);
    traversal2Node = parent;
    traversal2Ndx = p;
}

// Moves the key-order cursor to the next smaller key.
void StrovaTree::TraversalBackward()
{
    StrovaTreeNode *node = traversal2Node;
    int ndx = traversal2Ndx;
    if (ndx > 0) {
        if (node->branches != nullptr) {
            StrovaTreeNode *branch = node->branches[ndx - 1];
            traversal2Node = branch;
            traversal2Ndx = branch->objectCount - 1;
        } else {
            traversal2Ndx = ndx - 1;
        }
        return;
    }
    // First key of its node: the parent's key before this branch precedes.
    StrovaTreeNode *parent = node->parentNode;
    // Leaving 20 in that same branch also gives p = 1, so the key before it is at p - 1 = 0, which
    // is 10.
    int p = 0;
    parent->Find(node->objects[0]->object, p);
    traversal2Node = parent;
    traversal2Ndx = p - 1;
}

void *StrovaTree::TreeTraversal(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return nullptr;
    if (ordinal == 0) {
        traversal2Node = rootNode;
        traversal2Ndx = 0;
    } else if (ordinal == traversal2Ordinal) {
        // already there
    } else if (ordinal == count - 1) {
        traversal2Node = rootNode;
        traversal2Ndx = rootNode->objectCount - 1;
    } else if (traversal2Ordinal != kNoPosition && ordinal == traversal2Ordinal + 1) {
        TraversalForward();
    } else if (traversal2Ordinal != kNoPosition && ordinal == traversal2Ordinal - 1) {
        TraversalBackward();
    } else {
        traversal2Node = rootNode;
        traversal2Ndx = 0;
        // The range check above keeps this from stepping past the root's last key, where there is
        // no parent to climb to.
        for (int place = 0; place < ordinal; place++)
            TraversalForward();
    }
    traversal2Ordinal = ordinal;
    return traversal2Node->objects[traversal2Ndx]->object;
}
