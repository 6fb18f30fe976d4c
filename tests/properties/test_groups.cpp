// Property groups, their time steps and model property groups: the
// "Default Group" shortcut, locks, the four owners, the records byte for byte
// in both forms and at the versions that change them, the old layout that
// holds properties in place of time steps, whole-model round trips, and the
// references that dropping a group or a property must not leave behind.

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaBlockUnit.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIdTree.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTimeStepGroup.h"
#include "cBagInt.h"
#include "cSetStrovaProperty.h"
#include "big_endian.hpp"
#include "structure_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Labels failure messages inside the loops over forms and versions: a nonzero binary and version
// 36 give "binary at 36". Without it a failed check would not tell which pass it came from.
std::string FormName(short binary, int version)
{
    return std::string(binary ? "binary" : "text") + " at " + std::to_string(version);
}

std::string NameOf(StrovaProperty *property)
{
    if (property == nullptr || property->Data() == nullptr || property->Data()->PropertyName()->String() == nullptr)
        return "<none>";
    return property->Data()->PropertyName()->String();
}

// Lists the names in the order the step holds them, so comparisons with it check order as well as
// content. A null step gives an empty list, the same as a step without properties; tests that must
// tell the two apart check the step or its count separately.
std::vector<std::string> NamesIn(StrovaTimeStepGroup *step)
{
    std::vector<std::string> names;
    for (int i = 0; step != nullptr && i < step->StrovaPropertyCount(); i++)
        names.push_back(NameOf(step->NthStrovaProperty(i)));
    return names;
}

// A block unit of U1 in B1 on a 3 x 3 x 3 grid, with its first geometry.
class GroupTest : public StructureTest
{
protected:
    // The base fixture has to run first: block, unit, model and context come from it, and the
    // block unit is built on the first two.
    void SetUp() override
    {
        StructureTest::SetUp();
        blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3,
                                        0.0f, 1.0f, 0, 3, -999.0f);
        // Tests treat this as the home of p1 and p2. It is a plain pointer to a geometry of the
        // block unit, so a test that drops the geometry or deletes the block unit sets it to null
        // afterwards.
        geometry = blockUnit->GridGeometry(0);
    }

    // A cell property of the geometry (the block unit's first by default).
    StrovaProperty *OnGeometry(const char *name, StrovaGeometry *on = nullptr)
    {
        // Null stands for the fixture's own geometry. The default argument cannot name a member,
        // hence the choice inside the body.
        on = on != nullptr ? on : geometry;
        // The array length must match what a cell-centered property of this grid expects, so it is
        // asked of the grid instead of being written as a number. This keeps the method usable for
        // the part's grid, the model's own grid and refinements, whose sizes differ.
        int cells = on->Grid()->NodeCount(1);
        float *values = new float[static_cast<size_t>(cells)];
        for (int i = 0; i < cells; i++)
            values[i] = 0.5f * static_cast<float>(i);
        // The array is passed on to the property and not freed here. The values run 0, 0.5, 1.0
        // and so on, and the tests below tell properties apart by name or pointer, not by value.
        return new StrovaProperty(on, Text(name), Text("porosity"), Text("frac"), -999.0f, values,
                                  StrovaProperty::CELL_CENTERED);
    }

    StrovaReferenceSurface *NewReference()
    {
        // The ranges 0 to 2 in both directions give the 2 x 2 nodes that OnSurface fills with
        // exactly four values. Changing them means changing that array too.
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                          StrovaSurface::HORIZON);
    }

    // A node property of the surface's first IJ surface (2 x 2 nodes).
    StrovaProperty *OnSurface(const char *name, StrovaSurface *surface)
    {
        // One value for each of the 2 x 2 nodes; a surface with more nodes must not be passed in
        // without enlarging this.
        float *values = new float[4]{1.0f, 2.0f, 3.0f, 4.0f};
        return new StrovaProperty(surface, Text(name), Text("depth"), Text("m"), StrovaProperty::FRONT, -999.0f, values,
                                  StrovaProperty::NODE_CENTERED, nullptr);
    }

    StrovaBlockUnit *blockUnit = nullptr;
    StrovaGeometry *geometry = nullptr;
};

// ---------------------------------------------------------------------------
// Building, the default time step and the first step's shortcut

TEST_F(GroupTest, AddPropertyMakesOneDefaultStepNamedExactly)
{
    StrovaProperty *p1 = OnGeometry("p1");
    StrovaProperty *p2 = OnGeometry("p2");
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("Wells"), blockUnit);
    // A new group starts without a step, and the shortcut methods must cope with that: they answer
    // 0 and null although there is no first step to ask.
    EXPECT_EQ(group->TimeStepCount(), 0);
    EXPECT_EQ(group->StrovaPropertyCount(), 0);
    EXPECT_EQ(group->NthStrovaProperty(0), nullptr);

    // The first call finds no "Default Group" and makes it; the second finds it and reuses it. Two
    // properties therefore end up in one step, in the order they were added.
    group->AddProperty(p1);
    group->AddProperty(p2);
    ASSERT_EQ(group->TimeStepCount(), 1);
    EXPECT_STREQ(group->NthTimeStepGroup(0)->TimeStepName()->String(), "Default Group");
    EXPECT_EQ(group->NthTimeStepGroup(0)->ParentGroup(), group);
    EXPECT_EQ(NamesIn(group->NthTimeStepGroup(0)), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(group->StrovaPropertyCount(), 2);
    EXPECT_EQ(group->NthStrovaProperty(1), p2);
    // Index 2 is one past the last of two properties, and index 1 below is one past the only step.
    // Both lookups answer null there, which callers can use as an end test.
    EXPECT_EQ(group->NthStrovaProperty(2), nullptr);
    EXPECT_EQ(group->NthTimeStepGroup(1), nullptr);

    // Another letter case is another step: AddProperty makes its own beside it.
    StrovaPropertyGroup *other = new StrovaPropertyGroup(Text("Other"), blockUnit);
    // The constructor enters the step in the group it is given; no separate add call follows, and
    // the check on NthTimeStepGroup(0) relies on it.
    StrovaTimeStepGroup *lower = new StrovaTimeStepGroup("default group", other);
    lower->AddProperty(p1);
    other->AddProperty(p2);
    ASSERT_EQ(other->TimeStepCount(), 2);
    EXPECT_EQ(other->NthTimeStepGroup(0), lower);
    EXPECT_STREQ(other->NthTimeStepGroup(1)->TimeStepName()->String(), "Default Group");
    // The shortcut answers for the first step, not for "Default Group".
    EXPECT_EQ(other->StrovaPropertyCount(), 1);
    EXPECT_EQ(other->NthStrovaProperty(0), p1);
}

