/*
 * Ties a surface of the model to a geobody volume in a given role and keeps, through a stub, the
 * edge set made for that pairing. The geobody's model is not stored but reached by climbing from
 * volume to part to geobody. An object read from a file therefore needs Relink, which gives it a
 * parent and turns the stored type and identifier into a surface pointer. The edge set is made on
 * demand, once the model's wireframe is loaded. One template handles both directions of the
 * wireframe file and picks the layout from the file version.
 */
#include "StrovaGeobodySurface.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "cSetStrovaWireframe.h"

namespace {

// Throws a string literal when a link on the way up is missing, so a handler has to catch const
// char *. It runs in the constructor's initializer list, before any member is set up, so no
// half-built surface is left behind.
StrovaContext *ContextOfVolume(StrovaGeobodyVolume *volume)
{
    StrovaGeobodyPart *part = volume != nullptr ? volume->ParentPart() : nullptr;
    StrovaGeobody *body = part != nullptr ? part->Body() : nullptr;
    StrovaModel *model = body != nullptr ? body->ParentModel() : nullptr;
    if (model == nullptr)
        throw "a geobody surface needs a volume of a geobody of a model";
    return model->Context();
}

// Type codes and roles come from files: one that names nothing known is kept as none.
_StrovaObjectType StoredType(int code)
{
    if (code <= S_TOMBSTONE || code > S_StrovaLogicalOrderEntry)
        return S_TOMBSTONE;
    return static_cast<_StrovaObjectType>(code);
}

StrovaGeobodySurface::Role StoredRole(int code)
{
    // A stored 2 comes back as SIDE, while -1 or 7 becomes UNKNOWN. The test relies on TOP being
    // the lowest value and UNKNOWN the highest, so a role numbered above UNKNOWN would also be
    // read as UNKNOWN unless this bound moves.
    if (code < StrovaGeobodySurface::TOP || code > StrovaGeobodySurface::UNKNOWN)
        return StrovaGeobodySurface::UNKNOWN;
    return static_cast<StrovaGeobodySurface::Role>(code);
}

} // namespace

// The identifier and type are copied beside the pointer so that Archive can still name the surface
// once the pointer is cleared. A null surface is accepted and gives identifier 0 and type
// S_TOMBSTONE.
StrovaGeobodySurface::StrovaGeobodySurface(StrovaGeobodyVolume *parentVolumeIn, StrovaSurface *surfaceIn, Role roleIn)
    : StrovaObject(ContextOfVolume(parentVolumeIn)), edges(nullptr), surface(surfaceIn), parentVolume(parentVolumeIn),
      role(roleIn), surfaceID(surfaceIn != nullptr ? surfaceIn->Identifier() : 0),
      surfaceType(surfaceIn != nullptr ? surfaceIn->IsA() : S_TOMBSTONE)
{
    isA = S_StrovaGeobodySurface;
}

StrovaGeobodySurface::StrovaGeobodySurface(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), edges(nullptr), surface(nullptr), parentVolume(nullptr), role(UNKNOWN), surfaceID(0),
      surfaceType(S_TOMBSTONE)
{
    isA = S_StrovaGeobodySurface;
    ReadId(context, archiveFile);
    // The order of type, identifier and role has to match Archive. Type and role are read into
    // plain ints so that they can be range-checked before they become enum values.
    int type = 0;
    int storedRole = 0;
    myfscanf(context, archiveFile, &type);
    myfscanf(context, archiveFile, &surfaceID);
    myfscanf(context, archiveFile, &storedRole);
    surfaceType = StoredType(type);
    role = StoredRole(storedRole);
}

StrovaGeobodySurface::~StrovaGeobodySurface()
{
    delete edges;
}

StrovaModel *StrovaGeobodySurface::Model()
{
    StrovaGeobodyPart *part = parentVolume != nullptr ? parentVolume->ParentPart() : nullptr;
    StrovaGeobody *body = part != nullptr ? part->Body() : nullptr;
    return body != nullptr ? body->ParentModel() : nullptr;
}

// Hands out the stub without testing whether it still resolves; Edges makes that test. The stub
// stays owned by this object, and a later call of Edges or a wireframe read can delete it, so
// callers should not keep the pointer.
StrovaEdgeSetStub *StrovaGeobodySurface::EdgesObj()
{
    StrovaModel *model = surface != nullptr ? surface->ParentModel() : nullptr;
    if (model == nullptr || !model->IsWireframeLoaded())
        return nullptr;
    if (edges == nullptr)
        AutoEdgeSet();
    return edges;
}

StrovaEdgeSet *StrovaGeobodySurface::Edges()
{
    // Taking the model from the surface also covers a null surface. AutoEdgeSet uses the surface
    // and its model unchecked, so this test has to stay ahead of it.
    StrovaModel *model = surface != nullptr ? surface->ParentModel() : nullptr;
    if (model == nullptr || !model->IsWireframeLoaded())
        return nullptr;
    if (edges == nullptr)
        AutoEdgeSet();
    StrovaEdgeSet *found = edges->EdgeSet(model, 1);
    if (found == nullptr) {
        // The stub's wireframe or edge set is gone: a new empty one takes its place.
        AutoEdgeSet();
        found = edges->EdgeSet(model, 1);
    }
    return found;
}

