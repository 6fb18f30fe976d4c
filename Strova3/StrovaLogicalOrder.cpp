#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaUnit.h"
#include "StrovaHorizon.h"
#include "StrovaEventDescr.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <list>
#include <new>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

// A hash table of keys to values in one array, open addressing with linear
// probing: an order of a million entries costs one block, not a node per
// entry. Erasing shifts the run after the slot back, so no tombstones.
template <class Key, class Value>
class FlatIndex
{
public:
    FlatIndex() = default;
    FlatIndex(const FlatIndex &) = delete;
    FlatIndex &operator=(const FlatIndex &) = delete;

    // The value held under key, or null.
    Value *Find(Key key)
    {
        if (used == 0)
            return nullptr;
        for (std::size_t at = Home(key);; at = (at + 1) & mask) {
            if (!slots[at].used)
                return nullptr;
            if (slots[at].key == key)
                return &slots[at].value;
        }
    }

    // The value held under key, a new default one when there was none.
    Value &At(Key key)
    {
        if (slots.empty() || 4 * (used + 1) > 3 * slots.size())
            Rehash(2 * (used + 1));
        std::size_t at = Home(key);
        while (slots[at].used && !(slots[at].key == key))
            at = (at + 1) & mask;
        if (!slots[at].used) {
            slots[at].used = true;
            slots[at].key = key;
            slots[at].value = Value();
            used++;
        }
        return slots[at].value;
    }

    void Erase(Key key)
    {
        if (used == 0)
            return;
        std::size_t at = Home(key);
        while (true) {
            if (!slots[at].used)
                return;
            if (slots[at].key == key)
                break;
            at = (at + 1) & mask;
        }
        // Each later slot of the run moves into the gap unless it already
        // stands between its home and the gap.
        std::size_t gap = at;
        for (std::size_t next = (gap + 1) & mask; slots[next].used; next = (next + 1) & mask) {
            std::size_t home = Home(slots[next].key);
            if (((next - home) & mask) >= ((next - gap) & mask)) {
                slots[gap] = slots[next];
                gap = next;
            }
        }
        slots[gap].used = false;
        used--;
    }

    void Clear()
    {
        slots.clear();
        mask = 0;
        used = 0;
    }

    // Room for that many keys without growing.
    void Reserve(std::size_t keys)
    {
        if (4 * keys > 3 * slots.size())
            Rehash(keys);
    }

    template <class Visit>
    void ForEach(Visit visit)
    {
        for (Slot &slot : slots) {
            if (slot.used)
                visit(slot.value);
        }
    }

private:
    struct Slot
    {
        Key key{};
        Value value{};
        bool used = false;
    };