// Builds a group on a block unit, a geobody part, a reference surface and the model, and checks
// the link in both directions: the group knows its owner, and the owner lists the group without an
// add call, because the constructor enters it.
TEST_F(GroupTest, EachOwnerKeepsItsGroups)
{
    // A block unit's group is listed twice, by the block unit and by its unit. Code that drops
    // such a group has to clear both lists, which DroppedGroupsLeaveEveryList checks.
    StrovaPropertyGroup *unitGroup = new StrovaPropertyGroup(Text("bu"), blockUnit);
    EXPECT_EQ(unitGroup->ParentBlockUnit(), blockUnit);
    EXPECT_EQ(unitGroup->ParentUnit(), unit);
    EXPECT_EQ(unitGroup->Context(), &context);
    EXPECT_EQ(unitGroup->IsA(), S_StrovaPropertyGroup);
    EXPECT_EQ(unit->NthStrovaPropertyGroup(0), unitGroup);
    EXPECT_EQ(blockUnit->NthPropertyGroup(0), unitGroup);

    StrovaGeobody *body = new StrovaGeobody(Text("G1"), model);
    StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, body, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0,
                                                    2, 0.0f, 1.0f, 0, 2, -999.0f);
    // The same double listing holds for a geobody part: the group appears in the part and in the
    // body above it.
    StrovaPropertyGroup *partGroup = new StrovaPropertyGroup(Text("part"), part);
    EXPECT_EQ(partGroup->ParentGeobodyPart(), part);
    EXPECT_EQ(partGroup->ParentBody(), body);
    EXPECT_EQ(body->NthStrovaPropertyGroup(0), partGroup);
    EXPECT_EQ(part->NthPropertyGroup(0), partGroup);

    StrovaReferenceSurface *surface = NewReference();
    StrovaPropertyGroup *surfaceGroup = new StrovaPropertyGroup(Text("surface"), surface);
    EXPECT_EQ(surfaceGroup->ParentSurface(), surface);
    EXPECT_EQ(surface->CountOfPropertyGroup(), 1);
    EXPECT_EQ(surface->NthPropertyGroup(0), surfaceGroup);
    EXPECT_EQ(surface->NthPropertyGroup(1), nullptr);
    // A group the surface holds, or one of another owner, is not taken twice.
    surface->AddPropertyGroup(surfaceGroup);
    surface->AddPropertyGroup(unitGroup);
    surface->AddPropertyGroup(nullptr);
    EXPECT_EQ(surface->CountOfPropertyGroup(), 1);

    // The model itself is a valid owner. Such a group has neither a unit nor a surface, so code
    // that walks up from a group must expect null from both.
    StrovaPropertyGroup *modelGroup = new StrovaPropertyGroup(Text("model"), model);
    EXPECT_EQ(model->NthStrovaPropertyGroup(0), modelGroup);
    EXPECT_EQ(modelGroup->ParentUnit(), nullptr);
    EXPECT_EQ(modelGroup->ParentSurface(), nullptr);

    StrovaModelPropertyGroup *all = new StrovaModelPropertyGroup(Text("All"), model);
    EXPECT_EQ(all->IsA(), S_StrovaModelPropertyGroup);
    EXPECT_EQ(model->NthStrovaModelPropertyGroup(0), all);
    // Lookup by name compares the whole name and the letter case: "All" is found, "all" is not,
    // and IsNamed turns down the prefix "Al".
    EXPECT_EQ(model->PropertyGroupNamed(Text("All")), all);
    EXPECT_EQ(model->PropertyGroupNamed(Text("all")), nullptr);
    EXPECT_EQ(all->IsNamed(Text("All")), 1);
    EXPECT_EQ(all->IsNamed(Text("Al")), 0);
}

TEST_F(GroupTest, RemovingAndDroppingSteps)
{
    StrovaProperty *p1 = OnGeometry("p1");
    StrovaProperty *p2 = OnGeometry("p2");
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("Wells"), blockUnit);
    StrovaTimeStepGroup *t0 = new StrovaTimeStepGroup("t0", group);
    StrovaTimeStepGroup *t1 = new StrovaTimeStepGroup("t1", group);
    t0->AddProperty(p1);
    t1->AddProperty(p1);
    t1->AddProperty(p2);

    // The group asks all of its steps: p1 sits in t0 and in t1 and leaves both in one call. The
    // result is 1 for "something was removed", not the number of steps touched, which would be 2
    // here.
    EXPECT_EQ(group->RemoveStrovaProperty(p1), 1);
    EXPECT_EQ(t0->StrovaPropertyCount(), 0);
    EXPECT_EQ(NamesIn(t1), (std::vector<std::string>{"p2"}));
    // With p1 gone from both steps, a second removal reports 0, from the group as well as from the
    // step itself.
    EXPECT_EQ(group->RemoveStrovaProperty(p1), 0);
    EXPECT_EQ(t1->RemoveStrovaProperty(p1), 0);
    // Removal ends a reference and nothing more. The geometry still has p1 and p2, so p1 could be
    // added to a step again.
    EXPECT_EQ(geometry->PropertyCount(), 2);

    // A step of another group, or null, is not dropped.
    StrovaPropertyGroup *other = new StrovaPropertyGroup(Text("Other"), blockUnit);
    StrovaTimeStepGroup *foreign = new StrovaTimeStepGroup("x", other);
    EXPECT_EQ(group->DropStrovaTimeStepGroup(foreign), 0);
    EXPECT_EQ(group->DropStrovaTimeStepGroup(nullptr), 0);
    EXPECT_EQ(other->TimeStepCount(), 1);
    // Dropping t0 moves t1 from index 1 to index 0; a caller that loops over steps by index while
    // dropping has to allow for this shift.
    EXPECT_EQ(group->DropStrovaTimeStepGroup(t0), 1);
    ASSERT_EQ(group->TimeStepCount(), 1);
    EXPECT_EQ(group->NthTimeStepGroup(0), t1);
}

// Setting a lock walks down from model property group to groups, steps and properties, while
// resetting touches one object. Unlocking a tree thus takes one call for each object in it.
TEST_F(GroupTest, SetLockReachesDownResetLockOnlyItself)
{
    StrovaProperty *p1 = OnGeometry("p1");
    StrovaProperty *s1 = OnSurface("s1", NewReference());
    StrovaPropertyGroup *first = new StrovaPropertyGroup(Text("first"), blockUnit);
    StrovaTimeStepGroup *t0 = new StrovaTimeStepGroup("t0", first);
    StrovaTimeStepGroup *t1 = new StrovaTimeStepGroup("t1", first);
    t1->AddProperty(p1);
    // The second branch hangs on the model, and its property lies on a surface. The lock has to
    // travel by membership in groups and steps, not by who owns the property.
    StrovaPropertyGroup *second = new StrovaPropertyGroup(Text("second"), model);
    second->AddProperty(s1);
    StrovaModelPropertyGroup *all = new StrovaModelPropertyGroup(Text("All"), model);
    all->AddGroup(first);
    all->AddGroup(second);

    all->SetLock();
    EXPECT_EQ(all->TestLock(), 1);
    EXPECT_EQ(first->TestLock(), 1);
    EXPECT_EQ(second->TestLock(), 1);
    EXPECT_EQ(t0->TestLock(), 1);
    EXPECT_EQ(t1->TestLock(), 1);
    // This step was made by AddProperty and not by the test, and the lock reaches it just as it
    // reaches t0 and t1.
    EXPECT_EQ(second->NthTimeStepGroup(0)->TestLock(), 1);
    EXPECT_EQ(p1->TestLock(), 1);
    EXPECT_EQ(s1->TestLock(), 1);

    // Three objects on one path are unlocked by hand. What lies beside or below them stays locked:
    // second next to first, t0 next to t1, and p1 although its step t1 is now open.
    all->ResetLock();
    first->ResetLock();
    t1->ResetLock();
    EXPECT_EQ(all->TestLock(), 0);
    EXPECT_EQ(first->TestLock(), 0);
    EXPECT_EQ(t1->TestLock(), 0);
    EXPECT_EQ(second->TestLock(), 1);
    EXPECT_EQ(t0->TestLock(), 1);
    EXPECT_EQ(p1->TestLock(), 1);
}

// ---------------------------------------------------------------------------
// Records, byte for byte

struct RecordCase
{
    // Nonzero selects the binary form and zero the text form; short is the type UseRecordForm is
    // called with throughout.
    short binary;
    int version;
};

// Four versions in two forms, eight records in all. The tests take what a version stores from
// Since and the named version constants, so another pair can be added here without touching their
// expectations, as long as the version still stores time steps.
const RecordCase kRecordCases[] = {{1, 36}, {0, 36}, {1, 21}, {0, 21}, {1, 20}, {0, 20}, {1, 19}, {0, 19}};

