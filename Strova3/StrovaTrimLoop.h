#ifndef STROVATRIMLOOP_H
#define STROVATRIMLOOP_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaWireframe;
class StrovaWireframeOwner;
class StrovaEdgeSet;
class StrovaProperty;
class StrovaTrimEdge;
class SKVString;
class cSetStrovaTrimEdge;

// An ordered list of trim edges with a class text, a face hint and, for a loop a
// property uses, that property's identifier. A free loop belongs to its
// wireframe; once an edge set takes it, it belongs to the edge set.
class StrovaTrimLoop : public StrovaObject
{
public:
    StrovaTrimLoop(StrovaWireframeOwner *ownerIn, char *loopClassIn);
    virtual ~StrovaTrimLoop();
    StrovaWireframe *Owner();
    StrovaEdgeSet *OwnerSet();
    StrovaProperty *OwnerProperty(StrovaModel *model);
    SKVString *LoopClass();
    void SetLoopClass(char *newClass);
    int FaceHint();
    void SetFaceHint(int hint);
    void AddLoopEdge(StrovaTrimEdge *existingEdge);
    void DropLoopEdge(StrovaTrimEdge *existingEdge);
    StrovaTrimEdge *NthLoopEdge(int zeroBasedOrdinal);
    int CountOfLoopEdge();
    STROVABOOL IsLoop(StrovaModel *model);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaTrimLoop;
    friend class cSetStrovaWireframe;
    // An edge set takes loops over from the wireframe; a property records itself in its
    // loops; both, and fault intersections, read loops of older files inline.
    friend class StrovaEdgeSet;
    friend class StrovaProperty;
    friend class StrovaFaultIntersection;
    friend struct StrovaTestAccess;

    StrovaTrimLoop(StrovaContext *context, FILE *archiveFile);
    // For edge sets of files older than version 6: takes the edge list as its own.
    StrovaTrimLoop(StrovaContext *context, cSetStrovaTrimEdge *loopEdgesIn);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    cSetStrovaTrimEdge *loopEdges;
    SKVString *loopClass;
    // -1 when none.
    int faceHint;
    StrovaWireframe *owner;
    StrovaEdgeSet *ownerSet;
    // 0 when no property uses the loop.
    int propertyID;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
