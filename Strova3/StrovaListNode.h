#ifndef STROVALISTNODE_H
#define STROVALISTNODE_H

class StrovaTree;

// One chunk of a tree's insertion-order list: up to 20 members in the order
// they were added. Members never move between chunks.
class StrovaListNode
{
public:
    StrovaListNode *Add(void *object);
    void Delete(void *object, StrovaTree *tree);
    ~StrovaListNode();

private:
    friend class StrovaTree;
    friend struct StrovaTestAccess;

    StrovaListNode(StrovaListNode *leftNodeIn);
    StrovaListNode(const StrovaListNode &other);
    StrovaListNode &operator=(const StrovaListNode &other);
    int Find(void *objectToFind);
    void Destroy();

    int objectCount;
    void *objects[20];
    StrovaListNode *leftNode;
    StrovaListNode *rightNode;
};

#endif
