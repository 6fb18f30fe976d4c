#ifndef STROVAMODEL_H
#define STROVAMODEL_H

#include "StrovaHistoryObject.h"
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class StrovaContext;
class StrovaHistory;
class StrovaUnit;
class StrovaBlock;
class StrovaHorizon;
class StrovaWellbore;
class StrovaSection;
class StrovaReferenceSurface;
class StrovaModelPropertyGroup;
class StrovaGeobody;
class StrovaLookup;
class StrovaEventDescr;
class StrovaFaultIntersection;
class StrovaReservoir;
class StrovaWireframe;
class StrovaWireframeCallBack;
class StrovaBlockUnitHorizonSurface;
class StrovaBlockUnit;
class StrovaSurface;
class StrovaIJSurface;
class StrovaTriangulatedSurface;
class StrovaGeobodyVolume;
class StrovaMacroVolume;
class StrovaBlockUnitSide;
class StrovaGeobodySurface;
class StrovaProperty;
class StrovaGeometry;
class StrovaCoordinateSystem;
class StrovaTrimVertex;
class StrovaPolyLine;
class StrovaLogicalOrder;
class StrovaColorTableList;
class StrovaPropertyGroup;
class StrovaTree;
class SaveBatch;
class SKVString;
class cNameValuePair;
class cSetString;
class cSetStrovaUnit;
class cSetStrovaBlock;
class cSetStrovaHorizon;
class cSetStrovaWellbore;
class cSetStrovaSection;
class cSetStrovaWireframe;
class cSetStrovaReferenceSurface;
class cSetStrovaLookup;
class cSetStrovaModelPropertyGroup;
class cSetStrovaHistory;
class cSetStrovaGeobody;
class cSetStrovaEventDescr;
class cSetStrovaFaultIntersection;
class cSetStrovaReservoir;
class cSetStrovaGeometry;
class cSetStrovaPropertyGroup;

