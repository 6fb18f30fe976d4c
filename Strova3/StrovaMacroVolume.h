#ifndef STROVAMACROVOLUME_H
#define STROVAMACROVOLUME_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaBlockUnit;
class StrovaBlockUnitSide;
class StrovaSection;
class StrovaEdgeSet;
class StrovaEdgeSetStub;
class cSetStrovaBlockUnitSide;
class cSetStrovaEdgeSetStub;
class cSetStrovaEdgeSet;
class cBagStrovaSection;
class cBagInt;
class StrovaWireframe;

// A closed volume of a block unit: bounded by its sides and by top and bottom
// edge sets, cut by interior sections and by layer edge sets along K, I and J.
// Edge sets are held only through stubs; only the block unit makes volumes.
class StrovaMacroVolume : public StrovaHistoryObject
{
public:
    StrovaBlockUnit *ParentBlockUnit();
    StrovaModel *ParentModel();
    void AddBlockUnitSide(StrovaBlockUnitSide *existingSide);
    void DropBlockUnitSide(StrovaBlockUnitSide *existingSide);
    StrovaBlockUnitSide *NthBlockUnitSide(int zeroBasedOrdinal);
    StrovaBlockUnitSide *BlockUnitSideIdentifiedBy(int id);
    void AddInteriorSection(StrovaSection *existingSection);
    void DropInteriorSection(StrovaSection *existingSection);
    StrovaSection *NthInteriorSection(int zeroBasedOrdinal);
    void AddKLayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteKLayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteKLayerEdge(StrovaEdgeSetStub *existingEdgeSet);
    StrovaEdgeSetStub *NthKLayerEdge(int zeroBasedOrdinal);
    void AddILayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteILayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteILayerEdge(StrovaEdgeSetStub *existingEdgeSet);
    StrovaEdgeSetStub *NthILayerEdge(int zeroBasedOrdinal);
    void AddJLayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteJLayerEdge(StrovaEdgeSet *existingEdgeSet);
    STROVABOOL DeleteJLayerEdge(StrovaEdgeSetStub *existingEdgeSet);
    StrovaEdgeSetStub *NthJLayerEdge(int zeroBasedOrdinal);
    void SetTopEdge(StrovaEdgeSet *topEdge);
    void SetBottomEdge(StrovaEdgeSet *bottomEdge);
    StrovaEdgeSetStub *TopEdgesObj();
    StrovaEdgeSetStub *BottomEdgesObj();
    StrovaEdgeSet *TopEdges();
    StrovaEdgeSet *BottomEdges();
    int CountOfSides();
    virtual ~StrovaMacroVolume();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class StrovaBlockUnit;
    friend class cSetStrovaMacroVolume;
    friend struct StrovaTestAccess;
    // A dropped section leaves the volumes; sides write empty edge sets as
    // volumes do; old horizon surfaces share their edge set with two volumes.
    friend class StrovaModel;
    friend class StrovaBlockUnitSide;
    friend class StrovaBlockUnitHorizonSurface;

    StrovaMacroVolume(StrovaBlockUnit *parentBUin);
    StrovaMacroVolume(StrovaContext *context, FILE *archiveFile);
    // The record's body without identifier nor end edge sets, as block-unit
    // records before kMacroVolumeSetsFrom hold it, into a volume made already.
    void PartialRead(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    // Old layouts hold edge-set records where newer ones hold stubs.
    void WriteActualEdgeSet(FILE *archiveFile);
    void WriteActualEdgeSet(FILE *archiveFile, StrovaEdgeSetStub *stub);
    // Clears the section from every side (which keeps its identifier) and
    // from the interior sections.
    void ForgetSection(StrovaSection *existingSection);
    // The edge set a horizon surface of a very old file held: the bottom of
    // the volume above it and the top of the volume below it.
    static void ShareHorizonEdgeSet(StrovaEdgeSet *edgeSet, StrovaMacroVolume *volumeAbove,
                                    StrovaMacroVolume *volumeBelow);
    void SetSharedEdge(StrovaEdgeSetStub **end, StrovaWireframe *wireframe, StrovaEdgeSet *edgeSet);
    static void ArchiveEmptyEdgeSet(StrovaContext *context, FILE *archiveFile);
    // A new stub of the edge set, which gets this volume as its business owner.
    StrovaEdgeSetStub *NewStub(StrovaEdgeSet *edgeSet);
    // A flag and, when it is 1, an edge-set record; null for none.
    StrovaEdgeSet *ReadFlaggedEdgeSet(StrovaContext *context, FILE *archiveFile);
    // An edge-set record, null when the read fails.
    static StrovaEdgeSet *ReadEdgeSetRecord(StrovaContext *context, FILE *archiveFile);
    // An edge-set record of an old wireframe layout, handed to the model's
    // wireframe set with a new stub of it, which it gives.
    StrovaEdgeSetStub *ReadCompatibleEdgeSet(StrovaModel *model, FILE *archiveFile);
    void EmptyLayers();
    // The record's fields in file order, for Archive, the reading
    // constructor and PartialRead alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
    // The volume's share of the model wireframe file, for both directions;
    // model is the one being read (null when writing).
    template <class Walk>
    void ShareFields(Walk &w, StrovaModel *model);

    StrovaBlockUnit *parentBU;
    cSetStrovaBlockUnitSide *blockUnitSides;
    cBagStrovaSection *interiorSections;
    StrovaEdgeSetStub *topEdges;
    StrovaEdgeSetStub *bottomEdges;
    cSetStrovaEdgeSetStub *kLayerEdges;
    cSetStrovaEdgeSetStub *iLayerEdges;
    cSetStrovaEdgeSetStub *jLayerEdges;
    // Read from the file and consumed by Relink; after it, the interior
    // sections it did not find (null when none), which are written back.
    cBagInt *interiorSectionIDs;
    // Read from the file and consumed by Relink.
    cSetStrovaEdgeSet *oldEdgeSets;
    StrovaEdgeSet *oldTopEdge;
    StrovaEdgeSet *oldBottomEdge;
    // The context of the model the volume was made or read in.
    StrovaContext *recordContext;
};

#endif
