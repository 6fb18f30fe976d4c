#ifndef STROVATREENODEOPS_INL
#define STROVATREENODEOPS_INL

// The B-tree algorithms of the pointer tree's and the identifier tree's nodes,
// written once. The two node classes have the same fields and differ only in
// what a slot of their key array holds and how a key is ordered;
// StrovaTreeNodeKeys says that for each, and StrovaTreeNodeOps (a friend of
// both) does the work.

#include "StrovaIdTreeNode.h"
#include "StrovaObject.h"
#include "StrovaTreeNode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

template <class Node>
struct StrovaTreeNodeKeys;

// Leaf records ordered by address, compared without sign. A record the tree
// refuses as a duplicate is the tree's own and goes.
template <>
struct StrovaTreeNodeKeys<StrovaTreeNode>
{
    typedef Leaf Item;
    typedef Leaf *Slot;
    typedef std::uintptr_t Key;
    static Key KeyOf(void *object) { return reinterpret_cast<std::uintptr_t>(object); }
    static Key ItemKey(Leaf *leaf) { return KeyOf(leaf->object); }
    static Leaf *ItemOf(Leaf *leaf) { return leaf; }
    static void Refuse(Leaf *leaf) { delete leaf; }
};

// The objects, ordered by signed identifier; they belong to others. Each slot
// keeps the identifier beside the object, so that a search reads the node
// alone and not an object per step.
template <>
struct StrovaTreeNodeKeys<StrovaIdTreeNode>
{
    typedef StrovaObject Item;
    typedef StrovaIdTreeNode::Slot Slot;
    typedef int Key;
    static Slot SlotOf(StrovaObject *object) { return Slot{object->Identifier(), object}; }
    static Key ItemKey(const Slot &slot) { return slot.identifier; }
    static StrovaObject *ItemOf(const Slot &slot) { return slot.object; }
    static void Refuse(const Slot &) {}
};

struct StrovaTreeNodeOps
{
    template <class Node>
    using Keys = StrovaTreeNodeKeys<Node>;
    template <class Node>
    using Item = typename StrovaTreeNodeKeys<Node>::Item;
    template <class Node>
    using Slot = typename StrovaTreeNodeKeys<Node>::Slot;
    template <class Node>
    using Key = typename StrovaTreeNodeKeys<Node>::Key;

    // Only the nodes and the key array go; what the keys point to is the caller's.
    template <class Node>
    static void Release(Node *node)
    {
        for (int i = 0; i < node->branchCount; i++)
            delete node->branches[i];
        delete[] node->objects;
        delete[] node->branches;
    }