// The root of a model: owns its top-level objects kind by kind, registers
// its coordinate systems and vertices, answers lookups that reach into the
// objects below it, and keeps the model file, the model wireframe file and
// the backups of a save.
class StrovaModel : public StrovaHistoryObject
{
public:
    StrovaWireframeCallBack *RegisterWireframeCallBack(StrovaWireframeCallBack *newCallBackObject);
    STROVABOOL AnyFileTruncated();
    void Commit();
    void Rollback();
    static StrovaModel *UnarchiveModel(StrovaContext *context, char *pathName);
    STROVABOOL ArchiveModel(char *pathName, STROVABOOL binary, int version);
    STROVABOOL ArchiveModel();
    STROVABOOL ExistingModel();
    StrovaModel(StrovaContext *context, char *modelNameIn);
    // The model takes the coordinate system's context and registers it.
    StrovaModel(char *modelNameIn, StrovaCoordinateSystem *coordinateSystemIn);
    virtual ~StrovaModel();
    SKVString *ModelName();
    int UnitCount();
    int BlockCount();
    int HorizonCount();
    int WellboreCount();
    int SectionCount();
    int PropertyGroupCount();
    int HistoryCount();
    int GeobodyCount();
    int ReferenceSurfaceCount();
    int LookupCount();
    int EventDescrCount();
    int FaultIntersectionCount();
    int ReservoirCount();
    int WireframeCount();
    StrovaEventDescr *MakeUnconformity(char *name);
    StrovaEventDescr *MakeDiapir(char *name);
    StrovaUnit *NthStrovaUnit(int zeroBasedOrdinal);
    StrovaBlock *NthStrovaBlock(int zeroBasedOrdinal);
    StrovaHorizon *NthStrovaHorizon(int zeroBasedOrdinal);
    StrovaWellbore *NthStrovaWellbore(int zeroBasedOrdinal);
    StrovaSection *NthStrovaSection(int zeroBasedOrdinal);
    StrovaReferenceSurface *NthStrovaReferenceSurface(int zeroBasedOrdinal);
    StrovaModelPropertyGroup *NthStrovaModelPropertyGroup(int zeroBasedOrdinal);
    StrovaHistory *NthStrovaHistory(int zeroBasedOrdinal);
    StrovaGeobody *NthStrovaGeobody(int zeroBasedOrdinal);
    StrovaLookup *NthStrovaLookup(int zeroBasedOrdinal);
    StrovaEventDescr *NthStrovaEventDescr(int zeroBasedOrdinal);
    StrovaFaultIntersection *NthStrovaFaultIntersection(int zeroBasedOrdinal);
    StrovaReservoir *NthStrovaReservoir(int zeroBasedOrdinal);
    StrovaWireframe *NthStrovaWireframe(int zeroBasedOrdinal);
    STROVABOOL DropStrovaUnit(StrovaUnit *unitToDrop);
    STROVABOOL DropStrovaBlock(StrovaBlock *blockToDrop);
    STROVABOOL DropStrovaHorizon(StrovaHorizon *horizonToDrop);
    STROVABOOL DropStrovaWellbore(StrovaWellbore *wellboreToDrop);
    STROVABOOL DropStrovaSection(StrovaSection *sectionToDrop);
    STROVABOOL DropStrovaReferenceSurface(StrovaReferenceSurface *surfaceToDrop);
    STROVABOOL DropStrovaLookup(StrovaLookup *lookupToDrop);
    STROVABOOL DropStrovaModelPropertyGroup(StrovaModelPropertyGroup *groupToDrop);
    STROVABOOL DropStrovaHistory(StrovaHistory *historyToDrop);
    STROVABOOL DropStrovaGeobody(StrovaGeobody *bodyToDrop);
    STROVABOOL DropStrovaEventDescr(StrovaEventDescr *eventDescrToDrop);
    STROVABOOL DropStrovaFaultIntersection(StrovaFaultIntersection *intersectionToDrop);
    STROVABOOL DropStrovaReservoir(StrovaReservoir *reservoirToDrop);
    STROVABOOL DropStrovaWireframe(StrovaWireframe *wireframeToDrop);
    StrovaHorizon *HorizonNamed(char *horizonName);
    StrovaSection *SectionNamed(char *sectionName);
    StrovaGeobody *GeobodyNamed(char *bodyName);
    StrovaUnit *UnitIdentifiedBy(int identifier);
    StrovaBlock *BlockIdentifiedBy(int identifier);
    StrovaHorizon *HorizonIdentifiedBy(int identifier);
    StrovaWellbore *WellboreIdentifiedBy(int identifier);
    StrovaSection *SectionIdentifiedBy(int identifier);
    StrovaBlockUnitHorizonSurface *HorizonSurfaceIdentifiedBy(int identifier);
    StrovaBlockUnit *BlockUnitIdentifiedBy(int identifier);
    StrovaReferenceSurface *ReferenceSurfaceIdentifiedBy(int identifier);
    StrovaLookup *LookupIdentifiedBy(int identifier);
    StrovaGeobody *GeobodyIdentifiedBy(int identifier);
    StrovaSurface *SurfaceIdentifiedBy(int identifier);
    StrovaIJSurface *IJSurfaceIdentifiedBy(int identifier);
    StrovaIJSurface *HorizonIJSurfaceIdentifiedBy(int identifier);
    StrovaIJSurface *SectionIJSurfaceIdentifiedBy(int identifier);
    StrovaTriangulatedSurface *TriangulatedSurfaceIdentifiedBy(int identifier);
    StrovaTriangulatedSurface *HorizonTriangulatedSurfaceIdentifiedBy(int identifier);
    StrovaTriangulatedSurface *SectionTriangulatedSurfaceIdentifiedBy(int identifier);
    StrovaGeobodyVolume *GeobodyVolumeIdentifiedBy(int identifier);
    StrovaMacroVolume *MacroVolumeIdentifiedBy(int identifier);
    StrovaBlockUnitSide *BlockUnitSideIdentifiedBy(int identifier);
    StrovaGeobodySurface *GeobodySurfaceIdentifiedBy(int identifier);
    StrovaProperty *GlobalPropertyIdentifiedBy(int identifer);
    StrovaWireframe *WireframeIdentifiedBy(int identifier);
    StrovaHistory *HistoryIdentifiedBy(int identifier);
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    StrovaCoordinateSystem *CoordinateSystemIdentifiedBy(int identifier);
    StrovaEventDescr *EventDescrIdentifiedBy(int identifier);
    StrovaFaultIntersection *FaultIntersectionIdentifiedBy(int identifier);
    StrovaReservoir *ReservoirIdentifiedBy(int identifier);
    StrovaTrimVertex *TrimVertexLocatedBy(float x, float y, float z);
    StrovaPolyLine *PolyLineBetween(StrovaTrimVertex *end1, StrovaTrimVertex *end2);
    StrovaLookup *LookupNamed(char *name);
    StrovaModelPropertyGroup *PropertyGroupNamed(char *name);
    StrovaLogicalOrder *LogicalOrder();
    StrovaColorTableList *ColorTableList();
    float Rotation();
    void SetRotation(float rotationIn);
    STROVABOOL IsWireframeLoaded();
    STROVABOOL LoadWireframe();
    STROVABOOL UnloadWireframe();
    STROVABOOL WireframeHasChanged();
    void MarkWireframeChanged();
    STROVABOOL WireframeFileTruncated();
    StrovaCoordinateSystem *CoordinateSystem();
    // Stores the pointer only: nothing is registered, unregistered or deleted.
    void SetCoordinateSystem(StrovaCoordinateSystem *newCoordinateSystem);
    cNameValuePair *NameValuePairs();
    int Version(STROVABOOL reload);
    int WireframeVersion(STROVABOOL reload);
    StrovaGeometry *GridGeometry(int zeroBasedOrdinal);
    StrovaGeometry *GridGeometryIdentifiedBy(int identifier);
    int GeometryCount();
    void AddGeometry(StrovaGeometry *newGeometry);
    void DropGeometry(StrovaGeometry *toDrop);
    StrovaProperty *PropertyIdentifiedBy(int id);
    int StrovaPropertyGroupCount();
    StrovaPropertyGroup *NthStrovaPropertyGroup(int zeroBasedOrdinal);
    StrovaPropertyGroup *PropertyGroupIdentifiedBy(int identifier);
    STROVABOOL DropStrovaPropertyGroup(StrovaPropertyGroup *unitToDrop);
    StrovaContext *Context();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Objects attach themselves to the model's sets in their constructors;
    // the owners of side files back their files up, schedule them for
    // deletion and read the model's path, form and carry-over flags; the
    // coordinate systems and vertices register themselves.
    friend class StrovaHistory;
    friend class StrovaUnit;
    friend class StrovaBlock;
    friend class StrovaHorizon;
    friend class StrovaWellbore;
    friend class StrovaSection;
    friend class StrovaReferenceSurface;
    friend class StrovaLookup;
    friend class StrovaModelPropertyGroup;
    friend class StrovaPropertyGroup;
    friend class StrovaGeobody;
    friend class StrovaGeobodyPart;
    friend class StrovaBlockUnit;
    // Old edge sets of sides and macro volumes go to the model's wireframe set.
    friend class StrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    friend class StrovaEventDescr;
    friend class StrovaFaultIntersection;
    // Geobody surfaces join and leave their volume's share of the wireframe file.
    friend class StrovaGeobodyVolume;
    friend class StrovaReservoir;
    friend class StrovaWireframe;
    friend class cSetStrovaWireframe;
    friend class StrovaSurface;
    friend class StrovaProperty;
    friend class StrovaTriangulatedSurface;
    friend class StrovaGeometry;
    friend class StrovaArray;
    friend class StrovaTripletArray;
    friend class StrovaColorTable;
    friend class StrovaCoordinateSystem;
    friend class StrovaVertex;
    // Records that name a surface or one of its forms find it while relinking.
    friend class StrovaSurfaceCell;
    friend class StrovaWellboreSurface;
    friend class StrovaSurfaceToGrid;
    friend class StrovaStairSteppedFault;
    friend class StrovaPolyLineNodeUV;
    friend class StrovaPolyLineNodeUVT;
    friend struct StrovaTestAccess;