// Group "Wells" (locked) of the block unit with step "Default Group" of p1, p2
// and step "t1" (locked) of p2.
class GroupRecordTest : public GroupTest
{
protected:
    void SetUp() override
    {
        GroupTest::SetUp();
        p1 = OnGeometry("p1");
        p2 = OnGeometry("p2");
        group = new StrovaPropertyGroup(Text("Wells"), blockUnit);
        // This call makes the step "Default Group", which thereby gets index 0, and t1 made
        // further down gets index 1. The expected records depend on this order.
        group->AddProperty(p1);
        group->AddProperty(p2);
        t1 = new StrovaTimeStepGroup("t1", group);
        t1->AddProperty(p2);
        // The lock is set once both steps exist, because it reaches the steps present at that
        // moment. Opening the first step again leaves the pattern 1, 0, 1 for group, first step
        // and t1, so a lock value written in the wrong place shows up.
        group->SetLock();
        group->NthTimeStepGroup(0)->ResetLock();
    }

    std::string Written(short binary, int version)
    {
        // Sets the form and version in the shared context, and they stay set after the return.
        // RecordReadsBackAndRelinksOntoTheBlockUnit counts on that: it reads the bytes back
        // without choosing a form itself.
        UseRecordForm(context, binary, version);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveObject(*group, file); });
    }

    StrovaProperty *p1 = nullptr;
    StrovaProperty *p2 = nullptr;
    StrovaPropertyGroup *group = nullptr;
    StrovaTimeStepGroup *t1 = nullptr;
};

TEST_F(GroupRecordTest, PropertyGroupRecordInBothFormsAndVersions)
{
    // Identifiers are asked of the objects instead of being spelled out, so the expected bytes do
    // not depend on how many objects the fixture made before.
    int g = group->Identifier();
    int s0 = group->NthTimeStepGroup(0)->Identifier();
    int s1 = t1->Identifier();
    int b = blockUnit->Identifier();
    for (const RecordCase &c : kRecordCases) {
        // Versions without locks leave the value out altogether instead of writing 0. A reader
        // that expected it there would take the next field for the lock and be out of step for the
        // rest of the record.
        bool locks = Since(c.version, kPropertyLockFrom);
        std::string expected;
        if (c.binary) {
            // The order is group identifier, name, lock, identifier of the block unit, number of
            // steps, and then for each step its identifier, name, lock, number of properties and
            // their identifiers. Steps refer to properties by identifier alone, so p2 can stand in
            // both without its data being written.
            expected = Int32(g) + StringValue("Wells") + (locks ? BE16(1) : "") + Int32(b) + Int32(2) + Int32(s0) +
                       StringValue("Default Group") + (locks ? BE16(0) : "") +
                       Ints({2, p1->Identifier(), p2->Identifier()}) + Int32(s1) + StringValue("t1") +
                       (locks ? BE16(1) : "") + Ints({1, p2->Identifier()});
        } else {
            // The text form keeps the same order with one value to a line, and adds lines starting
            // with a semicolon ahead of the group and of each step. These have no counterpart in
            // the binary form.
            std::vector<std::string> lines = {"; Block Unit Property Group", N(g), "Wells"};
            if (locks)
                lines.push_back("1");
            for (const std::string &line :
                 {N(b), std::string("2"), std::string("; StrovaTimeStepGroup"), N(s0), std::string("Default Group")})
                lines.push_back(line);
            if (locks)
                lines.push_back("0");
            for (const std::string &line : {std::string("2"), N(p1->Identifier()), N(p2->Identifier()),
                                            std::string("; StrovaTimeStepGroup"), N(s1), std::string("t1")})
                lines.push_back(line);
            if (locks)
                lines.push_back("1");
            lines.push_back("1");
            lines.push_back(N(p2->Identifier()));
            // Each line, the last one included, ends in a newline.
            for (const std::string &line : lines)
                expected += line + "\n";
        }
        EXPECT_EQ(Written(c.binary, c.version), expected) << FormName(c.binary, c.version);
    }
}

TEST_F(GroupRecordTest, RecordReadsBackAndRelinksOntoTheBlockUnit)
{
    // The copy is read while the original is still alive in the model and bears the same
    // identifier. It belongs to the unique_ptr and is freed at the end of each pass, so the copies
    // do not pile up.
    for (const RecordCase &c : kRecordCases) {
        std::string bytes = Written(c.binary, c.version);
        std::unique_ptr<StrovaPropertyGroup> read;
        long consumed = ReadFromBytes(
            bytes, [&](FILE *file) { read.reset(StrovaTestAccess::ReadRecord<StrovaPropertyGroup>(context, file)); });
        std::string label = FormName(c.binary, c.version);
        ASSERT_FALSE(myfreadfailed(&context)) << label;
        // The reader must stop exactly at the end of the record. In a model file the next record
        // follows directly, and a byte too many or too few would spoil it.
        EXPECT_EQ(consumed, static_cast<long>(bytes.size())) << label;
        EXPECT_EQ(read->Identifier(), group->Identifier()) << label;
        EXPECT_STREQ(read->GroupName()->String(), "Wells") << label;
        // The group in memory is locked in each pass; where the version stores no lock, the copy
        // comes back open.
        EXPECT_EQ(read->TestLock(), Since(c.version, kPropertyLockFrom) ? 1 : 0) << label;
        ASSERT_EQ(read->TimeStepCount(), 2) << label;
        StrovaTimeStepGroup *second = read->NthTimeStepGroup(1);
        EXPECT_STREQ(second->TimeStepName()->String(), "t1") << label;
        EXPECT_EQ(second->Identifier(), t1->Identifier()) << label;
        EXPECT_EQ(second->TestLock(), Since(c.version, kPropertyLockFrom) ? 1 : 0) << label;
        // Nothing is linked before the relink.
        EXPECT_EQ(read->ParentBlockUnit(), nullptr) << label;
        EXPECT_EQ(read->StrovaPropertyCount(), 0) << label;
        // Reading and linking are two stages. After the first, a step has just a bag of property
        // identifiers, here those of p1 and p2, while its list of properties is empty; the relink
        // turns one into the other.
        cBagInt *stored = StrovaTestAccess::StoredStepPropertyIds(*read->NthTimeStepGroup(0));
        ASSERT_NE(stored, nullptr) << label;
        EXPECT_EQ(stored->Count(), 2) << label;

        // The unit is handed in as the owner, and the block unit is found through the identifier
        // kept from the record. The steps then look up their properties and keep the stored order.
        StrovaTestAccess::RelinkTo(*read, unit);
        EXPECT_EQ(read->ParentUnit(), unit) << label;
        EXPECT_EQ(read->ParentBlockUnit(), blockUnit) << label;
        EXPECT_EQ(NamesIn(read->NthTimeStepGroup(0)), (std::vector<std::string>{"p1", "p2"})) << label;
        EXPECT_EQ(NamesIn(second), (std::vector<std::string>{"p2"})) << label;
        // The bag is gone once its identifiers are resolved, so a null bag marks a step that has
        // been linked.
        EXPECT_EQ(StrovaTestAccess::StoredStepPropertyIds(*second), nullptr) << label;
    }
}

TEST_F(GroupRecordTest, StepIdentifierOfAGonePropertyIsDropped)
{
    // The record has to be written before p1 is dropped, or it would not mention p1 any more. The
    // stored identifiers are then those of p1 and p2, of which one can still be found.
    std::string bytes = Written(1, 36);
    ASSERT_EQ(geometry->DropStrovaProperty(p1), 1);
    std::unique_ptr<StrovaPropertyGroup> read;
    ReadFromBytes(bytes,
                  [&](FILE *file) { read.reset(StrovaTestAccess::ReadRecord<StrovaPropertyGroup>(context, file)); });
    ASSERT_FALSE(myfreadfailed(&context));
    StrovaTestAccess::RelinkTo(*read, unit);
    // The unknown identifier leaves no null entry behind: the step has one property, p2, at index
    // 0.
    EXPECT_EQ(NamesIn(read->NthTimeStepGroup(0)), (std::vector<std::string>{"p2"}));
}

