// The model "North" saved at every version the library writes, in both
// forms, and opened again: each field comes back as far as the version keeps
// it, and with its default where it does not.

#include "model_files.hpp"
#include "test_access.h"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaEventDescr.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "cNameValuePair.h"

#include <vector>

namespace {

// Plain numbers, because the model they were read from is deleted before its file is opened again,
// and pointers into it would be dead by then.
struct NorthIds
{
    // The initialiser in BuildNorth fills these by position, and all are int, so a change of order
    // here compiles silently and mixes up the identifiers. Note that upper comes before lower.
    int upper, lower, middle, top, block, unconformity, diapir, system, first, second;
};

// Base to top: Lower, Middle, U1, D1, Upper, Top. U1 has a horizon below and
// an event above, so it is a full event; D1 has a unit above and is not.
StrovaModel *BuildNorth(StrovaContext *context, NorthIds &ids)
{
    // The coordinate system's identifier must differ from any that opening draws.
    for (int i = 0; i < 40; i++)
        context->NextId();
    // The system has to exist before the model, whose constructor takes it. The numbers after the
    // axis texts all differ from one another, so two fields swapped in writing or reading would
    // show up.
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("North grid"), StrovaCoordinateSystem::RDB, nullptr, Text("easting"),
                                   Text("m"), Text("northing"), Text("m"), Text("depth"), Text("ft"), 3, 31, 1, 7,
                                   6378137.0, 0.0818191908426, 52.5, 54.25, -3.0, 49.0, 400000.0, -100000.0);
    StrovaModel *model = new StrovaModel(Text("North"), system);
    system->SetVertex(new StrovaVertex(Text("Origin"), system, 440000.5, 6100000.25, -25.0));

    // Creation order differs from column order: both units come first, then both horizons. The
    // column can therefore not be recovered from the lists alone, and a version that loses it
    // would fail the check.
    StrovaUnit *lower = new StrovaUnit(Text("Lower"), model);
    StrovaUnit *upper = new StrovaUnit(Text("Upper"), model);
    StrovaHorizon *middle = new StrovaHorizon(Text("Middle"), model);
    StrovaHorizon *top = new StrovaHorizon(Text("Top"), model);
    StrovaBlock *block = new StrovaBlock(Text("Main"), model);
    StrovaEventDescr *unconformity = model->MakeUnconformity(Text("U1"));
    StrovaEventDescr *diapir = model->MakeDiapir(Text("D1"));
    StrovaLogicalOrder *order = model->LogicalOrder();
    // Each call places its entry above the last, so this sequence is the column itself. Moving a
    // line changes which event counts as full and so how many events the older versions keep.
    order->InsertAtTop(lower);
    order->InsertAtTop(middle);
    order->InsertAtTop(unconformity);
    order->InsertAtTop(diapir);
    order->InsertAtTop(upper);
    order->InsertAtTop(top);

    // The rotation, 17.5, is exact in a float, so it can be compared with == after a trip through
    // the text form.
    model->SetRotation(17.5f);
    model->NameValuePairs()->SetNameValuePair(Text("field"), Text("North Sea"));
    model->NameValuePairs()->SetNameValuePair(Text("operator"), Text("survey team"));

    StrovaHistory *first = new StrovaHistory(model, Text("built the column"), Text("column"));
    StrovaHistory *second = new StrovaHistory(model, Text("placed the events"), Text("events"));
    first->AddObjectChanged(model);
    first->AddObjectChanged(upper);
    first->AddObjectChanged(top);
    first->AddRelatedObject(system);
    first->AddRelatedObject(block);
    first->AddRelatedHistory(second);
    // This record names both events. Older versions keep one of them or none, which tests how
    // opening treats a reference to an object that is not in the file.
    second->AddObjectChanged(unconformity);
    second->AddObjectChanged(diapir);

