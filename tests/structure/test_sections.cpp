// Sections, fault intersections, stair-stepped faults and reservoirs: their
// records byte for byte in both forms and at the versions whose layout
// differs, the fault intersections' share of the model wireframe file and
// the rebuild of old trim-loop references, and every link after a save and
// reopen, stored identifiers that name nothing included.

#include "test_files.hpp"
#include "structure_fixture.hpp"

#include "FileFormat.hpp"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaPolyLine.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "cSetStrovaFaultIntersection.h"
#include "cSetStrovaReservoir.h"
#include "cSetStrovaSection.h"
#include "cSetStrovaStairSteppedFault.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;

// Ends each value with its own newline, the last one too, so {21, 7} gives "21\n7\n" and an empty
// list gives an empty string. Record tails are cut off and compared by length, so that final
// newline counts.
std::string NumberLines(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text += N(v) + "\n";
    return text;
}

// The same values as binary ints or as text lines.
std::string Values(short binary, std::initializer_list<int> values)
{
    // The text form made here holds bare numbers, without the "; ..." line the writers put before
    // a record. Tests that read such text therefore also show that the readers accept a record
    // without that line.
    return binary ? Ints(values) : NumberLines(values);
}

// A model file's name in the scratch directory.
std::string ModelName(const std::string &base, short binary)
{
    // The extension keeps the two forms of one model apart, since a test saves both under the same
    // base name.
    return base + (binary ? ".bin" : ".txt");
}

// Sections, units and reservoirs built with new join the model in their constructors, so the tests
// do not delete them. Objects read with ReadNew belong to no model until they are relinked, which
// is why the tests hold those in a unique_ptr.
class SectionsTest : public StructureTest
{
protected:
    // The last index of each range is exclusive: 0 to 2 in both directions gives 2 by 2 nodes. The
    // returned section is already in the model's section set, in the order of the calls, so the
    // first one made is NthStrovaSection(0).
    StrovaSection *NewSection(const char *name, StrovaSurface::SurfaceType type = StrovaSurface::FAULT)
    {
        return new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, type, 0, 2, 0, 2, -999.0f);
    }

    // Axis counts 5, 4 and 3, attached to the model.
    StrovaGeometry *NewGeometry()
    {
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 5, nullptr,
                                          0.0f, 1.0f, 0, 4, 0.0f, 1.0f, 0, 3);
        StrovaGeometry *made = new StrovaGeometry(model, grid, -999.0f);
        model->AddGeometry(made);
        return made;
    }

    // Each pair is eight ints in the order i1, j1, k1, face1, i2, j2, k2, face2, so {1, 2, 3, 4,
    // 5, 6, 7, 8} has face1 4 and k2 7. The array is made with new[] and the callers pass it on
    // without freeing it. Pairs of a record have another order: there the two faces come last.
    static StrovaIJKCellPair *Pairs(std::initializer_list<StrovaIJKCellPair> pairs)
    {
        StrovaIJKCellPair *array = new StrovaIJKCellPair[pairs.size()];
        std::copy(pairs.begin(), pairs.end(), array);
        return array;
    }

    // Form and version are state of the fixture's context and stay until the next call, so they
    // have to be set again before each write or read that needs others.
    void Form(short binary, int version) { UseRecordForm(context, binary, version); }

    // The callback has to write with the fixture's context, because that is the one whose form is
    // set here. A model opened from a file writes with another context and needs UseRecordForm on
    // that one instead.
    template <class Write>
    std::string Written(short binary, int version, Write write)
    {
        Form(binary, version);
        return BytesWrittenBy(write);
    }

    // Reads bytes in that form and version; checks that every byte was read
    // and nothing failed.
    template <class Read>
    void ReadAll(const std::string &bytes, short binary, int version, Read read)
    {
        Form(binary, version);
        long consumed = ReadFromBytes(bytes, read);
        // Comparing the byte count catches a reader that takes the wrong layout but still ends up
        // with plausible values, for instance one that leaves two trailing ints unread.
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        EXPECT_FALSE(myfreadfailed(&context));
    }

    // Every shorter prefix of a set's bytes fails the read cleanly.
    template <class Set>
    void EveryCutFails(const std::string &bytes, short binary, int version)
    {
        // The cuts run from 0 to one byte short of the whole, so a binary record of four ints is
        // cut 16 times, mostly in the middle of an int. In text the last cut drops just the final
        // newline, and that has to fail as well.
        for (size_t cut = 0; cut < bytes.size(); cut++) {
            Form(binary, version);
            // A new set for each cut keeps what one broken read left behind out of the next. Its
            // destructor also runs on a set that was only partly filled.
            Set set;
            ReadFromBytes(bytes.substr(0, cut), [&](FILE *f) { set.UnArchive(&context, f); });
            EXPECT_TRUE(myfreadfailed(&context)) << FormName(binary) << " cut at " << cut;
        }
        // The failure flag is kept in the context the whole test shares. Left standing, it would
        // make the next ReadAll report a failure that is not its own.
        myfresetfailure(&context);
    }
};

// ---------------------------------------------------------------------------
// Reservoirs

TEST_F(SectionsTest, ReservoirRecordInBothForms)
{
    // Fixed identifiers make the expected bytes literal. The reservoir's record names its units by
    // identifier, so both units need theirs set before anything is written.
    StrovaUnit *second = new StrovaUnit(Text("U2"), model);
    Access::SetIdentifier(*unit, 2);
    Access::SetIdentifier(*second, 3);
    StrovaReservoir *reservoir = new StrovaReservoir(model, Text("R1"));
    Access::SetIdentifier(*reservoir, 7);
    reservoir->AddUnit(unit);
    reservoir->AddUnit(second);

    struct Case
    {
        short binary;
        std::string bytes;
    };
    // After the name come the unit count and then that many unit identifiers: the closing 2, 2, 3
    // is a count of 2 followed by the units 2 and 3.
    const Case cases[] = {
        {1, Ints({7, 2}) + StringValue("R1") + Ints({2, 2, 3})},
        {0, Lines({"; Reservoir", "7", "2", "R1", "2", "2", "3"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(FormName(c.binary));
        // The read below starts from the literal bytes and not from what was just written, so an
        // error made alike in writer and reader cannot cancel out.
        EXPECT_EQ(Written(c.binary, 36, [&](FILE *f) { Access::ArchiveWith(*reservoir, context, f); }), c.bytes);

        std::unique_ptr<StrovaReservoir> read;
        ReadAll(c.bytes, c.binary, 36, [&](FILE *f) { read.reset(Access::ReadNew<StrovaReservoir>(context, f)); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Identifier(), 7);
        EXPECT_STREQ(read->ReservoirName()->String(), "R1");
        ASSERT_EQ(read->UnitCount(), 2);
        EXPECT_EQ(read->NthUnitId(0), 2);
        EXPECT_EQ(read->NthUnitId(1), 3);
        // The reservoir just read was not linked to a model. NthUnit still finds the unit, because
        // the reservoir keeps identifiers and looks them up in the model passed to it.
        EXPECT_EQ(read->NthUnit(model, 1), second);
        EXPECT_TRUE(read->IsOfType(S_StrovaReservoir));
        EXPECT_TRUE(read->IsOfType(S_StrovaObject));
        EXPECT_FALSE(read->IsOfType(S_StrovaSection));
    }
}

// Reading and building treat repeated units differently: a stored list is kept as it stands, while
// AddUnit skips a unit the reservoir already has and ignores null.
TEST_F(SectionsTest, ReservoirKeepsStoredDuplicatesButAddsEachUnitOnce)
{
    std::unique_ptr<StrovaReservoir> read;
    // The list after the name is a count of 3 and the identifiers 5, 5 and 9. At this point no
    // unit has been given identifier 5, which does not hinder the read.
    std::string bytes = Ints({7, 2}) + StringValue("R1") + Ints({3, 5, 5, 9});
    ReadAll(bytes, 1, 36, [&](FILE *f) { read.reset(Access::ReadNew<StrovaReservoir>(context, f)); });
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->UnitCount(), 3);

    StrovaReservoir *reservoir = new StrovaReservoir(model, Text("R1"));
    ASSERT_EQ(model->ReservoirCount(), 1);
    EXPECT_EQ(model->NthStrovaReservoir(0), reservoir);
    reservoir->AddUnit(unit);
    reservoir->AddUnit(unit);
    reservoir->AddUnit(nullptr);
    ASSERT_EQ(reservoir->UnitCount(), 1);
    EXPECT_EQ(reservoir->NthUnitId(0), unit->Identifier());
    EXPECT_EQ(reservoir->NthUnit(model, 0), unit);
    // The first index past the end, a negative index and a null model each give a null unit.
    // NthUnitId has no null to return and answers 0 for an index out of range.
    EXPECT_EQ(reservoir->NthUnit(model, reservoir->UnitCount()), nullptr);
    EXPECT_EQ(reservoir->NthUnit(model, -1), nullptr);
    EXPECT_EQ(reservoir->NthUnitId(1), 0);
    EXPECT_EQ(reservoir->NthUnit(nullptr, 0), nullptr);

    // Removal takes the first occurrence of the identifier and leaves the unit.
    read->DeleteUnit(nullptr);
    EXPECT_EQ(read->UnitCount(), 3);
    // The unit is made after the read, so it can match only by its identifier. Deleting it turns
    // 5, 5, 9 into 5, 9, and the unit itself stays in the model.
    StrovaUnit *five = new StrovaUnit(Text("U5"), model);
    Access::SetIdentifier(*five, 5);
    read->DeleteUnit(five);
    ASSERT_EQ(read->UnitCount(), 2);
    EXPECT_EQ(read->NthUnitId(0), 5);
    EXPECT_EQ(read->NthUnitId(1), 9);
    EXPECT_EQ(model->UnitIdentifiedBy(5), five);
    // No unit has 9.
    EXPECT_EQ(read->NthUnit(model, 1), nullptr);
}

// Version 28 is the last without reservoirs and 29 the first with them. A file at 28 must still
// open; the reservoir is just absent from it.
TEST_F(SectionsTest, ReservoirsAreSavedFromVersion29On)
{
    StrovaReservoir *reservoir = new StrovaReservoir(model, Text("R1"));
    reservoir->AddUnit(unit);
    for (int version : {28, 29, 36}) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(FormName(binary) + " at " + N(version));
            std::string name = ModelName("m" + N(version), binary);
            ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
            // With true as second argument the geometry data wait for a call of Load, and with
            // false as third the wireframe data stay unloaded. Neither is needed to check
            // reservoirs.
            std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
            ASSERT_NE(opened, nullptr);
            if (Before(version, kReservoirsFrom)) {
                EXPECT_EQ(opened->ReservoirCount(), 0);
                continue;
            }
            ASSERT_EQ(opened->ReservoirCount(), 1);
            StrovaReservoir *back = opened->NthStrovaReservoir(0);
            EXPECT_EQ(back->Identifier(), reservoir->Identifier());
            EXPECT_STREQ(back->ReservoirName()->String(), "R1");
            // The lookup has to be given the opened model. It then finds that model's own copy of
            // the unit, so the unit is compared by name and not by pointer.
            StrovaUnit *found = back->NthUnit(opened.get(), 0);
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found->UnitName()->String(), "U1");
        }
    }
}

