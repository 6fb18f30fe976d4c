#include "cSetStrovaSOctTreeNode.h"
#include "StrovaSOctTreeNode.h"
#include "cSetStrova.inl"

// StrovaSOctTreeNode is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaSOctTreeNode, false)

STROVA_SET_FAMILY(cSetStrovaSOctTreeNode, StrovaSOctTreeNode)
STROVA_SET_ARCHIVE(cSetStrovaSOctTreeNode, StrovaSOctTreeNode, (context, archiveFile))

// Octree nodes are read while their triangulated surface's file is read.
void cSetStrovaSOctTreeNode::UnArchive(StrovaContext *context, FILE *archiveFile, StrovaTriangulatedSurface *parentSurface)
{
    StrovaOwningSet::Unused(parentSurface);
    EmptySelf();
    int records = StrovaOwningSet::ReadCount<StrovaSOctTreeNode>(context, archiveFile);
    for (int i = 0; i < records && StrovaOwningSet::MoreRecords(context, archiveFile); i++)
    {
        StrovaOwningSet::Reserve(objects, allocated, count);
        if constexpr (STROVA_SET_BUILT(StrovaSOctTreeNode))
            objects[count++] = new StrovaSOctTreeNode(archiveFile, parentSurface);
    }
}