// At version 9 the group holds its properties in place of steps, each once:
// p2 is in both steps.
TEST_F(GroupRecordTest, OldLayoutWritesEachPropertyOnce)
{
    for (short binary : {short(1), short(0)}) {
        UseRecordForm(context, binary, 9);
        // Version 9 stores whole properties, so the expected tail is made by archiving a set of
        // them. Steps {p1, p2} and {p2} name three entries but two different properties, and the
        // set holds just those two.
        cSetStrovaProperty once;
        once += p1;
        once += p2;
        std::string properties = BytesWrittenBy([&](FILE *file) { once.Archive(&context, file); });
        // The geometry still owns p1 and p2. The set has to let go of them before it is destroyed
        // at the end of the pass, since the next pass and the geometry go on using them.
        once.RelinquishAll();
        // The head of the old layout is identifier, name and block unit identifier. Neither a lock
        // nor a number of steps follows; the properties come next.
        std::string head =
            binary
                ? Int32(group->Identifier()) + StringValue("Wells") + Int32(blockUnit->Identifier())
                : Lines({"; Block Unit Property Group", N(group->Identifier()), "Wells", N(blockUnit->Identifier())});
        EXPECT_EQ(Written(binary, 9), head + properties) << FormName(binary, 9);
        // Whatever the writer collects for this layout must not stay in the group. The two checks
        // after it confirm that the geometry's properties and the group's steps are untouched by
        // the save.
        EXPECT_EQ(StrovaTestAccess::ReadGroupProperties(*group), nullptr);
        EXPECT_EQ(geometry->PropertyCount(), 2);
        EXPECT_EQ(group->TimeStepCount(), 2);
    }
}

// The old record's properties go to the block unit's first geometry and the
// one step "Default Group"; without a block unit (or before any relink) they
// are deleted, and the load's tree forgets them.
TEST_F(GroupRecordTest, OldRecordHandsItsPropertiesOnOrDeletesThem)
{
    for (short binary : {short(1), short(0)}) {
        std::string bytes = Written(binary, 9);
        struct Case
        {
            // Goes into the label. The two flags choose whether the relink is run and whether the
            // owner identifier in the bytes names an existing block unit; the three cases cover
            // the three fates of the properties that were read.
            const char *what;
            bool relink;
            bool blockUnitFound;
        };
        for (const Case &c :
             {Case{"relinked", true, true}, Case{"no block unit", true, false}, Case{"never relinked", false, true}}) {
            std::string label = FormName(binary, 9) + " " + c.what;
            // Works on a copy because one case overwrites the owner identifier, and the next case
            // needs the bytes as they were written.
            std::string stored = bytes;
            if (!c.blockUnitFound) {
                // The owner identifier names nothing.
                std::string owner = binary ? Int32(blockUnit->Identifier()) : N(blockUnit->Identifier()) + "\n";
                std::string none = binary ? Int32(99999) : std::string("99999\n");
                // In the binary form the search starts at 4 to skip the group's own identifier,
                // which takes up the first four bytes of the record.
                size_t at = stored.find(owner, binary ? 4 : 0);
                if (!binary)
                    at = stored.find("\n" + owner) + 1;
                ASSERT_NE(at, std::string::npos) << label;
                stored.replace(at, owner.size(), none);
            }
            // A reference to the context's own pointer: assigning to it installs the tree for the
            // load, and setting it to null at the end of the pass clears it in the context as
            // well.
            StrovaIdTree *&tree = StrovaTestAccess::PropertyTree(context);
            tree = new StrovaIdTree();
            std::unique_ptr<StrovaPropertyGroup> read;
            ReadFromBytes(stored, [&](FILE *file) {
                // The version to read by is set inside the callback, just before the record is
                // read, so that the old layout is expected.
                StrovaTestAccess::SetReadVersion(context, 9);
                read.reset(StrovaTestAccess::ReadRecord<StrovaPropertyGroup>(context, file));
            });
            ASSERT_FALSE(myfreadfailed(&context)) << label;
            // Between read and relink the properties belong to no geometry. The group itself holds
            // them in a set, and the load's tree knows them by identifier.
            cSetStrovaProperty *held = StrovaTestAccess::ReadGroupProperties(*read);
            ASSERT_NE(held, nullptr) << label;
            ASSERT_EQ(held->Count(), 2) << label;
            // The record names no step at all. The reader makes the single "Default Group" itself,
            // even before the properties are linked.
            ASSERT_EQ(read->TimeStepCount(), 1) << label;
            EXPECT_STREQ(read->NthTimeStepGroup(0)->TimeStepName()->String(), "Default Group") << label;
            EXPECT_EQ(tree->Count(), 2) << label;

            // The geometry has p1 and p2 at this point, so before is 2. After the relink the count
            // is 4, and the copies read from the record stand at indexes 2 and 3.
            int before = geometry->PropertyCount();
            if (c.relink)
                StrovaTestAccess::RelinkTo(*read, unit);
            if (c.relink && c.blockUnitFound) {
                EXPECT_EQ(StrovaTestAccess::ReadGroupProperties(*read), nullptr) << label;
                ASSERT_EQ(geometry->PropertyCount(), before + 2) << label;
                EXPECT_EQ(read->StrovaPropertyCount(), 2) << label;
                // The step refers to the very object the geometry took over, not to a second copy.
                EXPECT_EQ(read->NthStrovaProperty(0), geometry->NthStrovaProperty(before)) << label;
                EXPECT_EQ(tree->Count(), 2) << label;
                // The geometry owns them now: deleting the group leaves them,
                // and they leave the geometry again here.
                read.reset();
                // The higher index goes first: dropping index 2 first would move the property at 3
                // down to 2, and the second call would miss it. Taking both out also restores the
                // count of 2 that the next pass starts from.
                ASSERT_EQ(geometry->DropStrovaProperty(geometry->NthStrovaProperty(before + 1)), 1) << label;
                ASSERT_EQ(geometry->DropStrovaProperty(geometry->NthStrovaProperty(before)), 1) << label;
            } else if (c.relink) {
                // Without a block unit there is no geometry to take the properties. They are
                // deleted during the relink, the step stays empty, and the tree drops from 2
                // entries to 0 so that no later lookup finds a deleted object.
                EXPECT_EQ(StrovaTestAccess::ReadGroupProperties(*read), nullptr) << label;
                EXPECT_EQ(geometry->PropertyCount(), before) << label;
                EXPECT_EQ(read->StrovaPropertyCount(), 0) << label;
                EXPECT_EQ(read->ParentBlockUnit(), nullptr) << label;
                EXPECT_EQ(tree->Count(), 0) << label;
            }
            // Whatever the group still holds goes with it (the leak checker
            // of the sanitizer build watches this).
            read.reset();
            // The tree goes after the group, because a group that was not relinked still holds
            // properties the tree knows. The context's pointer is cleared next so that it does not
            // point at a deleted tree.
            delete tree;
            tree = nullptr;
        }
    }
}