// ---------------------------------------------------------------------------
// Fault intersections

class IntersectionTest : public SectionsTest
{
protected:
    // The base SetUp runs first because NewSection needs its model. The sections come before the
    // intersection, whose constructor takes both.
    void SetUp() override
    {
        SectionsTest::SetUp();
        major = NewSection("Major");
        minor = NewSection("Minor");
        fault = new StrovaFaultIntersection(model, major, minor);
    }

    // The model's own set, not a copy: reading or relinking through it changes the intersection
    // the fixture holds in fault.
    cSetStrovaFaultIntersection *Set() { return Access::ModelFaultIntersections(*model); }

    // Reads the intersections' share of the wireframe file from bytes.
    void ReadShare(const std::string &bytes, short binary, int version)
    {
        // This fills intersections that are already in the model, matched by identifier, and makes
        // no new ones. It stores identifiers and leaves turning them into objects to
        // RelinkWireframeData.
        ReadAll(bytes, binary, version,
                [&](FILE *f) { Access::ReadIntersectionWireframes<StrovaFaultIntersection>(model, f); });
    }

    // Gives a missing stub the value {-1, -1}, so that one comparison covers both whether a stub
    // is there and what it names. A table of cases can then state "no stub" as a plain value.
    static std::array<int, 2> StubIds(StrovaEdgeSetStub *stub)
    {
        if (stub == nullptr)
            return {-1, -1};
        return {stub->WireframeId(), stub->ObjectId()};
    }

    // These are bare pointers to objects the model holds. SetUp assigns them, so a test that runs
    // SetUp again must not go on using the earlier ones.
    StrovaSection *major = nullptr;
    StrovaSection *minor = nullptr;
    StrovaFaultIntersection *fault = nullptr;
};

// The constructor links the sections and enters the intersection in the model, but makes no edge
// data: both stubs are null and the loop identifier is 0 until Edges is called or wireframe data
// are read.
TEST_F(IntersectionTest, BuiltIntersectionJoinsTheModel)
{
    ASSERT_EQ(model->FaultIntersectionCount(), 1);
    EXPECT_EQ(model->NthStrovaFaultIntersection(0), fault);
    EXPECT_EQ(model->FaultIntersectionIdentifiedBy(fault->Identifier()), fault);
    EXPECT_EQ(fault->ParentModel(), model);
    EXPECT_EQ(fault->MajorSection(), major);
    EXPECT_EQ(fault->MinorSection(), minor);
    EXPECT_EQ(fault->IsA(), S_StrovaFaultIntersection);
    EXPECT_TRUE(fault->IsOfType(S_StrovaFaultIntersection));
    EXPECT_TRUE(fault->IsOfType(S_StrovaHistoryObject));
    EXPECT_FALSE(fault->IsOfType(S_StrovaSection));
    EXPECT_EQ(Access::IntersectionEdges(*fault), nullptr);
    EXPECT_EQ(Access::IntersectionSectionEdges(*fault), nullptr);
    EXPECT_EQ(Access::IntersectionLoopId(*fault), 0);
    fault->SetMajorSection(minor);
    fault->SetMinorSection(major);
    EXPECT_EQ(fault->MajorSection(), minor);
    EXPECT_EQ(fault->MinorSection(), major);
}

TEST_F(IntersectionTest, RecordInBothForms)
{
    Access::SetIdentifier(*fault, 12);
    // The sections get their identifiers after the intersection was built, and the record still
    // has 3 and 4. The writer takes them from the linked sections at the time of writing, not from
    // a copy made at construction.
    Access::SetIdentifier(*major, 3);
    Access::SetIdentifier(*minor, 4);
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string bytes = binary ? Ints({12, 3, 4}) : Lines({"; FaultIntersection", "12", "3", "4"});
        EXPECT_EQ(Written(binary, 36, [&](FILE *f) { Access::ArchiveOwn(*fault, f); }), bytes);

        std::unique_ptr<StrovaFaultIntersection> read;
        ReadAll(bytes, binary, 36, [&](FILE *f) { read.reset(Access::ReadNew<StrovaFaultIntersection>(context, f)); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Identifier(), 12);
        EXPECT_EQ(read->IsA(), S_StrovaFaultIntersection);
        EXPECT_EQ(read->ParentModel(), nullptr);
        EXPECT_EQ(read->MajorSection(), nullptr);
        EXPECT_EQ(read->MinorSection(), nullptr);
        // Until it is relinked the intersection has null links and holds the 3 and 4 of its record
        // aside. RelinkTo then looks up the sections with these identifiers in the model.
        EXPECT_EQ(Access::IntersectionStoredIds(*read), (std::array<int, 3>{3, 4, 0}));
        Access::RelinkTo(*read, model);
        EXPECT_EQ(read->ParentModel(), model);
        EXPECT_EQ(read->MajorSection(), major);
        EXPECT_EQ(read->MinorSection(), minor);
    }
    // A set's record puts the count before its entries, hence the leading 1. In text the comment
    // line belongs to the entry and so follows the count.
    EveryCutFails<cSetStrovaFaultIntersection>(Ints({1, 12, 3, 4}), 1, 36);
    EveryCutFails<cSetStrovaFaultIntersection>(Lines({"1", "; FaultIntersection", "12", "3", "4"}), 0, 36);
}