    void CommonInitialization(StrovaContext *contextIn, const char *nameIn);
    // Takes the group out of every model property group; the group is not deleted.
    void DeletePropertyGroup(StrovaPropertyGroup *existingPropertyGroup);
    void RegisterObject(StrovaObject *toRegister);
    void UnRegisterObject(StrovaObject *toUnregister);

    // A kind of object the model keeps a set of: a row of the table that a
    // save, an open, the relink and the model wireframe file walk
    // (StrovaModel.cpp).
    struct Kind;

    // The model file.
    StrovaModel(StrovaContext *contextIn, FILE *archiveFile);
    void RelinkNoArgs();
    STROVABOOL ArchiveModelPrimitive(char *pathName, STROVABOOL binary);
    void Archive(FILE *archiveFile);
    void UnArchive(FILE *archiveFile);
    void ScheduleDeleteFile(char *fileName);
    // Removes the files scheduled for deletion that no living object owns.
    void RemoveDeletedFiles();
    // Those files, added to doomed.
    void DeletedFilesToRemove(std::vector<std::string> &doomed);
    // The files that have a backup beside them, added to originals (none for
    // a model without a path).
    void BackedUpFiles(std::vector<std::string> &originals);
    // Keeps the state before the first save since the last commit; 0 when a
    // file that exists could not be kept.
    STROVABOOL MakeBackupFile(char *fileName);
    // Writes the side file finalName of one of the model's objects: backed up,
    // under its temporary name, in the model's form and at the version being
    // saved (outside a save, the model's current one), with the kind's header,
    // counter + 1, what body writes and the end marker; put in place with the
    // save, or at once. counter moves on only once the file is written; a
    // failure during a save fails the save.
    STROVABOOL WriteSideFile(const std::string &finalName, const char *kindText, int formatVersion, int &counter,
                             const std::function<void(FILE *)> &body);
    // A new list, owned by the caller.
    cSetString *ListBakFiles();

