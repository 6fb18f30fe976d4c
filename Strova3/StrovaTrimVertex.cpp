/*
 * Builds, reads, writes and relinks a polyline node that also keeps a list of polyline stubs. A
 * vertex made for an owner finds its wireframe and joins it at once, while one read from a file
 * waits for Relink to name its parent. The record is described once, in Fields, which both the
 * reader and the writer walk, so a change there alters both directions together.
 */
#include "StrovaTrimVertex.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeOwner.h"
#include "cSetStrovaPolyLineStub.h"

#include <vector>

namespace {

// The context a new vertex takes its identifier from. Without wireframe data
// in memory the owner has no wireframe to take the vertex, so nothing is built.
StrovaContext *ContextForNewVertex(StrovaWireframeOwner *ownerIn)
{
    // This runs while the base class's argument is worked out, so a throw leaves before any part
    // of the vertex is built. What is thrown is a const char *, and a handler must catch that
    // type.
    StrovaModel *model = ownerIn != nullptr ? ownerIn->ParentModel() : nullptr;
    if (model == nullptr || !model->IsWireframeLoaded())
        throw "the owner has no wireframe: its model's wireframe data are not loaded";
    return model->Context();
}

} // namespace

StrovaTrimVertex::StrovaTrimVertex(StrovaWireframeOwner *ownerIn, double x, double y, double z)
    : StrovaPolyLineNode(ContextForNewVertex(ownerIn), x, y, z), lines(nullptr), owner(nullptr)
{
    // ContextForNewVertex has already refused a null ownerIn, so the pointer can be followed here.
    owner = ownerIn->Wireframe();
    if (owner == nullptr)
        throw "the owner has no wireframe: its model's wireframe data are not loaded";
    // Made only after the check above, because a throw from a constructor body does not run the
    // destructor that deletes the list.
    lines = new cSetStrovaPolyLineStub();
    isA = S_StrovaTrimVertex;
    owner->LoadForNewObject(uniqueID);
    // Comes last, so that the wireframe receives a vertex whose list, type and owner are already
    // set.
    owner->AddTrimVertex(this);
}

StrovaTrimVertex::StrovaTrimVertex(StrovaWireframeOwner *ownerIn, float x, float y, float z)
    : StrovaTrimVertex(ownerIn, static_cast<double>(x), static_cast<double>(y), static_cast<double>(z))
{
}

// Belongs to no wireframe until the wireframe relinks its data.
StrovaTrimVertex::StrovaTrimVertex(StrovaContext *context, FILE *archiveFile)
    : StrovaPolyLineNode(context, archiveFile), lines(new cSetStrovaPolyLineStub()), owner(nullptr)
{
    isA = S_StrovaTrimVertex;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaTrimVertex::~StrovaTrimVertex()
{
    delete lines;
}

void StrovaTrimVertex::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The node's record comes first; the reader's base constructor has read it.
// Polylines listed by identifier alone cannot be found again: the reader
// drops them.
template <class Walk>
void StrovaTrimVertex::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; Trim Vertex");
    if constexpr (!Walk::kReading)
        StrovaPolyLineNode::Archive(context, archiveFile);
    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else
        w.Field(uniqueID);
    if (Since(version, kWireframeRecordsFrom))
        w.Set(*lines);
    if (Before(version, kVertexLineIdsDroppedFrom)) {
        std::vector<int> lineIds;
        if constexpr (!Walk::kReading) {
            // Null entries are skipped, so the count written is that of the stubs found. A list of
            // stub 7, null, stub 9 gives the identifiers 7 and 9 and a count of 2.
            for (int i = 0; i < lines->Count(); i++) {
                StrovaPolyLineStub *line = lines->NthObject(i);
                if (line != nullptr)
                    lineIds.push_back(line->BestIdentifier());
            }
        }
        // lineIds is empty on reading, so the count passed is then 0. Whatever Identifiers leaves
        // in dropped is deleted, and deleting null does nothing.
        cBagInt *dropped = nullptr;
        w.Identifiers(
            dropped, static_cast<int>(lineIds.size()), [&lineIds](int i) { return lineIds[i]; }, 4, 2);
        delete dropped;
    }
}

void StrovaTrimVertex::Relink(StrovaObject *parent)
{
    // A parent that is not a wireframe gives a null owner, and the base is then not relinked. The
    // base is handed the model, not the wireframe.
    owner = dynamic_cast<StrovaWireframe *>(parent);
    StrovaModel *model = owner != nullptr ? owner->ParentModel() : nullptr;
    if (model != nullptr)
        StrovaPolyLineNode::Relink(model);
}

StrovaPolyLineStub *StrovaTrimVertex::NthPolyLine(int zeroBasedOrdinal)
{
    return lines->NthObject(zeroBasedOrdinal);
}

StrovaWireframe *StrovaTrimVertex::Owner()
{
    return owner;
}

STROVABOOL StrovaTrimVertex::Equals(StrovaTrimVertexStub *other)
{
    if (other == nullptr)
        return 0;
    // The stub compares object identifiers, whereas two vertices are equal only when they are the
    // same object in memory.
    return other->Equals(this);
}

STROVABOOL StrovaTrimVertex::Equals(StrovaTrimVertex *other)
{
    return other == this ? 1 : 0;
}

STROVABOOL StrovaTrimVertex::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTrimVertex)
        return 1;
    return StrovaPolyLineNode::IsOfType(thisType);
}
