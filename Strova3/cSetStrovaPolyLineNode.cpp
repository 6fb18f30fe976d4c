#include "cSetStrovaPolyLineNode.h"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaPolyLineNode.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaPolyLineNode, true)

STROVA_SET_DESTRUCTOR(cSetStrovaPolyLineNode, StrovaPolyLineNode)
STROVA_SET_CORE(cSetStrovaPolyLineNode, StrovaPolyLineNode)
STROVA_SET_OBJECT_NAMED(cSetStrovaPolyLineNode, StrovaPolyLineNode)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaPolyLineNode, StrovaPolyLineNode)
STROVA_SET_RELINK(cSetStrovaPolyLineNode, StrovaPolyLineNode)

cSetStrovaPolyLineNode::cSetStrovaPolyLineNode(StrovaPolyLine *parentIn)
    : objects(nullptr), allocated(10), count(0), parent(parentIn)
{
    objects = StrovaOwningSet::NewSlots<StrovaPolyLineNode>(allocated);
}

// Only plain and avatar nodes belong here; anything else, a trim vertex among
// them, is refused and stays the caller's.
STROVABOOL cSetStrovaPolyLineNode::operator+=(StrovaPolyLineNode *newObject)
{
    if (newObject == nullptr)
        return 0;
    _StrovaObjectType type = newObject->IsA();
    if (type != S_StrovaPolyLineNode && type != S_StrovaPolyLineNodeAvatar)
        return 0;
    StrovaOwningSet::Append(objects, allocated, count, newObject);
    return 1;
}

void cSetStrovaPolyLineNode::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

void cSetStrovaPolyLineNode::UnArchive(StrovaContext *context, FILE *archiveFile)
{
    EmptySelf();
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The count of nodes held, then each node's record, from kNodeTypesFrom on
// after the node's type code. Every node is read back as a plain node,
// whatever its stored type code; an avatar's record is followed by one more
// int, which is dropped.
template <class Walk>
void cSetStrovaPolyLineNode::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const bool typed = Since(w.Version(), kNodeTypesFrom);
    auto element = [&](StrovaPolyLineNode *&node) {
        int type = S_StrovaPolyLineNode;
        if constexpr (!Walk::kReading)
            type = static_cast<int>(node->IsA());
        if (typed)
            w.Field(type);
        if constexpr (Walk::kReading) {
            node = new StrovaPolyLineNode(context, archiveFile);
            if (type == S_StrovaPolyLineNodeAvatar) {
                int dropped = 0;
                w.Field(dropped);
            }
        } else
            node->Archive(context, archiveFile);
    };
    if constexpr (Walk::kReading) {
        int records = StrovaOwningSet::ReadCount<StrovaPolyLineNode>(context, archiveFile);
        for (int i = 0; i < records && StrovaOwningSet::MoreRecords(context, archiveFile); i++) {
            StrovaOwningSet::Reserve(objects, allocated, count);
            StrovaPolyLineNode *node = nullptr;
            element(node);
            if (!(*this += node))
                delete node;
        }
    } else {
        int held = StrovaOwningSet::Held(objects, count);
        w.Field(held);
        for (int i = 0; i < count; i++) {
            if (objects[i] != nullptr)
                element(objects[i]);
        }
    }
}
