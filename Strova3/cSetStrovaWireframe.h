#ifndef CSETSTROVAWIREFRAME_H
#define CSETSTROVAWIREFRAME_H

#include "boolSupport.h"
#include <cstdio>
#include <vector>

class StrovaContext;
class StrovaEdgeSet;
class StrovaObject;
class StrovaPolyLine;
class StrovaTrimEdge;
class StrovaTrimLoop;
class StrovaTrimVertex;
class StrovaTrimVertexStub;
class StrovaWireframe;
class StrovaWireframeOwner;
class StrovaWireframeStub;
class cSetStrovaPolyLine;
class cSetStrovaTrimLoop;
class cSetStrovaTrimVertex;

// The model's owning set of wireframes. It also carries the polylines, trim vertices,
// edge sets and trim loops of files of the older layout until its Relink places
// them in wireframes.
class cSetStrovaWireframe
{
public:
    cSetStrovaWireframe();
    ~cSetStrovaWireframe();
    void operator+=(StrovaWireframe *newObject);
    STROVABOOL operator-=(StrovaWireframe *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaWireframe *NthObject(int ordinal);
    StrovaWireframe *ObjectNamed(char *nameIn);
    StrovaWireframe *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void UnloadWireframe();
    void CopyWireframeData(char *oldPathName);
    void DropWireframeMemory();
    void UpdateWireframeData();
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    // An edge set or trim loop read in the older layout, with the object that uses
    // it and that object's stub of it, kept until a wireframe is found for it.
    struct Triplet
    {
        StrovaObject *wireframeObj;
        StrovaObject *userObj;
        StrovaWireframeStub *stub;
    };

    Triplet **savedCompatible;
    int compatibleAllocated;
    int compatibleCount;
    StrovaWireframe **objects;
    int allocated;
    int count;
    cSetStrovaPolyLine *oldPolyLines;
    cSetStrovaTrimVertex *oldTrimVertexes;

private:
    friend class StrovaModel;
    friend class StrovaSurface;
    friend class StrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    friend class StrovaGeobodySurface;
    friend class StrovaGeobodyVolume;
    friend class StrovaProperty;
    friend struct StrovaTestAccess;

    // Conversion of the older layout: the model writes and reads the two old lists,
    // the users of old edge sets and trim loops hand them in, and Relink places them.
    void ArchiveCompatiblePolyLines(StrovaContext *context, FILE *archiveFile);
    void ArchiveCompatibleTrimVertexes(StrovaContext *context, FILE *archiveFile);
    void UnArchiveCompatiblePolyLines(StrovaContext *context, FILE *archiveFile);
    void UnArchiveCompatibleTrimVertexes(StrovaContext *context, FILE *archiveFile);
    void FindWireframeForCompatibles();
    void SaveCompatibleEdgeSet(StrovaEdgeSet *edgeSet, StrovaObject *user, StrovaWireframeStub *stub);
    void SaveCompatibleTrimLoop(StrovaTrimLoop *trimLoop, StrovaObject *user, StrovaWireframeStub *stub);

    void Relinquish(StrovaWireframe *existingObject);
    // Reads the records as UnArchive does, each into one scratch wireframe,
    // and keeps none: for the identifiers that reading them covers.
    static void UnArchiveIdentifiers(StrovaContext *context, FILE *archiveFile);

    void SaveTriplet(StrovaObject *wireframeObj, StrovaObject *userObj, StrovaWireframeStub *stub);
    void ExtendFromWireframe(StrovaWireframe *wireframe, StrovaTrimVertexStub *stub);
    void ExtendFromWireframe(StrovaWireframe *wireframe, StrovaPolyLine *polyLine);
    void ExtendFromWireframe(StrovaWireframe *wireframe, StrovaTrimEdge *edge);
    void ExtendFromWireframe(StrovaWireframe *wireframe, StrovaTrimLoop *loop);
    void ExtendFromWireframe(StrovaWireframe *wireframe, cSetStrovaTrimLoop *loops);
    void ExtendFromWireframe(StrovaWireframe *wireframe, StrovaEdgeSet *edgeSet);
    void CopyFromVertex(StrovaPolyLine *polyLine);
    void RadiateFrom(StrovaTrimVertex *vertex);

    // Steps of the placement: one saved entry into its user's wireframe; an
    // end of an old polyline as an old trim vertex or through its stub; the
    // walk of RadiateFrom, kept on a list of its own rather than on the call
    // stack, so that no file makes the placement recurse without bound.
    bool PlaceSaved(Triplet *entry);
    bool PlaceEdgeSet(Triplet *entry, StrovaWireframeOwner *owner);
    // Where the objects of users without the relation that names their
    // wireframe go; null while the set holds none.
    StrovaWireframe *FirstWireframe();
    StrovaTrimVertex *OldEnd(StrovaTrimVertexStub *stub);
    StrovaTrimVertex *ResolvedEnd(StrovaPolyLine *polyLine, StrovaTrimVertexStub *stub);
    void Radiate();
    struct Radiating
    {
        StrovaTrimVertex *vertex;
        int next;
    };
    std::vector<Radiating> radiating;
    bool isRadiating;

    // Takes a wireframe the model drops out of the set. It is kept, deleted and
    // without data, until the set goes, since stubs outside the wireframes may
    // still remember it until the model drops its wireframe data.
    STROVABOOL Retire(StrovaWireframe *existingObject);
    cSetStrovaWireframe *retired;

    // Copies would share and double-delete the elements.
    cSetStrovaWireframe(const cSetStrovaWireframe &other) = delete;
    cSetStrovaWireframe &operator=(const cSetStrovaWireframe &other) = delete;
};

#endif
