#ifndef STROVABLOCKUNITSIDE_H
#define STROVABLOCKUNITSIDE_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSection;
class StrovaMacroVolume;
class StrovaEdgeSet;
class StrovaEdgeSetStub;

// One side of a macro volume, lying on a section. Its edge set lives in a
// wireframe and is reached through a stub made on first use.
class StrovaBlockUnitSide : public StrovaHistoryObject
{
public:
    StrovaBlockUnitSide(StrovaSection *existingSection);
    virtual ~StrovaBlockUnitSide();
    StrovaSection *Section();
    StrovaEdgeSetStub *EdgesObj();
    StrovaEdgeSet *Edges();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    StrovaBlockUnitSide(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);

private:
    friend class cSetStrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    friend class cSetStrovaWireframe;
    friend struct StrovaTestAccess;

    // The side's share of the model wireframe file, walked in set order.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    StrovaEdgeSetStub *AutoEdgeSet();
    // The section's model while its wireframe data are in memory, else null.
    StrovaModel *WireframeModel();
    // The edge set as the old layouts hold it in the record itself.
    void ArchiveInlineEdgeSet(FILE *archiveFile);
    void ReadInlineEdgeSet(StrovaModel *model, FILE *archiveFile);

    StrovaSection *section;
    StrovaMacroVolume *parentVolume;
    StrovaEdgeSetStub *edges;
    // The section's identifier, kept while the section is unknown or gone.
    int sectionID;
    // The context of the model the side was made or read in.
    StrovaContext *recordContext;

    template <class Walk>
    void Fields(Walk &w);
    // The side's share of the model wireframe file, for both directions;
    // model is the one being read (null when writing).
    template <class Walk>
    void ShareFields(Walk &w, StrovaModel *model);
};

#endif
