#ifndef STROVAEDGESET_H
#define STROVAEDGESET_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaWireframe;
class StrovaWireframeOwner;
class StrovaTrimLoop;
class cSetStrovaTrimLoop;

// Boundary and interior trim loops that outline one structural object, its
// business owner, recorded by type code and identifier.
class StrovaEdgeSet : public StrovaObject
{
public:
    StrovaEdgeSet(StrovaWireframeOwner *ownerIn);
    virtual ~StrovaEdgeSet();
    void AddBoundaryLoop(StrovaTrimLoop *existingLoop);
    void DropBoundaryLoop(StrovaTrimLoop *existingLoop);
    StrovaTrimLoop *NthBoundaryLoop(int zeroBasedOrdinal);
    void AddInteriorLoop(StrovaTrimLoop *existingLoop);
    void DropInteriorLoop(StrovaTrimLoop *existingLoop);
    StrovaTrimLoop *NthInteriorLoop(int zeroBasedOrdinal);
    // Boundary loops first, then interior loops.
    StrovaTrimLoop *TrimLoopIdentifiedBy(int identifier);
    StrovaObject *StrovaBusinessOwner(StrovaModel *model);
    int CountOfBoundaryLoop();
    int CountOfInteriorLoop();
    StrovaWireframe *Owner();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaEdgeSet;
    friend class cSetStrovaWireframe;
    friend class StrovaSurface;
    friend class StrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    friend class StrovaGeobodySurface;
    friend class StrovaGeobodyVolume;
    friend class StrovaFaultIntersection;
    friend struct StrovaTestAccess;

    StrovaEdgeSet(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(FILE *archiveFile);

public:
    // After the library's own members, so that the Java bindings do not see it.
    void SetStrovaBusinessOwner(StrovaObject *businessOwner);

private:
    // Takes a loop out of the list that holds it before one of ours takes it.
    void TakeOver(StrovaTrimLoop *loop);

    cSetStrovaTrimLoop *boundaryLoops;
    cSetStrovaTrimLoop *interiorLoops;
    StrovaWireframe *owner;
    // 0 and 0 while no business owner is recorded.
    _StrovaObjectType ownerIsA;
    int ownerId;
    // The context the edge set was made or read with (its model's), for the
    // record of one that has no wireframe yet.
    StrovaContext *recordContext;

    // The record, for its writer and reader.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
