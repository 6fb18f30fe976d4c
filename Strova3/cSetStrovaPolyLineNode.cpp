#include "cSetStrovaPolyLineNode.h"
#include "FileFormat.hpp"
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

// From kNodeTypesFrom on every node record follows the node's type code.
void cSetStrovaPolyLineNode::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, StrovaOwningSet::Held(objects, count));
    STROVABOOL typed = Since(context->FileVersion(), kNodeTypesFrom);
    for (int i = 0; i < count; i++) {
        if (objects[i] == nullptr)
            continue;
        if (typed)
            myfprintf(context, archiveFile, static_cast<int>(objects[i]->IsA()));
        objects[i]->Archive(context, archiveFile);
    }
}

// Every node is read back as a plain node, whatever its stored type code; an
// avatar's record is followed by one more int, which is dropped.
void cSetStrovaPolyLineNode::UnArchive(StrovaContext *context, FILE *archiveFile)
{
    EmptySelf();
    int records = StrovaOwningSet::ReadCount<StrovaPolyLineNode>(context, archiveFile);
    STROVABOOL typed = Since(context->ReadFileVersion(), kNodeTypesFrom);
    for (int i = 0; i < records && StrovaOwningSet::MoreRecords(context, archiveFile); i++) {
        int type = S_StrovaPolyLineNode;
        if (typed)
            myfscanf(context, archiveFile, &type);
        StrovaOwningSet::Reserve(objects, allocated, count);
        StrovaPolyLineNode *node = new StrovaPolyLineNode(context, archiveFile);
        if (!(*this += node))
            delete node;
        if (type == S_StrovaPolyLineNodeAvatar) {
            int dropped = 0;
            myfscanf(context, archiveFile, &dropped);
        }
    }
}