// Identifiers that name no section leave the links null and are written back;
// a section the caller unlinked is written as 0, naming none.
TEST_F(IntersectionTest, StoredSectionIdsThatNameNothingAreWrittenBack)
{
    std::unique_ptr<StrovaFaultIntersection> read;
    ReadAll(Ints({12, 98, 99}), 1, 36,
            [&](FILE *f) { read.reset(Access::ReadNew<StrovaFaultIntersection>(context, f)); });
    ASSERT_NE(read, nullptr);
    // The model has no section 98 or 99, so relinking leaves both links null. It must keep the
    // stored numbers, or the write below would give 0 for both and lose what the file said.
    Access::RelinkTo(*read, model);
    EXPECT_EQ(read->MajorSection(), nullptr);
    EXPECT_EQ(read->MinorSection(), nullptr);
    EXPECT_EQ(Written(1, 36, [&](FILE *f) { Access::ArchiveOwn(*read, f); }), Ints({12, 98, 99}));
    // Neither edge set can be had without the major section.
    EXPECT_EQ(read->EdgesObj(), nullptr);
    EXPECT_EQ(read->Edges(), nullptr);
    EXPECT_EQ(Access::IntersectionEdges(*read), nullptr);

    Access::SetIdentifier(*fault, 12);
    // Both identifiers are taken while the links still stand, because the expected records below
    // are built from them after the links have changed.
    int majorId = major->Identifier();
    int minorId = minor->Identifier();
    // Setting a section to null by hand also gives up its identifier, and the record gets 0. That
    // differs from a link that was lost or could not be resolved, where the old identifier is
    // written.
    fault->SetMajorSection(nullptr);
    EXPECT_EQ(fault->EdgesObj(), nullptr);
    EXPECT_EQ(fault->Edges(), nullptr);
    EXPECT_EQ(Written(1, 36, [&](FILE *f) { Access::ArchiveOwn(*fault, f); }), Ints({12, 0, minorId}));
    // The record follows the link: with the former major section as minor one, the second section
    // identifier becomes majorId while the first stays 0.
    fault->SetMinorSection(major);
    EXPECT_EQ(Written(1, 36, [&](FILE *f) { Access::ArchiveOwn(*fault, f); }), Ints({12, 0, majorId}));
    fault->SetMinorSection(nullptr);
    EXPECT_EQ(Written(0, 36, [&](FILE *f) { Access::ArchiveOwn(*fault, f); }),
              Lines({"; FaultIntersection", "12", "0", "0"}));
}

// A dropped section leaves the intersection's link null; the saved record
// still names it, and so does the record of the model opened again.
TEST_F(IntersectionTest, DroppedSectionIsStillNamedAfterReopen)
{
    // The identifiers are copied now because dropping the section deletes it, and majorId is still
    // needed to check the record of the reopened model.
    int majorId = major->Identifier();
    int minorId = minor->Identifier();
    ASSERT_EQ(model->DropStrovaSection(major), 1);
    EXPECT_EQ(fault->MajorSection(), nullptr);
    EXPECT_EQ(fault->MinorSection(), minor);
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string name = ModelName("m", binary);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->FaultIntersectionCount(), 1);
        StrovaFaultIntersection *back = opened->NthStrovaFaultIntersection(0);
        // The file holds no section with majorId, so relinking in the opened model finds nothing.
        // The identifier has to pass through that failed lookup to be written again below.
        EXPECT_EQ(back->MajorSection(), nullptr);
        ASSERT_NE(back->MinorSection(), nullptr);
        EXPECT_EQ(back->MinorSection()->Identifier(), minorId);
        EXPECT_EQ(back->EdgesObj(), nullptr);
        EXPECT_EQ(back->Edges(), nullptr);
        // The opened model writes with its own context.
        UseRecordForm(reading, 1, 36);
        EXPECT_EQ(BytesWrittenBy([&](FILE *f) { Access::ArchiveOwn(*back, f); }),
                  Ints({back->Identifier(), majorId, minorId}));
    }
}

// Edges makes the intersection's edge set on the first call and returns the same one afterwards.
// The set is placed in the major section's wireframe, so its business owner is that section and
// not the intersection.
TEST_F(IntersectionTest, EdgesLiveInTheMajorSectionsWireframe)
{
    // A model built in memory counts as loaded. This is asserted first because Edges gives null
    // while wireframe data are unloaded, which would make the checks below fail for another
    // reason.
    ASSERT_TRUE(model->IsWireframeLoaded());
    StrovaEdgeSet *edges = fault->Edges();
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->Owner(), major->Wireframe());
    EXPECT_EQ(edges->StrovaBusinessOwner(model), major);
    EXPECT_EQ(edges->CountOfBoundaryLoop(), 0);
    StrovaEdgeSetStub *stub = fault->EdgesObj();
    ASSERT_NE(stub, nullptr);
    // The stub refers to the edge set by two numbers, the wireframe's identifier and the set's own
    // within it. The replacement stub further down has a valid first number and a second one that
    // names nothing.
    EXPECT_EQ(stub->ObjectId(), edges->Identifier());
    EXPECT_EQ(fault->Edges(), edges);
    EXPECT_EQ(fault->EdgesObj(), stub);

    // A stub that no longer resolves is replaced by a new, empty edge set.
    delete Access::IntersectionEdges(*fault);
    Access::IntersectionEdges(*fault) =
        Access::NewWireframeObject<StrovaEdgeSetStub>(&context, major->Wireframe()->Identifier(), 99999);
    StrovaEdgeSet *repaired = fault->Edges();
    ASSERT_NE(repaired, nullptr);
    // The earlier edge set is still in the wireframe, so a different pointer shows that a new set
    // was made and the old one was not picked up again.
    EXPECT_NE(repaired, edges);
    EXPECT_EQ(repaired->Owner(), major->Wireframe());
    EXPECT_NE(fault->EdgesObj()->ObjectId(), 99999);
}

TEST_F(IntersectionTest, NothingIsMadeWhileWireframeDataAreUnloaded)
{
    // The edge set is made before the save, so the file does contain one. The nulls seen after
    // opening then come from the data not being loaded and not from there being none.
    ASSERT_NE(fault->Edges(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    std::unique_ptr<StrovaModel> opened = Reopen("m.bin", true, false);
    ASSERT_NE(opened, nullptr);
    ASSERT_FALSE(opened->IsWireframeLoaded());
    ASSERT_EQ(opened->FaultIntersectionCount(), 1);
    StrovaFaultIntersection *back = opened->NthStrovaFaultIntersection(0);
    // The section link is checked first, because a missing major section would give the same nulls
    // as unloaded data.
    ASSERT_NE(back->MajorSection(), nullptr);
    EXPECT_EQ(back->EdgesObj(), nullptr);
    EXPECT_EQ(back->Edges(), nullptr);
    EXPECT_EQ(Access::IntersectionEdges(*back), nullptr);
    // Asking for edges must leave no trace on the section either: it still has no wireframe of its
    // own after the two calls above.
    EXPECT_EQ(Access::OwnersWireframe(*back->MajorSection()), nullptr);
}

// Version 23 is the last without intersections and 24 the first with them. The sections are
// compared by name within the opened model, which would also show major and minor being swapped.
TEST_F(IntersectionTest, IntersectionsAreSavedFromVersion24OnWithTheirSections)
{
    for (int version : {23, 24, 36}) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(FormName(binary) + " at " + N(version));
            std::string name = ModelName("m" + N(version), binary);
            ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
            std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
            ASSERT_NE(opened, nullptr);
            if (Before(version, kFaultIntersectionsFrom)) {
                EXPECT_EQ(opened->FaultIntersectionCount(), 0);
                continue;
            }
            ASSERT_EQ(opened->FaultIntersectionCount(), 1);
            StrovaFaultIntersection *back = opened->NthStrovaFaultIntersection(0);
            EXPECT_EQ(back->Identifier(), fault->Identifier());
            EXPECT_EQ(back->ParentModel(), opened.get());
            ASSERT_NE(back->MajorSection(), nullptr);
            ASSERT_NE(back->MinorSection(), nullptr);
            EXPECT_EQ(back->MajorSection(), opened->SectionNamed(Text("Major")));
            EXPECT_EQ(back->MinorSection(), opened->SectionNamed(Text("Minor")));
        }
    }
}

// Through the model's wireframe file: from version 30 on the intersection
// gets its edge set back; at 29 the entry says there is none.
TEST_F(IntersectionTest, EdgeSetsComeBackFromVersion30On)
{
    StrovaEdgeSet *edges = fault->Edges();
    ASSERT_NE(edges, nullptr);
    // A save may read the wireframes again: only the identifiers stay.
    int edgesId = edges->Identifier();
    // Holds the wireframe's and the edge set's identifiers, in this order. Copying the numbers
    // avoids using a stub or a set after a save that may have replaced them.
    std::array<int, 2> stubIds = StubIds(fault->EdgesObj());
    for (int version : {29, 30, 36}) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(FormName(binary) + " at " + N(version));
            std::string name = ModelName("m" + N(version), binary);
            ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
            std::unique_ptr<StrovaModel> opened = Reopen(name);
            ASSERT_NE(opened, nullptr);
            ASSERT_TRUE(opened->IsWireframeLoaded());
            StrovaFaultIntersection *back = opened->NthStrovaFaultIntersection(0);
            StrovaSection *backMajor = back->MajorSection();
            ASSERT_NE(backMajor, nullptr);
            // The stored stub is inspected before Edges is called, because Edges would make a new
            // set where none came back and so hide the difference between versions 29 and 30.
            StrovaEdgeSetStub *backStub = Access::IntersectionEdges(*back);
            if (Before(version, kFaultIntersectionEdgesFrom)) {
                EXPECT_EQ(backStub, nullptr);
                continue;
            }
            ASSERT_NE(backStub, nullptr);
            EXPECT_EQ(StubIds(backStub), stubIds);
            StrovaEdgeSet *backEdges = back->Edges();
            ASSERT_NE(backEdges, nullptr);
            EXPECT_EQ(backEdges->Identifier(), edgesId);
            EXPECT_EQ(backEdges->Owner(), backMajor->Wireframe());
            EXPECT_EQ(backEdges->StrovaBusinessOwner(opened.get()), backMajor);
            // The stub is still the one that was read, so Edges resolved it and did not replace it
            // with a new one.
            EXPECT_EQ(back->EdgesObj(), backStub);
        }
    }
}

