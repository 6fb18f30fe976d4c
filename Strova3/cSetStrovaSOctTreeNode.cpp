#include "cSetStrovaSOctTreeNode.h"
#include "StrovaSOctTreeNode.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaSOctTreeNode, true)

STROVA_SET_FAMILY(cSetStrovaSOctTreeNode, StrovaSOctTreeNode)
STROVA_SET_ARCHIVE(cSetStrovaSOctTreeNode, StrovaSOctTreeNode, (context, archiveFile))

// Octree roots are read while their triangulated surface's file is read,
// after its vertex list, with the context of that read: their bags name the
// surface's vertices by position.
void cSetStrovaSOctTreeNode::UnArchive(StrovaContext *context, FILE *archiveFile,
                                       StrovaTriangulatedSurface *parentSurface)
{
    EmptySelf();
    int records = StrovaOwningSet::ReadCount<StrovaSOctTreeNode>(context, archiveFile);
    for (int i = 0; i < records && StrovaOwningSet::MoreRecords(context, archiveFile); i++) {
        StrovaOwningSet::Reserve(objects, allocated, count);
        objects[count++] = new StrovaSOctTreeNode(context, archiveFile, parentSurface, 0);
    }
}