    // The model wireframe file, beside the model file.
    STROVABOOL WriteWireframeData();
    STROVABOOL ReadWireframeData(char *basePathName, STROVABOOL versionOnly);
    // The model wireframe file beside basePathName opened past its header,
    // the context's form set to the file's; null when it is missing or not
    // one. Callers keep the context's state.
    FILE *OpenWireframeFile(char *basePathName);
    // An open that leaves the wireframe data in their file reads the
    // wireframes' records alone, for their identifiers.
    void CoverWireframeIdentifiers();
    bool ReadWireframeRecords(cSetStrovaWireframe *records);
    void DropWireframeMemory();
    void UnArchiveWireframeData(FILE *archiveFile);
    void ArchiveWireframeData(FILE *archiveFile);
    void RelinkWireframeData();
    // Deep lookups indexed while the model is relinked (StrovaModel.cpp).
    struct RelinkIndex;
    class RelinkScope;
    RelinkIndex *relinkIndex = nullptr;
    // A geometry's or wireframe's load relinks many records at once: it indexes the deep
    // lookups meanwhile, as a model relink does. Begin gives whether this call made the index;
    // End with that answer drops it again.
    bool BeginIndexedLookups();
    void EndIndexedLookups(bool made);
    // The first property of that identifier in the whole model, in the order a group's
    // property search walks it, from the index; false when no index is in place.
    bool IndexedPropertyIdentifiedBy(int identifier, StrovaProperty **found);
    // IJ surfaces and triangulated surfaces by identifier, kept while no such form is made
    // or deleted (SurfaceForms.hpp).
    RelinkIndex *FormIndex();
    void DropFormIndex();
    RelinkIndex *formIndex = nullptr;
    unsigned formGeneration = 0;
    // The IJ surface or triangulated surface a stored record names: the
    // public lookups' answer, else a reference surface's, which those lookups
    // leave out but records lie on as well. An old record names the surface
    // (namesSurface) and means its first IJ surface. Null for identifier 0.
    StrovaIJSurface *RelinkIJSurfaceIdentifiedBy(int identifier, bool namesSurface = false);
    StrovaTriangulatedSurface *RelinkTriangulatedSurfaceIdentifiedBy(int identifier);
    // Objects naming a surface or section about to be dropped let go of it.
    void ForgetSurface(StrovaSurface *surface);
    void ForgetSection(StrovaSection *section);