// The set writes the count, then per intersection its identifier and whether
// its own edge set follows; below version 30 never one.
TEST_F(IntersectionTest, WireframeEntriesAt29And30)
{
    Access::SetIdentifier(*fault, 12);
    // Neither wireframe 5 nor edge set 9 exists. The writer copies the two numbers from the stub
    // without resolving them, so they suffice for checking the layout.
    Access::IntersectionEdges(*fault) = Access::NewWireframeObject<StrovaEdgeSetStub>(&context, 5, 9);
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    // At 30 the ints are the count 1, the identifier 12, the flag 1, the wireframe 5 and the edge
    // set 9. At 29 the flag is 0 and nothing follows it, although the intersection has a stub.
    const Case cases[] = {
        {1, 29, Ints({1, 12, 0})},
        {1, 30, Ints({1, 12, 1, 5, 9})},
        {0, 29, Lines({"1", "; FaultIntersection", "12", "0"})},
        {0, 30, Lines({"1", "; FaultIntersection", "12", "1", "5", "9"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(FormName(c.binary) + " at " + N(c.version));
        EXPECT_EQ(Written(c.binary, c.version, [&](FILE *f) { Set()->ArchiveWireframeData(&context, f); }), c.bytes);
    }
    // Without a stub the entry ends at the flag 0 at version 30 too, so the reader must not expect
    // two more numbers.
    delete Access::IntersectionEdges(*fault);
    Access::IntersectionEdges(*fault) = nullptr;
    EXPECT_EQ(Written(1, 30, [&](FILE *f) { Set()->ArchiveWireframeData(&context, f); }), Ints({1, 12, 0}));
}

// Each entry replaces what the intersection held; an entry for no
// intersection is read to its end and dropped.
TEST_F(IntersectionTest, WireframeEntriesReadAtEachLayout)
{
    Access::SetIdentifier(*fault, 12);
    struct Case
    {
        int version;
        std::initializer_list<int> values;
        std::array<int, 2> edges;
        std::array<int, 2> sectionEdges;
        int loopId;
    };
    // From 30 on an entry is identifier and flag, with wireframe and edge set after a flag of 1;
    // these go to the intersection's own stub. At 28 and 29 a flag of 1 is followed by a third
    // number, the loop, and the stub names a section's edge set: 12, 1, 5, 9, 44 gives {5, 9} and
    // loop 44. Below 28 an entry is just identifier and loop. Intersection 77 does not exist;
    // where its entry comes first, skipping the wrong number of ints would shift the entry of 12.
    const Case cases[] = {
        {30, {2, 77, 1, 6, 10, 12, 1, 5, 9}, {5, 9}, {-1, -1}, 0},
        {30, {1, 12, 0}, {-1, -1}, {-1, -1}, 0},
        {36, {2, 12, 1, 5, 9, 77, 0}, {5, 9}, {-1, -1}, 0},
        {29, {2, 77, 1, 6, 10, 45, 12, 1, 5, 9, 44}, {-1, -1}, {5, 9}, 44},
        {28, {1, 12, 0}, {-1, -1}, {-1, -1}, 0},
        {28, {1, 12, 1, 5, 9, 44}, {-1, -1}, {5, 9}, 44},
        {27, {2, 12, 44, 77, 45}, {-1, -1}, {-1, -1}, 44},
        // Before wireframe records a flag of 1 is a loop's identifier too.
        {27, {1, 12, 1}, {-1, -1}, {-1, -1}, 1},
        {24, {1, 12, 1}, {-1, -1}, {-1, -1}, 1},
    };
    for (short binary : {short(1), short(0)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(FormName(binary) + " at " + N(c.version));
            // What an earlier read left is replaced.
            Access::IntersectionLoopId(*fault) = 3;
            delete Access::IntersectionEdges(*fault);
            Access::IntersectionEdges(*fault) = Access::NewWireframeObject<StrovaEdgeSetStub>(&context, 1, 2);
            // Loop 3 and stub {1, 2} were set just before, so an expected 0 or {-1, -1} shows that
            // the entry cleared them and not that they were empty from the start.
            ReadShare(Values(binary, c.values), binary, c.version);
            EXPECT_EQ(StubIds(Access::IntersectionEdges(*fault)), c.edges);
            // The section stub is not reset between cases. The flag 0 entry at 28 comes right
            // after a case that left {5, 9} there and has to remove it.
            EXPECT_EQ(StubIds(Access::IntersectionSectionEdges(*fault)), c.sectionEdges);
            EXPECT_EQ(Access::IntersectionLoopId(*fault), c.loopId);
        }
    }
}

// A count is refused when it is negative or larger than the entries present. A cut entry must
// change nothing: the new stub may be put in place once both of its numbers have been read, not
// after the first.
TEST_F(IntersectionTest, DamagedWireframeCountsFailTheRead)
{
    for (int stored : {-1, 1000000}) {
        Form(1, 30);
        ReadFromBytes(Ints({stored, 12, 0}),
                      [&](FILE *f) { Access::ReadIntersectionWireframes<StrovaFaultIntersection>(model, f); });
        EXPECT_TRUE(myfreadfailed(&context)) << stored;
    }
    // An entry cut short leaves the intersection as it was.
    std::string bytes = Ints({1, 12, 1, 5, 9});
    // The record is 20 bytes long. Cuts from 16 to 19 are the critical ones: flag and wireframe
    // identifier are complete there, and just the edge set's identifier is missing.
    for (size_t cut = 0; cut < bytes.size(); cut++) {
        Form(1, 30);
        ReadFromBytes(bytes.substr(0, cut),
                      [&](FILE *f) { Access::ReadIntersectionWireframes<StrovaFaultIntersection>(model, f); });
        EXPECT_TRUE(myfreadfailed(&context)) << cut;
        EXPECT_EQ(Access::IntersectionEdges(*fault), nullptr) << cut;
    }
    myfresetfailure(&context);
}

// Old wireframe data name a trim loop of a section's edge set; relinking
// gives the intersection an edge set of its own, in the major section's
// wireframe, with one boundary loop that repeats that loop's edges.
class LoopRebuildTest : public IntersectionTest
{
protected:
    // A loop of two edges on new polylines, as an interior loop of the
    // section's outline.
    StrovaTrimLoop *OldLoop(StrovaSection *section)
    {
        // Three corners joined by two polylines that share the middle one: a to b, then b to c.
        StrovaTrimVertex *a = new StrovaTrimVertex(section, 0.0, 0.0, 0.0);
        StrovaTrimVertex *b = new StrovaTrimVertex(section, 1.0, 0.0, 0.0);
        StrovaTrimVertex *c = new StrovaTrimVertex(section, 1.0, 1.0, 0.0);
        lines = {new StrovaPolyLine(section, a, b), new StrovaPolyLine(section, b, c)};
        StrovaTrimLoop *loop = new StrovaTrimLoop(section, Text("trace"));
        // The two edges run in opposite directions, so a rebuild that loses the direction or swaps
        // the edges shows up in ExpectRebuilt.
        loop->AddLoopEdge(new StrovaTrimEdge(lines[0], S_LEFT_TO_RIGHT));
        loop->AddLoopEdge(new StrovaTrimEdge(lines[1], S_RIGHT_TO_LEFT));
        // The old loop is entered as an interior loop, while the rebuilt one has to be a boundary
        // loop. This lets ExpectRebuilt tell a new edge set from one that was merely copied or
        // shared.
        section->Edges()->AddInteriorLoop(loop);
        return loop;
    }

    // Expects old and lines to come from the OldLoop call whose loop was rebuilt, because it
    // compares polylines by pointer. Its fatal checks end just this function, so the caller wraps
    // it in ASSERT_NO_FATAL_FAILURE.
    void ExpectRebuilt()
    {
        StrovaEdgeSetStub *stub = Access::IntersectionEdges(*fault);
        ASSERT_NE(stub, nullptr);
        StrovaEdgeSet *own = stub->EdgeSet(model, 1);
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, major->Edges());
        EXPECT_NE(own, minor->Edges());
        // The new set belongs to the major section's wireframe also when the old loop was found on
        // the minor section.
        EXPECT_EQ(own->Owner(), major->Wireframe());
        EXPECT_EQ(own->StrovaBusinessOwner(model), major);
        EXPECT_EQ(own->CountOfInteriorLoop(), 0);
        ASSERT_EQ(own->CountOfBoundaryLoop(), 1);
        StrovaTrimLoop *loop = own->NthBoundaryLoop(0);
        EXPECT_STREQ(loop->LoopClass()->String(), "trace");
        EXPECT_EQ(loop->OwnerSet(), own);
        ASSERT_EQ(loop->CountOfLoopEdge(), 2);
        // The rebuilt edges refer to the very same polylines and do not copy them. They are
        // resolved through the model, so a set in the major section's wireframe can use polylines
        // that belong to the minor section.
        EXPECT_EQ(loop->NthLoopEdge(0)->PolyLine(model), lines[0]);
        EXPECT_EQ(loop->NthLoopEdge(0)->Direction(), S_LEFT_TO_RIGHT);
        EXPECT_EQ(loop->NthLoopEdge(1)->PolyLine(model), lines[1]);
        EXPECT_EQ(loop->NthLoopEdge(1)->Direction(), S_RIGHT_TO_LEFT);
        // The old loop is not touched.
        EXPECT_EQ(old->CountOfLoopEdge(), 2);
        // A later call of Edges has to return the rebuilt set. A second, empty one would mean that
        // the stub did not resolve.
        EXPECT_EQ(fault->Edges(), own);
    }

    std::vector<StrovaPolyLine *> lines;
    StrovaTrimLoop *old = nullptr;
};

// Reading leaves a loop identifier, with or without a stub of a section's edge set, and relinking
// makes the new edge set from it. The cases cover both layouts, loops on either section, and a
// flag of 0, which leaves nothing to rebuild.
TEST_F(LoopRebuildTest, OldLoopsBecomeEdgeSetsOfTheirOwn)
{
    struct Case
    {
        const char *name;
        bool onMajor;
        int version;
        bool withStub;
    };
    const Case cases[] = {
        {"v29 stub on the major section", true, 29, true},
        {"v28 stub on the minor section", false, 28, true},
        {"v27 loop of the major section", true, 27, false},
        {"v24 loop of the minor section", false, 24, false},
        {"v29 flag 0", true, 29, false},
    };
    for (const Case &c : cases) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(std::string(c.name) + " " + FormName(binary));
            // A fresh pair of sections for each case.
            TearDown();
            // GoogleTest has run SetUp once before the body and runs TearDown once after it, so
            // calling TearDown first keeps the two paired. Model, sections and intersection are
            // new from here on; the holder, the loop and all identifiers must be taken after this
            // line.
            SetUp();
            StrovaSection *holder = c.onMajor ? major : minor;
            old = OldLoop(holder);
            // The identifier is what links the stored bytes to the loop: it goes in as the last
            // number of the entry, after the holder's wireframe and edge set where a stub is
            // written.
            int L = old->Identifier();
            std::string bytes;
            if (c.withStub)
                bytes = Values(binary, {1, fault->Identifier(), 1, holder->Wireframe()->Identifier(),
                                        holder->Edges()->Identifier(), L});
            else if (Since(c.version, kWireframeRecordsFrom))
                bytes = Values(binary, {1, fault->Identifier(), 0});
            else
                bytes = Values(binary, {1, fault->Identifier(), L});
            ReadShare(bytes, binary, c.version);
            // This is the version 29 case without a stub. Relinking is still run, to show that a
            // loop identifier of 0 matches nothing even though the section does have a loop.
            if (!c.withStub && Since(c.version, kWireframeRecordsFrom)) {
                // A flag 0 leaves no loop to find: the identifier is the flag.
                Set()->RelinkWireframeData(model);
                EXPECT_EQ(Access::IntersectionEdges(*fault), nullptr);
                continue;
            }
            Set()->RelinkWireframeData(model);
            ASSERT_NO_FATAL_FAILURE(ExpectRebuilt());
            // The old reference is kept after the rebuild: the loop identifier is not cleared.
            EXPECT_EQ(Access::IntersectionLoopId(*fault), L);
            StrovaEdgeSetStub *sectionEdges = Access::IntersectionSectionEdges(*fault);
            ASSERT_NE(sectionEdges, nullptr);
            // At 27 and 24 the file named no edge set, so this stub did not come from the read.
            // Relinking searched the sections for the loop and recorded the one that holds it,
            // which may be the minor section.
            EXPECT_EQ(sectionEdges->EdgeSet(model, 1), holder->Edges());
            // Only the intersection's own edge set is written from version 30 on.
            StrovaEdgeSetStub *own = Access::IntersectionEdges(*fault);
            EXPECT_EQ(Written(1, 30, [&](FILE *f) { Access::ArchiveSurfaceWireframe(*fault, f); }),
                      Ints({fault->Identifier(), 1, own->WireframeId(), own->ObjectId()}));
        }
    }
}