    std::size_t Home(Key key) const
    {
        std::uint64_t bits = static_cast<std::uint64_t>(Bits(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    static std::uintptr_t Bits(const void *key) { return reinterpret_cast<std::uintptr_t>(key); }
    static std::uint64_t Bits(int key) { return static_cast<std::uint32_t>(key); }

    // A table of at least 4/3 keys slots, a power of two.
    void Rehash(std::size_t keys)
    {
        std::size_t size = 16;
        while (4 * keys > 3 * size)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(slots);
        mask = size - 1;
        used = 0;
        for (Slot &slot : old) {
            if (slot.used)
                At(slot.key) = slot.value;
        }
    }

    std::vector<Slot> slots;
    std::size_t mask = 0;
    std::size_t used = 0;
};

} // namespace

// Membership is kept exactly at every change. First positions are kept while
// entries are only appended or taken off the top; once entries have moved,
// lookups scan the array until the scanning done since the move would have
// paid for rebuilding the positions.
//
// A read only appends, and files none of its entries: the first member that
// consults the index files them (an order just read may never be asked).
struct StrovaLogicalOrder::EntryIndex
{
    struct Slot
    {
        int occurrences = 0;
        int first = -1; // meaningful while firstValid
    };
    FlatIndex<StrovaLogicalOrderEntry *, Slot> entries;
    bool firstValid = true;
    long scanned = 0;
    // The entries from this index on were appended and are not filed yet.
    int filed = 0;

    // Files the appended entries of items, as appending them one by one does.
    void FileAppended(StrovaLogicalOrderEntry **items, int count)
    {
        if (filed >= count)
            return;
        entries.Reserve(static_cast<std::size_t>(count));
        for (; filed < count; filed++) {
            Slot &slot = entries.At(items[filed]);
            if (firstValid && slot.occurrences == 0)
                slot.first = filed;
            slot.occurrences++;
        }
    }
};

namespace {

// Rebuilding the positions costs about as much as scanning the whole array
// this many times.
const long kScansPerRebuild = 32;

// Slots added whenever the array is full.
const int kGrowth = 20;

// Objects of one kind by identifier, the first in set order winning, as the
// model's lookups answer. Identifiers are handed out from 1 up, so most are
// below a bound that follows the number of objects: those go straight into
// a table, the rest into a hash table.
class EntriesById
{
public:
    explicit EntriesById(std::size_t expected = 0) : direct(4 * expected + 1024, nullptr) {}

    StrovaLogicalOrderEntry *&At(int identifier)
    {
        if (identifier >= 0 && static_cast<std::size_t>(identifier) < direct.size())
            return direct[static_cast<std::size_t>(identifier)];
        return others.At(identifier);
    }

    StrovaLogicalOrderEntry *Find(int identifier)
    {
        if (identifier >= 0 && static_cast<std::size_t>(identifier) < direct.size())
            return direct[static_cast<std::size_t>(identifier)];
        StrovaLogicalOrderEntry **found = others.Find(identifier);
        return found != nullptr ? *found : nullptr;
    }

private:
    std::vector<StrovaLogicalOrderEntry *> direct;
    FlatIndex<int, StrovaLogicalOrderEntry *> others;
};

void AddById(EntriesById &byId, StrovaLogicalOrderEntry *entry)
{
    if (entry == nullptr)
        return;
    StrovaLogicalOrderEntry *&held = byId.At(entry->Identifier());
    if (held == nullptr)
        held = entry;
}

StrovaLogicalOrderEntry *FindById(EntriesById &byId, int identifier)
{
    if (identifier == 0)
        return nullptr;
    return byId.Find(identifier);
}

// The order while it is rebuilt from an old file: a list, so that placing an
// entry next to another costs the same wherever that one stands. Each call
// acts as the order's member of the same purpose does; an entry that was not
// in the order before is reported to whoever waits on it.
class Column
{
public:
    bool Empty() { return entries.empty(); }
    bool Has(StrovaLogicalOrderEntry *entry) { return entry != nullptr && where.count(entry) != 0; }
    void AtBase(StrovaLogicalOrderEntry *entry) { Put(entries.begin(), entry); }
    void AtTop(StrovaLogicalOrderEntry *entry) { Put(entries.end(), entry); }
    bool Above(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry)
    {
        return Beside(existing, entry, true);
    }
    bool Below(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry)
    {
        return Beside(existing, entry, false);
    }
    // Entry next to existing, then farther (where given and not in the order
    // yet) on entry's other side.
    void AboveWith(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry, StrovaLogicalOrderEntry *farther)
    {
        Above(existing, entry);
        if (farther != nullptr && !Has(farther))
            Above(entry, farther);
    }
    void BelowWith(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry, StrovaLogicalOrderEntry *farther)
    {
        Below(existing, entry);
        if (farther != nullptr && !Has(farther))
            Below(entry, farther);
    }

    std::list<StrovaLogicalOrderEntry *> entries;
    std::function<void(StrovaLogicalOrderEntry *)> entered;

private:
    typedef std::list<StrovaLogicalOrderEntry *>::iterator Place;
    typedef std::unordered_map<StrovaLogicalOrderEntry *, Place> Places;

    bool Beside(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry, bool above)
    {
        bool known = Take(entry);
        Places::iterator found = where.find(existing);
        if (found == where.end())
            return false;
        Put(above ? std::next(found->second) : found->second, entry, known);
        return true;
    }
    // An entry moved within the order stays known.
    bool Take(StrovaLogicalOrderEntry *entry)
    {
        Places::iterator found = where.find(entry);
        if (found == where.end())
            return false;
        entries.erase(found->second);
        where.erase(found);
        return true;
    }
    void Put(Place before, StrovaLogicalOrderEntry *entry)
    {
        bool known = Take(entry);
        Put(before, entry, known);
    }
    void Put(Place before, StrovaLogicalOrderEntry *entry, bool known)
    {
        where[entry] = entries.insert(before, entry);
        if (!known && entered)
            entered(entry);
    }

    Places where;
};

// What a visit of the rebuild makes of a unit or event.
enum Outcome
{
    kWaiting, // not placed, no further pass asked for
    kDue,     // not placed, a further pass asked for
    kPlaced
};

// The rebuild's passes: each visits the items (units, or events) in set
// order, and a further pass runs while some item is due. An item's outcome
// depends only on whether the entries it needs are in the order, and these
// only ever join it; so a pass visits just the items that something they
// need joined since their last visit (any other would come to the same
// outcome as before), in set order, and an item woken up by an entry placed
// before its turn in the pass is still visited in that pass. This gives the
// plain passes' result without their quadratic cost on long columns.
template <class Visit>
void RunPasses(Column &column, const std::vector<StrovaLogicalOrderEntry *> &items,
               const std::vector<std::vector<StrovaLogicalOrderEntry *>> &needs, Visit visit)
{
    int itemCount = static_cast<int>(items.size());
    std::unordered_map<StrovaLogicalOrderEntry *, std::vector<int>> waiters;
    std::unordered_map<StrovaLogicalOrderEntry *, int> itemAt;
    for (int i = 0; i < itemCount; i++) {
        if (items[i] != nullptr)
            itemAt.emplace(items[i], i);
        for (StrovaLogicalOrderEntry *needed : needs[i]) {
            if (needed != nullptr)
                waiters[needed].push_back(i);
        }
    }

    std::vector<Outcome> outcome(static_cast<size_t>(itemCount), kWaiting);
    std::vector<int> queuedFor(static_cast<size_t>(itemCount), 0);
    std::priority_queue<int, std::vector<int>, std::greater<int>> thisPass;
    std::vector<int> nextPass;
    int due = 0;
    int pass = 0;
    int current = -1;
    for (int i = 0; i < itemCount; i++)
        thisPass.push(i);

    column.entered = [&](StrovaLogicalOrderEntry *entry) {
        std::unordered_map<StrovaLogicalOrderEntry *, int>::iterator item = itemAt.find(entry);
        if (item != itemAt.end() && outcome[item->second] != kPlaced) {
            if (outcome[item->second] == kDue)
                due--;
            outcome[item->second] = kPlaced;
        }
        std::unordered_map<StrovaLogicalOrderEntry *, std::vector<int>>::iterator woken = waiters.find(entry);
        if (woken == waiters.end())
            return;
        for (int i : woken->second) {
            if (outcome[i] == kPlaced)
                continue;
            int wanted = i > current ? pass : pass + 1;
            if (queuedFor[i] == wanted)
                continue;
            queuedFor[i] = wanted;
            if (wanted == pass)
                thisPass.push(i);
            else
                nextPass.push_back(i);
        }
    };

    for (; pass < itemCount; pass++) {
        while (!thisPass.empty()) {
            current = thisPass.top();
            thisPass.pop();
            if (outcome[current] == kPlaced)
                continue;
            Outcome now = items[current] == nullptr ? kWaiting : visit(items[current]);
            if (outcome[current] == kPlaced)
                continue; // placed by its own visit: entered has counted it
            if (outcome[current] == kDue)
                due--;
            if (now == kDue)
                due++;
            outcome[current] = now;
        }
        current = -1;
        if (due == 0 || nextPass.empty())
            break;
        for (int i : nextPass)
            thisPass.push(i);
        nextPass.clear();
    }
    column.entered = nullptr;
}

// The entry of the type that has zeroBasedOrdinal others of it below (a
// negative ordinal counts as 0); null when there are not that many.
StrovaLogicalOrderEntry *NthOfType(StrovaLogicalOrderEntry **items, int count, _StrovaObjectType type,
                                   int zeroBasedOrdinal)
{
    int wanted = zeroBasedOrdinal < 0 ? 0 : zeroBasedOrdinal;
    for (int i = 0; i < count; i++) {
        if (items[i]->IsOfType(type) && wanted-- == 0)
            return items[i];
    }
    return nullptr;
}

StrovaLogicalOrderEntry *TopOfType(StrovaLogicalOrderEntry **items, int count, _StrovaObjectType type)
{
    for (int i = count - 1; i >= 0; i--) {
        if (items[i]->IsOfType(type))
            return items[i];
    }
    return nullptr;
}

} // namespace

StrovaLogicalOrder::StrovaLogicalOrder(StrovaContext *context)
    : StrovaHistoryObject(context), allocated(0), count(0), orderedItems(nullptr), entryIndex(new EntryIndex())
{
    isA = S_StrovaLogicalOrder;
}

// Entries are resolved through the model's sets, which are read by now; a
// pair naming no unit, horizon or event of the model is left out.
StrovaLogicalOrder::StrovaLogicalOrder(StrovaModel *model, FILE *archiveFile)
    : StrovaHistoryObject(model->Context()), allocated(0), count(0), orderedItems(nullptr), entryIndex(new EntryIndex())
{
    isA = S_StrovaLogicalOrder;
    StrovaContext *context = model->Context();

    bool endedBefore = RecordEndedBefore(archiveFile);
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    // A pair takes at least four bytes of a text file and eight of a binary one.
    if (!myfcountfits(context, archiveFile, stored, 8, 4)) {
        myfreadfailure(context);
        return;
    }
    if (stored == 0) {
        CheckRecordEnd(context, archiveFile, endedBefore);
        return;
    }

    orderedItems = static_cast<StrovaLogicalOrderEntry **>(std::malloc(stored * sizeof(StrovaLogicalOrderEntry *)));
    if (orderedItems == nullptr)
        throw std::bad_alloc();
    allocated = stored;

    EntriesById units(static_cast<size_t>(model->UnitCount()));
    EntriesById horizons(static_cast<size_t>(model->HorizonCount()));
    EntriesById events(static_cast<size_t>(model->EventDescrCount()));
    for (int i = 0; i < model->UnitCount(); i++)
        AddById(units, model->NthStrovaUnit(i));
    for (int i = 0; i < model->HorizonCount(); i++)
        AddById(horizons, model->NthStrovaHorizon(i));
    for (int i = 0; i < model->EventDescrCount(); i++)
        AddById(events, model->NthStrovaEventDescr(i));

    for (int i = 0; i < stored; i++) {
        int type = 0;
        int identifier = 0;
        myfscanf(context, archiveFile, &type);
        if (i == stored - 1)
            endedBefore = RecordEndedBefore(archiveFile);
        myfscanf(context, archiveFile, &identifier);
        StrovaLogicalOrderEntry *entry = nullptr;
        if (type == S_StrovaUnit)
            entry = FindById(units, identifier);
        else if (type == S_StrovaHorizon)
            entry = FindById(horizons, identifier);
        else if (type == S_StrovaEventDescr)
            entry = FindById(events, identifier);
        // Filed by the first member that needs the index.
        if (entry != nullptr)
            orderedItems[count++] = entry;
    }
    CheckRecordEnd(context, archiveFile, endedBefore);
}

StrovaLogicalOrder::~StrovaLogicalOrder()
{
    std::free(orderedItems);
    orderedItems = nullptr;
    delete entryIndex;
    entryIndex = nullptr;
}

int StrovaLogicalOrder::Count()
{
    return count;
}

StrovaLogicalOrderEntry *StrovaLogicalOrder::NthObject(int zeroBasedOrdinal)
{
    if (zeroBasedOrdinal < 0 || zeroBasedOrdinal >= count)
        return nullptr;
    return orderedItems[zeroBasedOrdinal];
}

int StrovaLogicalOrder::NdxOf(StrovaLogicalOrderEntry *object)
{
    entryIndex->FileAppended(orderedItems, count);
    EntryIndex::Slot *held = entryIndex->entries.Find(object);
    if (held == nullptr)
        return -1;
    if (!entryIndex->firstValid && entryIndex->scanned > kScansPerRebuild * static_cast<long>(count))
        RebuildPositions();
    if (entryIndex->firstValid)
        return held->first;
    for (int i = 0; i < count; i++) {
        if (orderedItems[i] == object) {
            entryIndex->scanned += i + 1;
            return i;
        }
    }
    return -1;
}

StrovaUnit *StrovaLogicalOrder::NthUnit(int zeroBasedOrdinal)
{
    return static_cast<StrovaUnit *>(NthOfType(orderedItems, count, S_StrovaUnit, zeroBasedOrdinal));
}

StrovaHorizon *StrovaLogicalOrder::NthHorizon(int zeroBasedOrdinal)
{
    return static_cast<StrovaHorizon *>(NthOfType(orderedItems, count, S_StrovaHorizon, zeroBasedOrdinal));
}

StrovaUnit *StrovaLogicalOrder::BottomUnit()
{
    return NthUnit(0);
}

StrovaUnit *StrovaLogicalOrder::TopUnit()
{
    return static_cast<StrovaUnit *>(TopOfType(orderedItems, count, S_StrovaUnit));
}

StrovaHorizon *StrovaLogicalOrder::BottomHorizon()
{
    return NthHorizon(0);
}

StrovaHorizon *StrovaLogicalOrder::TopHorizon()
{
    return static_cast<StrovaHorizon *>(TopOfType(orderedItems, count, S_StrovaHorizon));
}

StrovaHorizon *StrovaLogicalOrder::HorizonAbove(StrovaLogicalOrderEntry *existingObject)
{
    return static_cast<StrovaHorizon *>(NearestOfType(existingObject, 1, S_StrovaHorizon));
}

StrovaHorizon *StrovaLogicalOrder::HorizonBelow(StrovaLogicalOrderEntry *existingObject)
{
    return static_cast<StrovaHorizon *>(NearestOfType(existingObject, -1, S_StrovaHorizon));
}

StrovaUnit *StrovaLogicalOrder::UnitAbove(StrovaLogicalOrderEntry *existingObject)
{
    return static_cast<StrovaUnit *>(NearestOfType(existingObject, 1, S_StrovaUnit));
}

StrovaUnit *StrovaLogicalOrder::UnitBelow(StrovaLogicalOrderEntry *existingObject)
{
    return static_cast<StrovaUnit *>(NearestOfType(existingObject, -1, S_StrovaUnit));
}

StrovaEventDescr *StrovaLogicalOrder::EventAbove(StrovaLogicalOrderEntry *existingObject)
{
    return static_cast<StrovaEventDescr *>(NearestOfType(existingObject, 1, S_StrovaEventDescr));
}

StrovaEventDescr *StrovaLogicalOrder::EventBelow(StrovaLogicalOrderEntry *existingObject)
{
    return static_cast<StrovaEventDescr *>(NearestOfType(existingObject, -1, S_StrovaEventDescr));
}

StrovaLogicalOrderEntry *StrovaLogicalOrder::UnconformityEventAbove(StrovaEventDescr *existingObject)
{
    return NearestUnconformityBlock(existingObject, 1);
}

StrovaLogicalOrderEntry *StrovaLogicalOrder::UnconformityEventBelow(StrovaEventDescr *existingObject)
{
    return NearestUnconformityBlock(existingObject, -1);
}

// A null entry would leave the record nothing to write: it is refused.
void StrovaLogicalOrder::InsertAtBase(StrovaLogicalOrderEntry *unit)
{
    if (unit == nullptr)
        return;
    Remove(unit);
    PlaceAt(0, unit);
}

void StrovaLogicalOrder::InsertAtTop(StrovaLogicalOrderEntry *unit)
{
    if (unit == nullptr)
        return;
    Remove(unit);
    PlaceAt(count, unit);
}

STROVABOOL StrovaLogicalOrder::InsertAbove(StrovaLogicalOrderEntry *existingObject, StrovaLogicalOrderEntry *unit)
{
    return InsertNextTo(existingObject, unit, 1);
}

STROVABOOL StrovaLogicalOrder::InsertBelow(StrovaLogicalOrderEntry *existingObject, StrovaLogicalOrderEntry *unit)
{
    return InsertNextTo(existingObject, unit, 0);
}

STROVABOOL StrovaLogicalOrder::InsertNextTo(StrovaLogicalOrderEntry *existingObject, StrovaLogicalOrderEntry *unit,
                                            int offset)
{
    if (unit == nullptr)
        return 0;
    Remove(unit);
    int at = NdxOf(existingObject);
    if (at < 0)
        return 0;
    PlaceAt(at + offset, unit);
    return 1;
}

STROVABOOL StrovaLogicalOrder::Remove(StrovaLogicalOrderEntry *existingObject)
{
    entryIndex->FileAppended(orderedItems, count);
    EntryIndex::Slot *held = entryIndex->entries.Find(existingObject);
    if (held == nullptr)
        return 0;

    if (held->occurrences == 1 && orderedItems[count - 1] == existingObject) {
        count--;
        entryIndex->filed = count;
        entryIndex->entries.Erase(existingObject);
        return 1;
    }

    int from = entryIndex->firstValid ? held->first : 0;
    int kept = from;
    for (int i = from; i < count; i++) {
        if (orderedItems[i] != existingObject)
            orderedItems[kept++] = orderedItems[i];
    }
    count = kept;
    entryIndex->filed = count;
    entryIndex->entries.Erase(existingObject);
    PositionsMoved();
    return 1;
}

void StrovaLogicalOrder::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; StrovaLogicalOrder");
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++) {
        myfprintf(context, archiveFile, static_cast<int>(orderedItems[i]->IsA()));
        myfprintf(context, archiveFile, orderedItems[i]->Identifier());
    }
}

