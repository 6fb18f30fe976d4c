#ifndef STROVAWIREFRAMESTUB_H
#define STROVAWIREFRAMESTUB_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaWireframe;

// A reference to an object inside a wireframe by two identifiers, which survive
// saving, reading and unloading, plus a remembered wireframe that spares the
// lookup. The holder owns the stub; the stub owns nothing.
class StrovaWireframeStub : public StrovaObject
{
public:
    virtual ~StrovaWireframeStub();
    int WireframeId();
    int ObjectId();
    StrovaWireframe *Wireframe(StrovaModel *model);
    virtual int BestIdentifier();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaEdgeSetStub;
    friend class cSetStrovaPolyLineStub;
    friend class cSetStrovaTrimLoopStub;
    friend class cSetStrovaWireframe;
    // Holders that write their stubs' records themselves.
    friend class StrovaSurface;
    friend class StrovaPolyLine;
    friend class StrovaTrimEdge;
    friend class StrovaProperty;
    friend class StrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    friend class StrovaGeobodySurface;
    friend class StrovaGeobodyVolume;
    friend class StrovaFaultIntersection;
    friend struct StrovaTestAccess;
    // Writes the stubs holders walk (RecordWalk.hpp).
    friend class RecordWriter;

    StrovaWireframeStub(StrovaContext *context, FILE *archiveFile);
    StrovaWireframeStub(StrovaContext *context, int wireframeIdIn, int objectIdIn);
    StrovaWireframeStub(StrovaContext *context, StrovaWireframe *wireframeIn, int objectIdIn);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    virtual void ArchiveStub(StrovaContext *context, FILE *archiveFile);
    // Takes the wireframe's identifier and notes its load number; the remembered object stays.
    void SetWireframe(StrovaWireframe *wireframeIn);
    // The resolving steps every kind shares before its lookup: the wireframe
    // to look in (null when none is known), loaded when asked and needed;
    // keepRemembered comes back 0 when the remembered object must be forgotten.
    StrovaWireframe *ResolveWireframe(StrovaModel *model, STROVABOOL loadIfNeeded, STROVABOOL &keepRemembered);

    int wireframeId;
    int objectId;
    // Load number of the wireframe when the remembered object was found; -1 while none was.
    int loadNo;
    StrovaWireframe *wireframeObj;
};

#endif