// Relinking needs a loop it can find and a major section to build in. If either is missing, the
// intersection's edge stub stays null and no half-built set is left behind.
TEST_F(LoopRebuildTest, ALoopThatIsNowhereMakesNothing)
{
    old = OldLoop(major);
    // The first identifier lies beyond the loop just made, and 0 stands for having no loop. A
    // failed search must not leave a stub of a section's edge set either.
    for (int loopId : {old->Identifier() + 1000, 0}) {
        Access::IntersectionLoopId(*fault) = loopId;
        Set()->RelinkWireframeData(model);
        EXPECT_EQ(Access::IntersectionEdges(*fault), nullptr) << loopId;
        EXPECT_EQ(Access::IntersectionSectionEdges(*fault), nullptr) << loopId;
    }
    // A stub that resolves to no edge set makes nothing either.
    Access::IntersectionLoopId(*fault) = old->Identifier();
    Access::IntersectionSectionEdges(*fault) =
        Access::NewWireframeObject<StrovaEdgeSetStub>(&context, major->Wireframe()->Identifier(), 99999);
    // The loop identifier is a valid one this time and the loop is in the major section. The stub
    // decides nevertheless: when it does not resolve, the sections are not searched instead.
    Set()->RelinkWireframeData(model);
    EXPECT_EQ(Access::IntersectionEdges(*fault), nullptr);
    // Without a major section there is no wireframe to build in.
    delete Access::IntersectionSectionEdges(*fault);
    Access::IntersectionSectionEdges(*fault) = nullptr;
    fault->SetMajorSection(nullptr);
    // The section with the loop becomes the minor one, so the loop itself is still within reach.
    // The missing major section alone prevents the rebuild.
    fault->SetMinorSection(major);
    Set()->RelinkWireframeData(model);
    EXPECT_EQ(Access::IntersectionEdges(*fault), nullptr);
}

// ---------------------------------------------------------------------------
// Sections

TEST_F(SectionsTest, BuiltSectionsJoinTheModel)
{
    // Twelve floats are three for each of the 2 by 2 nodes. The last is 5, the z value expected at
    // node (1, 1) below.
    float triplets[12] = {0, 1, 0, 1, 0, 0, 1, 1, 5, 5, 5, 5};
    StrovaCoordinateSystemAxis *axis = model->CoordinateSystem()->Axis(0);
    // The sections are built in the order listed, because a braced list is evaluated from left to
    // right. The comparison of NthStrovaSection(i) with made[i] relies on this.
    StrovaSection *made[] = {
        NewSection("A", StrovaSurface::UNCONFORMITY),
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("B"), model, StrovaSurface::SALT_DOME, -1.0f),
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("C"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -1.0f,
                          triplets),
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("D"), model, StrovaSurface::HORIZON, axis, 0.0f, 1.0f, 0, 3,
                          axis, 0.0f, 1.0f, 0, 2, -1.0f),
    };
    ASSERT_EQ(model->SectionCount(), 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(model->NthStrovaSection(i), made[i]);
        EXPECT_EQ(made[i]->IsA(), S_StrovaSection);
        EXPECT_EQ(made[i]->ParentModel(), model);
        // Each of the four constructors gives its section one IJ surface, including the one for B
        // that takes no index ranges.
        EXPECT_EQ(made[i]->IJSurfaceCount(), 1);
    }
    EXPECT_EQ(made[0]->Type(), StrovaSurface::UNCONFORMITY);
    EXPECT_EQ(made[1]->Type(), StrovaSurface::SALT_DOME);
    // The ranges 0 to 3 and 0 to 2 exclude their last index, so the grid has 3 * 2 = 6 nodes.
    EXPECT_EQ(made[3]->NthIJSurface(0)->Grid()->NodeCount(0), 3 * 2);
    EXPECT_EQ(made[2]->NthIJSurface(0)->ZValueAt(1, 1), 5.0f);
    EXPECT_TRUE(made[0]->IsOfType(S_StrovaSection));
    EXPECT_TRUE(made[0]->IsOfType(S_StrovaSurface));
    EXPECT_FALSE(made[0]->IsOfType(S_StrovaReferenceSurface));
    // Names are compared exactly: neither a different case nor a trailing blank is forgiven.
    EXPECT_TRUE(made[0]->IsNamed(Text("A")));
    EXPECT_FALSE(made[0]->IsNamed(Text("a")));
    EXPECT_FALSE(made[0]->IsNamed(Text("A ")));
    EXPECT_EQ(model->SectionNamed(Text("C")), made[2]);
    made[2]->SetSectionName(Text("C2"));
    EXPECT_STREQ(made[2]->SectionName()->String(), "C2");
    EXPECT_EQ(model->SectionIdentifiedBy(made[3]->Identifier()), made[3]);
}

