#ifndef STROVALOGICALORDER_H
#define STROVALOGICALORDER_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaLogicalOrderEntry;
class StrovaUnit;
class StrovaHorizon;
class StrovaEventDescr;

// The model's stratigraphic column of units, horizons and events, index 0 at
// the base. It refers to its entries and owns none of them. It answers to its
// type code only through IsA(), not through IsOfType.
class StrovaLogicalOrder : public StrovaHistoryObject
{
public:
    int Count();
    StrovaLogicalOrderEntry *NthObject(int zeroBasedOrdinal);
    int NdxOf(StrovaLogicalOrderEntry *object);
    StrovaUnit *NthUnit(int zeroBasedOrdinal);
    StrovaHorizon *NthHorizon(int zeroBasedOrdinal);
    StrovaUnit *BottomUnit();
    StrovaUnit *TopUnit();
    StrovaHorizon *BottomHorizon();
    StrovaHorizon *TopHorizon();
    StrovaHorizon *HorizonAbove(StrovaLogicalOrderEntry *existingObject);
    StrovaHorizon *HorizonBelow(StrovaLogicalOrderEntry *existingObject);
    StrovaUnit *UnitAbove(StrovaLogicalOrderEntry *existingObject);
    StrovaUnit *UnitBelow(StrovaLogicalOrderEntry *existingObject);
    StrovaEventDescr *EventAbove(StrovaLogicalOrderEntry *existingObject);
    StrovaEventDescr *EventBelow(StrovaLogicalOrderEntry *existingObject);
    StrovaLogicalOrderEntry *UnconformityEventAbove(StrovaEventDescr *existingObject);
    StrovaLogicalOrderEntry *UnconformityEventBelow(StrovaEventDescr *existingObject);
    virtual ~StrovaLogicalOrder();
    void InsertAtBase(StrovaLogicalOrderEntry *unit);
    void InsertAtTop(StrovaLogicalOrderEntry *unit);
    STROVABOOL InsertAbove(StrovaLogicalOrderEntry *existingObject, StrovaLogicalOrderEntry *unit);
    STROVABOOL InsertBelow(StrovaLogicalOrderEntry *existingObject, StrovaLogicalOrderEntry *unit);
    STROVABOOL Remove(StrovaLogicalOrderEntry *existingObject);

private:
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaLogicalOrder(StrovaContext *context);
    // Resolves the stored entries through the model, whose sets are read by then.
    StrovaLogicalOrder(StrovaModel *model, FILE *archiveFile);
    void Archive(StrovaContext *context, FILE *archiveFile);
    // Room for one more entry: 20 slots at first, 20 more when full.
    void EnsureCapacity();
    // Rebuilds the order of a file older than version 30 from the neighbour
    // identifiers that units, horizons and events stored.
    void BuildFrom(StrovaModel *model);

    // Puts the entry at the index; the entries from there on move up by one.
    void PlaceAt(int index, StrovaLogicalOrderEntry *entry);
    // Moves unit to offset places above existingObject's index (0: just below
    // it); 0 when unit is null or existingObject is not in the order.
    STROVABOOL InsertNextTo(StrovaLogicalOrderEntry *existingObject, StrovaLogicalOrderEntry *unit, int offset);
    // The first entry from existingObject on, stepping by step, that is of the
    // wanted kind; none past an entry of existingObject's own type code.
    StrovaLogicalOrderEntry *NearestOfType(StrovaLogicalOrderEntry *existingObject, int step, _StrovaObjectType wanted);
    // The first horizon or event from the event on, none past a unit.
    StrovaLogicalOrderEntry *NearestUnconformityBlock(StrovaEventDescr *existingObject, int step);
    // The positions went stale: entries moved.
    void PositionsMoved();
    void RebuildPositions();

    StrovaLogicalOrder(const StrovaLogicalOrder &other) = delete;
    StrovaLogicalOrder &operator=(const StrovaLogicalOrder &other) = delete;

    int allocated;
    int count;
    StrovaLogicalOrderEntry **orderedItems;
    // Membership and positions of the entries, so that long orders answer
    // lookups and take insertions at the top without scanning the array.
    struct EntryIndex;
    EntryIndex *entryIndex;
};

#endif
