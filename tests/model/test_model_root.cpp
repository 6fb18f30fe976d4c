// The model root: identifiers, the registry, lookups, the members named
// Drop followed by a noun, and the relink of history records through the
// model.

#include "model_files.hpp"
#include "test_access.h"

#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaColorTableList.h"
#include "StrovaEventDescr.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "cNameValuePair.h"

TEST(ModelRoot, NewModelRestartsIdentifiersAtOne)
{
    StrovaContext context;
    // Six draws use up 1 to 6, so the model takes 7. Without them its own number would be 1, the
    // same as that of the colour-table list, and the test could not tell whether the counter
    // restarted.
    for (int i = 0; i < 6; i++)
        context.NextId();
    StrovaModel model(&context, Text("North"));
    // The model took the counter before resetting it; its colour-table list
    // was made right after the reset.
    EXPECT_EQ(model.Identifier(), 7);
    EXPECT_EQ(model.ColorTableList()->Identifier(), 1);
    StrovaUnit *unit = new StrovaUnit(Text("Upper"), &model);
    // The list took 1 after the restart, so the first object made by the caller gets 2.
    EXPECT_EQ(unit->Identifier(), 2);
    EXPECT_EQ(model.IsA(), S_StrovaModel);
    // IsA gives the exact type code, while IsOfType also accepts a base type: a model counts as a
    // history object, but not as a unit.
    EXPECT_EQ(model.IsOfType(S_StrovaModel), 1);
    EXPECT_EQ(model.IsOfType(S_StrovaHistoryObject), 1);
    EXPECT_EQ(model.IsOfType(S_StrovaUnit), 0);
}

TEST(ModelRoot, NewModelIsEmptyWithItsDefaults)
{
    StrovaContext context;
    StrovaModel model(&context, Text("North"));
    // The STREQ form compares the characters. A plain EXPECT_EQ on two C strings would compare
    // their addresses.
    EXPECT_STREQ(model.ModelName()->String(), "North");
    EXPECT_EQ(model.CoordinateSystem(), nullptr);
    EXPECT_EQ(model.ExistingModel(), 0);
    EXPECT_EQ(model.Rotation(), 0.0f);
    // A model that was never saved reads 0 here. After one save, at a version that keeps the
    // counter, the reopened model reads 1.
    EXPECT_EQ(model.Version(0), 0);
    EXPECT_EQ(model.WireframeVersion(0), 0);
    EXPECT_EQ(model.IsWireframeLoaded(), 1);
    // An empty model reports its wireframe as loaded and as changed at once, although its
    // wireframe count is 0.
    EXPECT_EQ(model.WireframeHasChanged(), 1);
    // ASSERT ends the test on a null list. EXPECT would go on and call Count() through the null
    // pointer.
    ASSERT_NE(model.NameValuePairs(), nullptr);
    EXPECT_EQ(model.NameValuePairs()->Count(), 0);
    ASSERT_NE(model.ColorTableList(), nullptr);
    EXPECT_EQ(model.ColorTableList()->TypeCount(), 0);
    // The sixteen counts are read in one go before the loop. A failure in the loop shows the value
    // but not which count it was, so look here for the order.
    const int counts[] = {model.UnitCount(),
                          model.BlockCount(),
                          model.HorizonCount(),
                          model.WellboreCount(),
                          model.SectionCount(),
                          model.PropertyGroupCount(),
                          model.HistoryCount(),
                          model.GeobodyCount(),
                          model.ReferenceSurfaceCount(),
                          model.LookupCount(),
                          model.EventDescrCount(),
                          model.FaultIntersectionCount(),
                          model.ReservoirCount(),
                          model.WireframeCount(),
                          model.GeometryCount(),
                          model.StrovaPropertyGroupCount()};
    for (int count : counts)
        EXPECT_EQ(count, 0);
    // An index outside the list gives null and no error, both just past the end (0 on an empty
    // list) and below zero.
    EXPECT_EQ(model.NthStrovaUnit(0), nullptr);
    EXPECT_EQ(model.NthStrovaWireframe(-1), nullptr);
    EXPECT_EQ(model.GridGeometry(0), nullptr);
    // A negative angle comes back as it was set, not wrapped into 0 to 360. The value -12.5 is
    // exact in a float, so comparing with == is sound.
    model.SetRotation(-12.5f);
    EXPECT_EQ(model.Rotation(), -12.5f);
}

