#ifndef STROVAIDTREE_H
#define STROVAIDTREE_H

#include "boolSupport.h"

class StrovaObject;
class StrovaIdTreeNode;

// Objects it does not own, found by identifier; one object per identifier.
// Objects added in ascending identifier order, as a load files them, wait in
// an ordered run, searched by bisection, and go into the tree only when a
// removal or an addition out of order needs it: the tree deepens by a level
// every few hundred ascending keys, so filing a load's objects there one by
// one costs time in proportion to their number for each.
class StrovaIdTree
{
public:
    StrovaIdTree();
    ~StrovaIdTree();
    void Add(StrovaObject *newObject);
    STROVABOOL Delete(StrovaObject *existingObject);
    StrovaObject *Find(int identifier);
    int Count();

private:
    friend struct StrovaTestAccess;

    StrovaIdTree(const StrovaIdTree &other);
    StrovaIdTree &operator=(const StrovaIdTree &other);

    // Files the run into the tree in its order, as adding each did before.
    void Settle();

    StrovaIdTreeNode *rootNode;
    // Objects in the tree and in the run.
    int count;
    // The run: objects above every identifier of the tree, ascending.
    struct Run;
    Run *run;
    // No identifier held is larger (it may be larger than all of them after a
    // removal); meaningful while count > 0.
    int largest;
};

#endif
