#ifndef STROVAGEOBODY_H
#define STROVAGEOBODY_H

#include "StrovaWireframeOwner.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaGeobodyPart;
class StrovaGeobodyVolume;
class StrovaGeobodySurface;
class StrovaGeometry;
class StrovaProperty;
class StrovaPropertyGroup;
class SKVString;
class StrovaSurface;
class cSetStrovaPropertyGroup;
class cSetStrovaGeobodyPart;
class cSetStrovaWireframe;

// A named body of the model with grid geometries of its own, grouped into
// parts. Owns the property groups of itself and of its parts.
class StrovaGeobody : public StrovaWireframeOwner
{
public:
    StrovaGeobody(char *newBodyName, StrovaModel *newParentModel);
    virtual ~StrovaGeobody();
    SKVString *BodyName();
    void SetBodyName(char *newBodyName);
    virtual StrovaModel *ParentModel();
    int PropertyGroupCount();
    StrovaPropertyGroup *NthStrovaPropertyGroup(int zeroBasedOrdinal);
    StrovaPropertyGroup *PropertyGroupIdentifiedBy(int identifier);
    STROVABOOL DropStrovaPropertyGroup(StrovaPropertyGroup *unitToDrop);
    STROVABOOL DeleteBodyPart(StrovaGeobodyPart *existingBodyPart);
    int GeobodyPartCount();
    StrovaGeobodyPart *NthBodyPart(int zeroBasedOrdinal);
    STROVABOOL IsNamed(char *possibleName);
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    StrovaProperty *PropertyIdentifiedBy(int identifier);
    StrovaGeobodyVolume *GeobodyVolumeIdentifiedBy(int identifier);
    StrovaGeobodySurface *GeobodySurfaceIdentifiedBy(int identifier);
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaGeobody;
    friend class StrovaModel;
    friend class StrovaGeobodyPart;
    friend class StrovaPropertyGroup;
    friend class StrovaGeobodyVolume;
    friend class StrovaGeobodySurface;
    friend struct StrovaTestAccess;
    // A horizon forgets a dropped horizon surface in every geobody.
    friend class StrovaHorizon;

    virtual void Archive(FILE *archiveFile);
    StrovaGeobody(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    void Dispose();
    // The parts' share of the model wireframe file, walked in set order.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parentObject);
    void ArchiveWireframeData(FILE *archiveFile);
    // A surface the model drops: every geobody surface naming it lets go of
    // it and keeps its stored identifier and type code.
    void ForgetSurface(StrovaSurface *droppedSurface);
    // Before the model deletes its other kinds: the parts' geometries and
    // links must not reach into objects deleted first.
    void PrepareModelDelete();
    // The model's wireframe set, which takes the edge sets that old layouts
    // hold inline, for the volumes and geobody surfaces.
    static cSetStrovaWireframe *WireframesOf(StrovaModel *model);

    SKVString *bodyName;
    StrovaModel *parentModel;
    cSetStrovaPropertyGroup *groups;
    cSetStrovaGeobodyPart *bodyParts;
};

#endif
