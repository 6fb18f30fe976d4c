// Shared body of the owning sets: a growable array of element pointers that
// owns the elements it holds. A set's source file includes the set's header,
// its element's header and this file, states once whether its element class
// is built (STROVA_SET_ELEMENTS), and defines its members with the macros
// below, which work on the set's own fields `objects`, `allocated` and `count`.
//
// An element class that is only declared cannot be made or read, so its set
// can hold no element, only the null slots that a caller or the positional
// insert leaves. Until the class is built, the members that would reach into
// an element are compiled out and act as they do on an empty set, and reading
// refuses any record: an empty set still writes and reads its count 0 at every
// version, and a file that holds such elements fails cleanly. Building the
// element class later means turning its set's switch on.
//
// The block of slots is made when the first element goes in: most sets of a
// large model stay empty. Until then the set has its `allocated` slots in name
// only and answers as an empty set does.
//
// Null slots are passed over by every member that walks the elements, and
// the count a set writes is the number of elements it actually holds, so a
// null slot never reaches a file or a relink.

#ifndef CSETSTROVA_INL
#define CSETSTROVA_INL

#include "Extra.hpp"
#include "StrovaContext.h"
#include "boolSupport.h"
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unordered_map>

template <class ElementClass>
struct StrovaSetElements;

#define STROVA_SET_ELEMENTS(ElementClass, isBuilt)                                                                     \
    template <>                                                                                                        \
    struct StrovaSetElements<ElementClass>                                                                             \
    {                                                                                                                  \
        static constexpr bool built = isBuilt;                                                                         \
    };

namespace StrovaOwningSet {

// Marks parameters that only an element class that is built uses.
template <class... Values>
inline void Unused(Values &&...)
{
}

// Slots in the block behind a set of `slots` slots. Sets grow by 10 slots at
// a time, but a model may hold 100,000 units: past 64 slots the block doubles,
// so filling a set stays linear. `allocated` keeps its steps of 10.
inline std::size_t BlockSlots(int slots)
{
    std::size_t wanted = slots < 1 ? 1 : static_cast<std::size_t>(slots);
    if (wanted <= 64)
        return wanted;
    std::size_t block = 64;
    while (block < wanted)
        block *= 2;
    return block;
}

// The block starts with this, ahead of slot 0. A large set keeps there an
// index of the identifiers of its first `indexed` slots (the first slot of
// each), made by its first lookup: relinking a model of 100,000 units looks
// each of them up. Appending leaves the index to be extended by the next
// lookup; every other change of the slots drops it.
struct Block
{
    std::unordered_map<int, int> *identifiers;
    int indexed;
};
static_assert(sizeof(Block) % sizeof(void *) == 0, "slots must stay aligned");

inline std::size_t BlockBytes(int slots)
{
    return sizeof(Block) + BlockSlots(slots) * sizeof(void *);
}

template <class T>
Block *BlockOf(T **objects)
{
    return reinterpret_cast<Block *>(reinterpret_cast<char *>(objects) - sizeof(Block));
}

template <class T>
T **SlotsOf(void *block)
{
    return reinterpret_cast<T **>(static_cast<char *>(block) + sizeof(Block));
}

template <class T>
T **NewSlots(int slots)
{
    void *block = std::malloc(BlockBytes(slots));
    if (block == nullptr)
        throw std::bad_alloc();
    new (block) Block{nullptr, 0};
    return SlotsOf<T>(block);
}

template <class T>
void DropIndex(T **objects)
{
    if (objects == nullptr)
        return;
    Block *block = BlockOf(objects);
    delete block->identifiers;
    block->identifiers = nullptr;
    block->indexed = 0;
}

template <class T>
void FreeSlots(T **objects)
{
    if (objects == nullptr)
        return;
    DropIndex(objects);
    std::free(BlockOf(objects));
}

// Raises the set to `slots` slots; the slots in use keep their contents.
template <class T>
void Grow(T **&objects, int &allocated, int slots)
{
    if (objects == nullptr)
        objects = NewSlots<T>(slots);
    else if (BlockSlots(slots) != BlockSlots(allocated)) {
        void *grown = std::realloc(BlockOf(objects), BlockBytes(slots));
        if (grown == nullptr)
            throw std::bad_alloc();
        objects = SlotsOf<T>(grown);
    }
    allocated = slots;
}

// Room for one more element at the end. Readers make it before they build
// the element, so a failed growth never loses an element just read.
template <class T>
void Reserve(T **&objects, int &allocated, int count)
{
    if (objects == nullptr && count < allocated)
        objects = NewSlots<T>(allocated);
    if (count == allocated)
        Grow(objects, allocated, allocated + 10);
}

template <class T>
void Append(T **&objects, int &allocated, int &count, T *object)
{
    Reserve(objects, allocated, count);
    objects[count++] = object;
}

// The first slot holding this very pointer, or -1.
template <class T>
int Find(T **objects, int count, T *object)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] == object)
            return i;
    }
    return -1;
}