void StrovaLogicalOrder::EnsureCapacity()
{
    if (count < allocated)
        return;
    int grown = allocated + kGrowth;
    void *room = std::realloc(orderedItems, static_cast<size_t>(grown) * sizeof(StrovaLogicalOrderEntry *));
    if (room == nullptr)
        throw std::bad_alloc();
    orderedItems = static_cast<StrovaLogicalOrderEntry **>(room);
    allocated = grown;
}

// The entries already in the order stay, each once, in their order.
void StrovaLogicalOrder::BuildFrom(StrovaModel *model)
{
    if (model == nullptr)
        return;

    Column column;
    for (int i = 0; i < count; i++) {
        if (!column.Has(orderedItems[i]))
            column.AtTop(orderedItems[i]);
    }

    EntriesById unitsById;
    EntriesById horizons;
    EntriesById eventsById;
    std::vector<StrovaLogicalOrderEntry *> units;
    std::vector<StrovaLogicalOrderEntry *> events;
    for (int i = 0; i < model->UnitCount(); i++) {
        units.push_back(model->NthStrovaUnit(i));
        AddById(unitsById, units.back());
    }
    for (int i = 0; i < model->HorizonCount(); i++)
        AddById(horizons, model->NthStrovaHorizon(i));
    for (int i = 0; i < model->EventDescrCount(); i++) {
        events.push_back(model->NthStrovaEventDescr(i));
        AddById(eventsById, events.back());
    }

    // What each unit's visit looks at: its stored horizons (HA, HB), the
    // units these store beyond them (UA, UB), and the horizons those units
    // store next to them (H, H').
    struct UnitNeeds
    {
        StrovaLogicalOrderEntry *above;
        StrovaLogicalOrderEntry *below;
        StrovaUnit *unitAbove;
        StrovaUnit *unitBelow;
        StrovaLogicalOrderEntry *besideAbove;
        StrovaLogicalOrderEntry *besideBelow;
    };
    std::unordered_map<StrovaLogicalOrderEntry *, UnitNeeds> unitNeeds;
    std::vector<std::vector<StrovaLogicalOrderEntry *>> needs;
    for (StrovaLogicalOrderEntry *entry : units) {
        StrovaUnit *unit = static_cast<StrovaUnit *>(entry);
        UnitNeeds n = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        if (unit != nullptr) {
            n.above = FindById(horizons, unit->horizonAboveID);
            n.below = FindById(horizons, unit->horizonBelowID);
            if (n.above != nullptr)
                n.unitAbove = static_cast<StrovaUnit *>(
                    FindById(unitsById, static_cast<StrovaHorizon *>(n.above)->UnitAboveID()));
            if (n.below != nullptr)
                n.unitBelow = static_cast<StrovaUnit *>(
                    FindById(unitsById, static_cast<StrovaHorizon *>(n.below)->UnitBelowID()));
            if (n.unitAbove != nullptr)
                n.besideAbove = FindById(horizons, n.unitAbove->horizonBelowID);
            if (n.unitBelow != nullptr)
                n.besideBelow = FindById(horizons, n.unitBelow->horizonAboveID);
            unitNeeds[unit] = n;
        }
        needs.push_back({n.above, n.below, n.unitAbove, n.unitBelow, n.besideAbove, n.besideBelow});
    }

    RunPasses(column, units, needs, [&](StrovaLogicalOrderEntry *unit) {
        if (column.Has(unit))
            return kPlaced;
        const UnitNeeds &n = unitNeeds[unit];
        if (column.Empty()) {
            column.AtBase(unit);
            if (n.above != nullptr)
                column.Above(unit, n.above);
            if (n.below != nullptr)
                column.Below(unit, n.below);
            return kPlaced;
        }
        if (n.above == nullptr && n.below == nullptr) {
            column.AtTop(unit);
            return kPlaced;
        }
        if (column.Has(n.above)) {
            column.BelowWith(n.above, unit, n.below);
            return kPlaced;
        }
        if (column.Has(n.below)) {
            column.AboveWith(n.below, unit, n.above);
            return kPlaced;
        }
        // Reached only through the units beyond the stored horizons.
        bool placed = false;
        if (column.Has(n.unitAbove)) {
            placed = column.Has(n.besideAbove) && column.Below(n.besideAbove, unit);
        } else if (column.Has(n.unitBelow)) {
            // Above the horizon that the unit below names as its own, which
            // keeps that unit next to it.
            placed = column.Has(n.besideBelow) && column.Above(n.besideBelow, unit);
        } else {
            return kDue;
        }
        if (!placed)
            return kWaiting;
        if (n.below != nullptr)
            column.Below(unit, n.below);
        if (n.above != nullptr)
            column.Above(unit, n.above);
        return kPlaced;
    });

    // Events: their stored horizons and events above and below (HA, HB, EA, EB).
    needs.clear();
    for (StrovaLogicalOrderEntry *entry : events) {
        StrovaEventDescr *event = static_cast<StrovaEventDescr *>(entry);
        if (event == nullptr) {
            needs.push_back({});
            continue;
        }
        needs.push_back({FindById(horizons, event->horizonAboveID), FindById(horizons, event->horizonBelowID),
                         FindById(eventsById, event->eventDescrAboveID),
                         FindById(eventsById, event->eventDescrBelowID)});
    }
    std::unordered_map<StrovaLogicalOrderEntry *, size_t> eventAt;
    for (size_t i = 0; i < events.size(); i++)
        eventAt.emplace(events[i], i);

    RunPasses(column, events, needs, [&](StrovaLogicalOrderEntry *event) {
        if (column.Has(event))
            return kPlaced;
        const std::vector<StrovaLogicalOrderEntry *> &n = needs[eventAt[event]];
        StrovaLogicalOrderEntry *horizonAbove = n[0];
        StrovaLogicalOrderEntry *horizonBelow = n[1];
        StrovaLogicalOrderEntry *eventAbove = n[2];
        StrovaLogicalOrderEntry *eventBelow = n[3];
        if (column.Has(horizonAbove))
            column.BelowWith(horizonAbove, event, horizonBelow);
        else if (column.Has(horizonBelow))
            column.AboveWith(horizonBelow, event, horizonAbove);
        else if (column.Has(eventAbove))
            column.BelowWith(eventAbove, event, eventBelow);
        else if (column.Has(eventBelow))
            column.AboveWith(eventBelow, event, eventAbove);
        else {
            return kDue;
        }
        return kPlaced;
    });

    int size = static_cast<int>(column.entries.size());
    int room = allocated;
    while (room < size)
        room += kGrowth;
    if (room != allocated) {
        void *grown = std::realloc(orderedItems, static_cast<size_t>(room) * sizeof(StrovaLogicalOrderEntry *));
        if (grown == nullptr)
            throw std::bad_alloc();
        orderedItems = static_cast<StrovaLogicalOrderEntry **>(grown);
        allocated = room;
    }
    count = 0;
    entryIndex->entries.Clear();
    entryIndex->entries.Reserve(column.entries.size());
    for (StrovaLogicalOrderEntry *entry : column.entries) {
        orderedItems[count++] = entry;
        entryIndex->entries.At(entry).occurrences++;
    }
    entryIndex->filed = count;
    RebuildPositions();
}