    // Read at the end, when all objects exist. The order of values must match the order of the
    // members in the struct.
    ids = NorthIds{upper->Identifier(), lower->Identifier(),        middle->Identifier(), top->Identifier(),
                   block->Identifier(), unconformity->Identifier(), diapir->Identifier(), system->Identifier(),
                   first->Identifier(), second->Identifier()};
    // The caller owns the model and must delete it; the objects made above belong to the model.
    return model;
}

// Gives the name of an entry by its type code, since an entry may be a unit, a horizon or an
// event. Events go through NonNullString because a version may store no event name, and a
// std::string must not be built from a null pointer. An unexpected type gives "?", which fails the
// comparison with a readable message.
std::string EntryName(StrovaLogicalOrderEntry *entry)
{
    switch (entry->IsA()) {
    case S_StrovaUnit:
        return static_cast<StrovaUnit *>(entry)->UnitName()->String();
    case S_StrovaHorizon:
        return static_cast<StrovaHorizon *>(entry)->HorizonName()->String();
    case S_StrovaEventDescr:
        return static_cast<StrovaEventDescr *>(entry)->EventDescrName()->NonNullString();
    default:
        return "?";
    }
}

// Lists the column from base to top as text, so that a failed comparison prints names instead of
// addresses. An opened model without a stored order still gives a valid, possibly empty, list, as
// LogicalOrder() makes one on request.
std::vector<std::string> OrderNames(StrovaModel *model)
{
    std::vector<std::string> names;
    StrovaLogicalOrder *order = model->LogicalOrder();
    for (int i = 0; i < order->Count(); i++)
        names.push_back(EntryName(order->NthObject(i)));
    return names;
}

} // namespace