    // Binary search; without a match ndx is the number of keys below key.
    template <class Node>
    static STROVABOOL Search(Node *node, Key<Node> key, int &ndx)
    {
        int lower = -1;
        int upper = node->objectCount;
        while (upper - lower > 1) {
            int mid = (lower + upper) / 2;
            Key<Node> here = Keys<Node>::ItemKey(node->objects[mid]);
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

    // The key held under key anywhere below node, or null. Keys outside an
    // inner node's first and last are in none of its branches.
    template <class Node>
    static Item<Node> *Locate(Node *node, Key<Node> key)
    {
        while (node != nullptr) {
            int p = 0;
            if (Search(node, key, p))
                return Keys<Node>::ItemOf(node->objects[p]);
            if (node->branches == nullptr || p == 0 || p == node->objectCount)
                return nullptr;
            node = node->branches[p - 1];
        }
        return nullptr;
    }

    // memo is node's branch number in its parent. False when a key with the
    // same order was there already: the tree is searched once for both.
    template <class Node>
    static bool Add(Node *node, Slot<Node> newObject, int numberToFill, int memo)
    {
        Slot<Node> *objects = node->objects;
        int &objectCount = node->objectCount;
        if (objectCount == 0) {
            objects[0] = newObject;
            objectCount = 1;
            return true;
        }
        int p = 0;
        if (Search(node, Keys<Node>::ItemKey(newObject), p)) {
            Keys<Node>::Refuse(newObject);
            return false;
        }

        if (node->branches != nullptr) {
            // An inner node's first and last keys bound its subtree: a new extreme
            // takes their place and pushes the old one down.
            int branchCount = node->branchCount;
            if (p == objectCount) {
                Slot<Node> pushed = objects[objectCount - 1];
                objects[objectCount - 1] = newObject;
                Add(node->branches[branchCount - 1], pushed, numberToFill, branchCount - 1);
            } else if (p == 0) {
                Slot<Node> pushed = objects[0];
                objects[0] = newObject;
                Add(node->branches[0], pushed, numberToFill, 0);
            } else {
                return Add(node->branches[p - 1], newObject, numberToFill, p - 1);
            }
            return true;
        }

        int fill = std::min(numberToFill, node->objectAllocated);
        if (objectCount < fill) {
            memmove(objects + p + 1, objects + p, sizeof(Slot<Node>) * (objectCount - p));
            objects[p] = newObject;
            objectCount++;
            return true;
        }

        Node *parent = node->parentNode;
        if (parent != nullptr) {
            if (p == 0) {
                if (LayOffToLeft(parent, newObject, numberToFill, memo))
                    return true;
            } else if (LayOffToLeft(parent, objects[0], numberToFill, memo)) {
                memmove(objects, objects + 1, sizeof(Slot<Node>) * (p - 1));
                objects[p - 1] = newObject;
                return true;
            }
            if (p == objectCount) {
                if (LayOffToRight(parent, newObject, numberToFill, memo))
                    return true;
            } else if (LayOffToRight(parent, objects[objectCount - 1], numberToFill, memo)) {
                memmove(objects + p + 1, objects + p, sizeof(Slot<Node>) * (objectCount - 1 - p));
                objects[p] = newObject;
                return true;
            }
            if (parent->objectCount < numberToFill && parent->objectCount < parent->objectAllocated) {
                int half = objectCount / 2;
                Slot<Node> median = objects[half];
                Node *sibling = new Node(parent, objects + half + 1, node->objectAllocated, objectCount - half - 1);
                objectCount = half;
                ChildSplit(parent, sibling, median, memo + 1);
                if (Keys<Node>::ItemKey(newObject) < Keys<Node>::ItemKey(median))
                    return Add(node, newObject, numberToFill, memo);
                return Add(sibling, newObject, numberToFill, memo + 1);
            }
        }

        // No room around this leaf: it becomes an inner node over two new leaves,
        // keeping its extremes and its median.
        int half = objectCount / 2;
        Slot<Node> first = objects[0];
        Slot<Node> median = objects[half];
        Slot<Node> last = objects[objectCount - 1];
        Node *lower = new Node(node, objects + 1, node->objectAllocated, half - 1);
        Node *upper = new Node(node, objects + half + 1, node->objectAllocated, objectCount - half - 2);
        node->branchAllocated = node->objectAllocated - 1;
        node->branches = new Node *[node->branchAllocated];
        node->branches[0] = lower;
        node->branches[1] = upper;
        node->branchCount = 2;
        objects[0] = first;
        objects[1] = median;
        objects[2] = last;
        objectCount = 3;
        return Add(node, newObject, numberToFill, memo);
    }

    // Inserts a new branch ndx with key ndx in front of it (a child's split).
    template <class Node>
    static void ChildSplit(Node *node, Node *newChild, Slot<Node> firstKey, int ndx)
    {
        memmove(node->objects + ndx + 1, node->objects + ndx, sizeof(Slot<Node>) * (node->objectCount - ndx));
        node->objects[ndx] = firstKey;
        node->objectCount++;
        memmove(node->branches + ndx + 1, node->branches + ndx, sizeof(Node *) * (node->branchCount - ndx));
        node->branches[ndx] = newChild;
        node->branchCount++;
        newChild->parentNode = node;
    }

    // Called on the parent of full branch ndx: its separator moves down to the end
    // of the left sibling and keyToMove takes its place.
    template <class Node>
    static STROVABOOL LayOffToLeft(Node *node, Slot<Node> keyToMove, int numberToFill, int ndx)
    {
        if (ndx < 1 || ndx >= node->branchCount)
            return FALSE;
        Node *sibling = node->branches[ndx - 1];
        if (!TakesOneMore(sibling, numberToFill))
            return FALSE;
        sibling->objects[sibling->objectCount++] = node->objects[ndx];
        node->objects[ndx] = keyToMove;
        return TRUE;
    }

    // The mirror image: separator ndx + 1 moves to the front of the right sibling.
    template <class Node>
    static STROVABOOL LayOffToRight(Node *node, Slot<Node> keyToMove, int numberToFill, int ndx)
    {
        if (ndx < 0 || ndx + 1 >= node->branchCount)
            return FALSE;
        Node *sibling = node->branches[ndx + 1];
        if (!TakesOneMore(sibling, numberToFill))
            return FALSE;
        memmove(sibling->objects + 1, sibling->objects, sizeof(Slot<Node>) * sibling->objectCount);
        sibling->objects[0] = node->objects[ndx + 1];
        sibling->objectCount++;
        node->objects[ndx + 1] = keyToMove;
        return TRUE;
    }

    // Takes the key held under key out of the subtree and gives it, or null
    // when there is none. Node memo of its parent may be deleted on the way.
    template <class Node>
    static Item<Node> *Remove(Node *node, Key<Node> key, int memo)
    {
        Slot<Node> *objects = node->objects;
        int p = 0;
        if (!Search(node, key, p)) {
            if (node->branches != nullptr && p > 0 && p < node->objectCount)
                return Remove(node->branches[p - 1], key, p - 1);
            return nullptr;
        }
        Item<Node> *gone = Keys<Node>::ItemOf(objects[p]);

        if (node->branches != nullptr) {
            // The replacement must be in place before the branch gives it up: the
            // branch may vanish and hand its separator back to this node.
            if (p < node->objectCount - 1) {
                Node *branch = node->branches[p];
                Slot<Node> next = branch->objects[0];
                objects[p] = next;
                Remove(branch, Keys<Node>::ItemKey(next), p);
            } else {
                int last = node->branchCount - 1;
                Node *branch = node->branches[last];
                Slot<Node> previous = branch->objects[branch->objectCount - 1];
                objects[p] = previous;
                Remove(branch, Keys<Node>::ItemKey(previous), last);
            }
            return gone;
        }

        if (node->objectCount == 1 && node->parentNode != nullptr) {
            node->objectCount = 0;
            DeleteLeaf(node->parentNode, memo);
            delete node;
            return gone;
        }

        memmove(objects + p, objects + p + 1, sizeof(Slot<Node>) * (node->objectCount - p - 1));
        node->objectCount--;
        return gone;
    }

    // Branch memo lost its last key: drop it with its left separator, then file
    // that separator again.
    template <class Node>
    static void DeleteLeaf(Node *node, int memo)
    {
        Slot<Node> separator = node->objects[memo];
        memmove(node->objects + memo, node->objects + memo + 1, sizeof(Slot<Node>) * (node->objectCount - memo - 1));
        node->objectCount--;
        memmove(node->branches + memo, node->branches + memo + 1, sizeof(Node *) * (node->branchCount - memo - 1));
        node->branchCount--;
        if (node->branchCount == 0) {
            delete[] node->branches;
            node->branches = nullptr;
            node->branchAllocated = 0;
        }
        Add(node, separator, node->objectAllocated, 0);
    }

private:
    // Whether a sibling leaf can take a key laid off to it.
    template <class Node>
    static bool TakesOneMore(Node *sibling, int numberToFill)
    {
        return sibling->branches == nullptr && sibling->objectCount < numberToFill &&
               sibling->objectCount < sibling->objectAllocated;
    }
};

#endif