StrovaSurface *StrovaGeobodySurface::Surface()
{
    return surface;
}

StrovaGeobodySurface::Role StrovaGeobodySurface::SurfaceRole()
{
    return role;
}

void StrovaGeobodySurface::Archive(FILE *archiveFile)
{
    StrovaContext *context = Model()->Context();
    myfcomment(context, archiveFile, "; StrovaGeobodySurface");
    myfprintf(context, archiveFile, Identifier());
    // A surface that was dropped or never found is named as it was stored.
    myfprintf(context, archiveFile, static_cast<int>(surface != nullptr ? surface->IsA() : surfaceType));
    myfprintf(context, archiveFile, surface != nullptr ? surface->Identifier() : surfaceID);
    myfprintf(context, archiveFile, static_cast<int>(role));
}

void StrovaGeobodySurface::Relink(StrovaObject *parentObject)
{
    StrovaGeobodyVolume *volume = dynamic_cast<StrovaGeobodyVolume *>(parentObject);
    if (volume != nullptr)
        parentVolume = volume;
    // Model climbs through parentVolume, so the parent must be set first. A type of S_TOMBSTONE
    // names no surface and skips the lookup.
    StrovaModel *model = Model();
    if (model == nullptr || surfaceType == S_TOMBSTONE)
        return;
    // When nothing is found, or the object found is not a surface, the stored type and identifier
    // stay as they are and Archive writes them back.
    StrovaSurface *found = dynamic_cast<StrovaSurface *>(StrovaHistory::FindObject(model, surfaceType, surfaceID));
    if (found != nullptr) {
        surface = found;
        surfaceID = found->Identifier();
        surfaceType = found->IsA();
    }
}

void StrovaGeobodySurface::DropWireframeMemory()
{
    delete edges;
    edges = nullptr;
}

void StrovaGeobodySurface::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    if (model == nullptr)
        model = Model();
    if (model == nullptr)
        return;
    StrovaContext *context = model->Context();
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    WireframeFields(reader, model);
}

// Nothing to do: old edge sets are placed by the model's wireframe set.
void StrovaGeobodySurface::RelinkWireframeData(StrovaObject *parentObject)
{
    (void)parentObject;
}

void StrovaGeobodySurface::ArchiveWireframeData(FILE *archiveFile)
{
    StrovaModel *model = Model();
    StrovaContext *context = model->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    WireframeFields(writer, model);
}

// From kWireframeRecordsFrom on a flag, 1 when the stub of the edge set
// follows. Before, the edge-set record itself: the reader makes a stub of it,
// the writer writes what the stub resolves to.
template <class Walk>
void StrovaGeobodySurface::WireframeFields(Walk &w, StrovaModel *model)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    // The old stub goes before anything is read, so a failed read of the old layout leaves edges
    // null rather than pointing at stale data.
    if constexpr (Walk::kReading) {
        delete edges;
        edges = nullptr;
    }
    if (Since(version, kWireframeRecordsFrom)) {
        w.FlaggedStub(edges);
        return;
    }
    if constexpr (Walk::kReading) {
        StrovaEdgeSet *edgeSet = new StrovaEdgeSet(context, archiveFile);
        if (w.Failed()) {
            delete edgeSet;
            return;
        }
        edges = new StrovaEdgeSetStub(context, edgeSet);
        StrovaGeobody::WireframesOf(model)->SaveCompatibleEdgeSet(edgeSet, this, edges);
    } else {
        StrovaEdgeSet *edgeSet = edges != nullptr ? edges->EdgeSet(model, 1) : nullptr;
        // Writing the old layout can change this object: the new edge set and its stub stay in
        // place after the write.
        if (edgeSet == nullptr && model->IsWireframeLoaded()) {
            // The old layout holds an edge set here: the geobody gets an
            // empty one.
            StrovaGeobody *body = parentVolume->ParentPart()->Body();
            edgeSet = new StrovaEdgeSet(body);
            delete edges;
            edges = new StrovaEdgeSetStub(context, edgeSet);
        }
        if (edgeSet != nullptr) {
            edgeSet->Archive(archiveFile);
            return;
        }
        // Without wireframe data no edge set can be made: an empty record
        // stands in.
        myfcomment(context, archiveFile, "; edge set");
        // The number of zeros follows the version, to match the record an edge-set reader expects:
        // two in every case, one more from kEdgeSetIdsFrom and two more from kBusinessOwnersFrom.
        // A version past both gets five.
        if (Since(version, kEdgeSetIdsFrom))
            myfprintf(context, archiveFile, 0);
        if (Since(version, kBusinessOwnersFrom)) {
            myfprintf(context, archiveFile, 0);
            myfprintf(context, archiveFile, 0);
        }
        myfprintf(context, archiveFile, 0);
        myfprintf(context, archiveFile, 0);
    }
}

StrovaEdgeSetStub *StrovaGeobodySurface::AutoEdgeSet()
{
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(surface);
    edgeSet->SetStrovaBusinessOwner(this);
    delete edges;
    edges = new StrovaEdgeSetStub(surface->ParentModel()->Context(), edgeSet);
    return edges;
}