    SKVString *modelMoniker;
    StrovaCoordinateSystem *coordinateSystem;
    cSetStrovaUnit *units;
    cSetStrovaBlock *blocks;
    cSetStrovaHorizon *horizons;
    cSetStrovaWellbore *wellbores;
    cSetStrovaSection *sections;
    cSetStrovaWireframe *wireframes;
    cSetStrovaReferenceSurface *referenceSurfaces;
    cSetStrovaLookup *lookups;
    cNameValuePair *nameValuePairs;
    cSetStrovaModelPropertyGroup *propertyGroup;
    cSetStrovaHistory *history;
    cSetStrovaGeobody *geoBodies;
    cSetStrovaEventDescr *eventDescr;
    cSetStrovaFaultIntersection *faultIntersections;
    cSetStrovaReservoir *reservoirs;
    cSetStrovaGeometry *gridGeometries;
    cSetStrovaPropertyGroup *localGroups;
    // Coordinate systems and vertices; the model deletes them with itself.
    StrovaTree *registeredObjects;
    // Made on first request.
    StrovaLogicalOrder *logicalOrder;
    char *currentPathName;
    // During and after a save to another path or version: where side data
    // that are not loaded are still read from.
    char *oldPathName;
    short currentBinary;
    int currentFileVersion;
    int desiredFileVersion;
    // Save counter, stored in the model file.
    int mainFileVersion;
    // Save counter of the model wireframe file.
    int wireframeVersion;
    StrovaColorTableList *colorTableList;
    // Set while side data must be loaded, or carried over to a new path or version, at once.
    short propertyActionImmediate;
    short geometryActionImmediate;
    short wireframeLoaded;
    short wireframeHasChanged;
    cSetString *filesDeleted;
    cSetString *filesCreated;
    StrovaWireframeCallBack *wireframeCallBackObject;
    StrovaContext *context;
    float rotation;

    // A save fails as a whole when a backup cannot be made or any file of it
    // cannot be written; Commit then keeps the backups of the last good state.
    short saveFailed;
    short lastSaveFailed;
    // While the model file is written, every file of the save waits in the
    // batch under its temporary name; they replace the old ones together.
    short savingModel;
    SaveBatch *saveBatch;
    // Finishes or clears what a save a crash interrupted left beside the
    // model's files; false when that could not be done.
    bool FinishInterruptedSave();

    // The model file's records after its header, in file order, for both
    // directions; a record that cannot be read stops the read.
    template <class Walk>
    void Sections(Walk &w);
    // The wireframe file's records after its header, likewise.
    template <class Walk>
    void WireframeSections(Walk &w);
    // The old layouts' poly lines and trim vertexes.
    template <class Walk>
    void CompatibleWireframes(Walk &w, bool announced);
    // The wireframe step of a save of the model file.
    STROVABOOL WriteModelWireframeFile();
    void UnArchiveFaultIntersectionWireframes(FILE *archiveFile);
    STROVABOOL AnyWireframeChanged();
    // The truncation test of the wireframes' data files while the model's
    // wireframe data are not in memory: their records name them.
    STROVABOOL UnloadedWireframeFilesTruncated();
    // Reads the data of every wireframe that has not loaded them.
    void LoadUnloadedWireframes(char *basePathName);
    // Called before an object with a share of the model wireframe file joins
    // or leaves the sets the file follows, at any depth (null: no model).
    static void LoadWireframeBeforeSharesChange(StrovaModel *model);
    // Before a save at version v: loads the side data that no record or
    // side file of that version holds, from the model's files.
    void LoadWhatTheVersionCannotHold(int v);
    // Whether the model wireframe file at the model's version holds all the
    // wireframe data in memory, so that an unload may drop them.
    bool WireframeLayoutHoldsData();
    // Ends the immediate loading and carrying over of side data that a save
    // or an opening set.
    void EndImmediateActions();
};

#endif
