/*
 * Forwards calls from tests to members that ordinary code cannot reach: fields, record-reading
 * constructors, archive and relink steps, and small set or tree operations. The struct holds no
 * data, so state lives in the contexts, models and objects passed in, and a change made through
 * one helper is seen by the next helper given the same object. A typical round trip sets the
 * context's flags and versions, archives an object to an open file, reads it back through a
 * constructor or an unarchive call, and then relinks it to a parent. Helpers add no null or range
 * checks unless their body shows one, so callers must meet the preconditions of the member they
 * reach.
 */
#ifndef TEST_ACCESS_H
#define TEST_ACCESS_H

// Lets tests set the context's private state; StrovaContext names this
// struct as a friend. Add static inline helpers here as tests need them.

#include "SKVString.h"
#include "StrovaContext.h"
#include "cSetString.h"
#include "StrovaIdTreeNode.h"
#include "StrovaListNode.h"
#include "StrovaTree.h"
#include "StrovaTreeNode.h"
#include "StrovaObject.h"
#include "StrovaHistoryObject.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaIdTree.h"
#include "cSetStrovaHistory.h"
#include "cBagInt.h"
#include "StrovaBitArray.h"
#include "cNameValuePair.h"
#include "cSet.h"
#include "SurfaceForms.hpp"
#include "StrovaCoordinateSystem.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaVertex.h"
#include "StrovaColor.h"
#include "StrovaZStack.h"
#include "StrovaCoordinateLine.h"
#include "StrovaCoordinatePolyLine.h"
#include "StrovaSplitLine.h"
#include "StrovaPillar.h"
#include "StrovaPoint.h"
#include "StrovaSplineCoef.h"
#include "StrovaTruncation.h"
#include "StrovaBlock.h"
#include "StrovaUnit.h"
#include "StrovaHorizon.h"
#include "StrovaEventDescr.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaUnstructuredGrid.h"
#include "StrovaRadialGrid.h"
#include "StrovaGeometryUnit.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaSplitPoint.h"
#include "StrovaTripletArray.h"
#include <array>
#include <cstdio>

// Access works only for classes that name this struct as a friend, so renaming it or moving it
// into a namespace breaks those declarations. Non-template helpers are compiled wherever the
// header is included and need the full class. Template helpers look up the member only when a test
// instantiates them, so one body can serve unrelated classes that share a member name, and a
// renamed field shows up as an error at the test that uses it.
struct StrovaTestAccess
{
    // Plain assignment that lasts until the next one. Nothing restores the former value, so tests
    // that share a context have to put it back themselves.
    static inline void SetBinary(StrovaContext &context, short binary) { context.binaryFlag = binary; }
    // Sets readFileVersion, which is a different field from the fileVersion that SetFileVersion
    // writes. A test that depends on both has to set both.
    static inline void SetReadVersion(StrovaContext &context, int version) { context.readFileVersion = version; }
    // Room of a string's buffer and of a string list.
    static inline unsigned int StringAllocated(SKVString &string) { return string.allocated; }
    static inline int StringListAllocated(cSetString &list) { return list.allocated; }
    // Object core and change history.
    static inline int &IdCounter(StrovaContext &context) { return context.uniqueIDCounter; }
    // Models index their IJ and triangulated surfaces by identifier: a changed one is news.
    static inline void SetIdentifier(StrovaObject &object, int identifier)
    {
        // The identifier is stored before the notice goes out, so code that reacts to the notice
        // sees the new value. The assignment touches no tree or set: an object already filed under
        // its old identifier is not moved by this helper.
        object.uniqueID = identifier;
        StrovaSurfaceFormsChanged();
    }
    static inline void ReadId(StrovaObject &object, StrovaContext &context, FILE *file)
    {
        object.ReadId(&context, file);
    }
    // The identifier tree a load files objects of that type code in; null for any other code.
    static inline StrovaIdTree **ContextTree(StrovaContext &context, _StrovaObjectType type)
    {
        switch (type) {
        case S_StrovaBlockUnitSide:
            return &context.blockUnitSides;
        case S_StrovaProperty:
            return &context.properties;
        case S_StrovaPropertyGroup:
            return &context.propertyGroups;
        case S_StrovaWellboreProperty:
            return &context.wellboreProperties;
        case S_StrovaGrid:
            return &context.grids;
        case S_StrovaGeometry:
            return &context.geometries;
        case S_StrovaMacroVolume:
            return &context.macroVolumes;
        case S_StrovaModelPropertyGroup:
            return &context.modelPropertyGroups;
        case S_StrovaTimeStepGroup:
            return &context.timeStepGroups;
        case S_StrovaGeobodyPart:
            return &context.geobodyParts;
        case S_StrovaGeobodyVolume:
            return &context.geobodyVolumes;
        default:
            return nullptr;
        }
    }
    // Builds the object straight from the file with a raw new. As with the other Read helpers that
    // return a pointer, nothing here keeps or frees the result, so the test has to delete it or
    // give it to an owner.
    static inline StrovaHistory *ReadHistory(StrovaContext &context, FILE *file)
    {
        return new StrovaHistory(&context, file);
    }
    static inline void ArchiveHistory(StrovaHistory &history, FILE *file) { history.Archive(file); }
    static inline void RelinkHistory(StrovaHistory &history, StrovaObject *model) { history.Relink(model); }
    // The lookup is a static member of StrovaHistory, so no history object is needed. It is given
    // the type together with the identifier, and both have to describe the wanted object.
    static inline StrovaHistoryObject *FindHistoryObject(StrovaModel *model, _StrovaObjectType type, int identifier)
    {
        return StrovaHistory::FindObject(model, type, identifier);
    }
    // This and the four helpers after it hand out the history's own bag pointers, not copies. Test
    // them for null before use, do not delete them, and expect changes made through them to change
    // the history.
    static inline cBagInt *StoredForwardIds(StrovaHistory &history) { return history.forwardHistory; }
    static inline cBagInt *StoredChangedTypes(StrovaHistory &history) { return history.objectTypes; }
    static inline cBagInt *StoredChangedIds(StrovaHistory &history) { return history.objectIds; }
    static inline cBagInt *StoredRelatedTypes(StrovaHistory &history) { return history.relatedTypes; }
    static inline cBagInt *StoredRelatedIds(StrovaHistory &history) { return history.relatedIds; }
    // True as soon as one of the two bags exists, and false only when both pointers are null. A
    // bag that exists but is empty still counts, so this tells whether bags were made, not whether
    // changes were recorded.
    static inline bool HasHistoryBags(StrovaHistoryObject &object)
    {
        return object.objectChanges != nullptr || object.objectRelated != nullptr;
    }
    static inline cSetStrovaHistory *ModelHistory(StrovaModel &model) { return model.history; }
    static inline int SetAllocated(cSetStrovaHistory &set) { return set.allocated; }