TEST(ModelRoot, ModelWithACoordinateSystemRegistersItAndItsVertex)
{
    StrovaContext context;
    StrovaCoordinateSystem *system = NewLocalSystem(&context);
    StrovaModel model(Text("North"), system);
    // This constructor is given no context, so the model must have taken it from the coordinate
    // system.
    EXPECT_EQ(model.Context(), &context);
    EXPECT_EQ(model.CoordinateSystem(), system);
    // The lookup goes through the registry, so this shows that the constructor registered the
    // system and did not just keep the pointer.
    EXPECT_EQ(model.CoordinateSystemIdentifiedBy(system->Identifier()), system);

    StrovaVertex *origin = new StrovaVertex(Text("Origin"), system, 1.0, 2.0, 3.0);
    system->SetVertex(origin);
    // Vertices are registered too, but are no coordinate systems.
    EXPECT_EQ(model.CoordinateSystemIdentifiedBy(origin->Identifier()), nullptr);
    EXPECT_EQ(model.CoordinateSystemIdentifiedBy(-5), nullptr);

    // The pointer only: nothing is registered, unregistered or deleted.
    StrovaCoordinateSystem *other = NewLocalSystem(&context);
    model.SetCoordinateSystem(other);
    // The getter and the registry now disagree on purpose: the getter returns the new system,
    // while the lookup still knows the first one and not the new one.
    EXPECT_EQ(model.CoordinateSystem(), other);
    EXPECT_EQ(model.CoordinateSystemIdentifiedBy(other->Identifier()), nullptr);
    EXPECT_EQ(model.CoordinateSystemIdentifiedBy(system->Identifier()), system);
    // The second system was never registered, so it still belongs to the test and has to be
    // deleted here. The model keeps the pointer, so CoordinateSystem() must not be used after this
    // line.
    delete other;
    // The model deletes the registered system and vertex (the leak checker
    // sees the rest).
}

TEST(ModelRoot, EventsAreAppendedInCallOrder)
{
    StrovaContext context;
    StrovaModel model(&context, Text("North"));
    StrovaEventDescr *unconformity = model.MakeUnconformity(Text("U1"));
    StrovaEventDescr *diapir = model.MakeDiapir(Text("D1"));
    ASSERT_EQ(model.EventDescrCount(), 2);
    // Index 0 is the first event made and index 1 the second, whatever their types, because both
    // kinds share one list.
    EXPECT_EQ(model.NthStrovaEventDescr(0), unconformity);
    EXPECT_EQ(model.NthStrovaEventDescr(1), diapir);
    EXPECT_EQ(unconformity->Type(), StrovaEventDescr::UNCONFORMITY);
    EXPECT_EQ(diapir->Type(), StrovaEventDescr::DIAPIR);
    EXPECT_STREQ(diapir->EventDescrName()->String(), "D1");
    // The event can also be found by identifier without being put in the logical order, so making
    // it is enough to register it.
    EXPECT_EQ(model.EventDescrIdentifiedBy(diapir->Identifier()), diapir);
}

TEST(ModelRoot, LogicalOrderIsMadeOnceOnFirstRequest)
{
    StrovaContext context;
    StrovaModel model(&context, Text("North"));
    StrovaLogicalOrder *order = model.LogicalOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(model.LogicalOrder(), order);
    // The order starts empty. Making a unit, horizon or event does not place it in the column;
    // InsertAtTop does that as a separate step.
    EXPECT_EQ(order->Count(), 0);
}