// Takes the element out of its slot and closes the gap, keeping the order of
// the rest; the element is not deleted.
template <class T>
T *Take(T **objects, int &count, int ndx)
{
    DropIndex(objects);
    T *taken = objects[ndx];
    count--;
    for (int i = ndx; i < count; i++)
        objects[i] = objects[i + 1];
    return taken;
}

// Only a built element class can have objects to delete.
template <class T>
void Delete(T *object)
{
    if constexpr (StrovaSetElements<T>::built)
        delete object;
    else
        Unused(object);
}

// Deletes every element in slot order. The set is emptied first, so an
// element's destructor never finds itself or a deleted sibling in it.
template <class T>
void DeleteAll(T **objects, int &count)
{
    DropIndex(objects);
    int held = count;
    count = 0;
    for (int i = 0; i < held; i++)
        Delete(objects[i]);
}

// Closes the slot first, so the element's destructor never sees itself in the set.
template <class T>
STROVABOOL RemoveAt(T **objects, int &count, int ndx)
{
    if (ndx < 0 || ndx >= count)
        return 0;
    Delete(Take(objects, count, ndx));
    return 1;
}

// Forgets every element without deleting any.
template <class T>
void Forget(T **objects, int &count)
{
    DropIndex(objects);
    count = 0;
}

// Small sets are scanned; larger ones keep an index (see Block).
constexpr int IndexedFrom = 32;

template <class T>
T *ScanForIdentifier(T **objects, int count, int identifier)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] != nullptr && objects[i]->IsIdentifiedBy(identifier))
            return objects[i];
    }
    return nullptr;
}

// The first element, in set order, with this identifier.
template <class T>
T *IdentifiedBy(T **objects, int count, int identifier)
{
    if (count < IndexedFrom)
        return ScanForIdentifier(objects, count, identifier);
    Block *block = BlockOf(objects);
    if (block->identifiers == nullptr) {
        block->identifiers = new std::unordered_map<int, int>();
        block->indexed = 0;
    }
    for (; block->indexed < count; block->indexed++) {
        T *object = objects[block->indexed];
        if (object != nullptr)
            block->identifiers->emplace(object->Identifier(), block->indexed);
    }
    auto found = block->identifiers->find(identifier);
    if (found == block->identifiers->end())
        return nullptr;
    T *object = objects[found->second];
    if (object != nullptr && object->IsIdentifiedBy(identifier))
        return object;
    // Identifiers do not change while their objects are held; should one
    // have, the index is rebuilt by the next lookup.
    DropIndex(objects);
    return ScanForIdentifier(objects, count, identifier);
}

// The elements actually held: what a set's record counts.
template <class T>
int Held(T **objects, int count)
{
    int held = 0;
    for (int i = 0; i < count; i++) {
        if (objects[i] != nullptr)
            held++;
    }
    return held;
}

// Stores the object in slot ndx, growing to ndx + 5 slots when the array is
// too small and leaving any slots between the old count and ndx empty. An
// object it replaces is deleted. A negative index, or one too large for a
// set, stores nothing and leaves the object the caller's.
template <class T>
void InsertAt(T **&objects, int &allocated, int &count, int ndx, T *object)
{
    if (ndx < 0 || ndx > INT_MAX - 5)
        return;
    if (ndx >= allocated)
        Grow(objects, allocated, ndx + 5);
    else if (objects == nullptr)
        objects = NewSlots<T>(allocated);
    DropIndex(objects);
    for (int k = count; k < ndx; k++)
        objects[k] = nullptr;
    if (ndx < count) {
        T *replaced = objects[ndx];
        objects[ndx] = object;
        if (replaced != object)
            Delete(replaced);
        return;
    }
    objects[ndx] = object;
    count = ndx + 1;
}