    // Trees, their nodes and list chunks, and the bags built on them.
    static inline StrovaTreeNode *TreeRoot(StrovaTree &tree) { return tree.rootNode; }
    static inline StrovaListNode *TreeListHead(StrovaTree &tree) { return tree.listHead; }
    static inline StrovaListNode *TreeListFoot(StrovaTree &tree) { return tree.listFoot; }
    // The tree with every object filed, as adding each at once left it.
    static inline StrovaIdTreeNode *IdTreeRoot(StrovaIdTree &tree)
    {
        // Settle has to run before rootNode is read, because filing waiting objects can change the
        // root. This makes the helper more than a plain read: it alters the tree. The node helpers
        // below do not settle anything, so fetch the root again through this function after adding
        // objects rather than keeping an old node pointer.
        tree.Settle();
        return tree.rootNode;
    }
    // The node helpers are templates because StrovaTreeNode and StrovaIdTreeNode use the same
    // names for their counts, room, branches and parent. Only the key entries differ in form,
    // which is why TreeNodeLeaf and IdTreeNodeKey are separate functions.
    template <class Node>
    static inline int TreeNodeKeyCount(Node *node)
    {
        return node->objectCount;
    }
    template <class Node>
    static inline int TreeNodeKeyRoom(Node *node)
    {
        return node->objectAllocated;
    }
    template <class Node>
    static inline int TreeNodeBranchCount(Node *node)
    {
        return node->branchCount;
    }
    template <class Node>
    static inline int TreeNodeBranchRoom(Node *node)
    {
        return node->branchAllocated;
    }
    // The index is used unchecked. Keep it from 0 to TreeNodeBranchCount minus 1: with a count of
    // 3 the usable indexes are 0, 1 and 2, even if TreeNodeBranchRoom reports more slots.
    template <class Node>
    static inline Node *TreeNodeBranch(Node *node, int i)
    {
        return node->branches[i];
    }
    template <class Node>
    static inline Node *TreeNodeParent(Node *node)
    {
        return node->parentNode;
    }
    static inline Leaf *TreeNodeLeaf(StrovaTreeNode *node, int i) { return node->objects[i]; }
    // An entry of an identifier tree node is a structure with an object pointer inside, so this
    // returns that member. TreeNodeLeaf returns its entry as it is.
    static inline StrovaObject *IdTreeNodeKey(StrovaIdTreeNode *node, int i) { return node->objects[i].object; }
    static inline int ChunkCount(StrovaListNode *chunk) { return chunk->objectCount; }
    // The entry comes back as void pointer, so the type is lost here. The caller has to cast it to
    // the type that was put into the list, and to keep i below ChunkCount for the same chunk.
    static inline void *ChunkEntry(StrovaListNode *chunk, int i) { return chunk->objects[i]; }
    static inline StrovaListNode *ChunkLeft(StrovaListNode *chunk) { return chunk->leftNode; }
    static inline StrovaListNode *ChunkRight(StrovaListNode *chunk) { return chunk->rightNode; }
    // Fits bags whose tree field converts to StrovaTree pointer. A bag built on a StrovaIdTree
    // needs IdTreeRoot on its tree instead, since that tree must be settled first.
    template <class Bag>
    static inline StrovaTree *BagTree(Bag &bag)
    {
        return bag.tree;
    }
    template <class Bag>
    static inline void BagEmptySelf(Bag &bag)
    {
        bag.EmptySelf();
    }
    static inline int BagIntAllocated(cBagInt &bag) { return bag.allocated; }

    // Bit arrays: made and read only by the geometry.
    static inline StrovaBitArray *NewBitArray(StrovaModel *model, int totalElements, int width)
    {
        return new StrovaBitArray(model, totalElements, width);
    }
    static inline StrovaBitArray *ReadBitArray(StrovaModel *model, FILE *file)
    {
        return new StrovaBitArray(model, file);
    }
    static inline void ArchiveBitArray(StrovaBitArray *array, FILE *file) { array->Archive(file); }
    static inline int BitArrayCount(StrovaBitArray *array) { return array->bitFieldCount; }
    static inline int BitArrayWidth(StrovaBitArray *array) { return array->bitFieldWidth; }
    static inline int BitArrayFieldsPerInt(StrovaBitArray *array) { return array->fieldsPerInt; }
    static inline int BitArrayWords(StrovaBitArray *array) { return array->intCount; }
    static inline int BitArrayMask(StrovaBitArray *array) { return array->mask; }
    // Points at the array's own words, so writing through it changes the stored fields directly.
    // BitArrayWords gives the number of words, while BitArrayCount gives the number of fields. The
    // two differ when several fields share a word, so a loop over this pointer must use the word
    // count.
    static inline unsigned int *BitArrayData(StrovaBitArray *array) { return array->data; }

    // Name/value pairs: made, written, read and deleted only by the model.
    static inline cNameValuePair *NewNameValuePair() { return new cNameValuePair(); }
    static inline cNameValuePair *ReadNameValuePair(StrovaContext *context, FILE *file)
    {
        return new cNameValuePair(context, file);
    }
    // The delete expression stands here because the destructor's access is checked where the
    // delete is written. For the same reason a default smart pointer deleter in a test cannot
    // replace this call. Passing null does nothing.
    static inline void DeleteNameValuePair(cNameValuePair *pairs) { delete pairs; }
    static inline void ArchiveNameValuePair(cNameValuePair *pairs, StrovaContext *context, FILE *file)
    {
        pairs->Archive(context, file);
    }
    // The name is a plain char pointer, so a string literal cannot be passed directly. Tests need
    // a writable buffer or a cast.
    static inline int NameValueNdxOf(cNameValuePair *pairs, char *name) { return pairs->NdxOf(name); }
    static inline int NameValueAllocated(cNameValuePair *pairs) { return pairs->allocated; }
    static inline SKVString *NameValueValueString(cNameValuePair *pairs, int ordinal) { return pairs->values[ordinal]; }

    // The model's bookkeeping of its saves: files scheduled for deletion,
    // files created, backups and the two save counters.
    static inline void ScheduleDelete(StrovaModel &model, const char *file)
    {
        model.ScheduleDeleteFile(const_cast<char *>(file));
    }
    static inline cSetString *FilesDeleted(StrovaModel &model) { return model.filesDeleted; }
    // The state in which a save to another path or version (or an opening
    // with delayed loading off) archives or relinks the model's objects: the
    // model ends it with the save or the opening. For objects that are
    // archived or relinked by hand, outside the model's sets.
    static inline void SetImmediateActions(StrovaModel &model, short immediate)
    {
        model.propertyActionImmediate = immediate;
        model.geometryActionImmediate = immediate;
    }
    static inline cSetString *FilesCreated(StrovaModel &model) { return model.filesCreated; }
    static inline void MakeBackup(StrovaModel &model, const char *file)
    {
        model.MakeBackupFile(const_cast<char *>(file));
    }
    // Calls a member function, whereas FilesDeleted and FilesCreated return fields of the model.
    // Look at ListBakFiles to see who owns the returned set before deleting or keeping it.
    static inline cSetString *ListBackups(StrovaModel &model) { return model.ListBakFiles(); }
    // The save counters come back as references, so a test can compare them across a save or start
    // from a chosen number. Assigning here changes only the number in memory and touches no file.
    static inline int &ModelCounter(StrovaModel &model) { return model.mainFileVersion; }
    static inline int &WireframeCounter(StrovaModel &model) { return model.wireframeVersion; }