TEST(ModelRoot, LookupsByIdentifierAndName)
{
    StrovaContext context;
    StrovaModel model(&context, Text("North"));
    StrovaUnit *upper = new StrovaUnit(Text("Upper"), &model);
    StrovaHorizon *top = new StrovaHorizon(Text("Top"), &model);
    StrovaHorizon *base = new StrovaHorizon(Text("Base"), &model);
    StrovaBlock *block = new StrovaBlock(Text("Main"), &model);
    StrovaHistory *record = new StrovaHistory(&model, Text("made"), Text("made"));

    EXPECT_EQ(model.UnitIdentifiedBy(upper->Identifier()), upper);
    EXPECT_EQ(model.HorizonIdentifiedBy(base->Identifier()), base);
    EXPECT_EQ(model.BlockIdentifiedBy(block->Identifier()), block);
    EXPECT_EQ(model.HistoryIdentifiedBy(record->Identifier()), record);
    // The number belongs to a live horizon, but the unit lookup still gives null: each of these
    // lookups answers for its own type.
    EXPECT_EQ(model.UnitIdentifiedBy(top->Identifier()), nullptr);
    EXPECT_EQ(model.HorizonNamed(Text("Base")), base);
    // "Upper" exists as a unit name, so this checks that the search by name does not cross types
    // either.
    EXPECT_EQ(model.HorizonNamed(Text("Upper")), nullptr);
    // Positions follow creation: Top is 0 and Base is 1, although the names suggest the opposite
    // order in the column. With two horizons, index 2 is one past the end.
    EXPECT_EQ(model.NthStrovaHorizon(1), base);
    EXPECT_EQ(model.NthStrovaHorizon(2), nullptr);
    // Nothing lies deeper yet.
    EXPECT_EQ(model.HorizonSurfaceIdentifiedBy(top->Identifier()), nullptr);
    // These calls pass identifiers of live objects of another type. Null therefore means that the
    // type did not match, not that the number was unknown.
    EXPECT_EQ(model.BlockUnitIdentifiedBy(block->Identifier()), nullptr);
    EXPECT_EQ(model.ReferenceSurfaceIdentifiedBy(top->Identifier()), nullptr);
    EXPECT_EQ(model.SurfaceIdentifiedBy(top->Identifier()), nullptr);
    EXPECT_EQ(model.IJSurfaceIdentifiedBy(top->Identifier()), nullptr);
    EXPECT_EQ(model.TriangulatedSurfaceIdentifiedBy(top->Identifier()), nullptr);
}

TEST(ModelRoot, DropOfAnObjectOfAnotherModelChangesNothing)
{
    StrovaContext context;
    StrovaModel model(&context, Text("North"));
    // The second context has its own counter, and each new model restarts its counter. Objects of
    // the two models can thus carry equal numbers, and an identifier alone does not say whose
    // object it is.
    StrovaContext otherContext;
    StrovaModel other(&otherContext, Text("South"));
    StrovaBlock *foreign = new StrovaBlock(Text("Foreign"), &other);
    StrovaUnit *foreignUnit = new StrovaUnit(Text("Foreign"), &other);
    StrovaHorizon *foreignHorizon = new StrovaHorizon(Text("Foreign"), &other);
    StrovaEventDescr *foreignEvent = other.MakeUnconformity(Text("Foreign"));
    // The foreign unit is also placed in its own model's order, so that a drop reaching too far
    // would show up in the count at the end.
    other.LogicalOrder()->InsertAtTop(foreignUnit);

    // Each drop returns 0 when it refuses. Null is refused in the same way and needs no check by
    // the caller.
    EXPECT_EQ(model.DropStrovaBlock(foreign), 0);
    EXPECT_EQ(model.DropStrovaUnit(foreignUnit), 0);
    EXPECT_EQ(model.DropStrovaHorizon(foreignHorizon), 0);
    EXPECT_EQ(model.DropStrovaEventDescr(foreignEvent), 0);
    EXPECT_EQ(model.DropStrovaUnit(nullptr), 0);
    // Still alive and still the other model's.
    EXPECT_EQ(other.NthStrovaBlock(0), foreign);
    // Reading the name goes through the foreign block itself, so a wrongly deleted block would be
    // noticed by the address sanitizer here.
    EXPECT_STREQ(foreign->BlockName()->String(), "Foreign");
    EXPECT_EQ(other.LogicalOrder()->Count(), 1);
}

