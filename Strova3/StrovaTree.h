#ifndef STROVATREE_H
#define STROVATREE_H

#include "boolSupport.h"

class StrovaTreeNode;
class StrovaListNode;

// A set of distinct pointers it does not own: a search tree ordered by address
// for membership and removal, and a chunked list in insertion order for
// counting and positional access.
class StrovaTree
{
public:
    StrovaTree();
    ~StrovaTree();
    void Add(void *newObject);
    STROVABOOL Delete(void *existingObject);
    void *NthObject(int ordinal);
    int Count();
    void *TreeTraversal(int ordinal);

private:
    friend class StrovaListNode;
    friend struct StrovaTestAccess;

    StrovaTree(const StrovaTree &other);
    StrovaTree &operator=(const StrovaTree &other);
    STROVABOOL Holds(void *object);
    void ClearCursors();
    void TraversalForward();
    void TraversalBackward();

    StrovaTreeNode *rootNode;
    StrovaListNode *listHead;
    StrovaListNode *listFoot;
    int count;
    StrovaListNode *traversalNode;
    int traversalNdx;
    int traversalOrdinal;
    StrovaTreeNode *traversal2Node;
    int traversal2Ndx;
    int traversal2Ordinal;
};

#endif