TEST_F(ModelFileTest, NorthRoundTripsAtEveryVersionInBothForms)
{
    // The list comes to 19 versions: 36, then 35 down to 19, then 9. With two forms each, the test
    // writes 38 files.
    std::vector<int> versions = {36};
    for (int v = 35; v >= 19; v--)
        versions.push_back(v);
    versions.push_back(9);
    for (int version : versions) {
        for (short binary = 0; binary <= 1; binary++) {
            SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " text"));
            // A new context for each pass keeps the identifiers equal from pass to pass. It is
            // declared before both models and must outlive them.
            StrovaContext local;
            NorthIds ids;
            StrovaModel *model = BuildNorth(&local, ids);
            std::string path = Path("North" + std::to_string(version) + (binary ? ".bin" : ".txt"));
            ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
            // The saved model goes before the file is opened, so whatever is checked below must
            // come from the file and cannot point back at the old objects.
            delete model;

            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
            ASSERT_NE(opened, nullptr);
            // An opened model gets 1, although this context has already handed out many
            // identifiers. A model made by its constructor instead takes the next number before
            // the restart.
            EXPECT_EQ(opened->Identifier(), 1);
            EXPECT_STREQ(opened->ModelName()->String(), "North");
            // One save was made, so the counter reads 1 where the version stores it and falls back
            // to 0 where it does not.
            EXPECT_EQ(opened->Version(0), Since(version, kSaveCounterFrom) ? 1 : 0);
            EXPECT_EQ(opened->Rotation(), Since(version, kRotationFrom) ? 17.5f : 0.0f);
            EXPECT_STREQ(opened->NameValuePairs()->GetNameValuePair(Text("field")), "North Sea");
            EXPECT_STREQ(opened->NameValuePairs()->GetNameValuePair(Text("operator")), "survey team");

            // The coordinate system with its axes, parameters and origin.
            StrovaCoordinateSystem *system = opened->CoordinateSystem();
            ASSERT_NE(system, nullptr);
            EXPECT_STREQ(system->Name()->String(), "North grid");
            EXPECT_EQ(system->OrientationIs(), StrovaCoordinateSystem::RDB);
            // Two truth values are compared, so this checks both ways: from that version on the
            // identifier must be the stored one, and below it must be a different one.
            EXPECT_EQ(system->Identifier() == ids.system, Since(version, kCoordinateSystemIdFrom));
            const char *axisNames[] = {"easting", "northing", "depth"};
            const char *axisUnits[] = {"m", "m", "ft"};
            for (int a = 0; a < 3; a++) {
                ASSERT_NE(system->Axis(a), nullptr);
                EXPECT_STREQ(system->Axis(a)->AxisName()->String(), axisNames[a]);
                EXPECT_STREQ(system->Axis(a)->UnitOfMeasure()->String(), axisUnits[a]);
                // The parent must be the opened system, so the axes have to be tied to it again on
                // opening.
                EXPECT_EQ(system->Axis(a)->ParentCoordinateSystem(), system);
            }
            EXPECT_EQ(system->InSys(), 3);
            EXPECT_EQ(system->InZone(), 31);
            EXPECT_EQ(system->InUnit(), 1);
            EXPECT_EQ(system->InSpheroid(), 7);
            EXPECT_EQ(system->SemiMajorAxis(), 6378137.0);
            // This value is not exact in binary, and it is compared with ==. The text form must
            // therefore write at least its twelve significant digits to give back the same double.
            EXPECT_EQ(system->EccentricityOrSemiMinorAxis(), 0.0818191908426);
            EXPECT_EQ(system->StandardLat(), 52.5);
            EXPECT_EQ(system->SecondLat(), 54.25);
            EXPECT_EQ(system->CentralLong(), -3.0);
            EXPECT_EQ(system->LatOrigin(), 49.0);
            EXPECT_EQ(system->FalseEasting(), 400000.0);
            EXPECT_EQ(system->FalseNorthing(), -100000.0);
            ASSERT_NE(system->Vertex(), nullptr);
            EXPECT_STREQ(system->Vertex()->VertexName()->String(), "Origin");
            EXPECT_EQ(system->Vertex()->X(), 440000.5);
            EXPECT_EQ(system->Vertex()->Y(), 6100000.25);
            EXPECT_EQ(system->Vertex()->Z(), -25.0);
            // The opened system must be registered too, under whichever identifier it ended up
            // with.
            EXPECT_EQ(opened->CoordinateSystemIdentifiedBy(system->Identifier()), system);

            // Units, horizons and the block keep their stored identifiers.
            ASSERT_EQ(opened->UnitCount(), 2);
            ASSERT_EQ(opened->HorizonCount(), 2);
            ASSERT_EQ(opened->BlockCount(), 1);
            // Positions in the list follow creation, Lower then Upper, and are independent of the
            // column checked further down.
            EXPECT_STREQ(opened->NthStrovaUnit(0)->UnitName()->String(), "Lower");
            EXPECT_STREQ(opened->NthStrovaUnit(1)->UnitName()->String(), "Upper");
            // Unlike the coordinate system's, these identifiers must survive at each tested
            // version, because neighbours and history records refer to objects by number.
            EXPECT_EQ(opened->NthStrovaUnit(0)->Identifier(), ids.lower);
            EXPECT_EQ(opened->NthStrovaUnit(1)->Identifier(), ids.upper);
            EXPECT_EQ(opened->NthStrovaUnit(1)->ParentModel(), opened);
            EXPECT_STREQ(opened->NthStrovaHorizon(0)->HorizonName()->String(), "Middle");
            EXPECT_EQ(opened->NthStrovaHorizon(1)->Identifier(), ids.top);
            EXPECT_EQ(opened->NthStrovaHorizon(1)->ParentModel(), opened);
            EXPECT_STREQ(opened->NthStrovaBlock(0)->BlockName()->String(), "Main");
            EXPECT_EQ(opened->NthStrovaBlock(0)->Identifier(), ids.block);
            EXPECT_EQ(opened->NthStrovaBlock(0)->ParentModel(), opened);

            // Events from version 24 on, only full ones up to 25, named from 25 on.
            int events = Since(version, kEventNeighboursFrom) ? 2 : Since(version, kEventsFrom) ? 1 : 0;
            // For example, version 27 gives both events, version 25 gives U1 alone, since D1 is
            // not full, and version 23 gives none.
            ASSERT_EQ(opened->EventDescrCount(), events);
            if (events > 0) {
                StrovaEventDescr *u1 = opened->NthStrovaEventDescr(0);
                EXPECT_EQ(u1->Identifier(), ids.unconformity);
                // Version 24 keeps the event but not its name, so the name reads as empty there;
                // at 25 it is "U1" again.
                EXPECT_STREQ(u1->EventDescrName()->NonNullString(), Since(version, kEventNamesFrom) ? "U1" : "");
                EXPECT_EQ(u1->Type(), StrovaEventDescr::UNCONFORMITY);
            }
            if (events > 1) {
                // A second event appears from 26 on, where names are stored as well, so no case
                // for an empty name is needed.
                EXPECT_STREQ(opened->NthStrovaEventDescr(1)->EventDescrName()->String(), "D1");
                // The kind is not stored.
                EXPECT_EQ(opened->NthStrovaEventDescr(1)->Type(), StrovaEventDescr::UNCONFORMITY);
            }

            // The order is stored from version 30 on, rebuilt from the stored
            // neighbours below; events store theirs only at 26 to 29.
            std::vector<std::string> order = OrderNames(opened);
            // At 24 and 25 the event U1 is in the model but not in the column: without stored
            // neighbours there is nothing to place it by. Four names are expected there, not five.
            if (Since(version, kEventNeighboursFrom))
                EXPECT_EQ(order, (std::vector<std::string>{"Lower", "Middle", "U1", "D1", "Upper", "Top"}));
            else
                EXPECT_EQ(order, (std::vector<std::string>{"Lower", "Middle", "Upper", "Top"}));

            // History records from version 20 on, relinked through the model.
            ASSERT_EQ(opened->HistoryCount(), Since(version, kHistoriesFrom) ? 2 : 0);
            if (Since(version, kHistoriesFrom)) {
                StrovaHistory *first = opened->NthStrovaHistory(0);
                StrovaHistory *second = opened->NthStrovaHistory(1);
                EXPECT_EQ(first->Identifier(), ids.first);
                EXPECT_EQ(second->Identifier(), ids.second);
                EXPECT_STREQ(first->ChangeDescription()->String(), "built the column");
                EXPECT_STREQ(second->ParsableDescription()->String(), "events");
                // The model reference resolves to the opened model even though its identifier is
                // now 1 and was another number when it was saved.
                EXPECT_EQ(first->NthChangedObject(0), opened);
                EXPECT_EQ(first->NthChangedObject(1), opened->UnitIdentifiedBy(ids.upper));
                EXPECT_EQ(first->NthChangedObject(2), opened->HorizonIdentifiedBy(ids.top));
                // Compared with the opened system itself and not through ids.system, because below
                // a certain version the system comes back under a new identifier.
                EXPECT_EQ(first->NthRelatedObject(0), system);
                EXPECT_EQ(first->NthRelatedObject(1), opened->NthStrovaBlock(0));
                EXPECT_EQ(first->NthForwardRelatedHistory(0), second);
                EXPECT_EQ(second->NthBackwardRelatedHistory(0), first);
                // Events the version did not keep are left out.
                int changed = 0;
                // Counts up to the first null. The second record named two events, so 2 are
                // expected from version 26 on, 1 at 24 and 25, and 0 from 20 to 23.
                while (second->NthChangedObject(changed) != nullptr)
                    changed++;
                EXPECT_EQ(changed, events);
            }
            // Saved again in place, it opens once more.
            ASSERT_EQ(opened->ArchiveModel(), 1);
            // The reopened model is deleted before the next opening, so the last check rests on
            // the file that this model wrote.
            delete opened;
            StrovaModel *again = StrovaModel::UnarchiveModel(&local, Text(path));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->UnitCount(), 2);
            delete again;
        }
    }
}