// A count read from a file must be checked against what the file can hold before it is used to
// size anything. The records are put together by hand, since the writer would not produce such
// counts.
TEST_F(GroupRecordTest, TimeStepAndModelGroupCountsBeyondTheFileFail)
{
    struct Case
    {
        const char *what;
        std::string binary;
        std::string text;
    };
    // All three start well: identifier, name, lock 0. Then the first claims 1000000 identifiers
    // and supplies one, the second claims -2, and the third claims 999999 groups and supplies one.
    const Case cases[] = {
        {"step", Int32(5) + StringValue("t") + BE16(0) + Int32(1000000) + Int32(1),
         Lines({"5", "t", "0", "1000000", "1"})},
        {"step negative", Int32(5) + StringValue("t") + BE16(0) + Int32(-2), Lines({"5", "t", "0", "-2"})},
        {"model group", Int32(6) + StringValue("m") + BE16(0) + Int32(999999) + Int32(3),
         Lines({"6", "m", "0", "999999", "3"})},
    };
    for (const Case &c : cases) {
        for (short binary : {short(1), short(0)}) {
            UseRecordForm(context, binary, 36);
            std::string label = std::string(c.what) + " " + FormName(binary, 36);
            ReadFromBytes(binary ? c.binary : c.text, [&](FILE *file) {
                // Steps and model property groups have separate readers, and the label picks the
                // one to run. Renaming the third case without changing this comparison would send
                // its bytes to the step reader.
                if (std::string(c.what) == "model group") {
                    std::unique_ptr<StrovaModelPropertyGroup> read(
                        StrovaTestAccess::ReadRecord<StrovaModelPropertyGroup>(context, file));
                    // After the failure the object holds no bag at all, not one that is partly
                    // filled, so a relink would find nothing to resolve.
                    EXPECT_EQ(StrovaTestAccess::StoredModelGroupIds(*read), nullptr) << label;
                } else {
                    std::unique_ptr<StrovaTimeStepGroup> read(
                        StrovaTestAccess::ReadRecord<StrovaTimeStepGroup>(context, file));
                    EXPECT_EQ(StrovaTestAccess::StoredStepPropertyIds(*read), nullptr) << label;
                }
            });
            EXPECT_TRUE(myfreadfailed(&context)) << label;
        }
    }
}

// Every cut of a group record fails the read; the whole record does not.
TEST_F(GroupRecordTest, CutRecordsFailCleanly)
{
    for (const RecordCase &c : kRecordCases) {
        std::string bytes = Written(c.binary, c.version);
        // Runs from the empty file to one byte short of the whole. In the text form that last cut
        // removes just the newline: a final "12" without its line end must fail too, as it could
        // be the start of a longer number.
        for (size_t length = 0; length < bytes.size(); length++) {
            UseRecordForm(context, c.binary, c.version);
            ReadFromBytes(bytes.substr(0, length), [&](FILE *file) {
                // The object is destroyed right after the failed read, so each cut also exercises
                // the cleanup of a half-read group and its steps.
                std::unique_ptr<StrovaPropertyGroup> read(
                    StrovaTestAccess::ReadRecord<StrovaPropertyGroup>(context, file));
            });
            EXPECT_TRUE(myfreadfailed(&context)) << FormName(c.binary, c.version) << " cut at " << length;
        }
    }
}

// "All" refers to a surface group and a block-unit group.
TEST_F(GroupRecordTest, ModelPropertyGroupRecord)
{
    StrovaPropertyGroup *onSurface = new StrovaPropertyGroup(Text("surface"), NewReference());
    StrovaModelPropertyGroup *all = new StrovaModelPropertyGroup(Text("All"), model);
    // The surface group goes in first and the block unit's group second; the record and the checks
    // below follow this order.
    all->AddGroup(onSurface);
    all->AddGroup(group);
    all->SetLock();
    int m = all->Identifier();
    int gs = onSurface->Identifier();
    int g = group->Identifier();
    for (const RecordCase &c : kRecordCases) {
        bool locks = Since(c.version, kPropertyLockFrom);
        std::string expected;
        // From this version on both groups are referred to. Before it just the block unit's group
        // is, and the number in front is 1, the groups written, not the 2 held. That branch has no
        // lock value, so it relies on versions this old having no locks either.
        if (Since(c.version, kModelGroupOwnersFrom))
            expected = c.binary ? Int32(m) + StringValue("All") + (locks ? BE16(1) : "") + Ints({2, gs, g})
                                : "; StrovaModelPropertyGroup\n" + N(m) + "\nAll\n" + (locks ? "1\n" : "") +
                                      Lines({"2", N(gs), N(g)});
        else
            expected = c.binary ? Int32(m) + StringValue("All") + Ints({1, g})
                                : "; StrovaModelPropertyGroup\n" + N(m) + "\nAll\n" + Lines({"1", N(g)});
        UseRecordForm(context, c.binary, c.version);
        std::string bytes = BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveObject(*all, file); });
        EXPECT_EQ(bytes, expected) << FormName(c.binary, c.version);

        std::unique_ptr<StrovaModelPropertyGroup> read;
        ReadFromBytes(bytes, [&](FILE *file) {
            read.reset(StrovaTestAccess::ReadRecord<StrovaModelPropertyGroup>(context, file));
        });
        ASSERT_FALSE(myfreadfailed(&context));
        EXPECT_STREQ(read->GroupName()->String(), "All");
        EXPECT_EQ(read->TestLock(), locks ? 1 : 0);
        // As with the steps, reading fills a bag of identifiers. No relink follows here, so
        // GroupCount stays 0 while the bag holds two identifiers, or one for the older versions.
        ASSERT_NE(StrovaTestAccess::StoredModelGroupIds(*read), nullptr);
        EXPECT_EQ(StrovaTestAccess::StoredModelGroupIds(*read)->Count(),
                  Since(c.version, kModelGroupOwnersFrom) ? 2 : 1);
        EXPECT_EQ(read->GroupCount(), 0);
    }
}

TEST_F(GroupTest, LongNamesComeBackCut)
{
    // Of 300 characters the first 254 come back and 46 are lost. The test covers a group name and
    // a step name, which both obey this limit.
    std::string longName(300, 'n');
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Text(longName), blockUnit);
    // The result is not kept: the constructor has already entered the step in the group.
    new StrovaTimeStepGroup(longName.c_str(), group);
    for (short binary : {short(1), short(0)}) {
        UseRecordForm(context, binary, 36);
        std::string bytes = BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveObject(*group, file); });
        std::unique_ptr<StrovaPropertyGroup> read;
        ReadFromBytes(
            bytes, [&](FILE *file) { read.reset(StrovaTestAccess::ReadRecord<StrovaPropertyGroup>(context, file)); });
        ASSERT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(std::string(read->GroupName()->String()), longName.substr(0, 254));
        // The number of steps comes after the long name in the record. Reading 1 here shows that
        // the lost part of the name did not run into the fields behind it.
        ASSERT_EQ(read->TimeStepCount(), 1);
        EXPECT_EQ(std::string(read->NthTimeStepGroup(0)->TimeStepName()->String()), longName.substr(0, 254));
    }
}

// ---------------------------------------------------------------------------
// Whole models