    // The validator's owning set.
    template <class T>
    static inline int MySetAllocated(cMySet<T> &set)
    {
        return set.allocated;
    }
    // A flavour's rules and a classifier's standard factories, in their order (templates, so
    // this header needs no validator class).
    template <class F>
    static inline auto &FlavourRules(F &flavour)
    {
        return flavour._rules;
    }
    template <class C>
    static inline auto &StandardFactories(C &classifier)
    {
        return classifier._standardFlavourFactories;
    }

    // Coordinate systems, axes, vertices and colours: their records, which
    // the model and the colour holders write and read, and their registration.
    static inline void SetFileVersion(StrovaContext &context, int version) { context.fileVersion = version; }
    static inline StrovaCoordinateSystem *ReadCoordinateSystem(StrovaContext &context, FILE *file)
    {
        return new StrovaCoordinateSystem(&context, file);
    }
    static inline void ArchiveCoordinateSystem(StrovaCoordinateSystem &system, FILE *file) { system.Archive(file); }
    static inline void RegisterCoordinateSystem(StrovaCoordinateSystem &system, StrovaModel *model)
    {
        system.RegisterWith(model);
    }
    // ParentModel is overloaded for coordinate systems and vertices, and the argument type picks
    // the version. It reads the stored pointer, so a test can check it before and after the
    // matching Register call.
    static inline StrovaModel *ParentModel(StrovaCoordinateSystem &system) { return system.parentModel; }
    static inline StrovaCoordinateSystemAxis *NewAxis(StrovaCoordinateSystem *parent, char *name, char *uom)
    {
        return new StrovaCoordinateSystemAxis(parent, name, uom);
    }
    static inline StrovaCoordinateSystemAxis *ReadAxis(StrovaContext &context, FILE *file)
    {
        return new StrovaCoordinateSystemAxis(&context, file);
    }
    static inline void ArchiveAxis(StrovaCoordinateSystemAxis &axis, FILE *file) { axis.Archive(file); }
    static inline void RelinkAxis(StrovaCoordinateSystemAxis &axis, StrovaObject *parent) { axis.Relink(parent); }
    static inline StrovaVertex *ReadVertex(StrovaContext &context, FILE *file)
    {
        return new StrovaVertex(&context, file);
    }
    static inline void ArchiveVertex(StrovaVertex &vertex, StrovaContext &context, FILE *file)
    {
        vertex.Archive(&context, file);
    }
    static inline void RegisterVertex(StrovaVertex &vertex, StrovaModel *model) { vertex.RegisterWith(model); }
    static inline StrovaModel *ParentModel(StrovaVertex &vertex) { return vertex.parentModel; }
    static inline StrovaColor *ReadColor(StrovaContext &context, FILE *file) { return new StrovaColor(&context, file); }
    static inline void ArchiveColor(StrovaColor &color, StrovaContext &context, FILE *file)
    {
        color.Archive(&context, file);
    }
    static inline StrovaContext *ColorContext(StrovaColor &color) { return color.context; }
    static inline StrovaTree *Registry(StrovaModel &model) { return model.registeredObjects; }

    // Blocks, units, horizons, events and the logical order: their records,
    // which the model's sets write and read, and what old files stored.
    static inline void Relink(StrovaObject *object, StrovaObject *parent) { object->Relink(parent); }
    static inline StrovaBlock *ReadBlock(StrovaContext &context, FILE *file) { return new StrovaBlock(&context, file); }
    static inline void ArchiveBlock(StrovaBlock &block, FILE *file) { block.Archive(file); }
    static inline StrovaUnit *ReadUnit(StrovaContext &context, FILE *file) { return new StrovaUnit(&context, file); }
    static inline void ArchiveUnit(StrovaUnit &unit, FILE *file) { unit.Archive(file); }
    // These identifier helpers return references, so a test can inspect what was read from a
    // record and can also plant another identifier before archiving or relinking. Setting one
    // changes only the number and leaves the object pointers as they were.
    static inline int &UnitHorizonAboveId(StrovaUnit &unit) { return unit.horizonAboveID; }
    static inline int &UnitHorizonBelowId(StrovaUnit &unit) { return unit.horizonBelowID; }
    static inline int &UnitEventAboveId(StrovaUnit &unit) { return unit.eventDescrAboveID; }
    static inline int &UnitEventBelowId(StrovaUnit &unit) { return unit.eventDescrBelowID; }
    static inline StrovaHorizon *ReadHorizon(StrovaContext &context, FILE *file)
    {
        return new StrovaHorizon(&context, file);
    }
    static inline void ArchiveHorizon(StrovaHorizon &horizon, FILE *file) { horizon.Archive(file); }
    static inline int &HorizonUnitAboveId(StrovaHorizon &horizon) { return horizon.unitAboveID; }
    static inline int &HorizonUnitBelowId(StrovaHorizon &horizon) { return horizon.unitBelowID; }
    static inline int &HorizonEventAboveId(StrovaHorizon &horizon) { return horizon.eventDescrAboveID; }
    static inline int &HorizonEventBelowId(StrovaHorizon &horizon) { return horizon.eventDescrBelowID; }
    static inline StrovaEventDescr *NewEvent(StrovaContext &context, const char *name, StrovaEventDescr::EventType type)
    {
        return new StrovaEventDescr(&context, const_cast<char *>(name), type);
    }
    static inline StrovaEventDescr *ReadEvent(StrovaContext &context, FILE *file)
    {
        return new StrovaEventDescr(&context, file);
    }
    // The event needs the model as well as the context, and the model comes first. ReadEvent takes
    // only the context and the file.
    static inline void ArchiveEvent(StrovaEventDescr &event, StrovaModel *model, StrovaContext &context, FILE *file)
    {
        event.Archive(model, &context, file);
    }
    static inline cBagInt *EventSectionIds(StrovaEventDescr &event) { return event.sectionIds; }
    static inline int &EventHorizonAboveId(StrovaEventDescr &event) { return event.horizonAboveID; }
    static inline int &EventHorizonBelowId(StrovaEventDescr &event) { return event.horizonBelowID; }
    static inline int &EventEventAboveId(StrovaEventDescr &event) { return event.eventDescrAboveID; }
    static inline int &EventEventBelowId(StrovaEventDescr &event) { return event.eventDescrBelowID; }
    static inline StrovaLogicalOrder *NewOrder(StrovaContext &context) { return new StrovaLogicalOrder(&context); }
    // Reading a logical order starts from the model, while writing one through ArchiveOrder takes
    // the context. A round trip therefore needs both at hand.
    static inline StrovaLogicalOrder *ReadOrder(StrovaModel *model, FILE *file)
    {
        return new StrovaLogicalOrder(model, file);
    }
    static inline void ArchiveOrder(StrovaLogicalOrder &order, StrovaContext &context, FILE *file)
    {
        order.Archive(&context, file);
    }
    static inline void BuildOrder(StrovaLogicalOrder &order, StrovaModel *model) { order.BuildFrom(model); }
    static inline int OrderAllocated(StrovaLogicalOrder &order) { return order.allocated; }
    static inline StrovaLogicalOrder *ModelOrder(StrovaModel &model) { return model.logicalOrder; }

