#include "cSetStrovaWireframe.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLine.h"
#include "cSetStrovaTrimVertex.h"
#include "cSetStrova.inl"

// StrovaWireframe is not built yet: the set can hold none (cSetStrova.inl).
// Nor are polylines, trim vertices, edge sets or trim loops, so the lists of
// the older layout read here are always empty and nothing hands in saved
// entries; the placement of old objects comes with those classes.
STROVA_SET_ELEMENTS(StrovaWireframe, false)

cSetStrovaWireframe::cSetStrovaWireframe()
    : savedCompatible(nullptr),
      compatibleAllocated(0),
      compatibleCount(0),
      objects(nullptr),
      allocated(10),
      count(0),
      oldPolyLines(nullptr),
      oldTrimVertexes(nullptr)
{
    objects = StrovaOwningSet::NewSlots<StrovaWireframe>(allocated);
}

// Besides the wireframes, whatever a file of the older layout left that a
// relink never placed: it belongs to no one else.
cSetStrovaWireframe::~cSetStrovaWireframe()
{
    StrovaOwningSet::DeleteAll(objects, count);
    StrovaOwningSet::FreeSlots(objects);
    delete oldPolyLines;
    delete oldTrimVertexes;
    for (int i = 0; i < compatibleCount; i++)
    {
        delete savedCompatible[i]->wireframeObj;
        delete savedCompatible[i];
    }
    std::free(savedCompatible);
}

STROVA_SET_APPEND(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_CORE(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_OBJECT_NAMED(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_ARCHIVE(cSetStrovaWireframe, StrovaWireframe, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, UnloadWireframe, UnloadWireframe, (), ())
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, CopyWireframeData, CopyWireframeData,
                   (char *oldPathName), (oldPathName))
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, DropWireframeMemory, DropWireframeMemory, (), ())
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, UpdateWireframeData, UpdateWireframeData, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWireframe, StrovaWireframe, WireframeFileTruncated)
STROVA_SET_RELINQUISH(cSetStrovaWireframe, StrovaWireframe)

void cSetStrovaWireframe::Relink(StrovaObject *parent)
{
    StrovaOwningSet::Unused(parent);
    if constexpr (STROVA_SET_BUILT(StrovaWireframe))
    {
        for (int i = 0; i < count; i++)
        {
            if (objects[i] != nullptr)
                objects[i]->Relink(parent);
        }
    }
    FindWireframeForCompatibles();
}

// The old layout's two lists: every polyline, then every trim vertex, of the
// wireframes. A set without wireframes writes two empty lists.
void cSetStrovaWireframe::ArchiveCompatiblePolyLines(StrovaContext *context, FILE *archiveFile)
{
    static_assert(!STROVA_SET_BUILT(StrovaWireframe), "write the polylines of every wireframe that is not deleted");
    myfprintf(context, archiveFile, 0);
}

void cSetStrovaWireframe::ArchiveCompatibleTrimVertexes(StrovaContext *context, FILE *archiveFile)
{
    static_assert(!STROVA_SET_BUILT(StrovaWireframe), "write the trim vertices of every wireframe that is not deleted");
    myfprintf(context, archiveFile, 0);
}

void cSetStrovaWireframe::UnArchiveCompatiblePolyLines(StrovaContext *context, FILE *archiveFile)
{
    delete oldPolyLines;
    oldPolyLines = nullptr;
    oldPolyLines = new cSetStrovaPolyLine();
    oldPolyLines->UnArchive(context, archiveFile);
}

void cSetStrovaWireframe::UnArchiveCompatibleTrimVertexes(StrovaContext *context, FILE *archiveFile)
{
    delete oldTrimVertexes;
    oldTrimVertexes = nullptr;
    oldTrimVertexes = new cSetStrovaTrimVertex();
    oldTrimVertexes->UnArchive(context, archiveFile);
}

// Nothing to do unless a file of the older layout was read; saved entries
// then wait for a later relink. Otherwise the old objects go to wireframes
// and the conversion state is released.
void cSetStrovaWireframe::FindWireframeForCompatibles()
{
    if (oldPolyLines == nullptr)
        return;
    static_assert(!STROVA_SET_BUILT(StrovaWireframe), "place the old objects into wireframes before releasing them");
    oldPolyLines->GiveUpObjects();
    delete oldPolyLines;
    oldPolyLines = nullptr;
    if (oldTrimVertexes != nullptr)
    {
        oldTrimVertexes->GiveUpObjects();
        delete oldTrimVertexes;
        oldTrimVertexes = nullptr;
    }
    for (int i = 0; i < compatibleCount; i++)
        delete savedCompatible[i];
    compatibleCount = 0;
}
