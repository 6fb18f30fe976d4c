/*
 * Lets tests read and change private state of the context, histories, trees, bags, bit arrays and
 * name/value pairs through one struct of static inline functions. The struct holds no data: a
 * function forwards to a field, method or constructor of the object it is handed, so a test sees
 * the live object and not a snapshot. Where a pointer or reference comes back, writing through it
 * changes that object. Functions that construct something return the raw pointer from new, and the
 * test has to see to its deletion.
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
#include "cMySet.h"
#include <cstdio>

// A private member is reachable here only while its own class names this struct as a friend.
// Friendship is not inherited, so a derived class needs its own declaration for the private
// members it adds.
struct StrovaTestAccess
{
    // The flag stays on the context until it is set again, so a test that switches between binary
    // and text must call this before each write or read.
    static inline void SetBinary(StrovaContext &context, short binary) { context.binaryFlag = binary; }
    static inline void SetReadVersion(StrovaContext &context, int version) { context.readFileVersion = version; }
    // Room of a string's buffer and of a string list.
    static inline unsigned int StringAllocated(SKVString &string) { return string.allocated; }
    static inline int StringListAllocated(cSetString &list) { return list.allocated; }
    // Object core and change history.
    static inline int &IdCounter(StrovaContext &context) { return context.uniqueIDCounter; }
    static inline void ReadId(StrovaObject &object, StrovaContext &context, FILE *file) { object.ReadId(&context, file); }
    // The identifier tree a load files objects of that type code in; null for any other code.
    static inline StrovaIdTree **ContextTree(StrovaContext &context, _StrovaObjectType type)
    {
        // Each case gives the address of the context's own pointer field, so a test can look at
        // the tree or put another in its place. Two nulls must be told apart: a null result means
        // the code has no tree here, while a null behind the result means the field itself is
        // unset.
        switch (type)
        {
        case S_StrovaBlockUnitSide: return &context.blockUnitSides;
        case S_StrovaProperty: return &context.properties;
        case S_StrovaPropertyGroup: return &context.propertyGroups;
        case S_StrovaWellboreProperty: return &context.wellboreProperties;
        case S_StrovaGrid: return &context.grids;
        case S_StrovaGeometry: return &context.geometries;
        case S_StrovaMacroVolume: return &context.macroVolumes;
        case S_StrovaModelPropertyGroup: return &context.modelPropertyGroups;
        case S_StrovaTimeStepGroup: return &context.timeStepGroups;
        case S_StrovaGeobodyPart: return &context.geobodyParts;
        case S_StrovaGeobodyVolume: return &context.geobodyVolumes;
        default: return nullptr;
        }
    }
    // The record is read inside the constructor, so the file must already stand at the start of
    // the history's record.
    static inline StrovaHistory *ReadHistory(StrovaContext &context, FILE *file) { return new StrovaHistory(&context, file); }
    static inline void ArchiveHistory(StrovaHistory &history, FILE *file) { history.Archive(file); }
    static inline void RelinkHistory(StrovaHistory &history, StrovaObject *model) { history.Relink(model); }
    // The lookup is a static method of the history class, so it needs a model but no history
    // object.
    static inline StrovaHistoryObject *FindHistoryObject(StrovaModel *model, _StrovaObjectType type, int identifier)
    {
        return StrovaHistory::FindObject(model, type, identifier);
    }
    // This and the next four return the history's own bag pointers. Adding or removing through
    // them changes the history itself.
    static inline cBagInt *StoredForwardIds(StrovaHistory &history) { return history.forwardHistory; }
    static inline cBagInt *StoredChangedTypes(StrovaHistory &history) { return history.objectTypes; }
    static inline cBagInt *StoredChangedIds(StrovaHistory &history) { return history.objectIds; }
    static inline cBagInt *StoredRelatedTypes(StrovaHistory &history) { return history.relatedTypes; }
    static inline cBagInt *StoredRelatedIds(StrovaHistory &history) { return history.relatedIds; }
    // Only the pointers are tested, so a bag that exists but holds nothing still counts. The
    // result is false only when both are null.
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
    static inline StrovaIdTreeNode *IdTreeRoot(StrovaIdTree &tree) { return tree.rootNode; }
    // The node templates serve both StrovaTreeNode and StrovaIdTreeNode, because the two use the
    // same field names. Renaming a field in one of them breaks the calls made with that node type.
    template <class Node> static inline int TreeNodeKeyCount(Node *node) { return node->objectCount; }
    template <class Node> static inline int TreeNodeKeyRoom(Node *node) { return node->objectAllocated; }
    template <class Node> static inline int TreeNodeBranchCount(Node *node) { return node->branchCount; }
    template <class Node> static inline int TreeNodeBranchRoom(Node *node) { return node->branchAllocated; }
    // The index is not checked here; keep it from 0 to one less than TreeNodeBranchCount.
    template <class Node> static inline Node *TreeNodeBranch(Node *node, int i) { return node->branches[i]; }
    template <class Node> static inline Node *TreeNodeParent(Node *node) { return node->parentNode; }
    // The entry accessors are two plain functions and not one template because the node kinds hold
    // different things: Leaf pointers here, StrovaObject pointers in the identifier tree.
    static inline Leaf *TreeNodeLeaf(StrovaTreeNode *node, int i) { return node->objects[i]; }
    static inline StrovaObject *IdTreeNodeKey(StrovaIdTreeNode *node, int i) { return node->objects[i]; }
    static inline int ChunkCount(StrovaListNode *chunk) { return chunk->objectCount; }
    static inline void *ChunkEntry(StrovaListNode *chunk, int i) { return chunk->objects[i]; }
    static inline StrovaListNode *ChunkLeft(StrovaListNode *chunk) { return chunk->leftNode; }
    static inline StrovaListNode *ChunkRight(StrovaListNode *chunk) { return chunk->rightNode; }
    // Null for a bag that has never held an element, so check the result before dereferencing it.
    template <class Bag> static inline StrovaTree *BagTree(Bag &bag) { return bag.tree; }
    // As a template this is compiled only for the bags it is called with, so a bag class without
    // EmptySelf does no harm until a test asks for it.
    template <class Bag> static inline void BagEmptySelf(Bag &bag) { bag.EmptySelf(); }
    static inline int BagIntAllocated(cBagInt &bag) { return bag.allocated; }

    // Bit arrays: made and read only by the geometry.
    static inline StrovaBitArray *NewBitArray(StrovaModel *model, int totalElements, int width)
    {
        return new StrovaBitArray(model, totalElements, width);
    }
    // A constructor cannot return an error, so a refused record still yields an object. Ask
    // myfreadfailed on the context whether the read worked.
    static inline StrovaBitArray *ReadBitArray(StrovaModel *model, FILE *file) { return new StrovaBitArray(model, file); }
    static inline void ArchiveBitArray(StrovaBitArray *array, FILE *file) { array->Archive(file); }
    static inline int BitArrayCount(StrovaBitArray *array) { return array->bitFieldCount; }
    static inline int BitArrayWidth(StrovaBitArray *array) { return array->bitFieldWidth; }
    static inline int BitArrayFieldsPerInt(StrovaBitArray *array) { return array->fieldsPerInt; }
    static inline int BitArrayWords(StrovaBitArray *array) { return array->intCount; }
    // The mask comes back as a signed int. For 32-bit fields all bits are set and the value is -1,
    // so cast it to unsigned before comparing it with 0xFFFFFFFF.
    static inline int BitArrayMask(StrovaBitArray *array) { return array->mask; }
    // Points at the live words. Valid indices run from 0 to BitArrayWords - 1, which includes the
    // spare last word.
    static inline unsigned int *BitArrayData(StrovaBitArray *array) { return array->data; }

    // Name/value pairs: made, written, read and deleted only by the model.
    static inline cNameValuePair *NewNameValuePair() { return new cNameValuePair(); }
    static inline cNameValuePair *ReadNameValuePair(StrovaContext *context, FILE *file)
    {
        return new cNameValuePair(context, file);
    }
    static inline void DeleteNameValuePair(cNameValuePair *pairs) { delete pairs; }
    static inline void ArchiveNameValuePair(cNameValuePair *pairs, StrovaContext *context, FILE *file)
    {
        pairs->Archive(context, file);
    }
    static inline int NameValueNdxOf(cNameValuePair *pairs, char *name) { return pairs->NdxOf(name); }
    static inline int NameValueAllocated(cNameValuePair *pairs) { return pairs->allocated; }
    // The array is indexed without a check, so the ordinal must be that of an existing pair.
    static inline SKVString *NameValueValueString(cNameValuePair *pairs, int ordinal) { return pairs->values[ordinal]; }

    // The validator's owning set.
    template <class T> static inline int MySetAllocated(cMySet<T> &set) { return set.allocated; }
};

#endif