// The record's tail after the surface record: identifier, name and, at
// version 9 and below, the type.
TEST_F(SectionsTest, SectionTypeFollowsItsNameAtVersion9Only)
{
    // The type is written as its enumerator's value, so UNCONFORMITY gives the 2 in the version 9
    // tail.
    StrovaSection *section = NewSection("F1", StrovaSurface::UNCONFORMITY);
    Access::SetIdentifier(*section, 41);
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string at9 = Written(binary, 9, [&](FILE *f) { Access::ArchiveOwn(*section, f); });
        std::string at36 = Written(binary, 36, [&](FILE *f) { Access::ArchiveOwn(*section, f); });
        std::string tail9 = binary ? Ints({41}) + StringValue("F1") + Int32(2) : Lines({"41", "F1", "2"});
        std::string tail36 = binary ? Ints({41}) + StringValue("F1") : Lines({"41", "F1"});
        // Guards the subtractions below: with a record shorter than the tail the unsigned
        // difference would wrap round, and substr would throw instead of giving a readable
        // failure.
        ASSERT_GT(at9.size(), tail9.size());
        EXPECT_EQ(at9.substr(at9.size() - tail9.size()), tail9);
        EXPECT_EQ(at36.substr(at36.size() - tail36.size()), tail36);
        if (!binary) {
            // Calling rfind with position 0 tests for a prefix. The section's comment line is 10
            // characters long with its newline, and the surface record must start directly behind
            // it, at offset 10.
            EXPECT_EQ(at9.rfind("; Section\n", 0), 0u);
            EXPECT_EQ(at9.find("; Surface\n"), std::string("; Section\n").size());
        }

        // Read at 9 the stored type is the section's, whatever it is.
        std::string patched = at9.substr(0, at9.size() - tail9.size()) +
                              (binary ? Ints({41}) + StringValue("F1") + Int32(8) : Lines({"41", "F1", "8"}));
        std::unique_ptr<StrovaSection> read;
        ReadAll(patched, binary, 9, [&](FILE *f) { read.reset(Access::ReadNew<StrovaSection>(context, f)); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Identifier(), 41);
        EXPECT_STREQ(read->SectionName()->String(), "F1");
        // The section was written as UNCONFORMITY and just the last int was changed to 8, so
        // SALT_DOME can only come from that int.
        EXPECT_EQ(read->Type(), StrovaSurface::SALT_DOME);
        EXPECT_EQ(read->ParentModel(), nullptr);

        ReadAll(at36, binary, 36, [&](FILE *f) { read.reset(Access::ReadNew<StrovaSection>(context, f)); });
        ASSERT_NE(read, nullptr);
        // The version 36 tail ends with the name, so the type read here comes from the surface
        // record in front of it.
        EXPECT_EQ(read->Type(), StrovaSurface::UNCONFORMITY);

        // A kind no enumerator has fails the read.
        std::string bad = at9.substr(0, at9.size() - tail9.size()) +
                          (binary ? Ints({41}) + StringValue("F1") + Int32(9) : Lines({"41", "F1", "9"}));
        Form(binary, 9);
        ReadFromBytes(bad, [&](FILE *f) { read.reset(Access::ReadNew<StrovaSection>(context, f)); });
        EXPECT_TRUE(myfreadfailed(&context));
        // The second form runs through the same checks, and its ReadAll calls expect the context
        // to be free of failures.
        myfresetfailure(&context);
    }
}

// Before version 6 a short flag stands for the type: fault or lease boundary.
// In text only: the surface record a save would write at 5 keeps binary
// floats of 4 bytes, where files of that version hold 8.
TEST_F(SectionsTest, OldFaultFlagAtVersion5)
{
    // UNCONFORMITY is neither of the two types a flag can give, so a type left over from the
    // surface record would be noticed.
    StrovaSection *section = NewSection("F1", StrovaSurface::UNCONFORMITY);
    Access::SetIdentifier(*section, 41);
    struct Case
    {
        const char *flag;
        StrovaSurface::SurfaceType type;
    };
    const Case cases[] = {{"1", StrovaSurface::FAULT}, {"0", StrovaSurface::LEASE_BOUNDARY}};
    // The writer at 5 ends with the int type; the files of that version
    // hold the flag there.
    std::string written = Written(0, 5, [&](FILE *f) { Access::ArchiveOwn(*section, f); });
    std::string tail = Lines({"41", "F1", "2"});
    ASSERT_EQ(written.substr(written.size() - tail.size()), tail);
    // Takes off the two characters "2\n" at the end, so that the record stops after the name and
    // the flag can be put in place of the type. The assertion above makes sure that these are the
    // characters removed.
    std::string head = written.substr(0, written.size() - 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag);
        std::unique_ptr<StrovaSection> read;
        ReadAll(head + c.flag + "\n", 0, 5, [&](FILE *f) { read.reset(Access::ReadNew<StrovaSection>(context, f)); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Identifier(), 41);
        EXPECT_STREQ(read->SectionName()->String(), "F1");
        EXPECT_EQ(read->Type(), c.type);
    }
}

// The writer stores a long name in full and the reader shortens it. The reader still has to
// consume the rest: of 300 characters the last 46 are read and dropped, or the next field would
// begin inside the name.
TEST_F(SectionsTest, LongNamesReadBackAsTheirFirst254Characters)
{
    std::string longName(300, 'n');
    // A repeating alphabet makes position visible. In a name of equal letters, a cut that dropped
    // characters from the front would look the same as one that dropped them from the end.
    for (int i = 0; i < 300; i++)
        longName[i] = static_cast<char>('a' + i % 26);
    StrovaSection *section = NewSection(longName.c_str());
    // This section follows the long one in the file and is read correctly only if the reader stops
    // exactly at the end of the long name.
    NewSection("After");
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string bytes = Written(binary, 36, [&](FILE *f) { Access::ArchiveOwn(*section, f); });
        std::string stored = binary ? StringValue(longName) : longName + "\n";
        // The stored name is compared with all 300 characters, which shows that no shortening
        // happens on writing.
        EXPECT_EQ(bytes.substr(bytes.size() - stored.size()), stored);
        std::unique_ptr<StrovaSection> read;
        ReadAll(bytes, binary, 36, [&](FILE *f) { read.reset(Access::ReadNew<StrovaSection>(context, f)); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(std::string(read->SectionName()->String()), longName.substr(0, 254));

        // In a model file the fields after the name stay in place.
        std::string name = ModelName("m", binary);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->SectionCount(), 2);
        EXPECT_EQ(std::string(opened->NthStrovaSection(0)->SectionName()->String()), longName.substr(0, 254));
        EXPECT_STREQ(opened->NthStrovaSection(1)->SectionName()->String(), "After");
    }
}

// Cuts the whole set record, so the loss can fall in the count, the surface record, the identifier
// or the name. The assertion confirms that the bytes begin with the count: four bytes in binary,
// "1\n" in text.
TEST_F(SectionsTest, SectionRecordCutAnywhereFailsTheRead)
{
    NewSection("F1");
    for (short binary : {short(1), short(0)}) {
        std::string bytes = Written(binary, 36, [&](FILE *f) { Access::ModelSections(*model)->Archive(&context, f); });
        ASSERT_EQ(bytes.substr(0, binary ? 4 : 2), binary ? Int32(1) : std::string("1\n"));
        EveryCutFails<cSetStrovaSection>(bytes, binary, 36);
    }
}