void StrovaLogicalOrder::PlaceAt(int index, StrovaLogicalOrderEntry *entry)
{
    EnsureCapacity();
    entryIndex->FileAppended(orderedItems, count);
    EntryIndex::Slot &slot = entryIndex->entries.At(entry);
    if (index < count) {
        std::memmove(orderedItems + index + 1, orderedItems + index,
                     static_cast<size_t>(count - index) * sizeof(StrovaLogicalOrderEntry *));
        PositionsMoved();
    } else if (entryIndex->firstValid && slot.occurrences == 0) {
        slot.first = count;
    }
    orderedItems[index] = entry;
    count++;
    entryIndex->filed = count;
    slot.occurrences++;
}

StrovaLogicalOrderEntry *StrovaLogicalOrder::NearestOfType(StrovaLogicalOrderEntry *existingObject, int step,
                                                           _StrovaObjectType wanted)
{
    int at = NdxOf(existingObject);
    if (at < 0)
        return nullptr;
    _StrovaObjectType own = existingObject->IsA();
    for (int i = at + step; i >= 0 && i < count; i += step) {
        StrovaLogicalOrderEntry *entry = orderedItems[i];
        if (entry->IsOfType(wanted))
            return entry;
        if (entry->IsA() == own)
            return nullptr;
    }
    return nullptr;
}

StrovaLogicalOrderEntry *StrovaLogicalOrder::NearestUnconformityBlock(StrovaEventDescr *existingObject, int step)
{
    int at = NdxOf(existingObject);
    if (at < 0)
        return nullptr;
    for (int i = at + step; i >= 0 && i < count; i += step) {
        StrovaLogicalOrderEntry *entry = orderedItems[i];
        if (entry->IsOfType(S_StrovaEventDescr) || entry->IsOfType(S_StrovaHorizon))
            return entry;
        if (entry->IsOfType(S_StrovaUnit))
            return nullptr;
    }
    return nullptr;
}

void StrovaLogicalOrder::PositionsMoved()
{
    entryIndex->firstValid = false;
    entryIndex->scanned = 0;
}

void StrovaLogicalOrder::RebuildPositions()
{
    entryIndex->entries.ForEach([](EntryIndex::Slot &held) { held.first = -1; });
    for (int i = 0; i < count; i++) {
        EntryIndex::Slot &slot = *entryIndex->entries.Find(orderedItems[i]);
        if (slot.first < 0)
            slot.first = i;
    }
    entryIndex->firstValid = true;
    entryIndex->scanned = 0;
}