// A group of each owner kind and "All" referring to the four of them. The
// surface group also holds a property of the block unit, the unit's group a
// property of the reference surface.
class GroupModelTest : public GroupTest
{
protected:
    // Tests below reach these objects by index, so the order of creation matters: p1 and p2 are
    // properties 0 and 1 of the geometry, t0 and t1 are steps 0 and 1 of the unit's group.
    void SetUp() override
    {
        GroupTest::SetUp();
        StrovaProperty *p1 = OnGeometry("p1");
        StrovaProperty *p2 = OnGeometry("p2");
        StrovaGeobody *body = new StrovaGeobody(Text("G1"), model);
        StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, body, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f,
                                                        0, 2, 0.0f, 1.0f, 0, 2, -999.0f);
        StrovaProperty *q = OnGeometry("q", part->GridGeometry(0));
        StrovaReferenceSurface *surface = NewReference();
        StrovaProperty *s = OnSurface("s", surface);
        // A geometry that belongs to the model directly, outside blocks and geobodies. Here the
        // constructor is followed by an explicit AddGeometry, whereas groups and steps enter
        // themselves in their owner.
        StrovaGeometry *own =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, 0, 2), -999.0f);
        model->AddGeometry(own);
        StrovaProperty *m = OnGeometry("m", own);

        StrovaPropertyGroup *unitGroup = new StrovaPropertyGroup(Text("unit group"), blockUnit);
        StrovaTimeStepGroup *t0 = new StrovaTimeStepGroup("t0", unitGroup);
        t0->AddProperty(p1);
        StrovaTimeStepGroup *t1 = new StrovaTimeStepGroup("t1", unitGroup);
        t1->AddProperty(p1);
        t1->AddProperty(p2);
        // A reference across owners: s belongs to the reference surface but is used by the block
        // unit's group. Surface group and p2 form the opposite case, so a lookup limited to the
        // group's own owner would lose one entry in each.
        t1->AddProperty(s);
        t1->SetLock();
        StrovaPropertyGroup *partGroup = new StrovaPropertyGroup(Text("part group"), part);
        partGroup->AddProperty(q);
        StrovaPropertyGroup *surfaceGroup = new StrovaPropertyGroup(Text("surface group"), surface);
        surfaceGroup->AddProperty(s);
        surfaceGroup->AddProperty(p2);
        StrovaPropertyGroup *modelGroup = new StrovaPropertyGroup(Text("model group"), model);
        modelGroup->AddProperty(m);
        StrovaModelPropertyGroup *all = new StrovaModelPropertyGroup(Text("All"), model);
        // The order of this list becomes the order of NthGroup: unit, part, surface, model. The
        // round trip and the drop tests both depend on it.
        for (StrovaPropertyGroup *each : {unitGroup, partGroup, surfaceGroup, modelGroup})
            all->AddGroup(each);
    }

    static std::vector<std::string> Names(StrovaPropertyGroup *group, int step)
    {
        // A missing group is passed on as a null step and gives an empty list, so a comparison
        // fails with a message instead of a crash.
        return NamesIn(group != nullptr ? group->NthTimeStepGroup(step) : nullptr);
    }
};

TEST_F(GroupModelTest, AllFourOwnersRoundTrip)
{
    // 36 is the version the current code writes, and 29 is the first that stores the model's own
    // groups, so the two are the ends of the range in which all four owners survive.
    for (int version : {36, 29}) {
        for (short binary : {short(1), short(0)}) {
            std::string name = "groups" + std::to_string(version) + (binary ? ".bin" : ".txt");
            // A fatal assertion inside Save ends Save but not its caller. The macro stops the test
            // in that case, so that no missing or half-written file is opened.
            ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
            std::unique_ptr<StrovaModel> opened = Reopen(name);
            std::string label = FormName(binary, version);
            ASSERT_NE(opened, nullptr) << label;

            StrovaUnit *u = opened->NthStrovaUnit(0);
            // Counts are asserted, not just expected, ahead of each lookup by index: the pointer
            // is used directly afterwards and would be null if the group were missing.
            ASSERT_EQ(u->PropertyGroupCount(), 1) << label;
            StrovaPropertyGroup *unitGroup = u->NthStrovaPropertyGroup(0);
            StrovaBlockUnit *bu = opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
            EXPECT_STREQ(unitGroup->GroupName()->String(), "unit group") << label;
            EXPECT_EQ(unitGroup->ParentBlockUnit(), bu) << label;
            EXPECT_EQ(unitGroup->ParentUnit(), u) << label;
            EXPECT_EQ(bu->NthPropertyGroup(0), unitGroup) << label;
            ASSERT_EQ(unitGroup->TimeStepCount(), 2) << label;
            EXPECT_STREQ(unitGroup->NthTimeStepGroup(1)->TimeStepName()->String(), "t1") << label;
            EXPECT_EQ(unitGroup->NthTimeStepGroup(1)->TestLock(), 1) << label;
            EXPECT_EQ(unitGroup->NthTimeStepGroup(0)->TestLock(), 0) << label;
            EXPECT_EQ(Names(unitGroup, 0), (std::vector<std::string>{"p1"})) << label;
            // s lies on the reference surface: found across the model.
            EXPECT_EQ(Names(unitGroup, 1), (std::vector<std::string>{"p1", "p2", "s"})) << label;
            // Compares pointers, not names: the step has to refer to the property object inside
            // the block unit's geometry. A copy with the same name would pass the checks above and
            // fail here.
            EXPECT_EQ(unitGroup->NthTimeStepGroup(0)->NthStrovaProperty(0), bu->GridGeometry(0)->NthStrovaProperty(0))
                << label;

            StrovaGeobody *body = opened->NthStrovaGeobody(0);
            ASSERT_EQ(body->PropertyGroupCount(), 1) << label;
            StrovaPropertyGroup *partGroup = body->NthStrovaPropertyGroup(0);
            EXPECT_EQ(partGroup->ParentBody(), body) << label;
            EXPECT_EQ(partGroup->ParentGeobodyPart(), body->NthBodyPart(0)) << label;
            EXPECT_EQ(body->NthBodyPart(0)->NthPropertyGroup(0), partGroup) << label;
            EXPECT_EQ(Names(partGroup, 0), (std::vector<std::string>{"q"})) << label;

            StrovaReferenceSurface *surface = opened->NthStrovaReferenceSurface(0);
            ASSERT_EQ(surface->CountOfPropertyGroup(), 1) << label;
            StrovaPropertyGroup *surfaceGroup = surface->NthPropertyGroup(0);
            EXPECT_EQ(surfaceGroup->ParentSurface(), surface) << label;
            EXPECT_EQ(Names(surfaceGroup, 0), (std::vector<std::string>{"s", "p2"})) << label;

            ASSERT_EQ(opened->StrovaPropertyGroupCount(), 1) << label;
            StrovaPropertyGroup *modelGroup = opened->NthStrovaPropertyGroup(0);
            EXPECT_EQ(Names(modelGroup, 0), (std::vector<std::string>{"m"})) << label;

            ASSERT_EQ(opened->PropertyGroupCount(), 1) << label;
            StrovaModelPropertyGroup *all = opened->NthStrovaModelPropertyGroup(0);
            ASSERT_EQ(all->GroupCount(), 4) << label;
            // References from "All" must lead to the same objects the four owners list, in the
            // order they were added.
            EXPECT_EQ(all->NthGroup(0), unitGroup) << label;
            EXPECT_EQ(all->NthGroup(1), partGroup) << label;
            EXPECT_EQ(all->NthGroup(2), surfaceGroup) << label;
            EXPECT_EQ(all->NthGroup(3), modelGroup) << label;
        }
    }
}

// Below 29 the model's own groups are not stored; at 19 the model property
// group keeps only the block unit's group (there are no geobodies and surface
// groups in such files).
TEST_F(GroupModelTest, OlderVersionsKeepWhatTheyStore)
{
    // 28 lies just below the first version with model groups, and 20 and 19 lie on either side of
    // the change that brought surface properties into the file.
    for (int version : {28, 20, 19}) {
        std::string name = "old" + std::to_string(version) + ".bin";
        ASSERT_NO_FATAL_FAILURE(Save(name, 1, version));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr) << version;
        EXPECT_EQ(opened->StrovaPropertyGroupCount(), 0) << version;
        StrovaModelPropertyGroup *all = opened->NthStrovaModelPropertyGroup(0);
        ASSERT_NE(all, nullptr) << version;
        // With the model's group gone from the file, four references shrink to three: unit, part
        // and surface. The reference to the missing group is left out and not kept as null.
        ASSERT_EQ(all->GroupCount(), Since(version, kModelGroupOwnersFrom) ? 3 : 1) << version;
        EXPECT_EQ(all->NthGroup(0), opened->NthStrovaUnit(0)->NthStrovaPropertyGroup(0)) << version;
        StrovaPropertyGroup *unitGroup = opened->NthStrovaUnit(0)->NthStrovaPropertyGroup(0);
        ASSERT_NE(unitGroup, nullptr) << version;
        // Surface properties are stored from 20 on.
        EXPECT_EQ(Names(unitGroup, 1), (Since(version, kPropertyOwnersFrom) ? std::vector<std::string>{"p1", "p2", "s"}
                                                                            : std::vector<std::string>{"p1", "p2"}))
            << version;
        // The lock set on t1 in SetUp comes back only where the version has a place for it.
        EXPECT_EQ(unitGroup->NthTimeStepGroup(1)->TestLock(), Since(version, kPropertyLockFrom) ? 1 : 0) << version;
    }
}

