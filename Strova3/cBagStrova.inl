// Shared definitions of the referring bags: each bag keeps its elements in a
// StrovaTree (address index plus insertion-order list) and owns only the tree.
// The tree is made by the first addition: most bags of a large model stay
// empty, and an empty tree costs a node and a list chunk. Without one the bag
// answers as an empty bag does.
// A bag's source file includes this after its header and StrovaTree.h and
// instantiates the members with STROVA_DEFINE_BAG(bag class, element class).

#define STROVA_DEFINE_BAG(BagClass, ElementClass)                                                                      \
    BagClass::BagClass() : tree(nullptr) {}                                                                            \
                                                                                                                       \
    BagClass::~BagClass()                                                                                              \
    {                                                                                                                  \
        delete tree;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
    void BagClass::operator+=(ElementClass *newObject)                                                                 \
    {                                                                                                                  \
        if (tree == nullptr)                                                                                           \
            tree = new StrovaTree();                                                                                   \
        tree->Add(newObject);                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
    STROVABOOL BagClass::operator-=(ElementClass *existingObject)                                                      \
    {                                                                                                                  \
        return tree != nullptr ? tree->Delete(existingObject) : FALSE;                                                 \
    }                                                                                                                  \
                                                                                                                       \
    ElementClass *BagClass::NthObject(int ordinal)                                                                     \
    {                                                                                                                  \
        if (tree == nullptr)                                                                                           \
            return nullptr;                                                                                            \
        return static_cast<ElementClass *>(tree->NthObject(ordinal));                                                  \
    }                                                                                                                  \
                                                                                                                       \
    int BagClass::Count()                                                                                              \
    {                                                                                                                  \
        return tree != nullptr ? tree->Count() : 0;                                                                    \
    }

// Drops every reference at once: a fresh tree replaces the old one.
#define STROVA_DEFINE_BAG_EMPTYSELF(BagClass)                                                                          \
    void BagClass::EmptySelf()                                                                                         \
    {                                                                                                                  \
        delete tree;                                                                                                   \
        tree = new StrovaTree();                                                                                       \
    }
