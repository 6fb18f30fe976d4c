#ifndef STROVAFAULTINTERSECTION_H
#define STROVAFAULTINTERSECTION_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSection;
class StrovaEdgeSet;
class StrovaEdgeSetStub;

// The line where a minor section meets a major one, traced by an edge set in
// the major section's wireframe.
class StrovaFaultIntersection : public StrovaHistoryObject
{
public:
    virtual ~StrovaFaultIntersection();
    StrovaFaultIntersection(StrovaModel *model, StrovaSection *majorSection, StrovaSection *minorSection);
    StrovaModel *ParentModel();
    StrovaSection *MajorSection();
    StrovaSection *MinorSection();
    void SetMajorSection(StrovaSection *newMajorSection);
    void SetMinorSection(StrovaSection *newMinorSection);
    // Both give null, and make nothing, while the model's wireframe data are unloaded.
    StrovaEdgeSetStub *EdgesObj();
    StrovaEdgeSet *Edges();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    // The model reads the intersections' wireframe data all at once.
    friend class cSetStrovaFaultIntersection;
    friend class StrovaModel;

    virtual void Archive(FILE *archiveFile);
    StrovaFaultIntersection(StrovaContext *context, FILE *archiveFile);
    // The argument is the model.
    virtual void Relink(StrovaObject *parent);
    static void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void ArchiveWireframeData(FILE *archiveFile);
    // Turns the trim-loop reference of old wireframe data into an edge set of its own.
    void RelinkWireframeData(StrovaObject *parent);
    // A new empty edge set in the major section's wireframe, behind a new stub.
    StrovaEdgeSetStub *AutoEdgeSet();

private:
    friend struct StrovaTestAccess;

    StrovaModel *parentModel;
    StrovaSection *majorSection;
    StrovaSection *minorSection;
    StrovaEdgeSetStub *edges;
    // Read only from wireframe data older than version 30.
    int loopId;
    StrovaContext *context;
    // Section identifiers between reading and relinking.
    int majorId;
    int minorId;
    // The section edge set that holds loop loopId (old wireframe data only).
    StrovaEdgeSetStub *sectionEdges;

    // One entry of the intersections' wireframe data, for its writer and
    // reader: the stub and the old layout's loop identifier it names.
    template <class Walk>
    static void WireframeEntryFields(Walk &w, int &identifier, StrovaEdgeSetStub *&stub, int &loop);
};

#endif