// The fewest bytes an element record takes: an int in binary, one value
// and its line end in text.
inline long SmallestRecord(StrovaContext *context)
{
    return context->BinaryFlag() ? 4 : 2;
}

// Counts up to this many are read without asking how much of the file is
// left: the loop over them stops at the end of the file anyway, and asking
// costs two system calls, once per polyline of a wireframe of 100,000.
constexpr int kCountsCheckedFrom = 65;

// The record count of a set being read. A negative count, a count of at least
// kCountsCheckedFrom that the rest of the file cannot hold, or any records of
// an element class that cannot be read yet mark the read failed and give 0.
template <class T>
int ReadCount(StrovaContext *context, FILE *archiveFile)
{
    int records = 0;
    myfscanf(context, archiveFile, &records);
    if (records == 0)
        return 0;
    if (records < 0 || !StrovaSetElements<T>::built ||
        (records >= kCountsCheckedFrom && records > myfbytesleft(archiveFile) / SmallestRecord(context))) {
        myfreadfailure(context);
        return 0;
    }
    return records;
}

// Whether the next record may be read: not when a reader refused something
// already, nor at the end of the file, which then is truncated.
inline bool MoreRecords(StrovaContext *context, FILE *archiveFile)
{
    if (myfreadfailed(context))
        return false;
    if (std::feof(archiveFile)) {
        myfreadfailure(context);
        return false;
    }
    return true;
}

} // namespace StrovaOwningSet

#define STROVA_SET_BUILT(ElementClass) StrovaSetElements<ElementClass>::built

// An empty set of 10 slots, whose block the first element makes.
#define STROVA_SET_CONSTRUCTOR(SetClass, ElementClass)                                                                 \
    SetClass::SetClass() : objects(nullptr), allocated(10), count(0) {}

#define STROVA_SET_DESTRUCTOR(SetClass, ElementClass)                                                                  \
    SetClass::~SetClass()                                                                                              \
    {                                                                                                                  \
        StrovaOwningSet::DeleteAll(objects, count);                                                                    \
        StrovaOwningSet::FreeSlots(objects);                                                                           \
    }

// Appends whatever it is given, null included.
#define STROVA_SET_APPEND(SetClass, ElementClass)                                                                      \
    void SetClass::operator+=(ElementClass *newObject)                                                                 \
    {                                                                                                                  \
        StrovaOwningSet::Append(objects, allocated, count, newObject);                                                 \
    }