// At 9: steps {p1, p2} and {p2} come back as one "Default Group" of p1 and p2,
// the properties on the block unit's first geometry; a second group holding
// p1 again does not make a second copy.
TEST_F(GroupTest, OldLayoutRoundTrip)
{
    StrovaProperty *p1 = OnGeometry("p1");
    StrovaProperty *p2 = OnGeometry("p2");
    // Belongs to the geometry but to no group. It is here to show what version 9 loses: the
    // geometry comes back with 2 properties instead of 3.
    OnGeometry("loose");
    StrovaPropertyGroup *first = new StrovaPropertyGroup(Text("first"), blockUnit);
    StrovaTimeStepGroup *t0 = new StrovaTimeStepGroup("t0", first);
    t0->AddProperty(p1);
    t0->AddProperty(p2);
    StrovaTimeStepGroup *t1 = new StrovaTimeStepGroup("t1", first);
    t1->AddProperty(p2);
    StrovaPropertyGroup *second = new StrovaPropertyGroup(Text("second"), blockUnit);
    // p1 is now in both groups. The file stores its data with the first one, so the second has
    // nothing left to store.
    second->AddProperty(p1);

    for (short binary : {short(1), short(0)}) {
        std::string name = std::string("nine") + (binary ? ".bin" : ".txt");
        ASSERT_NO_FATAL_FAILURE(Save(name, binary, 9));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr) << binary;
        StrovaUnit *u = opened->NthStrovaUnit(0);
        ASSERT_EQ(u->PropertyGroupCount(), 2) << binary;
        StrovaPropertyGroup *read = u->NthStrovaPropertyGroup(0);
        ASSERT_EQ(read->TimeStepCount(), 1) << binary;
        EXPECT_STREQ(read->NthTimeStepGroup(0)->TimeStepName()->String(), "Default Group") << binary;
        EXPECT_EQ(NamesIn(read->NthTimeStepGroup(0)), (std::vector<std::string>{"p1", "p2"})) << binary;
        // The second group survives with its name but without p1: the old layout cannot express a
        // reference to a property written elsewhere.
        EXPECT_EQ(u->NthStrovaPropertyGroup(1)->StrovaPropertyCount(), 0) << binary;
        // Only what the groups hold is stored at 9, each property once.
        StrovaGeometry *first0 = opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0);
        ASSERT_EQ(first0->PropertyCount(), 2) << binary;
        EXPECT_EQ(read->NthStrovaProperty(0), first0->NthStrovaProperty(0)) << binary;
    }
}

// ---------------------------------------------------------------------------
// Dropping groups and properties

TEST_F(GroupModelTest, DroppedGroupsLeaveEveryList)
{
    // A group is known to its owner, sometimes to a second list above it, and to the model
    // property group. After a drop none of these lists may still hold the pointer, as the next
    // save or lock would follow it.
    StrovaModelPropertyGroup *all = model->NthStrovaModelPropertyGroup(0);
    StrovaPropertyGroup *unitGroup = unit->NthStrovaPropertyGroup(0);
    StrovaGeobody *body = model->NthStrovaGeobody(0);
    StrovaPropertyGroup *partGroup = body->NthStrovaPropertyGroup(0);
    StrovaReferenceSurface *surface = model->NthStrovaReferenceSurface(0);
    StrovaPropertyGroup *surfaceGroup = surface->NthPropertyGroup(0);
    ASSERT_EQ(all->GroupCount(), 4);

    // Foreign or null groups change nothing.
    EXPECT_EQ(surface->DeletePropertyGroup(unitGroup), 0);
    EXPECT_EQ(surface->DeletePropertyGroup(nullptr), 0);
    EXPECT_EQ(unit->DropStrovaPropertyGroup(surfaceGroup), 0);
    EXPECT_EQ(unit->DropStrovaPropertyGroup(nullptr), 0);
    EXPECT_EQ(body->DropStrovaPropertyGroup(unitGroup), 0);
    EXPECT_EQ(all->GroupCount(), 4);
    EXPECT_EQ(blockUnit->CountOfPropertyGroup(), 1);

    // One call on the unit shortens three lists: the unit's, the block unit's and that of "All".
    // The remaining references move up, so the part's group is now at index 0.
    EXPECT_EQ(unit->DropStrovaPropertyGroup(unitGroup), 1);
    EXPECT_EQ(unit->PropertyGroupCount(), 0);
    EXPECT_EQ(blockUnit->CountOfPropertyGroup(), 0);
    EXPECT_EQ(all->GroupCount(), 3);
    EXPECT_EQ(all->NthGroup(0), partGroup);

    EXPECT_EQ(body->DropStrovaPropertyGroup(partGroup), 1);
    EXPECT_EQ(body->NthBodyPart(0)->CountOfPropertyGroup(), 0);
    EXPECT_EQ(all->GroupCount(), 2);

    // For a surface the same job is done by DeletePropertyGroup, which also takes the group out of
    // "All".
    EXPECT_EQ(surface->DeletePropertyGroup(surfaceGroup), 1);
    EXPECT_EQ(surface->CountOfPropertyGroup(), 0);
    EXPECT_EQ(all->GroupCount(), 1);
    // The model's own group is the one left, and it has moved from index 3 to index 0.
    EXPECT_EQ(all->NthGroup(0), model->NthStrovaPropertyGroup(0));
    // What is left is still written and read.
    ASSERT_NO_FATAL_FAILURE(Save("left.bin", 1));
    std::unique_ptr<StrovaModel> opened = Reopen("left.bin");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->NthStrovaModelPropertyGroup(0)->GroupCount(), 1);
}