// Each drop takes the object out of the logical order and of every record
// that names it; a save afterwards must find nothing dangling (the address
// sanitizer watches).
TEST_F(ModelFileTest, DropsLeaveNoDanglingLinks)
{
    // The numeric values, UNIT 0 to HISTORY 4, appear in the trace text and in the file names. A
    // block dropped at version 25 gives "drop3_25.txt" and "drop3_25.bin".
    enum Kind
    {
        UNIT,
        HORIZON,
        EVENT,
        BLOCK,
        HISTORY
    };
    const Kind kinds[] = {UNIT, HORIZON, EVENT, BLOCK, HISTORY};
    // Each version makes the save follow other links: 36 stores the order itself, 29 stores
    // neighbours for events too, 25 keeps full events without neighbours, and 9 keeps neither
    // events nor history records.
    const int versions[] = {36, 29, 25, 9};
    for (Kind kind : kinds) {
        for (int version : versions) {
            SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(version));
            StrovaContext local;
            StrovaModel *model = NewNorthIn(&local);
            StrovaUnit *lower = new StrovaUnit(Text("Lower"), model);
            StrovaHorizon *middle = new StrovaHorizon(Text("Middle"), model);
            StrovaUnit *upper = new StrovaUnit(Text("Upper"), model);
            StrovaEventDescr *event = model->MakeUnconformity(Text("U1"));
            StrovaHorizon *top = new StrovaHorizon(Text("Top"), model);
            StrovaBlock *block = new StrovaBlock(Text("Main"), model);
            StrovaLogicalOrder *order = model->LogicalOrder();
            // Each insert goes above the last, so from base to top the order reads Lower, Middle,
            // U1, Upper, Top. The unit, horizon and event that get dropped all have neighbours on
            // both sides.
            order->InsertAtTop(lower);
            order->InsertAtTop(middle);
            order->InsertAtTop(event);
            order->InsertAtTop(upper);
            order->InsertAtTop(top);
            StrovaHistory *record = new StrovaHistory(model, Text("made"), Text("made"));
            StrovaHistory *later = new StrovaHistory(model, Text("later"), Text("later"));
            // The link is held from both ends, forward in this record and backward in the later
            // one, so dropping the later record must clear it here.
            record->AddRelatedHistory(later);
            // The element type is spelled out because a braced list of different pointer types has
            // no common type to deduce.
            for (StrovaHistoryObject *object :
                 std::initializer_list<StrovaHistoryObject *>{upper, middle, event, block, later})
                record->AddObjectChanged(object);
            // Upper is now named by two records, as a changed object in one and as a related
            // object in the other. Dropping it has to clean both lists.
            later->AddRelatedObject(upper);

            STROVABOOL dropped = 0;
            // Set before the drop, while the object is still alive. Afterwards just the address is
            // compared; it must not be dereferenced.
            StrovaHistoryObject *gone = nullptr;
            switch (kind) {
            case UNIT:
                gone = upper;
                dropped = model->DropStrovaUnit(upper);
                break;
            case HORIZON:
                gone = middle;
                dropped = model->DropStrovaHorizon(middle);
                break;
            case EVENT:
                gone = event;
                dropped = model->DropStrovaEventDescr(event);
                break;
            case BLOCK:
                gone = block;
                dropped = model->DropStrovaBlock(block);
                break;
            case HISTORY:
                gone = later;
                dropped = model->DropStrovaHistory(later);
                break;
            }
            EXPECT_EQ(dropped, 1);
            // Five entries were inserted. Dropping a unit, horizon or event leaves 4; blocks and
            // history records are not in the order, so it stays at 5.
            EXPECT_EQ(order->Count(), kind == UNIT || kind == HORIZON || kind == EVENT ? 4 : 5);
            for (int i = 0; i < order->Count(); i++)
                EXPECT_NE(static_cast<StrovaHistoryObject *>(order->NthObject(i)), gone);
            // NthChangedObject gives null past the end, which is what stops this walk.
            for (int i = 0; record->NthChangedObject(i) != nullptr; i++)
                EXPECT_NE(record->NthChangedObject(i), gone);

            for (short binary = 0; binary <= 1; binary++) {
                std::string path =
                    Path("drop" + std::to_string(kind) + "_" + std::to_string(version) + (binary ? ".bin" : ".txt"));
                ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
                // The file is opened in the same context while the first model is still alive, so
                // two models share that context until the opened one is deleted.
                StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
                ASSERT_NE(opened, nullptr);
                delete opened;
            }
            // Deletion comes last as a further check: an object that was deleted by the drop but
            // left registered would be freed a second time here.
            delete model;
        }
    }
}

