// Shared definitions of the referring bags: each bag keeps its elements in a
// StrovaTree (address index plus insertion-order list) and owns only the tree.
// A bag's source file includes this after its header and StrovaTree.h and
// instantiates the members with STROVA_DEFINE_BAG(bag class, element class).

#define STROVA_DEFINE_BAG(BagClass, ElementClass)                      \
    BagClass::BagClass() : tree(new StrovaTree())                       \
    {                                                                   \
    }                                                                   \
                                                                        \
    BagClass::~BagClass()                                               \
    {                                                                   \
        delete tree;                                                    \
    }                                                                   \
                                                                        \
    void BagClass::operator+=(ElementClass *newObject)                  \
    {                                                                   \
        tree->Add(newObject);                                           \
    }                                                                   \
                                                                        \
    STROVABOOL BagClass::operator-=(ElementClass *existingObject)       \
    {                                                                   \
        return tree->Delete(existingObject);                            \
    }                                                                   \
                                                                        \
    ElementClass *BagClass::NthObject(int ordinal)                      \
    {                                                                   \
        return static_cast<ElementClass *>(tree->NthObject(ordinal));   \
    }                                                                   \
                                                                        \
    int BagClass::Count()                                               \
    {                                                                   \
        return tree->Count();                                           \
    }

// Drops every reference at once: a fresh tree replaces the old one.
#define STROVA_DEFINE_BAG_EMPTYSELF(BagClass) \
    void BagClass::EmptySelf()                \
    {                                         \
        delete tree;                          \
        tree = new StrovaTree();              \
    }