// Saved and opened again, every section is in the section set with its
// model, its IJ surfaces are found by identifier, and its type and name stay.
TEST_F(SectionsTest, SectionsRelinkAfterReopen)
{
    StrovaSection *first = NewSection("F1", StrovaSurface::FAULT);
    StrovaSection *second = NewSection("U1", StrovaSurface::UNCONFORMITY);
    // Identifiers are saved with the objects, so the number taken here can be looked up in each
    // reopened model.
    int firstIJ = first->NthIJSurface(0)->Identifier();
    for (int version : {9, 23, 36}) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(FormName(binary) + " at " + N(version));
            std::string name = ModelName("m" + N(version), binary);
            ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
            std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(opened->SectionCount(), 2);
            StrovaSection *a = opened->NthStrovaSection(0);
            StrovaSection *b = opened->NthStrovaSection(1);
            EXPECT_EQ(a->Identifier(), first->Identifier());
            EXPECT_EQ(b->Identifier(), second->Identifier());
            EXPECT_STREQ(a->SectionName()->String(), "F1");
            EXPECT_EQ(a->Type(), StrovaSurface::FAULT);
            EXPECT_EQ(b->Type(), StrovaSurface::UNCONFORMITY);
            EXPECT_EQ(a->ParentModel(), opened.get());
            EXPECT_EQ(opened->SectionNamed(Text("U1")), b);
            ASSERT_EQ(a->IJSurfaceCount(), 1);
            EXPECT_EQ(a->NthIJSurface(0)->ParentSurface(), a);
            EXPECT_EQ(a->NthIJSurface(0)->ParentModel(), opened.get());
            // Finding the IJ surface by its old identifier is expected only from kIJSurfacesFrom
            // on. For older files the checks end with the surface's count and its links to section
            // and model.
            if (Since(version, kIJSurfacesFrom)) {
                EXPECT_EQ(opened->IJSurfaceIdentifiedBy(firstIJ), a->NthIJSurface(0));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Stair-stepped faults

class StairStepTest : public SectionsTest
{
protected:
    // Builds one fault with one cell pair for a section's IJ surface. The setter returns no fault,
    // so it is fetched from the geometry afterwards.
    void SetUp() override
    {
        SectionsTest::SetUp();
        section = NewSection("F1");
        ij = section->NthIJSurface(0);
        geometry = NewGeometry();
        // Several of these indices lie outside the geometry's axes of 5, 4 and 3. They are kept as
        // given, and eight different values show up any field that is mixed up with another.
        geometry->SetStairSteppedSurface(ij, Pairs({{1, 2, 3, 4, 5, 6, 7, 8}}), 1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // missing fault.
        ASSERT_EQ(geometry->StairStepCount(), 1);
        fault = geometry->NthStairSteppedFault(0);
    }

    // Takes the geometry as an argument because one test moves a record from one geometry's set
    // into another's.
    cSetStrovaStairSteppedFault *Set(StrovaGeometry *g) { return Access::GeometryStairSteps(*g); }

    StrovaSection *section = nullptr;
    StrovaIJSurface *ij = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaStairSteppedFault *fault = nullptr;
};

// Beyond the links and the pairs themselves, this covers the index limits of NthCellPair, which
// gives null below 0 and from the pair count on, and the replacement of the whole list.
TEST_F(StairStepTest, BuiltFaultKeepsItsPairs)
{
    EXPECT_EQ(fault->Geometry(), geometry);
    EXPECT_EQ(fault->Surface(), ij);
    EXPECT_EQ(fault->IsA(), S_StrovaStairSteppedFault);
    EXPECT_TRUE(fault->IsOfType(S_StrovaStairSteppedFault));
    EXPECT_TRUE(fault->IsOfType(S_StrovaObject));
    EXPECT_FALSE(fault->IsOfType(S_StrovaHistoryObject));
    EXPECT_EQ(Access::StairStepSurfaceId(*fault), ij->Identifier());
    // Known to the IJ surface from the start, so that the surface can let
    // go of it should it go first.
    ASSERT_EQ(ij->StairSteppedFaultCount(), 1);
    EXPECT_EQ(ij->NthStairSteppedFault(0), fault);
    ASSERT_EQ(fault->CellPairCount(), 1);
    StrovaIJKCellPair *pair = fault->NthCellPair(0);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->i1, 1);
    EXPECT_EQ(pair->face1, 4);
    EXPECT_EQ(pair->k2, 7);
    EXPECT_EQ(pair->face2, 8);
    EXPECT_EQ(fault->NthCellPair(-1), nullptr);
    EXPECT_EQ(fault->NthCellPair(fault->CellPairCount()), nullptr);

    // The new list takes the place of the old pair and is not appended, so the count is 2 and not
    // 3. Its pairs lie next to each other in one array.
    Access::SetStairStepList(*fault, Pairs({{0, 0, 0, 0, 1, 1, 1, 1}, {2, 2, 2, 2, 3, 3, 3, 3}}), 2);
    ASSERT_EQ(fault->CellPairCount(), 2);
    EXPECT_EQ(fault->NthCellPair(1)->i2, 3);
    EXPECT_EQ(fault->NthCellPair(1) - fault->NthCellPair(0), 1);
    EXPECT_EQ(fault->NthCellPair(2), nullptr);
    Access::SetStairStepList(*fault, static_cast<StrovaIJKCellPair *>(nullptr), 0);
    EXPECT_EQ(fault->CellPairCount(), 0);
    EXPECT_EQ(fault->NthCellPair(0), nullptr);
}

// One pair: six ints per pair at 32, eight from 33 on.
TEST_F(StairStepTest, RecordSizesAt32And33)
{
    Access::SetIdentifier(*fault, 21);
    int s = ij->Identifier();
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
        int faces[2];
    };
    // After the identifier, the surface and the pair count come both cells, 1, 2, 3 and 5, 6, 7,
    // and from 33 on the two faces 4 and 8 behind them. Without the faces the read leaves both at
    // 0.
    const Case cases[] = {
        {1, 32, Ints({21, s, 1, 1, 2, 3, 5, 6, 7}), {0, 0}},
        {1, 33, Ints({21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8}), {4, 8}},
        {0, 32, "; Stair Stepped Fault\n" + NumberLines({21, s, 1, 1, 2, 3, 5, 6, 7}), {0, 0}},
        {0, 36, "; Stair Stepped Fault\n" + NumberLines({21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8}), {4, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(FormName(c.binary) + " at " + N(c.version));
        std::string bytes = Written(c.binary, c.version, [&](FILE *f) { Access::ArchiveOwn(*fault, f); });
        EXPECT_EQ(bytes, c.bytes);
        if (c.binary) {
            // Nine ints of four bytes are 36 bytes, and the two faces bring that to 44.
            EXPECT_EQ(bytes.size(), Before(c.version, kCellPairFacesFrom) ? 36u : 44u);
        }

        std::unique_ptr<StrovaStairSteppedFault> read;
        ReadAll(c.bytes, c.binary, c.version,
                [&](FILE *f) { read.reset(Access::ReadNew<StrovaStairSteppedFault>(context, f)); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Identifier(), 21);
        EXPECT_EQ(read->IsA(), S_StrovaStairSteppedFault);
        // The record names the surface by identifier alone, so both links stay null until the
        // fault is relinked.
        EXPECT_EQ(read->Geometry(), nullptr);
        EXPECT_EQ(read->Surface(), nullptr);
        EXPECT_EQ(Access::StairStepSurfaceId(*read), s);
        ASSERT_EQ(read->CellPairCount(), 1);
        StrovaIJKCellPair *pair = read->NthCellPair(0);
        EXPECT_EQ(pair->i1, 1);
        EXPECT_EQ(pair->j1, 2);
        EXPECT_EQ(pair->k1, 3);
        EXPECT_EQ(pair->i2, 5);
        EXPECT_EQ(pair->j2, 6);
        EXPECT_EQ(pair->k2, 7);
        EXPECT_EQ(pair->face1, c.faces[0]);
        EXPECT_EQ(pair->face2, c.faces[1]);
    }
}

// Through the geometry's set, as its data file holds it: relinking names the
// IJ surface and enters the fault in its bag; deleting the fault takes it out.
TEST_F(StairStepTest, SetRecordsRelinkWithTheGeometry)
{
    Access::SetIdentifier(*fault, 21);
    int s = ij->Identifier();
    // A second geometry of the same model receives the record. The built fault stays in the first
    // one, so the IJ surface comes to know two faults at the same time.
    StrovaGeometry *other = NewGeometry();
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string bytes = Written(binary, 36, [&](FILE *f) { Set(geometry)->Archive(&context, f); });
        EXPECT_EQ(bytes, binary ? Ints({1, 21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8})
                                : "1\n; Stair Stepped Fault\n" + NumberLines({21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8}));
        ReadAll(bytes, binary, 36, [&](FILE *f) { Set(other)->UnArchive(&context, f); });
        ASSERT_EQ(other->StairStepCount(), 1);
        StrovaStairSteppedFault *read = other->NthStairSteppedFault(0);
        // Reading puts the fault into the set; relinking gives it its geometry and surface and
        // enters it in the surface's bag.
        Set(other)->Relink(other);
        EXPECT_EQ(read->Geometry(), other);
        EXPECT_EQ(read->Surface(), ij);
        // The built fault and the one read.
        ASSERT_EQ(ij->StairSteppedFaultCount(), 2);
        EXPECT_EQ(ij->NthStairSteppedFault(1), read);
        EXPECT_EQ(other->StairStepsFor(ij), read);
        // A second relink registers nothing more.
        Set(other)->Relink(other);
        EXPECT_EQ(ij->StairSteppedFaultCount(), 2);
        // Emptying the set deletes the fault that was read, and the surface's count falls back to
        // the built fault alone. It also leaves the set empty for the second form, which again
        // expects exactly one fault.
        Set(other)->EmptySelf();
        ASSERT_EQ(ij->StairSteppedFaultCount(), 1);
        EXPECT_EQ(ij->NthStairSteppedFault(0), fault);
    }
    EveryCutFails<cSetStrovaStairSteppedFault>(Ints({1, 21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8}), 1, 36);
    EveryCutFails<cSetStrovaStairSteppedFault>(
        "1\n; Stair Stepped Fault\n" + NumberLines({21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8}), 0, 36);
    // A pair count the file cannot hold.
    Form(1, 36);
    cSetStrovaStairSteppedFault set;
    // The record claims 100000000 pairs, which at 32 bytes each would be 3.2 billion bytes, while
    // a single int follows. The read has to fail on that and not take the count at its word.
    ReadFromBytes(Ints({1, 21, s, 100000000, 1}), [&](FILE *f) { set.UnArchive(&context, f); });
    EXPECT_TRUE(myfreadfailed(&context));
    myfresetfailure(&context);
}

TEST_F(StairStepTest, SurfaceIdThatNamesNothingIsWrittenBack)
{
    std::unique_ptr<StrovaStairSteppedFault> read;
    // No surface has identifier 99999, and a pair count of 0 ends the record at once.
    ReadAll(Ints({21, 99999, 0}), 1, 36,
            [&](FILE *f) { read.reset(Access::ReadNew<StrovaStairSteppedFault>(context, f)); });
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CellPairCount(), 0);
    EXPECT_EQ(read->NthCellPair(0), nullptr);
    Access::RelinkTo(*read, geometry);
    EXPECT_EQ(read->Geometry(), geometry);
    EXPECT_EQ(read->Surface(), nullptr);
    // The link to the surface could not be made, so the writer falls back on the identifier from
    // the file.
    EXPECT_EQ(Written(1, 36, [&](FILE *f) { Access::ArchiveOwn(*read, f); }), Ints({21, 99999, 0}));
    // Only the fixture's built fault is known to the surface.
    EXPECT_EQ(ij->StairSteppedFaultCount(), 1);
}

// A dropped section takes its IJ surfaces along: a fault built on one keeps
// the surface's identifier and loses the surface, and writes the identifier;
// the fault and the model go later without reaching the deleted surface.
TEST_F(StairStepTest, FaultOutlivesItsDroppedSection)
{
    // Taken before the drop, because the surface is deleted together with its section.
    int s = ij->Identifier();
    Access::SetIdentifier(*fault, 21);
    ASSERT_EQ(model->DropStrovaSection(section), 1);
    EXPECT_EQ(fault->Surface(), nullptr);
    // A null argument matches a fault whose surface is gone, and this is how such a fault can
    // still be reached and removed.
    EXPECT_EQ(geometry->StairStepsFor(nullptr), fault);
    // The cell pairs are untouched by the drop, so the record equals the one written while the
    // surface still existed.
    EXPECT_EQ(Written(1, 36, [&](FILE *f) { Set(geometry)->Archive(&context, f); }),
              Ints({1, 21, s, 1, 1, 2, 3, 5, 6, 7, 4, 8}));
    // Removing the fault afterwards touches no surface.
    geometry->SetStairSteppedSurface(nullptr, nullptr, 0);
    EXPECT_EQ(geometry->StairStepCount(), 0);
}

// In the geometry's data from version 30 on; opened again and loaded, the
// fault names the reopened section's IJ surface, which lists it.
TEST_F(StairStepTest, FaultsRelinkAfterReopenFromVersion30On)
{
    int faultId = fault->Identifier();
    int ijId = ij->Identifier();
    // Version 29 is the last without these faults and 30 the first with them; 32 is the last
    // without faces and 33 the first with them.
    for (int version : {29, 30, 32, 33, 36}) {
        for (short binary : {short(1), short(0)}) {
            // Covers both ways the faults can be read: together with the model, or later when the
            // geometry is loaded and the sections are already there.
            for (bool delayed : {true, false}) {
                SCOPED_TRACE(FormName(binary) + " at " + N(version) + (delayed ? " delayed" : ""));
                std::string name = ModelName("m" + N(version) + (delayed ? "d" : ""), binary);
                ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
                std::unique_ptr<StrovaModel> opened = Reopen(name, delayed, false);
                ASSERT_NE(opened, nullptr);
                ASSERT_EQ(opened->GeometryCount(), 1);
                StrovaGeometry *back = opened->GridGeometry(0);
                if (delayed) {
                    ASSERT_EQ(back->Load(), 1);
                }
                // At 29 the geometry itself comes back and loads; it is just without faults.
                if (Before(version, kStairSteppedFaultsFrom)) {
                    EXPECT_EQ(back->StairStepCount(), 0);
                    continue;
                }
                ASSERT_EQ(back->StairStepCount(), 1);
                StrovaStairSteppedFault *read = back->NthStairSteppedFault(0);
                StrovaIJSurface *reopenedIJ = opened->NthStrovaSection(0)->NthIJSurface(0);
                EXPECT_EQ(read->Identifier(), faultId);
                EXPECT_EQ(reopenedIJ->Identifier(), ijId);
                EXPECT_EQ(read->Geometry(), back);
                EXPECT_EQ(read->Surface(), reopenedIJ);
                ASSERT_EQ(reopenedIJ->StairSteppedFaultCount(), 1);
                EXPECT_EQ(reopenedIJ->NthStairSteppedFault(0), read);
                EXPECT_EQ(back->StairStepsFor(reopenedIJ), read);
                ASSERT_EQ(read->CellPairCount(), 1);
                EXPECT_EQ(read->NthCellPair(0)->k2, 7);
                // Face 4 is found again from 33 on. A file at 30 or 32 does not store it, and the
                // pair reads back with 0.
                int faces = Since(version, kCellPairFacesFrom) ? 4 : 0;
                EXPECT_EQ(read->NthCellPair(0)->face1, faces);
                // Replaced and dropped, the fault leaves the IJ surface's bag.
                back->SetStairSteppedSurface(reopenedIJ, nullptr, 0);
                // No pairs and a count of 0 remove the fault for this surface and put no new one
                // in its place.
                EXPECT_EQ(back->StairStepCount(), 0);
                EXPECT_EQ(reopenedIJ->StairSteppedFaultCount(), 0);
            }
        }
    }
}

} // namespace

// The model looks IJ surfaces up through an index: it must follow every surface made or
// deleted after it was built, in either model.
TEST_F(SectionsTest, IJSurfaceLookupFollowsSurfacesMadeAndDropped)
{
    StrovaSection *first = NewSection("F1");
    int firstIJ = first->NthIJSurface(0)->Identifier();
    // This lookup comes before the other surfaces are made, so the later ones test an index that
    // has already been used.
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(firstIJ), first->NthIJSurface(0));

    StrovaSection *second = NewSection("F2");
    // Adds a second IJ surface to an existing section, which has to be entered in the index just
    // like the one a section brings along.
    StrovaIJSurface *extra = new StrovaIJSurface(second, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, -999.0f);
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(second->NthIJSurface(0)->Identifier()), second->NthIJSurface(0));
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(extra->Identifier()), extra);

    ASSERT_EQ(model->DropStrovaSection(first), 1);
    // An entry left in the index would return a pointer to the deleted surface here.
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(firstIJ), nullptr);
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(extra->Identifier()), extra);

    // A surface of another model is not this model's, and making it keeps the index right.
    std::unique_ptr<StrovaModel> other(NewNorth("Other"));
    // The section joins the other model and goes with it at the end of the test.
    StrovaSection *foreign = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F9"), other.get(),
                                               StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    // One and the same identifier gives null in the first model and the surface in the other, so
    // each model answers just for its own surfaces.
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(foreign->NthIJSurface(0)->Identifier()), nullptr);
    EXPECT_EQ(other->IJSurfaceIdentifiedBy(foreign->NthIJSurface(0)->Identifier()), foreign->NthIJSurface(0));
    EXPECT_EQ(model->IJSurfaceIdentifiedBy(extra->Identifier()), extra);
}