// History records name objects by type code and identifier in the file; the
// model finds them again when it relinks the records.
TEST_F(ModelFileTest, HistoryRecordsRelinkThroughTheModel)
{
    StrovaModel *model = NewNorth();
    StrovaUnit *upper = new StrovaUnit(Text("Upper"), model);
    StrovaHorizon *top = new StrovaHorizon(Text("Top"), model);
    StrovaBlock *block = new StrovaBlock(Text("Main"), model);
    StrovaEventDescr *event = model->MakeUnconformity(Text("U1"));
    StrovaHistory *first = new StrovaHistory(model, Text("built"), Text("build"));
    StrovaHistory *second = new StrovaHistory(model, Text("ordered"), Text("order"));
    // The model is a history object itself and can be named by its own records, so the relink must
    // also resolve a reference to the model being opened.
    first->AddObjectChanged(model);
    first->AddObjectChanged(upper);
    first->AddObjectChanged(top);
    first->AddRelatedObject(model->CoordinateSystem());
    first->AddRelatedObject(block);
    first->AddRelatedHistory(second);
    second->AddObjectChanged(event);
    // The numbers are kept for lookups in the opened model, whose objects are new ones at other
    // addresses. In order: unit 0, horizon 1, block 2, event 3, coordinate system 4.
    const int ids[] = {upper->Identifier(), top->Identifier(), block->Identifier(), event->Identifier(),
                       model->CoordinateSystem()->Identifier()};

    for (short binary = 0; binary <= 1; binary++) {
        SCOPED_TRACE(binary);
        std::string path = Path(binary ? "H.bin" : "H.txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->HistoryCount(), 2);
        StrovaHistory *a = opened->NthStrovaHistory(0);
        StrovaHistory *b = opened->NthStrovaHistory(1);
        // The records must belong to the opened model, not to the one that was saved and is still
        // alive beside it.
        EXPECT_EQ(a->ParentModel(), opened);
        EXPECT_EQ(a->NthChangedObject(0), opened);
        EXPECT_EQ(a->NthChangedObject(1), opened->UnitIdentifiedBy(ids[0]));
        EXPECT_EQ(a->NthChangedObject(2), opened->HorizonIdentifiedBy(ids[1]));
        // Three objects were added as changed, so index 3 is the first past the end. The related
        // objects are kept in a list of their own.
        EXPECT_EQ(a->NthChangedObject(3), nullptr);
        EXPECT_EQ(a->NthRelatedObject(0), opened->CoordinateSystem());
        EXPECT_EQ(opened->CoordinateSystem()->Identifier(), ids[4]);
        EXPECT_EQ(a->NthRelatedObject(1), opened->BlockIdentifiedBy(ids[2]));
        EXPECT_EQ(a->NthForwardRelatedHistory(0), b);
        // The test set just the forward link; the backward one has to be there after opening as
        // well.
        EXPECT_EQ(b->NthBackwardRelatedHistory(0), a);
        EXPECT_EQ(b->NthChangedObject(0), opened->EventDescrIdentifiedBy(ids[3]));
        // Two nulls would also compare equal, so this makes sure that the event was really found.
        EXPECT_NE(b->NthChangedObject(0), nullptr);
        // The link is followed from the object's side too: the unit knows the record that changed
        // it.
        EXPECT_EQ(opened->NthStrovaUnit(0)->NthObjectChanges(0), a);
        delete opened;
    }
    delete model;
}