// Removal by pointer and by index, the walk by index, the count and emptying.
#define STROVA_SET_CORE(SetClass, ElementClass)                                                                        \
    STROVABOOL SetClass::operator-=(ElementClass *existingObject)                                                      \
    {                                                                                                                  \
        return StrovaOwningSet::RemoveAt(objects, count, StrovaOwningSet::Find(objects, count, existingObject));       \
    }                                                                                                                  \
                                                                                                                       \
    STROVABOOL SetClass::operator-=(int zeroBasedOrdinal)                                                              \
    {                                                                                                                  \
        return StrovaOwningSet::RemoveAt(objects, count, zeroBasedOrdinal);                                            \
    }                                                                                                                  \
                                                                                                                       \
    ElementClass *SetClass::NthObject(int zeroBasedOrdinal)                                                            \
    {                                                                                                                  \
        if (zeroBasedOrdinal < 0 || zeroBasedOrdinal >= count)                                                         \
            return nullptr;                                                                                            \
        return objects[zeroBasedOrdinal];                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    int SetClass::Count()                                                                                              \
    {                                                                                                                  \
        return count;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    void SetClass::EmptySelf()                                                                                         \
    {                                                                                                                  \
        StrovaOwningSet::DeleteAll(objects, count);                                                                    \
    }

#define STROVA_SET_FAMILY(SetClass, ElementClass)                                                                      \
    STROVA_SET_CONSTRUCTOR(SetClass, ElementClass)                                                                     \
    STROVA_SET_DESTRUCTOR(SetClass, ElementClass)                                                                      \
    STROVA_SET_APPEND(SetClass, ElementClass)                                                                          \
    STROVA_SET_CORE(SetClass, ElementClass)

// The first element, in set order, whose own name test answers yes; where the
// element class has none, the object's test answers no for every name.
#define STROVA_SET_OBJECT_NAMED(SetClass, ElementClass)                                                                \
    ElementClass *SetClass::ObjectNamed(char *nameIn)                                                                  \
    {                                                                                                                  \
        StrovaOwningSet::Unused(nameIn);                                                                               \
        if constexpr (STROVA_SET_BUILT(ElementClass)) {                                                                \
            for (int i = 0; i < count; i++) {                                                                          \
                if (objects[i] != nullptr && objects[i]->IsNamed(nameIn))                                              \
                    return objects[i];                                                                                 \
            }                                                                                                          \
        }                                                                                                              \
        return nullptr;                                                                                                \
    }

#define STROVA_SET_OBJECT_IDENTIFIED_BY(SetClass, ElementClass)                                                        \
    ElementClass *SetClass::ObjectIdentifiedBy(int identifier)                                                         \
    {                                                                                                                  \
        return StrovaOwningSet::IdentifiedBy(objects, count, identifier);                                              \
    }

// The count of elements held, then each element's own record in slot order;
// ElementArgs are the arguments of the element's Archive.
#define STROVA_SET_ARCHIVE(SetClass, ElementClass, ElementArgs)                                                        \
    void SetClass::Archive(StrovaContext *context, FILE *archiveFile)                                                  \
    {                                                                                                                  \
        myfprintf(context, archiveFile, StrovaOwningSet::Held(objects, count));                                        \
        if constexpr (STROVA_SET_BUILT(ElementClass)) {                                                                \
            for (int i = 0; i < count; i++) {                                                                          \
                if (objects[i] != nullptr)                                                                             \
                    objects[i]->Archive ElementArgs;                                                                   \
            }                                                                                                          \
        }                                                                                                              \
    }

// Empties the set, then reads the count and builds that many elements with
// the element's reading constructor, in file order.
#define STROVA_SET_UNARCHIVE(SetClass, ElementClass)                                                                   \
    void SetClass::UnArchive(StrovaContext *context, FILE *archiveFile)                                                \
    {                                                                                                                  \
        EmptySelf();                                                                                                   \
        int records = StrovaOwningSet::ReadCount<ElementClass>(context, archiveFile);                                  \
        for (int i = 0; i < records && StrovaOwningSet::MoreRecords(context, archiveFile); i++) {                      \
            StrovaOwningSet::Reserve(objects, allocated, count);                                                       \
            if constexpr (STROVA_SET_BUILT(ElementClass))                                                              \
                objects[count++] = new ElementClass(context, archiveFile);                                             \
        }                                                                                                              \
    }

#define STROVA_SET_RELINK(SetClass, ElementClass)                                                                      \
    void SetClass::Relink(StrovaObject *parent)                                                                        \
    {                                                                                                                  \
        StrovaOwningSet::Unused(parent);                                                                               \
        if constexpr (STROVA_SET_BUILT(ElementClass)) {                                                                \
            for (int i = 0; i < count; i++) {                                                                          \
                if (objects[i] != nullptr)                                                                             \
                    objects[i]->Relink(parent);                                                                        \
            }                                                                                                          \
        }                                                                                                              \
    }

// The members every set of named records has whose elements write themselves
// with Archive(archiveFile): the family, the lookups by name and identifier,
// the set's record and the relink.
#define STROVA_SET_RECORDS(SetClass, ElementClass)                                                                     \
    STROVA_SET_FAMILY(SetClass, ElementClass)                                                                          \
    STROVA_SET_OBJECT_NAMED(SetClass, ElementClass)                                                                    \
    STROVA_SET_OBJECT_IDENTIFIED_BY(SetClass, ElementClass)                                                            \
    STROVA_SET_ARCHIVE(SetClass, ElementClass, (archiveFile))                                                          \
    STROVA_SET_UNARCHIVE(SetClass, ElementClass)                                                                       \
    STROVA_SET_RELINK(SetClass, ElementClass)

// A member that calls ElementMember of every element in slot order with the
// same arguments. Params is the parameter list, Args the argument list.
#define STROVA_SET_PASS_ON(SetClass, ElementClass, Member, ElementMember, Params, Args)                                \
    void SetClass::Member Params                                                                                       \
    {                                                                                                                  \
        StrovaOwningSet::Unused Args;                                                                                  \
        if constexpr (STROVA_SET_BUILT(ElementClass)) {                                                                \
            for (int i = 0; i < count; i++) {                                                                          \
                if (objects[i] != nullptr)                                                                             \
                    objects[i]->ElementMember Args;                                                                    \
            }                                                                                                          \
        }                                                                                                              \
    }

// Asks every element in slot order and stops at the first yes.
#define STROVA_SET_ANY_FILE_TRUNCATED(SetClass, ElementClass, ElementMember)                                           \
    STROVABOOL SetClass::AnyFileTruncated()                                                                            \
    {                                                                                                                  \
        if constexpr (STROVA_SET_BUILT(ElementClass)) {                                                                \
            for (int i = 0; i < count; i++) {                                                                          \
                if (objects[i] != nullptr && objects[i]->ElementMember())                                              \
                    return 1;                                                                                          \
            }                                                                                                          \
        }                                                                                                              \
        return 0;                                                                                                      \
    }

// Asks every element in slot order and gives the first geometry found.
#define STROVA_SET_GEOMETRY_IDENTIFIED_BY(SetClass, ElementClass)                                                      \
    StrovaGeometry *SetClass::GeometryIdentifiedBy(int identifier)                                                     \
    {                                                                                                                  \
        StrovaOwningSet::Unused(identifier);                                                                           \
        if constexpr (STROVA_SET_BUILT(ElementClass)) {                                                                \
            for (int i = 0; i < count; i++) {                                                                          \
                if (objects[i] == nullptr)                                                                             \
                    continue;                                                                                          \
                StrovaGeometry *found = objects[i]->GeometryIdentifiedBy(identifier);                                  \
                if (found != nullptr)                                                                                  \
                    return found;                                                                                      \
            }                                                                                                          \
        }                                                                                                              \
        return nullptr;                                                                                                \
    }

// The share of the model wireframe file that a set passes on to its elements.
#define STROVA_SET_WIREFRAME_DATA(SetClass, ElementClass)                                                              \
    STROVA_SET_PASS_ON(SetClass, ElementClass, DropWireframeMemory, DropWireframeMemory, (), ())                       \
    STROVA_SET_PASS_ON(SetClass, ElementClass, UnArchiveWireframeData, UnArchiveWireframeData,                         \
                       (StrovaModel * model, FILE * archiveFile), (model, archiveFile))                                \
    STROVA_SET_PASS_ON(SetClass, ElementClass, RelinkWireframeData, RelinkWireframeData, (StrovaObject * parent),      \
                       (parent))                                                                                       \
    STROVA_SET_PASS_ON(SetClass, ElementClass, ArchiveWireframeData, ArchiveWireframeData, (FILE * archiveFile),       \
                       (archiveFile))

// Hands the element over: it leaves the set, which closes the gap, and is not deleted.
#define STROVA_SET_RELINQUISH(SetClass, ElementClass)                                                                  \
    void SetClass::Relinquish(ElementClass *existingObject)                                                            \
    {                                                                                                                  \
        int ndx = StrovaOwningSet::Find(objects, count, existingObject);                                               \
        if (ndx >= 0)                                                                                                  \
            StrovaOwningSet::Take(objects, count, ndx);                                                                \
    }

// Forgets every element without deleting any; the array stays.
#define STROVA_SET_FORGET_ALL(SetClass, Member)                                                                        \
    void SetClass::Member()                                                                                            \
    {                                                                                                                  \
        StrovaOwningSet::Forget(objects, count);                                                                       \
    }

#define STROVA_SET_INDEX_OF(SetClass, ElementClass)                                                                    \
    int SetClass::IndexOf(ElementClass *existingObject)                                                                \
    {                                                                                                                  \
        return StrovaOwningSet::Find(objects, count, existingObject);                                                  \
    }

#define STROVA_SET_INSERT_AT(SetClass, ElementClass)                                                                   \
    void SetClass::InsertAt(int ndx, ElementClass *newObject)                                                          \
    {                                                                                                                  \
        StrovaOwningSet::InsertAt(objects, allocated, count, ndx, newObject);                                          \
    }

#endif