    // Column vertex objects and spline pillars: made, changed, written and read
    // only by the geometry (their virtual members are public in their base).
    template <class T, class... Args>
    static inline T *NewColumnObject(Args... args)
    {
        return new T(args...);
    }
    static inline void SetSplitCorner(StrovaSplitLine &line, StrovaGeometry *geometry, int i, int j, int k, int corner,
                                      float x, float y, float z)
    {
        line.SetCornerNode(geometry, i, j, k, corner, x, y, z);
    }
    // Which: 0 SetXValue, 1 SetYValue, 2 SetZValue.
    static inline void SetSplitValue(StrovaSplitLine &line, int which, StrovaGeometry *geometry, int i, int j, int k,
                                     int corner, float value)
    {
        // A value other than 0 or 1 falls through to Z and is not rejected: which = 2 and which =
        // 5 both call SetZValue. A wrong selector therefore shows up as a changed Z and not as an
        // error.
        if (which == 0)
            line.SetXValue(geometry, i, j, k, corner, value);
        else if (which == 1)
            line.SetYValue(geometry, i, j, k, corner, value);
        else
            line.SetZValue(geometry, i, j, k, corner, value);
    }
    static inline int SplitAddress(StrovaSplitLine &line, int i, int j, int k, int i2, int j2, int k2)
    {
        return line.GenerateAddress(i, j, k, i2, j2, k2);
    }
    static inline float *SplitSlots(StrovaSplitLine &line) { return line.addresses; }
    static inline int MiddleLayers(StrovaCoordinateLine &line) { return line.middleLayers; }
    static inline int PillarDirCount(StrovaPillar &pillar) { return pillar.dirCount; }
    static inline int PillarZCount(StrovaPillar &pillar) { return pillar.zCount; }
    static inline int PillarCoefCount(StrovaPillar &pillar) { return pillar.splineCoefsCount; }
    static inline void ArchivePoint(StrovaPoint &point, StrovaContext &context, FILE *file)
    {
        point.Archive(&context, file);
    }
    static inline StrovaPoint *ReadPoint(StrovaContext &context, FILE *file) { return new StrovaPoint(&context, file); }
    static inline void ArchiveSplineCoef(StrovaSplineCoef &coef, StrovaContext &context, FILE *file)
    {
        coef.Archive(&context, file);
    }
    // Fills an object the caller already has, through UnArchive, whereas ReadPoint and
    // ReadTruncation create a new one. No ownership passes to the caller here.
    static inline void ReadSplineCoef(StrovaSplineCoef &coef, StrovaContext &context, FILE *file)
    {
        coef.UnArchive(&context, file);
    }
    // The search is a static member, so it can be tested with a set of points alone and needs no
    // StrovaSplineCoef.
    static inline int NextBarrier(cSetStrovaPoint *points, int previous)
    {
        return StrovaSplineCoef::getNextBarrierIndex(points, previous);
    }
    static inline void ArchiveTruncation(StrovaTruncation &truncation, StrovaContext &context, FILE *file)
    {
        truncation.Archive(&context, file);
    }
    static inline StrovaTruncation *ReadTruncation(StrovaContext &context, FILE *file)
    {
        return new StrovaTruncation(&context, file);
    }
    // Refinement maps, unstructured and radial grids, geometry units and
    // surface-to-grid records: their records, which the geometry writes and
    // reads, their private builders and the growth state of their lists.
    template <class T>
    static inline T *ReadRecord(StrovaContext &context, FILE *file)
    {
        return new T(&context, file);
    }
    template <class T>
    static inline auto ArchiveRecord(T &object, StrovaContext &context, FILE *file)
    {
        return object.Archive(&context, file);
    }
    template <class T>
    static inline void ArchiveObject(T &object, FILE *file)
    {
        object.Archive(file);
    }
    template <class T>
    static inline void RelinkCompanion(T &object, StrovaObject *parent)
    {
        object.Relink(parent);
    }
    // Taking the array by reference fixes its length: an int array of another size does not
    // compile. A braced list with fewer than ten values does compile, and the rest become 0, so
    // write out all ten. The values go to the constructor in order, sizes[0] first after the
    // geometry and sizes[9] last.
    static inline StrovaUnstructuredGrid *NewUnstructuredGrid(StrovaGeometry *geometry, const int (&sizes)[10])
    {
        return new StrovaUnstructuredGrid(geometry, sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5],
                                          sizes[6], sizes[7], sizes[8], sizes[9]);
    }
    static inline StrovaRadialGrid *NewRadialGrid(StrovaGeometry *geometry) { return new StrovaRadialGrid(geometry); }
    // Capacity then growth step of each list: faces, cells.
    static inline std::array<int, 4> ListState(StrovaInterfaceSurfaceDesc &d)
    {
        return {d.facesAllocated, d.facesReallocFactor, d.cellsAllocated, d.cellsReallocFactor};
    }
    // Refined rows, parent entries.
    static inline std::array<int, 4> ListState(StrovaParametricLGRMap &m)
    {
        return {m.refinedAllocated, m.refinedReallocFactor, m.parentAllocated, m.parentReallocFactor};
    }
    // Vertices, faces, face vertex indices, cells, cell face indices.
    static inline std::array<int, 10> ListState(StrovaUnstructuredGrid &g)
    {
        return {g.vertexAlloc,       g.vertexRealloc, g.faceAlloc,   g.faceRealloc,   g.faceVertexAlloc,
                g.faceVertexRealloc, g.cellAlloc,     g.cellRealloc, g.faceListAlloc, g.faceListRealloc};
    }
    static inline StrovaGeometry *ParentGeometry(StrovaUnstructuredGrid &g) { return g.parentGeometry; }
    static inline StrovaGeometry *ParentGeometry(StrovaRadialGrid &g) { return g.parentGeometry; }
    static inline StrovaGeometry *ParentGeometry(StrovaGeometryUnit &u) { return u.parentGeometry; }
    static inline int StoredUnitId(StrovaGeometryUnit &u) { return u.unitID; }
    // One length covers both lists, so iList and jList must each hold at least that many entries.
    // The same holds for SetList.
    static inline StrovaSurfaceToGrid *NewSurfaceToGrid(StrovaGeometry *geometry, StrovaIJSurface *surface, int *iList,
                                                        int *jList, int length)
    {
        return new StrovaSurfaceToGrid(geometry, surface, iList, jList, length);
    }
    static inline void SetList(StrovaSurfaceToGrid &record, int *iList, int *jList, int length)
    {
        record.SetList(iList, jList, length);
    }
    static inline int StoredSurfaceId(StrovaSurfaceToGrid &record) { return record.surfaceID; }
    // Grids and geometries: what a geometry keeps per column, per node and per
    // K layer, the depth rules of its reference surfaces, and its companions.
    static inline StrovaBitArray *CellStatusArray(StrovaGeometry &g) { return g.cellStatus; }
    static inline StrovaGeometryObject **VertexTable(StrovaGeometry &g) { return g.vertices; }
    static inline int VertexColumns(StrovaGeometry &g) { return g.iNodes * g.jNodes; }
    static inline int *KLayerIds(StrovaGeometry &g) { return g.kLayerIDs; }
    static inline int TableNodes(StrovaGeometry &g, int axis)
    {
        return axis == 0 ? g.iNodes : axis == 1 ? g.jNodes : g.kNodes;
    }
    // ProportionalDepth and ReferencedDepth are static in StrovaGeometry, so tests can check the
    // depth rules with plain numbers and no geometry. The first takes a top and a bottom surface
    // with an offset for each. The second takes one surface with an offset, a thickness and a lap
    // type.
    static inline float ProportionalDepth(float top, float bottom, float topOffset, float bottomOffset, int k,
                                          int kCount)
    {
        return StrovaGeometry::ProportionalDepth(top, bottom, topOffset, bottomOffset, k, kCount);
    }
    static inline float ReferencedDepth(float surface, float offset, float thickness, StrovaGeometry::StrovaLapType lap,
                                        int k, int kCount)
    {
        return StrovaGeometry::ReferencedDepth(surface, offset, thickness, lap, k, kCount);
    }
    // Goes through the geometry's setter and does not assign the field, so whatever else the
    // setter does also happens in the test. SetRadialGrid and SetAxisCount follow the same
    // pattern.
    static inline void SetUnstructuredGrid(StrovaGeometry &g, StrovaUnstructuredGrid *grid)
    {
        g.SetUnstructuredGrid(grid);
    }
    static inline void SetRadialGrid(StrovaGeometry &g, StrovaRadialGrid *grid) { g.SetRadialGrid(grid); }
    static inline void RelinkGrid(StrovaGrid &grid, StrovaObject *model) { grid.Relink(model); }
    // Shares its name with the helper that makes a coordinate system axis. The calls cannot be
    // confused, since that one takes three arguments and this one takes four.
    static inline StrovaGridAxis *NewAxis(StrovaContext &context, StrovaGrid *grid, int low, int count)
    {
        return new StrovaGridAxis(&context, grid, low, count);
    }
    static inline void SetAxisCount(StrovaGridAxis &axis, int count) { axis.SetCount(count); }
    static inline int StoredRelatedAxisId(StrovaGridAxis &axis) { return axis.relatedAxisID; }
    static inline void DropGeometryData(StrovaGeometry &g) { g.DropMemory(); }
    static inline void ArchiveGeometryData(StrovaGeometry &g, FILE *file, int dataVersion)
    {
        g.ArchiveData(file, dataVersion);
    }
    // The data version comes from the caller, and this helper does not look for one in the file.
    // To read back what ArchiveGeometryData wrote, pass the same dataVersion to both calls and
    // place the file at the start of that data.
    static inline void ReadGeometryData(StrovaGeometry &g, StrovaContext &context, FILE *file, int dataVersion)
    {
        g.UnArchiveData(&context, file, dataVersion);
    }
    // The owning sets: each template serves every set class that has the member.
    template <class Set>
    static inline int SetSlots(Set &set)
    {
        return set.allocated;
    }
    // The set type and the object type are deduced separately, so a pointer to a derived class can
    // be inserted into a set of its base. A bare nullptr gives the compiler no T to deduce, so a
    // null entry needs a typed pointer.
    template <class Set, class T>
    static inline void SetInsertAt(Set &set, int ndx, T *object)
    {
        set.InsertAt(ndx, object);
    }
    template <class Set, class T>
    static inline void SetRelinquish(Set &set, T *object)
    {
        set.Relinquish(object);
    }
    template <class Set>
    static inline void SetGiveUpObjects(Set &set)
    {
        set.GiveUpObjects();
    }
    // The wireframe set's lists of the older layout.
    template <class Set>
    static inline void WriteOldWireframeLists(Set &set, StrovaContext &context, FILE *file)
    {
        // Polylines are written before trim vertices, and ReadOldWireframeLists reads them in that
        // order. The file is a plain sequence, so swapping the calls on one side alone would make
        // each reader start in the other list's data.
        set.ArchiveCompatiblePolyLines(&context, file);
        set.ArchiveCompatibleTrimVertexes(&context, file);
    }
    template <class Set>
    static inline void ReadOldWireframeLists(Set &set, StrovaContext &context, FILE *file)
    {
        set.UnArchiveCompatiblePolyLines(&context, file);
        set.UnArchiveCompatibleTrimVertexes(&context, file);
    }
    template <class Set>
    static inline bool HoldsOldWireframeLists(Set &set)
    {
        return set.oldPolyLines != nullptr || set.oldTrimVertexes != nullptr;
    }
    // Records of lookups, their items, colour tables and the colour-table
    // list, and the colour table's side file.
    template <class T>
    static inline void ArchiveOwn(T &object, FILE *file)
    {
        object.Archive(file);
    }
    template <class T>
    static inline void ArchiveWith(T &object, StrovaContext &context, FILE *file)
    {
        object.Archive(&context, file);
    }
    template <class T>
    static inline T *ReadNew(StrovaContext &context, FILE *file)
    {
        return new T(&context, file);
    }
    template <class T>
    static inline void RelinkTo(T &object, StrovaObject *parent)
    {
        object.Relink(parent);
    }
    template <class T>
    static inline int RowCapacity(T &table)
    {
        return table.allocated;
    }
    template <class T>
    static inline int SideCounter(T &table)
    {
        return table.colorVersion;
    }
    template <class T>
    static inline short WriteSide(T &table)
    {
        return table.WriteData();
    }
    template <class T>
    static inline short ReadSide(T &table, const char *base, short versionOnly)
    {
        return table.ReadData(const_cast<char *>(base), versionOnly);
    }
    template <class T>
    static inline void ScheduleOwnFile(T &table)
    {
        table.StrovaDeleteFile();
    }
    // Coordinate arrays and split points: what their owners and the model call.
    template <class A>
    static inline void SetCoordinateGrid(A &array, StrovaGrid *grid)
    {
        array.SetGrid(grid);
    }
    template <class A>
    static inline void ArchiveCoordinateData(A &array, FILE *file)
    {
        array.ArchiveData(file);
    }
    template <class A>
    static inline void ReadCoordinateData(A &array, FILE *file, int version)
    {
        array.UnArchiveData(file, version);
    }
    template <class A>
    static inline STROVABOOL WriteCoordinateFile(A &array)
    {
        return array.WriteData();
    }
    template <class A>
    static inline STROVABOOL ReadCoordinateFile(A &array, const char *basePath, STROVABOOL versionOnly)
    {
        return array.ReadData(const_cast<char *>(basePath), versionOnly);
    }
    template <class A>
    static inline void DropCoordinates(A &array)
    {
        array.DropMemory();
    }
    template <class A>
    static inline void DeleteCoordinateFile(A &array)
    {
        array.StrovaDeleteFile();
    }
    // Accepts StrovaTripletArray only, unlike the template helpers above it. The reference allows
    // a test to set the counter as well as read it.
    static inline int &CoordinateCounter(StrovaTripletArray &array) { return array.arrayVersion; }
    // Whether a model file is being written, and whether that save has failed.
    static inline short &SavingModel(StrovaModel &model) { return model.savingModel; }
    static inline short &SaveFailed(StrovaModel &model) { return model.saveFailed; }
    static inline StrovaSplitPoint *NewSplitPoint(float x, float y, float z) { return new StrovaSplitPoint(x, y, z); }
    static inline void SetSplitPointCorner(StrovaSplitPoint &point, int corner, float x, float y, float z)
    {
        point.SetCornerNode(corner, x, y, z);
    }
    // The coordinates come back through the three reference arguments, and there is no return
    // value. Use the same corner number as in SetSplitPointCorner to read back what was set.
    static inline void SplitPointCorner(StrovaSplitPoint &point, int corner, float &x, float &y, float &z)
    {
        point.Values(corner, x, y, z);
    }
    static inline void ArchiveSplitPoint(StrovaSplitPoint &point, StrovaContext &context, FILE *file, short compress)
    {
        point.Archive(&context, file, compress);
    }
    // The compress argument is passed straight to the constructor and is not looked up in the file
    // by this helper. Give it the same value that ArchiveSplitPoint received, or the record may be
    // read in a different form from the one it was written in.
    static inline StrovaSplitPoint *ReadSplitPoint(StrovaContext &context, FILE *file, short compress)
    {
        return new StrovaSplitPoint(&context, file, compress);
    }
    // Surfaces: what the model and its sets call on them.
    template <class S>
    static inline void DisposeSurface(S &surface)
    {
        surface.Dispose();
    }
    template <class S>
    static inline void ArchiveSurfaceWireframe(S &surface, FILE *file)
    {
        surface.ArchiveWireframeData(file);
    }
    template <class S>
    static inline void ReadSurfaceWireframe(S &surface, StrovaModel *model, FILE *file)
    {
        surface.UnArchiveWireframeData(model, file);
    }
    template <class S>
    static inline void RelinkSurfaceWireframe(S &surface, StrovaObject *parent)
    {
        surface.RelinkWireframeData(parent);
    }
    template <class S>
    static inline void DropSurfaceWireframe(S &surface)
    {
        surface.DropWireframeMemory();
    }
    template <class S>
    static inline auto SurfaceOutline(S &surface)
    {
        return surface.edges;
    }
    // Wireframe objects: stubs, polylines and nodes.
    // Their constructors and members for the library's own use.
    template <class T, class... Args>
    static inline T *NewWireframeObject(Args... args)
    {
        return new T(args...);
    }
    template <class S>
    static inline int StubLoadNo(S &stub)
    {
        return stub.loadNo;
    }
    template <class S>
    static inline auto StubWireframe(S &stub)
    {
        return stub.wireframeObj;
    }
    template <class S, class W>
    static inline void StubSetWireframe(S &stub, W *wireframe)
    {
        stub.SetWireframe(wireframe);
    }
    template <class S>
    static inline void StubCopyFrom(S &stub, S *other)
    {
        stub.CopyFrom(other);
    }
    template <class L>
    static inline void ArchivePolyLineStub(L &line, FILE *file)
    {
        line.ArchiveStub(file);
    }
    // Whether a node holds its IJ-surface, layer and triangulated-surface lists.
    template <class N>
    static inline std::array<bool, 3> NodeLists(N &node)
    {
        return {node.surfaceUVs != nullptr, node.layerParams != nullptr, node.tSurfUVs != nullptr};
    }
    // Wireframe objects: trim vertices, edges, loops and edge sets.
    template <class L>
    static inline int &LoopPropertyId(L &loop)
    {
        return loop.propertyID;
    }
    template <class E>
    static inline bool EdgeOwnsBothEnds(E &edge)
    {
        return edge.leftVertexLocalOwner == 1 && edge.rightVertexLocalOwner == 1;
    }
    template <class W>
    static inline STROVABOOL &WireframeChangedFlagOf(W &wireframe)
    {
        return wireframe.wireframeHasChanged;
    }
    // The model's wireframe data dropped, so that its owners have no wireframe.
    template <class M>
    static inline void ForgetModelWireframeData(M &model)
    {
        model.DropWireframeMemory();
    }
    // Wireframes, their owners and the model's wireframe set.
    template <class W>
    static inline int &WireframeSaveCounter(W &wireframe)
    {
        return wireframe.wireframeVersion;
    }
    template <class W>
    static inline int StoredOwnerType(W &wireframe)
    {
        return wireframe.ownerIsA;
    }
    template <class W>
    static inline int StoredOwnerId(W &wireframe)
    {
        return wireframe.ownerId;
    }
    template <class W>
    static inline void SetWireframeBounds(W &wireframe, const float (&bounds)[10])
    {
        // The table fixes which number goes to which field: bounds[0] to bounds[3] fill x1 to x4,
        // bounds[4] to bounds[7] fill y1 to y4, and bounds[8] and bounds[9] fill z1 and z2. There
        // are just two Z fields, which makes ten in all. The array size, this table and the loop
        // limit must change together.
        float *fields[] = {&wireframe.x1, &wireframe.x2, &wireframe.x3, &wireframe.x4, &wireframe.y1,
                           &wireframe.y2, &wireframe.y3, &wireframe.y4, &wireframe.z1, &wireframe.z2};
        for (int i = 0; i < 10; i++)
            *fields[i] = bounds[i];
    }
    template <class W>
    static inline void ArchiveWireframeBody(W &wireframe, FILE *file)
    {
        wireframe.ArchiveWireframeData(file);
    }
    template <class W>
    static inline short WriteWireframeFile(W &wireframe)
    {
        return wireframe.WriteWireframeData();
    }
    template <class W>
    static inline short ReadWireframeFile(W &wireframe, const char *base, short versionOnly)
    {
        return wireframe.ReadWireframeData(const_cast<char *>(base), versionOnly);
    }
    template <class O>
    static inline auto OwnersWireframe(O &owner)
    {
        return owner.wireframe;
    }
    template <class M>
    static inline auto ModelWireframes(M &model)
    {
        return model.wireframes;
    }
    template <class M>
    static inline int &DesiredVersion(M &model)
    {
        return model.desiredFileVersion;
    }
    template <class S>
    static inline int OldPolyLineCount(S &set)
    {
        return set.oldPolyLines != nullptr ? set.oldPolyLines->Count() : -1;
    }
    template <class S>
    static inline int OldTrimVertexCount(S &set)
    {
        return set.oldTrimVertexes != nullptr ? set.oldTrimVertexes->Count() : -1;
    }
    // Triangulated surfaces, triangle vertices and faces.
    template <class T, class... Args>
    static inline T *NewTSurfObject(Args... args)
    {
        return new T(args...);
    }
    template <class T>
    static inline void ArchiveTSurfObject(T &object, StrovaContext *context, FILE *file)
    {
        object.Archive(context, file);
    }
    template <class V>
    static inline int &VertexNdx(V &vertex)
    {
        return vertex.ndx;
    }
    template <class V>
    static inline int VertexFaceRoom(V &vertex)
    {
        return vertex.faceAllocated;
    }
    template <class V, class F>
    static inline void EnterFace(V &vertex, F *face)
    {
        vertex.AddToFace(face);
    }
    template <class F>
    static inline void FaceDropSelf(F &face)
    {
        face.DropSelf();
    }
    template <class B, class S>
    static inline void ReadVertexBag(B &bag, StrovaContext *context, FILE *file, S *surface)
    {
        bag.UnArchive(context, file, surface);
    }
    template <class S>
    static inline int &TSurfSaveCounter(S &surface)
    {
        return surface.arrayVersion;
    }
    template <class S>
    static inline short TSurfReadData(S &surface, const char *base, short versionOnly)
    {
        return surface.ReadData(const_cast<char *>(base), versionOnly);
    }
    template <class S>
    static inline short TSurfWriteData(S &surface)
    {
        return surface.WriteData();
    }
    // Vertex octrees.
    template <class T, class P, class V, class F>
    static inline T *NewOctTreeSurface(StrovaContext *context, P *parent, V *vertices, F *faces)
    {
        return new T(context, parent, vertices, faces);
    }
    template <class S>
    static inline auto OctTreeSetOf(S &surface)
    {
        return surface.octTrees;
    }
    template <class N, class S>
    static inline N *ReadOctTreeNode(FILE *file, S *surface)
    {
        return new N(file, surface);
    }
    template <class N>
    static inline bool OctTreeNodeHasBag(N &node)
    {
        return node.vertices != nullptr;
    }
    template <class N, class V>
    static inline void PurgeOctTreeVertex(N &node, V *vertex)
    {
        node.PurgeVertex(vertex);
    }
    template <class N>
    static inline void SplitOctTreeNode(N &node, int x, int y, int z)
    {
        node.Split(x, y, z);
    }
    template <class N>
    static inline N *OctTreeChildOf(N *parent, const float (&box)[6], int x, int y, int z)
    {
        return N::LeafNode(parent, box[0], box[1], box[2], box[3], box[4], box[5], x, y, z);
    }
    // Surface cells and the surfaces' triangulated forms.
    template <class G>
    static inline auto GeometrySurfaceCells(G &geometry)
    {
        return geometry.surfaceCell;
    }
    template <class S>
    static inline void DropSurfaceCellBag(S &ijSurface)
    {
        ijSurface.DropBags();
    }
    template <class C>
    static inline void PrepareCellsForModelDelete(C &cells)
    {
        cells.PrepareModelDelete();
    }
    template <class G>
    static inline void PrepareGeometryForModelDelete(G &geometry)
    {
        geometry.PrepareModelDelete();
    }
    template <class S>
    static inline auto TSurfFaceGrid(S &surface)
    {
        return surface.faceGrid;
    }
    template <class S>
    static inline auto TSurfNodeGrid(S &surface)
    {
        return surface.nodeGrid;
    }
    // Sections, fault intersections, stair-steps and reservoirs.
    // (anchor: sections)
    template <class F>
    static inline std::array<int, 3> IntersectionStoredIds(F &fault)
    {
        return {fault.majorId, fault.minorId, fault.loopId};
    }
    template <class F>
    static inline auto &IntersectionEdges(F &fault)
    {
        return fault.edges;
    }
    template <class F>
    static inline auto &IntersectionSectionEdges(F &fault)
    {
        return fault.sectionEdges;
    }
    template <class F>
    static inline int &IntersectionLoopId(F &fault)
    {
        return fault.loopId;
    }
    template <class F>
    static inline void ReadIntersectionWireframes(StrovaModel *model, FILE *file)
    {
        F::UnArchiveWireframeData(model, file);
    }
    template <class F>
    static inline void RelinkIntersectionWireframe(F &fault, StrovaObject *parent)
    {
        fault.RelinkWireframeData(parent);
    }
    template <class M>
    static inline auto ModelFaultIntersections(M &model)
    {
        return model.faultIntersections;
    }
    template <class M>
    static inline auto ModelReservoirs(M &model)
    {
        return model.reservoirs;
    }
    template <class M>
    static inline auto ModelSections(M &model)
    {
        return model.sections;
    }
    template <class G>
    static inline auto GeometryStairSteps(G &geometry)
    {
        return geometry.stairSteps;
    }
    template <class T, class G, class S, class P>
    static inline T *NewStairSteps(G *geometry, S *surface, P *pairs, int count)
    {
        return new T(geometry, surface, pairs, count);
    }
    template <class T, class P>
    static inline void SetStairStepList(T &fault, P *pairs, int count)
    {
        fault.SetList(pairs, count);
    }
    template <class T>
    static inline int &StairStepSurfaceId(T &fault)
    {
        return fault.surfaceID;
    }
    // Block units.
    // (anchor: block units)
    template <class B>
    static inline std::array<int, 4> BlockUnitStoredIds(B &blockUnit)
    {
        return {blockUnit.blockID, blockUnit.unitID, blockUnit.surfaceAboveMeID, blockUnit.surfaceBelowMeID};
    }
    template <class B>
    static inline auto &BlockUnitGroupIds(B &blockUnit)
    {
        return blockUnit.propertyGroupsID;
    }
    template <class B>
    static inline bool &BlockUnitColorFromGeometry(B &blockUnit)
    {
        return blockUnit.colorFromGeometry;
    }
    template <class B, class G>
    static inline void AdoptGeometryColor(B &blockUnit, G *geometry)
    {
        blockUnit.AdoptGeometryColor(geometry);
    }
    template <class G>
    static inline StrovaColor *&GeometryColorField(G &geometry)
    {
        return geometry.color;
    }
    // Stores the pointer and nothing more. It remains in the context until the next call, so pass
    // null or the former model once the reading is done, and before the model is deleted.
    static inline void SetUnarchivingModel(StrovaContext &context, StrovaModel *model)
    {
        context.unarchivingModel = model;
    }
    // Sides, macro volumes and horizon surfaces.
    // (anchor: volumes)
    template <class S>
    static inline int &SideSectionId(S &side)
    {
        return side.sectionID;
    }
    template <class S>
    static inline auto &SideEdges(S &side)
    {
        return side.edges;
    }
    template <class S>
    static inline auto SideVolume(S &side)
    {
        return side.parentVolume;
    }
    template <class V>
    static inline auto &VolumeSectionIds(V &volume)
    {
        return volume.interiorSectionIDs;
    }
    template <class V>
    static inline auto &VolumeOldEdgeSets(V &volume)
    {
        return volume.oldEdgeSets;
    }
    template <class V>
    static inline auto &VolumeOldTop(V &volume)
    {
        return volume.oldTopEdge;
    }
    template <class V>
    static inline auto &VolumeOldBottom(V &volume)
    {
        return volume.oldBottomEdge;
    }
    template <class V>
    static inline auto &VolumeTop(V &volume)
    {
        return volume.topEdges;
    }
    template <class V>
    static inline auto KLayer(V &volume)
    {
        return volume.kLayerEdges;
    }
    // The dereference applies to horizon.surfaces, so += is the set's own operator for adding an
    // object and not pointer arithmetic. The horizon must already have its set, because a null
    // pointer would be dereferenced. The surface's stored unit identifiers are not touched by this
    // helper.
    template <class H, class S>
    static inline void AddHorizonSurface(H &horizon, S *surface)
    {
        *horizon.surfaces += surface;
    }
    template <class V>
    static inline auto &VolumeBottom(V &volume)
    {
        return volume.bottomEdges;
    }
    template <class V>
    static inline void PartialRead(V &volume, StrovaContext &context, FILE *file)
    {
        volume.PartialRead(&context, file);
    }
    template <class V, class S>
    static inline void ForgetSection(V &volume, S *section)
    {
        volume.ForgetSection(section);
    }
    template <class H>
    static inline std::array<int, 2> HorizonSurfaceStoredIds(H &surface)
    {
        return {surface.unitAboveID, surface.unitBelowID};
    }
    template <class H>
    static inline auto HorizonSurfaceEdges(H &surface)
    {
        return surface.edges.get();
    }
    template <class H, class S>
    static inline void HorizonForgetSurface(H &horizon, S *surface)
    {
        horizon.ForgetSurface(surface);
    }
    template <class W>
    static inline auto &OldPolyLines(W &wireframes)
    {
        return wireframes.oldPolyLines;
    }
    template <class W>
    static inline int SavedCompatibleCount(W &wireframes)
    {
        return wireframes.compatibleCount;
    }
    // Geobodies, parts, volumes and geobody surfaces.
    // (anchor: geobodies)
    template <class S>
    static inline int &GeobodySurfaceStoredId(S &surface)
    {
        return surface.surfaceID;
    }
    template <class S>
    static inline auto &GeobodySurfaceStoredType(S &surface)
    {
        return surface.surfaceType;
    }
    template <class S>
    static inline auto &GeobodySurfaceEdges(S &surface)
    {
        return surface.edges;
    }
    template <class G, class S>
    static inline void ForgetGeobodySurface(G &body, S *surface)
    {
        body.ForgetSurface(surface);
    }
    template <class P>
    static inline bool &PartColorFromGeometry(P &part)
    {
        return part.colorFromGeometry;
    }
    template <class P>
    static inline auto PartBlockUnitIds(P &part)
    {
        return part.blockUnitsID;
    }
    template <class G>
    static inline void PrepareGeobodyForModelDelete(G &body)
    {
        body.PrepareModelDelete();
    }
    template <class T>
    static inline void ArchiveWireframeShare(T &object, FILE *file)
    {
        object.ArchiveWireframeData(file);
    }
    template <class T>
    static inline void ReadWireframeShare(T &object, StrovaModel *model, FILE *file)
    {
        object.UnArchiveWireframeData(model, file);
    }
    template <class T>
    static inline void DropWireframeShare(T &object)
    {
        object.DropWireframeMemory();
    }
    // Whole models and relinking.
    // (anchor: lead)
    template <class W, class E, class U, class S>
    static inline void SaveCompatibleEdgeSet(W &set, E *edges, U *user, S *stub)
    {
        set.SaveCompatibleEdgeSet(edges, user, stub);
    }
    template <class S, class E>
    static inline S *NewStubOf(StrovaContext &context, E *edges)
    {
        return new S(&context, edges);
    }
    // (anchor: W1)
    template <class W>
    static inline void DisposeWellboreObject(W &object)
    {
        object.Dispose();
    }
    template <class S>
    static inline float *SamplingDepths(S &sampling)
    {
        return sampling.values;
    }
    // (anchor: W2)
    template <class G>
    static inline auto GeometryWellboreCells(G &geometry)
    {
        return geometry.wellboreCell;
    }
    template <class S>
    static inline auto IJWellboreSurfaces(S &ij)
    {
        return ij.surfaceWellbore;
    }
    template <class W>
    static inline auto WellboreSurfaceSet(W &wellbore)
    {
        return wellbore.surfaceIntersections;
    }
    template <class S>
    static inline void DeleteIJSurfaces(S &surface)
    {
        surface.ijSurfaces->EmptySelf();
    }
    // (anchor: P)
    // Property groups: the old record's properties, the stored identifiers
    // awaiting relink.
    template <class G>
    static inline auto ReadGroupProperties(G &group)
    {
        return group.properties;
    }
    template <class S>
    static inline auto StoredStepPropertyIds(S &step)
    {
        return step.propertyID;
    }
    template <class M>
    static inline auto StoredModelGroupIds(M &group)
    {
        return group.propertyGroupsID;
    }
    // Refers to the same field that ContextTree gives for S_StrovaProperty, but as a reference, so
    // there is no outer null to check. The pointer it refers to can still be null. Assigning a new
    // tree does not delete the old one.
    static inline StrovaIdTree *&PropertyTree(StrovaContext &context) { return context.properties; }
};

#endif