// A dropped property leaves the steps of every owner's groups, not only its
// own owner's.
TEST_F(GroupModelTest, DroppedPropertiesLeaveEveryStep)
{
    StrovaPropertyGroup *unitGroup = unit->NthStrovaPropertyGroup(0);
    StrovaReferenceSurface *surface = model->NthStrovaReferenceSurface(0);
    StrovaPropertyGroup *surfaceGroup = surface->NthPropertyGroup(0);
    // Index 1 because p2 was made second. The assertion on its name guards this, since the rest of
    // the test would otherwise drop the wrong property.
    StrovaProperty *p2 = geometry->NthStrovaProperty(1);
    StrovaProperty *s = surface->NthStrovaProperty(0);
    ASSERT_EQ(NameOf(p2), "p2");

    // p2 belongs to the geometry but stands in steps of two owners. The unit's t1 goes from p1,
    // p2, s to p1, s, and the surface group from s, p2 to s.
    ASSERT_EQ(geometry->DropStrovaProperty(p2), 1);
    EXPECT_EQ(Names(unitGroup, 1), (std::vector<std::string>{"p1", "s"}));
    EXPECT_EQ(Names(surfaceGroup, 0), (std::vector<std::string>{"s"}));

    ASSERT_EQ(surface->DropStrovaProperty(s), 1);
    EXPECT_EQ(Names(unitGroup, 1), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(surfaceGroup->StrovaPropertyCount(), 0);

    // A property of another owner, or null, is neither disposed of nor taken out.
    StrovaProperty *p1 = geometry->NthStrovaProperty(0);
    // p1 lies on the geometry, so the surface refuses it. A refusal must come before anything is
    // taken out of the steps; the last check confirms that p1 is still in t0.
    EXPECT_EQ(surface->DropStrovaProperty(p1), 0);
    EXPECT_EQ(surface->DropStrovaProperty(nullptr), 0);
    EXPECT_EQ(geometry->DropStrovaProperty(nullptr), 0);
    EXPECT_EQ(Names(unitGroup, 0), (std::vector<std::string>{"p1"}));

    // Dropping the whole geometry takes its properties out of every step.
    blockUnit->DropGeometry(geometry);
    // The object is gone, and nothing after this point may use the fixture's pointer.
    geometry = nullptr;
    EXPECT_EQ(unitGroup->NthTimeStepGroup(0)->StrovaPropertyCount(), 0);
    EXPECT_EQ(unitGroup->NthTimeStepGroup(1)->StrovaPropertyCount(), 0);
}

// A dropped refinement, and a geometry dropped with its refinements, take their
// properties out of every step; the model still saves.
TEST_F(GroupModelTest, DroppedRefinementsLeaveEveryStep)
{
    StrovaPropertyGroup *unitGroup = unit->NthStrovaPropertyGroup(0);
    StrovaTimeStepGroup *t0 = unitGroup->NthTimeStepGroup(0);
    // Refinements are nested: lgr lies in the geometry and inner lies in lgr. Each gets a property
    // in t0, so the step refers to three levels at once.
    StrovaGeometry *lgr = new StrovaGeometry(geometry, 6, 0, 1, nullptr, 0, 1, nullptr, 0, 1, nullptr);
    StrovaGeometry *inner = new StrovaGeometry(lgr, 7, 0, 1, nullptr, 0, 1, nullptr, 0, 1, nullptr);
    t0->AddProperty(OnGeometry("r", lgr));
    t0->AddProperty(OnGeometry("rr", inner));
    ASSERT_EQ(Names(unitGroup, 0), (std::vector<std::string>{"p1", "r", "rr"}));

    // Called on the outer geometry although inner is a refinement of lgr: the drop searches
    // through all nested levels. Just rr leaves the step; lgr and its r stay.
    ASSERT_EQ(geometry->DropGeometry(inner), 1);
    EXPECT_EQ(Names(unitGroup, 0), (std::vector<std::string>{"p1", "r"}));
    // A save follows the step's pointers, so it would touch deleted memory if a reference to the
    // dropped refinement had been left behind.
    ASSERT_NO_FATAL_FAILURE(Save("refined.bin", 1));

    // Puts a second level back, so that the drop below has to clear properties from the geometry,
    // its refinement and the refinement within it. Because inner is gone, the new one is found at
    // index 0.
    new StrovaGeometry(lgr, 8, 0, 1, nullptr, 0, 1, nullptr, 0, 1, nullptr);
    t0->AddProperty(OnGeometry("rr", lgr->NthLGR(0)));
    // One call empties t0 of p1, r and rr. It is not enough to look at the geometry's own
    // properties; those of its refinements have to be taken out as well.
    blockUnit->DropGeometry(geometry);
    geometry = nullptr;
    EXPECT_EQ(t0->StrovaPropertyCount(), 0);
    ASSERT_NO_FATAL_FAILURE(Save("unrefined.bin", 1));
    std::unique_ptr<StrovaModel> opened = Reopen("unrefined.bin");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->NthStrovaUnit(0)->NthStrovaPropertyGroup(0)->NthTimeStepGroup(0)->StrovaPropertyCount(), 0);
}

// A block unit or geobody part deleted by its owner takes its properties out
// of every step, and its groups lose the link to it; the model still saves.
TEST_F(GroupModelTest, DeletedOwnersLeaveNoReferences)
{
    StrovaPropertyGroup *unitGroup = unit->NthStrovaPropertyGroup(0);
    StrovaPropertyGroup *surfaceGroup = model->NthStrovaReferenceSurface(0)->NthPropertyGroup(0);
    StrovaGeobody *body = model->NthStrovaGeobody(0);
    StrovaPropertyGroup *partGroup = body->NthStrovaPropertyGroup(0);
    StrovaPropertyGroup *modelGroup = model->NthStrovaPropertyGroup(0);
    // Places q in a group that the part does not own. The model's group now holds m and q, and
    // must be left with m alone once the part is deleted.
    modelGroup->AddProperty(body->NthBodyPart(0)->GridGeometry(0)->NthStrovaProperty(0));

    // A block unit is known to its unit and to its block, so both are told, and both must report
    // success. The pointers are cleared once the second call has been made.
    ASSERT_EQ(unit->DeleteBlockUnit(blockUnit), 1);
    ASSERT_EQ(block->DropBlockUnit(blockUnit), 1);
    blockUnit = nullptr;
    geometry = nullptr;
    // The group outlives its block unit because the unit still lists it. Its parent link must
    // become null, or a later save would ask a deleted block unit for its identifier.
    EXPECT_EQ(unitGroup->ParentBlockUnit(), nullptr);
    // Step t1 loses p1 and p2 with the block unit's geometry and keeps s, which lies on the
    // reference surface.
    EXPECT_EQ(Names(unitGroup, 1), (std::vector<std::string>{"s"}));
    EXPECT_EQ(Names(surfaceGroup, 0), (std::vector<std::string>{"s"}));

    ASSERT_EQ(body->DeleteBodyPart(body->NthBodyPart(0)), 1);
    EXPECT_EQ(partGroup->ParentGeobodyPart(), nullptr);
    EXPECT_EQ(partGroup->StrovaPropertyCount(), 0);
    EXPECT_EQ(Names(modelGroup, 0), (std::vector<std::string>{"m"}));

    ASSERT_NO_FATAL_FAILURE(Save("after.bin", 1));
    std::unique_ptr<StrovaModel> opened = Reopen("after.bin");
    ASSERT_NE(opened, nullptr);
    // The step also has to come back from the file with s alone, so no identifier of a deleted
    // property was left in a way that upsets the load.
    EXPECT_EQ(Names(opened->NthStrovaUnit(0)->NthStrovaPropertyGroup(0), 1), (std::vector<std::string>{"s"}));
}

// Every cut of the model file before its trailer fails the open.
TEST_F(GroupModelTest, CutModelFilesFailCleanly)
{
    for (short binary : {short(1), short(0)}) {
        std::string name = binary ? "whole.bin" : "whole.txt";
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::string bytes = ReadFileBytes(Path(name));
        // Contains the current version number. When that changes this text must follow, otherwise
        // the search finds nothing and the assertion below ends the test.
        std::string note = "written by code version 36 ";
        // Takes the last occurrence, since the trailer stands at the end. Cuts stop before it
        // because the test makes no claim about a file that lacks only this note.
        size_t trailer = bytes.rfind(binary ? StringValue(note) : note + "\n");
        ASSERT_NE(trailer, std::string::npos);
        std::string cutName = std::string("cut") + (binary ? ".bin" : ".txt");
        // Every byte would take long: each cut through the records of the
        // groups, a step of seven elsewhere.
        size_t groupsFrom = bytes.find(binary ? StringValue("unit group") : std::string("unit group\n"));
        ASSERT_NE(groupsFrom, std::string::npos);
        // Steps by 1 within 400 bytes of the first group name and by 7 elsewhere: if the name were
        // at 5000, lengths 4601 to 5399 would be tried one by one. The 400 is added to length
        // instead of being subtracted from groupsFrom, as the unsigned difference would wrap
        // around for a name close to the start.
        for (size_t length = 0; length < trailer;
             length += (length + 400 > groupsFrom && length < groupsFrom + 400) ? 1 : 7) {
            // The same file is overwritten for each cut, so one cut file remains for each form.
            WriteFileBytes(Path(cutName), bytes.substr(0, length));
            std::unique_ptr<StrovaModel> opened = Reopen(cutName, true, false);
            EXPECT_EQ(opened, nullptr) << FormName(binary, 36) << " cut at " << length;
        }
    }
}

} // namespace
