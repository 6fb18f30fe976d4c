#ifndef STROVAPROPERTY_H
#define STROVAPROPERTY_H

#include "StrovaHistoryObject.h"
#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include <cstdio>

class StrovaArray;
class StrovaBlockUnit;
class StrovaGeobodyPart;
class StrovaGeometry;
class StrovaSurface;
class StrovaIJSurface;
class StrovaTriangulatedSurface;
class StrovaTrimLoop;
class StrovaTrimLoopStub;
class StrovaLookup;
class StrovaColorTable;
class StrovaModel;
class cSetStrovaTrimLoopStub;

// One named set of values laid on a grid geometry or on a surface. The values
// live in the typed array the property owns; the owner's property list owns
// the property, groups and time steps only refer to it.
class StrovaProperty : public StrovaHistoryObject
{
public:
    // Both are stored as 32-bit integers in the model file.
    enum AppliesToSurface
    {
        FRONT = 0,
        BACK = 1,
        BOTH = 2,
        NA = 3
    };

    enum AttachmentPoint
    {
        CELL_CENTERED = 0,
        FACE_CENTERED = 1,
        NODE_CENTERED = 2,
        I1_FACE = 3,
        I2_FACE = 4,
        J1_FACE = 5,
        J2_FACE = 6,
        K1_FACE = 7,
        K2_FACE = 8
    };

    StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                   char *unitOfMeasureIn, AppliesToSurface applies, float nullValue, float *valueArray,
                   AttachmentPoint attachedToIn);
    StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                   char *unitOfMeasureIn, AppliesToSurface applies, int nullValue, int *valueArray,
                   AttachmentPoint attachedToIn);
    StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                   char *unitOfMeasureIn, AppliesToSurface applies, StrovaLookup *lookupTableIn,
                   unsigned char nullValue, unsigned char *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                   char *unitOfMeasureIn, AppliesToSurface applies, StrovaLookup *lookupTableIn,
                   unsigned short nullValue, unsigned short *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                   char *unitOfMeasureIn, AppliesToSurface applies, Strova2dVector nullValue,
                   Strova2dVector *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                   char *unitOfMeasureIn, AppliesToSurface applies, Strova3dVector nullValue,
                   Strova3dVector *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   AppliesToSurface applies, float nullValue, float *valueArray, AttachmentPoint attachedToIn,
                   StrovaIJSurface *parentIJSurface);
    StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   AppliesToSurface applies, int nullValue, int *valueArray, AttachmentPoint attachedToIn,
                   StrovaIJSurface *parentIJSurface);
    StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   AppliesToSurface applies, StrovaLookup *lookupTableIn, unsigned char nullValue,
                   unsigned char *valueArray, AttachmentPoint attachedToIn, StrovaIJSurface *parentIJSurface);
    StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   AppliesToSurface applies, StrovaLookup *lookupTableIn, unsigned short nullValue,
                   unsigned short *valueArray, AttachmentPoint attachedToIn, StrovaIJSurface *parentIJSurface);
    StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   AppliesToSurface applies, Strova2dVector nullValue, Strova2dVector *valueArray,
                   AttachmentPoint attachedToIn, StrovaIJSurface *parentIJSurface);
    StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   AppliesToSurface applies, Strova3dVector nullValue, Strova3dVector *valueArray,
                   AttachmentPoint attachedToIn, StrovaIJSurface *parentIJSurface);
    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   float nullValue, float *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   int nullValue, int *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   StrovaLookup *lookupTableIn, unsigned char nullValue, unsigned char *valueArray,
                   AttachmentPoint attachedToIn);
    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   StrovaLookup *lookupTableIn, unsigned short nullValue, unsigned short *valueArray,
                   AttachmentPoint attachedToIn);
    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   Strova2dVector nullValue, Strova2dVector *valueArray, AttachmentPoint attachedToIn);
    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                   Strova3dVector nullValue, Strova3dVector *valueArray, AttachmentPoint attachedToIn);
    virtual ~StrovaProperty();
    StrovaBlockUnit *ParentBlockUnit();
    StrovaGeobodyPart *ParentGeobodyPart();
    StrovaSurface *ParentSurface();
    StrovaIJSurface *ParentIJSurface();
    STROVABOOL TriangulatedSurface();
    int TrimLoopCount();
    StrovaTrimLoopStub *NthTrimLoop(int zeroBasedOrdinal);
    AppliesToSurface HowApplies();
    AttachmentPoint PropertyAttachedTo();
    void AddTrimLoop(StrovaTrimLoop *existingLoop);
    void RelinkTrimLoops(StrovaModel *model);
    StrovaArray *Data();
    StrovaGeometry *Geometry();
    void SetColorTable(StrovaColorTable *newTable);
    StrovaColorTable *ColorTable();
    STROVABOOL AnyFileTruncated();
    STROVABOOL IsNamed(char *mayBeName);
    STROVABOOL TestLock();
    void SetLock();
    void ResetLock();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Only the owners, their property lists and the model-file machinery
    // read, write, relink and dispose of properties.
    friend class cSetStrovaProperty;
    friend class StrovaGeometry;
    friend class StrovaSurface;
    friend class StrovaTriangulatedSurface;
    friend class StrovaBlockUnit;
    friend class StrovaGeobodyPart;
    friend class StrovaPropertyGroup;
    // A save at an older version loads what that version leaves out.
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaProperty(StrovaContext *contextIn, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    void VetIJSurface();
    void Dispose();
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);
    // Whether Archive writes a record at that file version; the list counts by it.
    STROVABOOL WritesRecord(int version);
    // A property on the triangulated surface: its array takes the grid of its
    // attachment on the surface's triangulated surface, none when the surface
    // has none.
    void FollowTriangulatedGrid();

    StrovaBlockUnit *parentBlockUnit;
    StrovaGeobodyPart *parentGeobodyPart;
    StrovaGeometry *geometry;
    StrovaSurface *surface;
    cSetStrovaTrimLoopStub *loops;
    AppliesToSurface howApplies;
    AttachmentPoint attachedTo;
    STROVABOOL triangulatedSurface;
    StrovaIJSurface *ijSurface;
    STROVABOOL isLocked;
    StrovaContext *context;
    StrovaArray *data;
    int geometryId;
    int ijSurfaceId;
    StrovaColorTable *colorTable;

    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
    // The property's share of the model wireframe file, for both
    // directions; model is the one being read (null when writing).
    template <class Walk>
    void ShareFields(Walk &w, StrovaModel *model);
    // The array of that stored type code; floats for any other code.
    static StrovaArray *ReadArray(StrovaContext *contextIn, FILE *archiveFile, int typeCode);
};

#endif
