// The owning sets. The shared implementation is tried through a set of test
// elements that count their deletions; every set class is tried for its own
// wiring (its slots, its empty record at every version, the counts it
// refuses, null slots); the members only some sets have are tried as tables
// over those sets; and the sets of the element classes that are built read
// and write real records.

#include "cSetStrova.inl"

#include "cSetStrovaArrayFragment.h"
#include "cSetStrovaBlock.h"
#include "cSetStrovaBlockUnit.h"
#include "cSetStrovaBlockUnitHorizonSurface.h"
#include "cSetStrovaBlockUnitSide.h"
#include "cSetStrovaEdgeSet.h"
#include "cSetStrovaEdgeSetStub.h"
#include "cSetStrovaEventDescr.h"
#include "cSetStrovaFaultIntersection.h"
#include "cSetStrovaGeobody.h"
#include "cSetStrovaGeobodyPart.h"
#include "cSetStrovaGeobodySurface.h"
#include "cSetStrovaGeobodyVolume.h"
#include "cSetStrovaGeometry.h"
#include "cSetStrovaGeometryUnit.h"
#include "cSetStrovaGridAxis.h"
#include "cSetStrovaHistory.h"
#include "cSetStrovaHorizon.h"
#include "cSetStrovaIJSurface.h"
#include "cSetStrovaInterfaceSurfaceDesc.h"
#include "cSetStrovaLookup.h"
#include "cSetStrovaMacroVolume.h"
#include "cSetStrovaModelPropertyGroup.h"
#include "cSetStrovaPoint.h"
#include "cSetStrovaPolyLine.h"
#include "cSetStrovaPolyLineNode.h"
#include "cSetStrovaPolyLineNodeBUG.h"
#include "cSetStrovaPolyLineNodeUV.h"
#include "cSetStrovaPolyLineNodeUVT.h"
#include "cSetStrovaPolyLineStub.h"
#include "cSetStrovaProperty.h"
#include "cSetStrovaPropertyGroup.h"
#include "cSetStrovaReferenceSurface.h"
#include "cSetStrovaReservoir.h"
#include "cSetStrovaSOctTreeNode.h"
#include "cSetStrovaSection.h"
#include "cSetStrovaStairSteppedFault.h"
#include "cSetStrovaSurfaceCell.h"
#include "cSetStrovaSurfaceToGrid.h"
#include "cSetStrovaTimeStepGroup.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"
#include "cSetStrovaTrimEdge.h"
#include "cSetStrovaTrimLoop.h"
#include "cSetStrovaTrimLoopStub.h"
#include "cSetStrovaTrimVertex.h"
#include "cSetStrovaUnit.h"
#include "cSetStrovaWellbore.h"
#include "cSetStrovaWellboreCell.h"
#include "cSetStrovaWellboreProperty.h"
#include "cSetStrovaWellboreSampling.h"
#include "cSetStrovaWellboreSurface.h"
#include "cSetStrovaWireframe.h"

#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaContext.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaModel.h"
#include "StrovaObject.h"
#include "StrovaUnit.h"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// The versions the library writes.
std::vector<int> WrittenVersions()
{
    // Version 9 stands alone, then 19 to 36 follow without a gap, which makes 19 versions. The
    // tests that loop over this list in both forms therefore make 38 rounds for each set class.
    std::vector<int> versions{9};
    for (int v = 19; v <= 36; v++)
        versions.push_back(v);
    return versions;
}

// Sets the form and both version numbers together, so a test can write and then read back with the
// same context. Setting just one of the versions would let the writer and the reader disagree
// about the layout.
void UseForm(StrovaContext &context, short binary, int version)
{
    StrovaTestAccess::SetBinary(context, binary);
    StrovaTestAccess::SetFileVersion(context, version);
    StrovaTestAccess::SetReadVersion(context, version);
}

// Labels a failure inside a loop over forms and versions, for instance "binary v36", since the
// line number alone would not tell which round failed.
std::string FormName(short binary, int version)
{
    return std::string(binary ? "binary" : "text") + " v" + std::to_string(version);
}

// ---------------------------------------------------------------------------
// The shared implementation, through a set of test elements.

// A test element: its record is its identifier and a tag; it answers to its
// name, remembers its relinks, and counts the elements alive so that every
// deletion shows.
class Probe : public StrovaObject
{
public:
    // The base constructor takes the next identifier from the context, so probes made in one test
    // differ in identifier unless SetIdentifier changes it. The base must be built with the same
    // context that later reads or writes the probe.
    Probe(StrovaContext *context, int tagIn, const char *nameIn = "") : StrovaObject(context), tag(tagIn), name(nameIn)
    {
        alive++;
    }
    // Builds a probe from its record. The base first draws a fresh identifier, which ReadId then
    // replaces with the stored one. The reads must follow the order in which Archive writes:
    // identifier, then tag. The name is not part of the record and stays at its default.
    Probe(StrovaContext *context, FILE *archiveFile) : StrovaObject(context)
    {
        ReadId(context, archiveFile);
        myfscanf(context, archiveFile, &tag);
        alive++;
    }
    ~Probe() override { alive--; }
    // Compares characters, not addresses, so possibleName must point to a terminated string;
    // comparing a std::string with a null pointer is undefined.
    STROVABOOL IsNamed(char *possibleName) { return name == possibleName ? 1 : 0; }
    void Archive(StrovaContext *context, FILE *archiveFile)
    {
        // The comment reaches text files only. A probe with identifier 21 and tag 5 is three lines
        // in text, "; Probe", "21" and "5", but just two four-byte integers in binary.
        myfcomment(context, archiveFile, "; Probe");
        myfprintf(context, archiveFile, Identifier());
        myfprintf(context, archiveFile, tag);
    }
    // Records the argument and the number of calls instead of linking anything, so a test can tell
    // a missed relink from a repeated one.
    void Relink(StrovaObject *parent) override
    {
        relinkedWith = parent;
        relinks++;
    }
    // Counts each question before answering, which lets a test see how far a walk over the set
    // went.
    STROVABOOL AnyFileTruncated()
    {
        asked++;
        return truncated;
    }
    // Goes round the context's counter, so two probes can carry the same identifier. The lookup
    // tests need such pairs to show which of them is found.
    void SetIdentifier(int identifier) { uniqueID = identifier; }

    // Shared by all probes: raised in both constructors and lowered in the destructor. Any new
    // constructor must raise it too, or the balance check in TearDown fails.
    static int alive;
    int tag = 0;
    std::string name;
    StrovaObject *relinkedWith = nullptr;
    int relinks = 0;
    int asked = 0;
    STROVABOOL truncated = 0;
};

int Probe::alive = 0;

// A set of probes, made of the same parts as the library's sets.
class cSetProbe
{
public:
    // The set owns what it is given. Adding a probe hands it over, and removing, emptying,
    // replacing or destroying the set deletes it; Relinquish and RelinquishAll are the ways to get
    // a probe back alive.
    cSetProbe();
    ~cSetProbe();
    void operator+=(Probe *newObject);
    STROVABOOL operator-=(Probe *existingObject);
    STROVABOOL operator-=(int ndx);
    Probe *NthObject(int ordinal);
    Probe *ObjectNamed(char *nameIn);
    Probe *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();
    void Relinquish(Probe *existingObject);
    void RelinquishAll();
    int IndexOf(Probe *existingObject);
    void InsertAt(int ndx, Probe *newObject);

    // A copy would hold the same pointers, and both sets would delete them when destroyed, so
    // copying is ruled out at compile time.
    cSetProbe(const cSetProbe &other) = delete;
    cSetProbe &operator=(const cSetProbe &other) = delete;

    // The array has room for `allocated` pointers, of which the first `count` are in use. A slot
    // in use may hold null. The tests read `allocated` directly to follow growth.
    Probe **objects;
    int allocated;
    int count;
};

} // namespace

// The class above only declares its members; these macros give them their bodies. A member added
// to cSetProbe needs its macro here as well, or the program does not link once a test calls it.
STROVA_SET_ELEMENTS(Probe, true)
STROVA_SET_FAMILY(cSetProbe, Probe)
STROVA_SET_OBJECT_NAMED(cSetProbe, Probe)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetProbe, Probe)
STROVA_SET_ARCHIVE(cSetProbe, Probe, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetProbe, Probe)
STROVA_SET_RELINK(cSetProbe, Probe)
STROVA_SET_ANY_FILE_TRUNCATED(cSetProbe, Probe, AnyFileTruncated)
STROVA_SET_RELINQUISH(cSetProbe, Probe)
STROVA_SET_FORGET_ALL(cSetProbe, RelinquishAll)
STROVA_SET_INDEX_OF(cSetProbe, Probe)
STROVA_SET_INSERT_AT(cSetProbe, Probe)

namespace {

// Owns the context and the directory that the probes and files of one test use. Sets are local to
// the test bodies, so they are already destroyed when TearDown looks for probes still alive.
class SharedSetTest : public ::testing::Test
{
protected:
    // The count is static and outlives a test. Starting from zero keeps a leak in one test from
    // failing the tests after it.
    void SetUp() override { Probe::alive = 0; }
    void TearDown() override { EXPECT_EQ(0, Probe::alive) << "probes leaked or deleted twice"; }

    // The caller owns the new probe until a set takes it. A probe that no set holds at the end
    // must be deleted by the test, or TearDown reports it.
    Probe *Make(int tag, const char *name = "") { return new Probe(&context, tag, name); }
    // A probe with the given identifier.
    Probe *WithId(int identifier, int tag = 0)
    {
        // The probe still draws an identifier from the context before it is replaced, so the
        // counter moves on here as it does in Make.
        Probe *probe = Make(tag);
        probe->SetIdentifier(identifier);
        return probe;
    }
    // Gives the tags in slot order with -1 for a null slot, so one comparison checks the count,
    // the order and the gaps together.
    std::vector<int> Tags(cSetProbe &set)
    {
        std::vector<int> tags;
        for (int i = 0; i < set.Count(); i++)
            tags.push_back(set.NthObject(i) != nullptr ? set.NthObject(i)->tag : -1);
        return tags;
    }

    StrovaContext context;
    TempDir dir;
};

// Follows the slot count across its borders. Ten probes fill the first ten slots, the eleventh
// brings 20, and 1001 probes need 101 blocks of ten, hence 1010.
TEST_F(SharedSetTest, GrowsByTenSlotsWhenFullAndNeverShrinks)
{
    cSetProbe set;
    EXPECT_EQ(10, set.allocated);
    for (int i = 0; i < 10; i++)
        set += Make(i);
    EXPECT_EQ(10, set.allocated);
    set += Make(10);
    EXPECT_EQ(20, set.allocated);
    for (int i = 11; i < 1001; i++)
        set += Make(i);
    EXPECT_EQ(1010, set.allocated);
    EXPECT_EQ(1001, set.Count());
    // The array has grown a hundred times by now. Each tag still being at its own index shows that
    // growth carries over every pointer and keeps the order.
    for (int i = 0; i < 1001; i++)
        ASSERT_EQ(i, set.NthObject(i)->tag);
    // Index 1001 lies inside the 1010 slots but is not in use. The bound for a lookup is the
    // count, not the room allocated.
    EXPECT_EQ(nullptr, set.NthObject(1001));
    set.EmptySelf();
    EXPECT_EQ(0, Probe::alive);
    EXPECT_EQ(0, set.Count());
    // Emptying deletes the probes but keeps the array, so filling the set again needs no new
    // growth up to 1010.
    EXPECT_EQ(1010, set.allocated);
}

// One removal from a set that holds the tags 0, 1 and 2, either by index or by pointer, with the
// answer expected and the tags left over.
struct RemovalCase
{
    const char *name;
    bool byPointer;
    int which; // slot index, or for byPointer the index of the probe given (-1: one not held)
    STROVABOOL answer;
    std::vector<int> left;
};

// GoogleTest finds this overload through the parameter's type and prints the case by name instead
// of dumping its bytes. It must stay in the same namespace as the struct.
void PrintTo(const RemovalCase &c, std::ostream *os)
{
    *os << c.name;
}

// SharedSetTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SharedSetRemovalTest : public SharedSetTest, public ::testing::WithParamInterface<RemovalCase>
{
};

// A, B, C hold the tags 0, 1, 2.
TEST_P(SharedSetRemovalTest, DeletesTheElementAndKeepsTheOrderOfTheRest)
{
    const RemovalCase &c = GetParam();
    cSetProbe set;
    // The pointers are kept beside the set so that a case can name a probe by its address. After
    // the removal one of them may be dangling, so only the set is consulted from there on.
    Probe *held[3] = {Make(0), Make(1), Make(2)};
    for (Probe *probe : held)
        set += probe;
    Probe *outsider = Make(9);

    STROVABOOL answer;
    // The two branches call different overloads: one searches for the address, the other checks
    // the index against the count. Both share the answer convention of 1 for removed and 0 for not
    // held.
    if (c.byPointer)
        answer = set -= (c.which < 0 ? outsider : held[c.which]);
    else
        answer = set -= c.which;
    EXPECT_EQ(c.answer, answer);
    EXPECT_EQ(c.left, Tags(set));
    // The added one is the outsider. After the middle is removed, two probes remain in the set and
    // three are alive; after a refused removal it is three and four.
    EXPECT_EQ(static_cast<int>(c.left.size()) + 1, Probe::alive) << "only the removed probe is deleted";
    EXPECT_EQ(9, outsider->tag);
    // The set never held the outsider, so deleting it is left to the test, before TearDown counts.
    delete outsider;
}

// Valid indexes are 0 to 2. Index 3, equal to the count, and -1 are the nearest values outside on
// either side, and both must leave the set untouched.
INSTANTIATE_TEST_SUITE_P(Cases, SharedSetRemovalTest,
                         ::testing::Values(RemovalCase{"IndexOfTheMiddle", false, 1, 1, {0, 2}},
                                           RemovalCase{"IndexOfTheFirst", false, 0, 1, {1, 2}},
                                           RemovalCase{"IndexOfTheLast", false, 2, 1, {0, 1}},
                                           RemovalCase{"IndexOfTheCount", false, 3, 0, {0, 1, 2}},
                                           RemovalCase{"NegativeIndex", false, -1, 0, {0, 1, 2}},
                                           RemovalCase{"PointerOfTheMiddle", true, 1, 1, {0, 2}},
                                           RemovalCase{"PointerOfTheLast", true, 2, 1, {0, 1}},
                                           RemovalCase{"PointerNotHeld", true, -1, 0, {0, 1, 2}}),
                         [](const ::testing::TestParamInfo<RemovalCase> &info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores; case names must therefore
                             // have no spaces and be unique.
                             return std::string(info.param.name);
                         });

TEST_F(SharedSetTest, RemovingTwiceGivesOneThenZero)
{
    cSetProbe set;
    Probe *a = Make(0);
    Probe *b = Make(1);
    set += a;
    set += b;
    EXPECT_EQ(1, set -= b);
    // The first removal deleted this probe, so the search may compare its address but must not
    // read through it. With no slot matching, the answer is 0 and the remaining probe keeps its
    // place.
    EXPECT_EQ(0, set -= b);
    EXPECT_EQ(1, set.Count());
    EXPECT_EQ(a, set.NthObject(0));
}

TEST_F(SharedSetTest, RemovingTheFirstOfAPointerHeldTwiceLeavesTheOther)
{
    cSetProbe set;
    Probe *a = Make(0);
    set += a;
    set += Make(1);
    // Each slot holds a different probe. They are removed by index from the back, 1 and then 0, so
    // the first removal does not shift the second. The request by pointer that follows meets an
    // empty set and answers 0.
    EXPECT_EQ(1, set -= 1);
    EXPECT_EQ(1, set -= 0);
    EXPECT_EQ(0, set.Count());
    EXPECT_EQ(0, set -= a);
}

TEST_F(SharedSetTest, NullSlotsArePassedOverByEveryMemberThatWalksTheElements)
{
    cSetProbe set;
    // The slots become null, probe, null, so each walk meets a null both before and after the
    // element it is looking for.
    set += nullptr;
    set += Make(1, "one");
    set += nullptr;
    EXPECT_EQ(3, set.Count());
    // Names are writable arrays because ObjectNamed takes a plain char pointer, to which a string
    // literal does not convert.
    char name[] = "one";
    EXPECT_EQ(1, set.ObjectNamed(name)->tag);
    EXPECT_EQ(set.NthObject(1), set.ObjectIdentifiedBy(set.NthObject(1)->Identifier()));
    EXPECT_EQ(0, set.AnyFileTruncated());
    set.Relink(nullptr);
    EXPECT_EQ(1, set.NthObject(1)->relinks);

    UseForm(context, 1, 36);
    int id = set.NthObject(1)->Identifier();
    std::string written = WrittenBy(dir.NewFile(), [&](FILE *out) { set.Archive(&context, out); });
    // The set counts three slots, but the file must say 1, because a reader builds as many records
    // as the count promises. The twelve bytes are the count, the identifier and the tag.
    EXPECT_EQ(Hex(BE32(1) + BE32(id) + BE32(1)), Hex(written)) << "the count is what the set holds";

    // Removing a null slot deletes nothing; emptying and deleting skip them.
    EXPECT_EQ(1, set -= 0);
    // Removing the leading null closed the gap, so the probe has moved from slot 1 to slot 0 and
    // is still alive.
    EXPECT_EQ(1, Probe::alive);
    EXPECT_EQ(1, set.NthObject(0)->tag);
}

TEST_F(SharedSetTest, EmptyingAndDeletingTheSetDeleteEveryElement)
{
    {
        cSetProbe set;
        for (int i = 0; i < 25; i++)
            set += Make(i);
        set += nullptr;
        EXPECT_EQ(25, Probe::alive);
        set.EmptySelf();
        EXPECT_EQ(0, Probe::alive);
        // The second call finds nothing in use. If the first had left its old count in place, the
        // same pointers would be deleted again here.
        set.EmptySelf();
        // The refilled set is left to its destructor at the end of the block, so both ways of
        // deleting are tried on the same set.
        for (int i = 0; i < 5; i++)
            set += Make(i);
    }
    EXPECT_EQ(0, Probe::alive);
}

TEST_F(SharedSetTest, LookupsGiveTheFirstMatchInSetOrder)
{
    cSetProbe set;
    // Two probes share identifier 7 and carry the tags 1 and 2, so the test can tell which one a
    // lookup returns. The probes from Make get 4 and 5 from the counter and do not disturb the
    // lookups of 7 and 8.
    Probe *first = WithId(7, 1);
    Probe *second = WithId(7, 2);
    set += WithId(3);
    set += first;
    set += second;
    set += Make(4, "twin");
    set += Make(5, "twin");
    char twin[] = "twin";
    char nobody[] = "nobody";
    EXPECT_EQ(first, set.ObjectIdentifiedBy(7));
    EXPECT_EQ(nullptr, set.ObjectIdentifiedBy(8));
    EXPECT_EQ(4, set.ObjectNamed(twin)->tag);
    EXPECT_EQ(nullptr, set.ObjectNamed(nobody));
    EXPECT_EQ(1, set -= first);
    // With the first holder of 7 gone, the other must be found. A lookup that remembered the
    // deleted probe, or forgot the identifier along with it, would fail here.
    EXPECT_EQ(second, set.ObjectIdentifiedBy(7));
}

// Large sets answer lookups through an index of identifiers; it must give
// what a scan in set order gives after every kind of change.
TEST_F(SharedSetTest, LookupsInALargeSetFollowEveryChange)
{
    cSetProbe set;
    std::vector<Probe *> probes;
    for (int i = 0; i < 200; i++) {
        // The tag i tells holders of one identifier apart. 1010, for example, is held by tag 10
        // and, since 160 % 150 is 10, also by tag 160.
        probes.push_back(WithId(1000 + i % 150, i)); // identifiers 1000..1049 are held twice
        set += probes.back();
    }
    // The plain walk that defines the right answer: the first non-null slot with the identifier,
    // or null. It uses only Count and NthObject, so it does not depend on the index being tested.
    auto scan = [&](int identifier) -> Probe * {
        for (int i = 0; i < set.Count(); i++) {
            Probe *probe = set.NthObject(i);
            if (probe != nullptr && probe->Identifier() == identifier)
                return probe;
        }
        return nullptr;
    };
    // The range starts below the lowest identifier and ends above 1150, so misses are compared as
    // well as hits. An ASSERT in a lambda leaves the lambda only; the later steps still run.
    auto agrees = [&](const char *step) {
        for (int identifier = 990; identifier < 1160; identifier++)
            ASSERT_EQ(scan(identifier), set.ObjectIdentifiedBy(identifier)) << step << ", identifier " << identifier;
    };

    agrees("first lookups");
    EXPECT_EQ(10, set.ObjectIdentifiedBy(1010)->tag);
    set += WithId(1150, 200);
    // A third holder of 1010 goes in at the end. Tag 10 stands earlier and must still be the
    // answer, so an append may not overwrite an entry the index already has.
    set += WithId(1010, 201);
    agrees("after appending");
    // Removing slot 10 moves each later probe down by one. An index that stored positions would be
    // wrong from there on unless it is renewed; the next holder of 1010 is tag 160.
    EXPECT_EQ(1, set -= probes[10]);
    agrees("after removing the first of a pair");
    EXPECT_EQ(160, set.ObjectIdentifiedBy(1010)->tag);
    // The probe stays alive but is no longer the set's, so the lookup has to move on to tag 201.
    // The test owns the probe now and deletes it once the checks are done.
    set.Relinquish(probes[160]);
    agrees("after handing one over");
    EXPECT_EQ(201, set.ObjectIdentifiedBy(1010)->tag);
    delete probes[160];
    // Slot 0 held tag 0 with identifier 1000. The insert deletes it, which changes two answers at
    // once: 1010 is now first found in slot 0 as tag 202, and 1000 falls to its other holder, tag
    // 150.
    set.InsertAt(0, WithId(1010, 202));
    agrees("after replacing a slot");
    EXPECT_EQ(202, set.ObjectIdentifiedBy(1010)->tag);
    EXPECT_EQ(150, set.ObjectIdentifiedBy(1000)->tag) << "the replaced probe is gone";
    // The set holds 200 probes at this point, so the insert goes to slot 203 and leaves slots 200
    // to 202 null. Identifier 2000 lies outside the range that `agrees` walks and is checked on
    // its own.
    set.InsertAt(set.Count() + 3, WithId(2000, 203));
    agrees("after an insert past the end");
    EXPECT_EQ(203, set.ObjectIdentifiedBy(2000)->tag);

    // The pointers are collected before the set forgets them, since afterwards nothing else would
    // know the probes. The gaps from the last insert are left out.
    std::vector<Probe *> held;
    for (int i = 0; i < set.Count(); i++) {
        if (set.NthObject(i) != nullptr)
            held.push_back(set.NthObject(i));
    }
    set.RelinquishAll();
    // Identifier 1100 was held until now. Forgetting the elements must clear the index too, or
    // this lookup would return a probe the set no longer owns.
    EXPECT_EQ(nullptr, set.ObjectIdentifiedBy(1100));
    for (Probe *probe : held)
        delete probe;
}

// A series of inserts into an empty set and the state expected after it.
struct InsertCase
{
    const char *name;
    std::vector<int> inserts; // indexes, in order; each probe's tag is its place in this list
    int slots;
    std::vector<int> tags; // what the slots hold afterwards, -1 for null
    // Includes the probes that a negative index turned away: the set does not delete them, so they
    // are alive until the test does it.
    int alive;
};

void PrintTo(const InsertCase &c, std::ostream *os)
{
    *os << c.name;
}

class SharedSetInsertTest : public SharedSetTest, public ::testing::WithParamInterface<InsertCase>
{
};

// Unlike an append, an insert does not push later elements up: it stores into the slot itself and
// deletes what was there. The series of indexes shows replaced slots, gaps and growth in one
// check.
TEST_P(SharedSetInsertTest, StoresIntoTheSlotAndDeletesWhatItReplaces)
{
    const InsertCase &c = GetParam();
    cSetProbe set;
    std::vector<Probe *> refused;
    for (size_t i = 0; i < c.inserts.size(); i++) {
        Probe *probe = Make(static_cast<int>(i));
        set.InsertAt(c.inserts[i], probe);
        // A refused probe remains the test's property. It is noted here and deleted after the
        // count of living probes has been compared.
        if (c.inserts[i] < 0)
            refused.push_back(probe);
    }
    EXPECT_EQ(c.slots, set.allocated);
    EXPECT_EQ(c.tags, Tags(set));
    EXPECT_EQ(c.alive, Probe::alive);
    for (Probe *probe : refused)
        delete probe;
}

// For {7, 12}, index 7 fits into the ten slots and makes the count 8; index 12 does not fit, so
// the slots grow to 12 + 5 = 17 and the count becomes 13. For {0, 1, 0}, the third probe, tag 2,
// replaces tag 0, which leaves the tags 2 and 1 and two probes alive. For {3, 1}, the count stays
// 4, as index 1 lies below it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedSetInsertTest,
    ::testing::Values(
        InsertCase{"AtZeroIntoAnEmptySet", {0}, 10, {0}, 1},
        InsertCase{"PastTheEndLeavesEmptySlots", {7}, 10, {-1, -1, -1, -1, -1, -1, -1, 0}, 1},
        InsertCase{
            "PastTheSlotsGrowsToIndexPlusFive", {7, 12}, 17, {-1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, 1}, 2},
        InsertCase{"IntoAGapKeepsTheCount", {3, 1}, 10, {-1, 1, -1, 0}, 2},
        InsertCase{"OverAnElementDeletesIt", {0, 1, 0}, 10, {2, 1}, 2},
        InsertCase{"NegativeIndexStoresNothing", {0, -1}, 10, {0}, 2}),
    [](const ::testing::TestParamInfo<InsertCase> &info) { return std::string(info.param.name); });

// A refused index writes nowhere: the set still grows, finds and deletes
// exactly what it holds.
TEST_F(SharedSetTest, ARefusedInsertLeavesTheSetWhole)
{
    cSetProbe set;
    Probe *refused = Make(-1);
    set.InsertAt(-1, refused);
    // The smallest int is written as a difference because 2147483648 is not an int literal and
    // cannot simply be negated.
    set.InsertAt(-2147483647 - 1, refused);
    // Growing to index + 5 cannot be computed for the largest int without overflow, so this end of
    // the range has to be refused like the negative one.
    set.InsertAt(2147483647, refused);
    std::vector<Probe *> held;
    for (int i = 0; i < 40; i++) {
        held.push_back(Make(i));
        set += held.back();
    }
    EXPECT_EQ(40, set.Count());
    // Forty probes take exactly four blocks of ten. A refused insert that had raised the count or
    // the slots would leave a different number here.
    EXPECT_EQ(40, set.allocated);
    for (Probe *probe : held)
        ASSERT_EQ(probe, set.ObjectIdentifiedBy(probe->Identifier()));
    // All three inserts turned this probe away, so the set has no claim to it and the test deletes
    // it.
    delete refused;
}

TEST_F(SharedSetTest, InsertingAnElementOverItselfKeepsIt)
{
    cSetProbe set;
    Probe *probe = Make(5);
    set.InsertAt(0, probe);
    // An insert deletes what the slot held before. Here that is the very probe being stored, and
    // deleting it would leave the slot with a dangling pointer, so the two must be compared first.
    set.InsertAt(0, probe);
    EXPECT_EQ(1, Probe::alive);
    EXPECT_EQ(5, set.NthObject(0)->tag);
}

// The gaps an insert leaves reach neither the file nor a relink.
TEST_F(SharedSetTest, GapsOfAnInsertAreNeitherWrittenNorRelinked)
{
    cSetProbe set;
    Probe *probe = Make(4);
    // Index 2 in an empty set makes the count 3, with null in slots 0 and 1.
    set.InsertAt(2, probe);
    UseForm(context, 0, 36);
    std::string written = WrittenBy(dir.NewFile(), [&](FILE *out) { set.Archive(&context, out); });
    // The text record starts with 1, not 3, and nothing marks the two gaps. Reading it back would
    // therefore put the probe in slot 0.
    EXPECT_EQ("1\n; Probe\n" + std::to_string(probe->Identifier()) + "\n4\n", written);
    set.Relink(nullptr);
    EXPECT_EQ(1, probe->relinks);
}

TEST_F(SharedSetTest, HandingOverLeavesTheElementAlive)
{
    // The probes are made outside the block because they have to outlive the set, whose destructor
    // runs at the end of it.
    Probe *a = Make(0);
    Probe *b = Make(1);
    Probe *c = Make(2);
    Probe *outsider = Make(3);
    {
        cSetProbe set;
        set += a;
        set += b;
        set += c;
        // Handing over a probe the set does not hold changes nothing and is no error.
        set.Relinquish(outsider);
        EXPECT_EQ(3, set.Count());
        set.Relinquish(b);
        EXPECT_EQ((std::vector<int>{0, 2}), Tags(set));
        EXPECT_EQ(4, Probe::alive);
        // The count drops to 0 without a deletion, so the destructor finds no slot in use. The ten
        // slots stay, as they do after EmptySelf.
        set.RelinquishAll();
        EXPECT_EQ(0, set.Count());
        EXPECT_EQ(10, set.allocated);
    }
    EXPECT_EQ(4, Probe::alive) << "a set that gave its elements up deletes none of them";
    delete a;
    delete b;
    delete c;
    delete outsider;
}

TEST_F(SharedSetTest, IndexOfGivesTheLowerPlace)
{
    cSetProbe set;
    Probe *a = Make(0);
    Probe *b = Make(1);
    // The order is b, a, a, so the probe held twice has a place other than 0, and the answer 1 can
    // be neither a default nor the later slot.
    set += b;
    set += a;
    set += a;
    EXPECT_EQ(1, set.IndexOf(a));
    EXPECT_EQ(0, set.IndexOf(b));
    Probe *outsider = Make(2);
    EXPECT_EQ(-1, set.IndexOf(outsider));
    delete outsider;
    // The same probe sits in two slots, and a destructor that walked them would delete it twice.
    // The set gives everything up first, and the test deletes each probe once.
    set.RelinquishAll();
    delete a;
    delete b;
}

TEST_F(SharedSetTest, AnyFileTruncatedStopsAtTheFirstYes)
{
    cSetProbe set;
    Probe *a = Make(0);
    Probe *b = Make(1);
    Probe *c = Make(2);
    set += a;
    set += b;
    set += c;
    // All three say no, so the walk must reach the end and each probe is asked once. The counts
    // checked further down include this round.
    EXPECT_EQ(0, set.AnyFileTruncated());
    b->truncated = 1;
    EXPECT_EQ(1, set.AnyFileTruncated());
    EXPECT_EQ(2, a->asked);
    EXPECT_EQ(2, b->asked);
    EXPECT_EQ(1, c->asked) << "the element after the first yes is not asked";
}

TEST_F(SharedSetTest, RelinkPassesItsArgumentToEveryElementInOrder)
{
    cSetProbe set;
    for (int i = 0; i < 3; i++)
        set += Make(i);
    char name[] = "m";
    // The model is made after the set and so is destroyed before it. The probes keep its address
    // just for comparison and do not use it when they are deleted.
    StrovaModel model(&context, name);
    set.Relink(&model);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(&model, set.NthObject(i)->relinkedWith);
        EXPECT_EQ(1, set.NthObject(i)->relinks);
    }
}

// The record is the count, then each element's record in slot order; it
// reads back into the same elements in the same order.
class SharedSetRecordTest : public SharedSetTest, public ::testing::WithParamInterface<short>
{
protected:
    // The same three probes in either form. Their identifiers 21, 22 and 20 are not sorted, so a
    // reader or writer that ordered by identifier would be noticed. The binary record is seven
    // integers, 28 bytes.
    std::string Record()
    {
        if (GetParam())
            return BE32(3) + BE32(21) + BE32(5) + BE32(22) + BE32(6) + BE32(20) + BE32(7);
        return "3\n; Probe\n21\n5\n; Probe\n22\n6\n; Probe\n20\n7\n";
    }
};

TEST_P(SharedSetRecordTest, ReadsAndWritesTheRecordInSlotOrder)
{
    UseForm(context, GetParam(), 36);
    cSetProbe set;
    // The set holds a probe before the read. It must be gone afterwards, which the tag list and
    // the count of living probes both show.
    set += Make(99);
    std::string path = dir.NewFile();
    long consumed = ReadFrom(path, Record(), [&](FILE *in) { set.UnArchive(&context, in); });
    // Reading must stop exactly at the end of the record, since in a model file other data would
    // follow. A byte too few or too many would put the next reader out of step.
    EXPECT_EQ(static_cast<long>(Record().size()), consumed);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(3, Probe::alive) << "reading deletes what the set held";
    ASSERT_EQ(3, set.Count());
    EXPECT_EQ(21, set.NthObject(0)->Identifier());
    EXPECT_EQ(22, set.NthObject(1)->Identifier());
    EXPECT_EQ(20, set.NthObject(2)->Identifier());
    EXPECT_EQ((std::vector<int>{5, 6, 7}), Tags(set));

    std::string written = WrittenBy(dir.NewFile(), [&](FILE *out) { set.Archive(&context, out); });
    // Writing what was read must give the same bytes again; they are compared as hex so that a
    // failure in the binary form can be read.
    EXPECT_EQ(Hex(Record()), Hex(written));
}

INSTANTIATE_TEST_SUITE_P(Forms, SharedSetRecordTest, ::testing::Values(short(1), short(0)));

struct DamagedCountCase
{
    const char *name;
    std::string bytes;
    // Elements in the set after the failed read. The test expects the same number of living
    // probes, so whatever was built and is not in the set must have been deleted.
    int kept;
};

void PrintTo(const DamagedCountCase &c, std::ostream *os)
{
    *os << c.name;
}

class SharedSetDamageTest : public SharedSetTest, public ::testing::WithParamInterface<DamagedCountCase>
{
};

// Nothing is built for a count the file cannot hold; a count the file could
// hold but whose records run out stops at the end and marks the read.
TEST_P(SharedSetDamageTest, MarksTheReadFailedAndStops)
{
    const DamagedCountCase &c = GetParam();
    UseForm(context, 1, 36);
    cSetProbe set;
    // Held before the read and not included in `kept`: the old contents are dropped even when the
    // count turns out to be bad.
    set += Make(1);
    std::string path = dir.NewFile();
    long consumed = ReadFrom(path, c.bytes, [&](FILE *in) { set.UnArchive(&context, in); });
    EXPECT_TRUE(myfreadfailed(&context));
    EXPECT_EQ(c.kept, set.Count());
    EXPECT_EQ(c.kept, Probe::alive);
    // A refused count must leave the file right behind its four bytes. When some records were
    // read, the position depends on where the file ended and is not checked.
    if (c.kept == 0) {
        EXPECT_EQ(4, consumed) << "only the count is read";
    }
}

// 0xFFFFFFFF reads as -1. With N for kCountsCheckedFrom, the third case promises N records and
// supplies 4 * (N - 1) + 3 bytes, one short of four for each. In the last case the integers 1 and
// 2 make the first probe and 3 is the identifier of the second; its tag is missing, yet the probe
// already built is kept, hence 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedSetDamageTest,
    ::testing::Values(DamagedCountCase{"Negative", BE32(0xFFFFFFFF) + BE32(1) + BE32(2), 0},
                      DamagedCountCase{"Huge", BE32(0x7FFFFFFF) + std::string(64, '\x01'), 0},
                      // Counts below StrovaOwningSet::kCountsCheckedFrom are read until the file ends
                      // (RecordsRunOut); from there on one past the bytes left builds nothing.
                      DamagedCountCase{"OnePastTheBytesLeft",
                                       BE32(StrovaOwningSet::kCountsCheckedFrom) +
                                           std::string(4 * (StrovaOwningSet::kCountsCheckedFrom - 1), '\x01') +
                                           Bytes({0, 0, 0}),
                                       0},
                      DamagedCountCase{"RecordsRunOut", BE32(3) + BE32(1) + BE32(2) + BE32(3), 2}),
    [](const ::testing::TestParamInfo<DamagedCountCase> &info) { return std::string(info.param.name); });

TEST_F(SharedSetTest, AReadAfterAnEarlierRefusalReadsNoRecords)
{
    UseForm(context, 1, 36);
    // The failed mark stays on the context until it is reset. The record that follows is complete,
    // so only the earlier mark can be the reason that nothing is built.
    myfreadfailure(&context);
    cSetProbe set;
    ReadFrom(dir.NewFile(), BE32(1) + BE32(5) + BE32(6), [&](FILE *in) { set.UnArchive(&context, in); });
    EXPECT_EQ(0, set.Count());
}

// ---------------------------------------------------------------------------
// Every set class: what it shows before any element class is built.

// The sets whose element classes are built, as their source files say; the
// others hold none yet. Turning a set's switch on means adding it here.
template <class Set, class... Built>
constexpr bool OneOf = (std::is_same<Set, Built>::value || ...);
// Decides in RefusesCountsItCannotRead whether the counts 1 and 3 must be refused too. Of the
// classes in AllSets, only cSetStrovaArrayFragment is absent here. A class listed wrongly has
// these counts left untested, and one left out is expected to refuse records it can read.
template <class Set>
constexpr bool kElementsBuilt =
    OneOf<Set, cSetStrovaHistory, cSetStrovaUnit, cSetStrovaBlock, cSetStrovaHorizon, cSetStrovaEventDescr,
          cSetStrovaGeometry, cSetStrovaGeometryUnit, cSetStrovaGridAxis, cSetStrovaInterfaceSurfaceDesc,
          cSetStrovaPoint, cSetStrovaSurfaceToGrid, cSetStrovaLookup, cSetStrovaProperty, cSetStrovaIJSurface,
          cSetStrovaReferenceSurface, cSetStrovaWireframe, cSetStrovaPolyLine, cSetStrovaPolyLineNode,
          cSetStrovaPolyLineNodeUV, cSetStrovaPolyLineNodeUVT, cSetStrovaPolyLineNodeBUG, cSetStrovaPolyLineStub,
          cSetStrovaTrimVertex, cSetStrovaTrimEdge, cSetStrovaTrimLoop, cSetStrovaEdgeSet, cSetStrovaEdgeSetStub,
          cSetStrovaTrimLoopStub, cSetStrovaSurfaceCell, cSetStrovaTriangleFace, cSetStrovaTriangleVertex,
          cSetStrovaSOctTreeNode, cSetStrovaBlockUnit, cSetStrovaBlockUnitHorizonSurface, cSetStrovaBlockUnitSide,
          cSetStrovaFaultIntersection, cSetStrovaGeobody, cSetStrovaGeobodyPart, cSetStrovaGeobodySurface,
          cSetStrovaGeobodyVolume, cSetStrovaMacroVolume, cSetStrovaReservoir, cSetStrovaSection,
          cSetStrovaStairSteppedFault, cSetStrovaWellboreCell, cSetStrovaWellboreSurface, cSetStrovaWellbore,
          cSetStrovaWellboreSampling, cSetStrovaWellboreProperty, cSetStrovaPropertyGroup, cSetStrovaTimeStepGroup,
          cSetStrovaModelPropertyGroup>;

// Makes an empty set for the typed tests. The polyline-node set needs a constructor argument, for
// which null is enough as long as no element is added. The branch not taken is discarded at
// compile time, so it need not be valid for the class at hand.
template <class Set>
std::unique_ptr<Set> NewSet()
{
    if constexpr (std::is_same<Set, cSetStrovaPolyLineNode>::value)
        return std::make_unique<Set>(nullptr);
    else
        return std::make_unique<Set>();
}

// Only the polyline-node set refuses a null element.
template <class Set>
constexpr bool kTakesNull = !std::is_same<Set, cSetStrovaPolyLineNode>::value;

// The general template says no; the specialization below is chosen when the call inside decltype
// compiles for the class, and then says yes. Nothing is run, and declval stands for a set without
// constructing one. A member that is not accessible from here counts as absent.
template <class Set, class = void>
struct HasObjectNamed : std::false_type
{
};
template <class Set>
struct HasObjectNamed<Set, std::void_t<decltype(std::declval<Set &>().ObjectNamed(static_cast<char *>(nullptr)))>>
    : std::true_type
{
};
// With this answer a test can leave out the lookup for classes that lack it, where a direct call
// would stop the whole typed suite from compiling.
template <class Set, class = void>
struct HasObjectIdentifiedBy : std::false_type
{
};
template <class Set>
struct HasObjectIdentifiedBy<Set, std::void_t<decltype(std::declval<Set &>().ObjectIdentifiedBy(0))>> : std::true_type
{
};
// Looks for the form of Archive that takes a context and a file. The null pointers are cast to the
// exact types so that the parameters are matched, not merely the name.
template <class Set, class = void>
struct HasArchive : std::false_type
{
};
template <class Set>
struct HasArchive<Set, std::void_t<decltype(std::declval<Set &>().Archive(
                           static_cast<StrovaContext *>(nullptr), static_cast<FILE *>(nullptr)))>> : std::true_type
{
};
// Looks for the form that also takes the model in front. The two are told apart here because
// ArchiveSet has to choose the matching call.
template <class Set, class = void>
struct HasModelArchive : std::false_type
{
};
template <class Set>
struct HasModelArchive<Set, std::void_t<decltype(std::declval<Set &>().Archive(static_cast<StrovaModel *>(nullptr),
                                                                               static_cast<StrovaContext *>(nullptr),
                                                                               static_cast<FILE *>(nullptr)))>>
    : std::true_type
{
};
template <class Set, class = void>
struct HasUnArchive : std::false_type
{
};
template <class Set>
struct HasUnArchive<Set, std::void_t<decltype(std::declval<Set &>().UnArchive(
                             static_cast<StrovaContext *>(nullptr), static_cast<FILE *>(nullptr)))>> : std::true_type
{
};
// Some sets need the triangulated surface to read their elements. This form has it as a third
// argument, so the test above for two arguments does not find it.
template <class Set, class = void>
struct HasSurfaceUnArchive : std::false_type
{
};
template <class Set>
struct HasSurfaceUnArchive<Set, std::void_t<decltype(std::declval<Set &>().UnArchive(
                                    static_cast<StrovaContext *>(nullptr), static_cast<FILE *>(nullptr),
                                    static_cast<StrovaTriangulatedSurface *>(nullptr)))>> : std::true_type
{
};
template <class Set, class = void>
struct HasRelink : std::false_type
{
};
template <class Set>
struct HasRelink<Set, std::void_t<decltype(std::declval<Set &>().Relink(static_cast<StrovaObject *>(nullptr)))>>
    : std::true_type
{
};
template <class Set, class = void>
struct HasAnyFileTruncated : std::false_type
{
};
template <class Set>
struct HasAnyFileTruncated<Set, std::void_t<decltype(std::declval<Set &>().AnyFileTruncated())>> : std::true_type
{
};
template <class Set, class = void>
struct HasGeometryIdentifiedBy : std::false_type
{
};
template <class Set>
struct HasGeometryIdentifiedBy<Set, std::void_t<decltype(std::declval<Set &>().GeometryIdentifiedBy(0))>>
    : std::true_type
{
};

// True when either form of Archive exists, so the record tests skip sets that are not stored at
// all.
template <class Set>
constexpr bool kWritten = HasArchive<Set>::value || HasModelArchive<Set>::value;
template <class Set>
constexpr bool kRead = HasUnArchive<Set>::value || HasSurfaceUnArchive<Set>::value;

// Hides the two forms of Archive from the typed tests. The model can be null because those tests
// write sets with no elements or with null slots only, so no element's record is written with it.
template <class Set>
void ArchiveSet(Set &set, StrovaContext &context, FILE *file)
{
    if constexpr (HasModelArchive<Set>::value)
        set.Archive(nullptr, &context, file);
    else
        set.Archive(&context, file);
}

// The counterpart for reading. The surface can be null because the typed tests read the count 0 or
// counts that must be refused, so no element should be built with it.
template <class Set>
void UnArchiveSet(Set &set, StrovaContext &context, FILE *file)
{
    if constexpr (HasSurfaceUnArchive<Set>::value)
        set.UnArchive(&context, file, nullptr);
    else
        set.UnArchive(&context, file);
}

// The count 0 as each form stores it.
std::string ZeroCount(short binary)
{
    return binary ? BE32(0) : std::string("0\n");
}

// The cast lets a negative count through as its two's complement: -1 becomes four 0xFF bytes in
// binary, and the line "-1" in text.
std::string CountOf(short binary, int count)
{
    return binary ? BE32(static_cast<std::uint32_t>(count)) : std::to_string(count) + "\n";
}

using AllSets =
    ::testing::Types<cSetStrovaArrayFragment, cSetStrovaBlock, cSetStrovaBlockUnit, cSetStrovaBlockUnitHorizonSurface,
                     cSetStrovaBlockUnitSide, cSetStrovaEdgeSet, cSetStrovaEdgeSetStub, cSetStrovaEventDescr,
                     cSetStrovaFaultIntersection, cSetStrovaGeobody, cSetStrovaGeobodyPart, cSetStrovaGeobodySurface,
                     cSetStrovaGeobodyVolume, cSetStrovaGeometry, cSetStrovaGeometryUnit, cSetStrovaGridAxis,
                     cSetStrovaHistory, cSetStrovaHorizon, cSetStrovaIJSurface, cSetStrovaInterfaceSurfaceDesc,
                     cSetStrovaLookup, cSetStrovaMacroVolume, cSetStrovaModelPropertyGroup, cSetStrovaPoint,
                     cSetStrovaPolyLine, cSetStrovaPolyLineNode, cSetStrovaPolyLineNodeBUG, cSetStrovaPolyLineNodeUV,
                     cSetStrovaPolyLineNodeUVT, cSetStrovaPolyLineStub, cSetStrovaProperty, cSetStrovaPropertyGroup,
                     cSetStrovaReferenceSurface, cSetStrovaReservoir, cSetStrovaSOctTreeNode, cSetStrovaSection,
                     cSetStrovaStairSteppedFault, cSetStrovaSurfaceCell, cSetStrovaSurfaceToGrid,
                     cSetStrovaTimeStepGroup, cSetStrovaTriangleFace, cSetStrovaTriangleVertex, cSetStrovaTrimEdge,
                     cSetStrovaTrimLoop, cSetStrovaTrimLoopStub, cSetStrovaTrimVertex, cSetStrovaUnit,
                     cSetStrovaWellbore, cSetStrovaWellboreCell, cSetStrovaWellboreProperty, cSetStrovaWellboreSampling,
                     cSetStrovaWellboreSurface, cSetStrovaWireframe>;

// Test names carry the set's class name.
class SetNames
{
public:
    // GoogleTest calls this with the type's position in the list, which is not needed here.
    template <class Set>
    static std::string GetName(int)
    {
        std::string name = typeid(Set).name();
        // Where type names are encoded with their length in front, cSetStrovaUnit comes as
        // "14cSetStrovaUnit". Skipping the leading digits leaves the plain class name; a name
        // without digits is returned unchanged.
        size_t start = 0;
        // The length is checked first, so a name made of digits alone would end the loop. The cast
        // is needed because isdigit is undefined for negative char values.
        while (start < name.size() && std::isdigit(static_cast<unsigned char>(name[start])))
            start++;
        return name.substr(start);
    }
};

template <class Set>
class EverySetTest : public ::testing::Test
{
protected:
    // The fixture is a template, so test bodies must write this->context and this->dir; the bare
    // names would not be looked up in a base that depends on the type.
    StrovaContext context;
    TempDir dir;
};

TYPED_TEST_SUITE(EverySetTest, AllSets, SetNames);

TYPED_TEST(EverySetTest, StartsEmptyInTenSlots)
{
    auto set = NewSet<TypeParam>();
    EXPECT_EQ(0, set->Count());
    // Reads the slot count through the test access class, so the sets need not make it public for
    // the tests.
    EXPECT_EQ(10, StrovaTestAccess::SetSlots(*set));
    EXPECT_EQ(nullptr, set->NthObject(0));
    EXPECT_EQ(nullptr, set->NthObject(-1));
    // A literal 0 could also be a null pointer, but it is an exact match for int, so this calls
    // the removal by index. On an empty set even index 0 is out of range.
    EXPECT_EQ(0, *set -= 0);
    EXPECT_EQ(0, *set -= -1);
    if constexpr (HasObjectIdentifiedBy<TypeParam>::value) {
        EXPECT_EQ(nullptr, set->ObjectIdentifiedBy(1));
    }
    if constexpr (HasObjectNamed<TypeParam>::value) {
        char name[] = "North";
        EXPECT_EQ(nullptr, set->ObjectNamed(name));
    }
    set->EmptySelf();
    EXPECT_EQ(0, set->Count());
    EXPECT_EQ(10, StrovaTestAccess::SetSlots(*set));
}

TYPED_TEST(EverySetTest, GrowsByTenSlotsAndKeepsThemWhenEmptied)
{
    // Growth depends on the number of slots used, not on what they hold. Null elements let the
    // same test run for every set class that takes them, without building any element.
    auto set = NewSet<TypeParam>();
    if constexpr (!kTakesNull<TypeParam>) {
        // This set reports refusal by answering 0 and leaves its count alone, so growth cannot be
        // tried on it with nulls.
        EXPECT_EQ(0, *set += nullptr);
        EXPECT_EQ(0, set->Count());
    } else {
        for (int i = 0; i < 10; i++)
            *set += nullptr;
        EXPECT_EQ(10, StrovaTestAccess::SetSlots(*set));
        *set += nullptr;
        // The eleventh null no longer fits into ten slots. Ten more make 21, one past the twenty,
        // and bring the slots to 30.
        EXPECT_EQ(20, StrovaTestAccess::SetSlots(*set));
        for (int i = 0; i < 10; i++)
            *set += nullptr;
        EXPECT_EQ(30, StrovaTestAccess::SetSlots(*set));
        EXPECT_EQ(21, set->Count());
        EXPECT_EQ(nullptr, set->NthObject(20));
        set->EmptySelf();
        EXPECT_EQ(0, set->Count());
        EXPECT_EQ(30, StrovaTestAccess::SetSlots(*set));
    }
}

TYPED_TEST(EverySetTest, RemovalByIndexChecksItsRangeAndClosesTheGap)
{
    if constexpr (kTakesNull<TypeParam>) {
        auto set = NewSet<TypeParam>();
        for (int i = 0; i < 3; i++)
            *set += nullptr;
        // With three slots in use the valid indexes are 0 to 2, so 3 and -1 must be refused before
        // anything is touched.
        EXPECT_EQ(0, *set -= 3);
        EXPECT_EQ(0, *set -= -1);
        EXPECT_EQ(1, *set -= 2);
        EXPECT_EQ(1, *set -= 0);
        EXPECT_EQ(1, set->Count());
        // The cast picks the overload that takes a pointer, with the element type deduced from
        // NthObject. A null slot counts as held, so the search finds it and answers 1.
        EXPECT_EQ(1, *set -= static_cast<typename std::remove_pointer<decltype(set->NthObject(0))>::type *>(nullptr));
        EXPECT_EQ(0, set->Count());
    }
}

// The count has no version gate: an empty set writes it alone, and so does a
// set that holds only null slots.
TYPED_TEST(EverySetTest, EmptySetWritesTheCountZeroAtEveryVersion)
{
    if constexpr (kWritten<TypeParam>) {
        // The values are cast to short because the list's element type is deduced from them, and
        // plain 1 and 0 would make it int.
        for (short binary : {short(1), short(0)}) {
            for (int version : WrittenVersions()) {
                UseForm(this->context, binary, version);
                auto set = NewSet<TypeParam>();
                // Two null slots go in where the class takes them. The count written must still be
                // 0, since no record follows for them.
                if constexpr (kTakesNull<TypeParam>) {
                    *set += nullptr;
                    *set += nullptr;
                }
                std::string written =
                    WrittenBy(this->dir.NewFile(), [&](FILE *out) { ArchiveSet(*set, this->context, out); });
                EXPECT_EQ(Hex(ZeroCount(binary)), Hex(written)) << FormName(binary, version);
            }
        }
    }
}

TYPED_TEST(EverySetTest, CountZeroReadsBackAsAnEmptySetAtEveryVersion)
{
    if constexpr (kRead<TypeParam>) {
        for (short binary : {short(1), short(0)}) {
            for (int version : WrittenVersions()) {
                UseForm(this->context, binary, version);
                // The failed mark outlasts a read. Without the reset, a failure in one round would
                // show up in all later ones and hide which form and version caused it.
                myfresetfailure(&this->context);
                auto set = NewSet<TypeParam>();
                // Gives the read something to drop: a reader that merely adds what it finds would
                // leave a count of 1 here.
                if constexpr (kTakesNull<TypeParam>)
                    *set += nullptr;
                std::string bytes = ZeroCount(binary);
                long consumed =
                    ReadFrom(this->dir.NewFile(), bytes, [&](FILE *in) { UnArchiveSet(*set, this->context, in); });
                EXPECT_EQ(static_cast<long>(bytes.size()), consumed) << FormName(binary, version);
                EXPECT_EQ(0, set->Count()) << FormName(binary, version);
                EXPECT_FALSE(myfreadfailed(&this->context)) << FormName(binary, version);
            }
        }
    }
}

// Counts no file of the library holds, and, for the element classes not
// built yet, any records at all: the read is marked failed right after the
// count and the set stays empty.
TYPED_TEST(EverySetTest, RefusesCountsItCannotRead)
{
    if constexpr (kRead<TypeParam>) {
        // Two negative counts and the largest int. These must be refused by every readable set,
        // whether its elements can be built or not.
        std::vector<int> counts{-1, -1000, 0x7FFFFFFF};
        if (!kElementsBuilt<TypeParam>)
            counts.insert(counts.end(), {1, 3});
        for (short binary : {short(1), short(0)}) {
            for (int stored : counts) {
                UseForm(this->context, binary, 36);
                myfresetfailure(&this->context);
                auto set = NewSet<TypeParam>();
                std::string count = CountOf(binary, stored);
                // Plenty of bytes follow the count, so the small counts cannot fail merely because
                // the file ends. In binary there are 400 zero bytes, room for 100 integers; in
                // text there are 200 empty lines.
                std::string tail = binary ? std::string(400, '\0') : std::string(200, '\n');
                long consumed = ReadFrom(this->dir.NewFile(), count + tail,
                                         [&](FILE *in) { UnArchiveSet(*set, this->context, in); });
                std::string label = FormName(binary, 36) + " count " + std::to_string(stored);
                EXPECT_TRUE(myfreadfailed(&this->context)) << label;
                EXPECT_EQ(0, set->Count()) << label;
                // The position right behind the count shows that no record was begun: four bytes
                // in binary, and the digits with their line end in text.
                EXPECT_EQ(static_cast<long>(count.size()), consumed) << label;
            }
        }
    }
}

TYPED_TEST(EverySetTest, NullSlotsNeverReachAFileARelinkOrALookup)
{
    if constexpr (kTakesNull<TypeParam>) {
        auto set = NewSet<TypeParam>();
        for (int i = 0; i < 40; i++)
            *set += nullptr;
        // Each member is called only where the class has it. A walk that used a null slot would
        // crash here, so the plain call is already a test.
        if constexpr (HasRelink<TypeParam>::value)
            set->Relink(nullptr);
        if constexpr (HasObjectIdentifiedBy<TypeParam>::value) {
            EXPECT_EQ(nullptr, set->ObjectIdentifiedBy(0));
        }
        if constexpr (HasObjectNamed<TypeParam>::value) {
            char name[] = "";
            EXPECT_EQ(nullptr, set->ObjectNamed(name));
        }
        if constexpr (HasAnyFileTruncated<TypeParam>::value) {
            EXPECT_EQ(0, set->AnyFileTruncated());
        }
        if constexpr (HasGeometryIdentifiedBy<TypeParam>::value) {
            EXPECT_EQ(nullptr, set->GeometryIdentifiedBy(1));
        }
        if constexpr (kWritten<TypeParam>) {
            UseForm(this->context, 1, 36);
            std::string written =
                WrittenBy(this->dir.NewFile(), [&](FILE *out) { ArchiveSet(*set, this->context, out); });
            EXPECT_EQ(Hex(BE32(0)), Hex(written));
        }
        // Skipping null slots must not remove them: all forty are still counted after the lookups,
        // the relink and the write.
        EXPECT_EQ(40, set->Count());
    }
}

// ---------------------------------------------------------------------------
// Members that only some sets have, as tables over those sets.

template <class Set>
class InsertAtSetTest : public ::testing::Test
{
};
using InsertAtSets = ::testing::Types<cSetStrovaPolyLineNodeBUG, cSetStrovaPolyLineNodeUV, cSetStrovaPolyLineNodeUVT,
                                      cSetStrovaWellboreCell>;
TYPED_TEST_SUITE(InsertAtSetTest, InsertAtSets, SetNames);

// The sets store through the access class with null elements, so the arithmetic is seen alone.
// Index 7 fits into ten slots and gives a count of 8; index 12 gives 12 + 5 = 17 slots and a count
// of 13; index -1 changes neither.
TYPED_TEST(InsertAtSetTest, GrowsToTheIndexPlusFiveAndWritesNoGap)
{
    using Element = typename std::remove_pointer<decltype(std::declval<TypeParam &>().NthObject(0))>::type;
    TypeParam set;
    StrovaTestAccess::SetInsertAt(set, 0, static_cast<Element *>(nullptr));
    EXPECT_EQ(1, set.Count());
    EXPECT_EQ(10, StrovaTestAccess::SetSlots(set));
    StrovaTestAccess::SetInsertAt(set, 7, static_cast<Element *>(nullptr));
    EXPECT_EQ(8, set.Count());
    EXPECT_EQ(10, StrovaTestAccess::SetSlots(set));
    StrovaTestAccess::SetInsertAt(set, 12, static_cast<Element *>(nullptr));
    EXPECT_EQ(13, set.Count());
    EXPECT_EQ(17, StrovaTestAccess::SetSlots(set));
    StrovaTestAccess::SetInsertAt(set, -1, static_cast<Element *>(nullptr));
    EXPECT_EQ(13, set.Count());
    for (int i = 0; i < 13; i++)
        EXPECT_EQ(nullptr, set.NthObject(i));

    StrovaContext context;
    TempDir dir;
    UseForm(context, 0, 36);
    // All thirteen slots are null, some stored that way and some left as gaps. Both kinds are
    // skipped, so the count alone is written.
    EXPECT_EQ("0\n", WrittenBy(dir.NewFile(), [&](FILE *out) { set.Archive(&context, out); }));
    set.Relink(nullptr);
}

template <class Set>
class RelinquishSetTest : public ::testing::Test
{
};
using RelinquishSets = ::testing::Types<cSetStrovaPolyLine, cSetStrovaPolyLineStub, cSetStrovaProperty,
                                        cSetStrovaTrimLoop, cSetStrovaTrimVertex, cSetStrovaWireframe>;
TYPED_TEST_SUITE(RelinquishSetTest, RelinquishSets, SetNames);

TYPED_TEST(RelinquishSetTest, HandsOverTheFirstSlotHoldingThePointer)
{
    using Element = typename std::remove_pointer<decltype(std::declval<TypeParam &>().NthObject(0))>::type;
    TypeParam set;
    // The set is empty, so there is nothing to match and the call must leave the count at 0.
    StrovaTestAccess::SetRelinquish(set, static_cast<Element *>(nullptr));
    EXPECT_EQ(0, set.Count());
    set += nullptr;
    set += nullptr;
    // Both slots match the null pointer, but one call gives up a single slot. The count goes from
    // 2 to 1 while the ten slots remain.
    StrovaTestAccess::SetRelinquish(set, static_cast<Element *>(nullptr));
    EXPECT_EQ(1, set.Count());
    EXPECT_EQ(10, StrovaTestAccess::SetSlots(set));
}

template <class Set>
class GiveUpSetTest : public ::testing::Test
{
};
using GiveUpSets = ::testing::Types<cSetStrovaEdgeSet, cSetStrovaPolyLine, cSetStrovaTrimVertex, cSetStrovaProperty>;
TYPED_TEST_SUITE(GiveUpSetTest, GiveUpSets, SetNames);

TYPED_TEST(GiveUpSetTest, ForgetsEveryElementAndKeepsTheSlots)
{
    TypeParam set;
    // Twelve nulls push the slots from 10 to 20, so keeping them can be told from falling back to
    // the first ten.
    for (int i = 0; i < 12; i++)
        set += nullptr;
    // The property set offers this as a public member; the other three are reached through the
    // access class. The result must be the same: no elements, and the slots kept.
    if constexpr (std::is_same<TypeParam, cSetStrovaProperty>::value)
        set.RelinquishAll();
    else
        StrovaTestAccess::SetGiveUpObjects(set);
    EXPECT_EQ(0, set.Count());
    EXPECT_EQ(20, StrovaTestAccess::SetSlots(set));
}

template <class Set>
class IndexOfSetTest : public ::testing::Test
{
};
using IndexOfSets = ::testing::Types<cSetStrovaPoint, cSetStrovaTriangleFace, cSetStrovaTriangleVertex>;
TYPED_TEST_SUITE(IndexOfSetTest, IndexOfSets, SetNames);

TYPED_TEST(IndexOfSetTest, GivesTheLowerPlaceOrMinusOne)
{
    using Element = typename std::remove_pointer<decltype(std::declval<TypeParam &>().NthObject(0))>::type;
    TypeParam set;
    // On an empty set even null is not found. Only slots in use are searched, so what the unused
    // slots contain does not matter.
    EXPECT_EQ(-1, set.IndexOf(static_cast<Element *>(nullptr)));
    set += nullptr;
    set += nullptr;
    EXPECT_EQ(0, set.IndexOf(static_cast<Element *>(nullptr)));
}

TEST(PolyLineNodeSet, RefusesANullNode)
{
    cSetStrovaPolyLineNode set(nullptr);
    EXPECT_EQ(0, set += nullptr);
    EXPECT_EQ(0, set.Count());
}

// Files of the older wireframe layout carry two model-wide lists; a relink
// places what was read and releases the lists.
class OldWireframeListsTest : public ::testing::TestWithParam<short>
{
protected:
    StrovaContext context;
    TempDir dir;
};

TEST_P(OldWireframeListsTest, EmptyListsRoundTripAndAreReleased)
{
    // Version 9 selects a version from before the gap in the written list; the parameter chooses
    // binary or text.
    UseForm(context, GetParam(), 9);
    cSetStrovaWireframe set;
    std::string written =
        WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::WriteOldWireframeLists(set, context, out); });
    // Each of the two lists is stored as its own count, so empty ones take eight bytes in binary
    // and the lines "0" and "0" in text.
    EXPECT_EQ(Hex(ZeroCount(GetParam()) + ZeroCount(GetParam())), Hex(written));

    long consumed =
        ReadFrom(dir.NewFile(), written, [&](FILE *in) { StrovaTestAccess::ReadOldWireframeLists(set, context, in); });
    EXPECT_EQ(static_cast<long>(written.size()), consumed);
    EXPECT_FALSE(myfreadfailed(&context));
    // The lists are held even though they are empty. Having read them is a state of its own, and
    // the relink is what ends it.
    EXPECT_TRUE(StrovaTestAccess::HoldsOldWireframeLists(set));
    set.Relink(nullptr);
    EXPECT_FALSE(StrovaTestAccess::HoldsOldWireframeLists(set));
}

TEST_P(OldWireframeListsTest, ListsCutShortFailTheRead)
{
    UseForm(context, GetParam(), 9);
    cSetStrovaWireframe set;
    // The first list promises two entries. In binary six bytes follow, one whole integer and half
    // of the next; in text there are six empty lines. Neither is enough, so the read must fail.
    std::string bytes = CountOf(GetParam(), 2) + std::string(6, GetParam() ? '\0' : '\n');
    ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { StrovaTestAccess::ReadOldWireframeLists(set, context, in); });
    EXPECT_TRUE(myfreadfailed(&context));
}

// A set deleted without a relink frees the lists it read (the leak checker
// of the sanitizer build watches this).
TEST_P(OldWireframeListsTest, ListsNotRelinkedAreFreedWithTheSet)
{
    UseForm(context, GetParam(), 9);
    auto set = std::make_unique<cSetStrovaWireframe>();
    std::string bytes = ZeroCount(GetParam()) + ZeroCount(GetParam());
    ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { StrovaTestAccess::ReadOldWireframeLists(*set, context, in); });
    EXPECT_TRUE(StrovaTestAccess::HoldsOldWireframeLists(*set));
    // Destroys the set while it still holds the lists. No relink has released them, so the
    // destructor has to do it.
    set.reset();
}

INSTANTIATE_TEST_SUITE_P(Forms, OldWireframeListsTest, ::testing::Values(short(1), short(0)));

// ---------------------------------------------------------------------------
// Round trips with the element classes that are built.

// A history record with no texts and no links.
std::string EmptyHistory(short binary, int identifier)
{
    if (binary)
        return BE32(identifier) + BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE32(0);
    return "; StrovaHistory\n" + std::to_string(identifier) + "\n0\n0\n0\n0\n0\n0\n";
}

// The unit, block and horizon records at version 36: identifier, name, and
// the count 0 of the set each holds (property groups, block units, surfaces).
std::string NamedRecord(short binary, const char *comment, int identifier, const std::string &name)
{
    if (binary) {
        // Binary strings carry a two-byte length that includes the closing zero: "Upper" is stored
        // as 0, 6, the five letters and a zero byte, and the whole record takes 16 bytes. The high
        // byte is fixed at 0, so names must stay shorter than 255 characters.
        std::string length = Bytes({0, static_cast<int>(name.size() + 1)});
        return BE32(identifier) + length + name + std::string(1, '\0') + BE32(0);
    }
    // In text the name has no length; its line end closes it. It must therefore not contain a line
    // break.
    return std::string(comment) + "\n" + std::to_string(identifier) + "\n" + name + "\n0\n";
}

class BuiltSetTest : public ::testing::TestWithParam<short>
{
protected:
    // The members are built before this body runs, so the context is ready to be set up. A test
    // that needs another version calls UseForm again.
    BuiltSetTest() { UseForm(context, GetParam(), 36); }

    // Reads the set from bytes; the whole of them must be read.
    template <class Set>
    void Read(Set &set, const std::string &bytes)
    {
        // Checks position and failed mark on each read, so the tests that use it can go straight
        // to the contents.
        long consumed = ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { set.UnArchive(&context, in); });
        EXPECT_EQ(static_cast<long>(bytes.size()), consumed);
        EXPECT_FALSE(myfreadfailed(&context));
    }
    template <class Set>
    std::string Written(Set &set)
    {
        return WrittenBy(dir.NewFile(), [&](FILE *out) { set.Archive(&context, out); });
    }

    StrovaContext context;
    TempDir dir;
};

TEST_P(BuiltSetTest, HistoryRecordsRoundTripInFileOrder)
{
    short binary = GetParam();
    char name[] = "North";
    // The model is declared before the set and so is destroyed after it; the records' link to
    // their parent stays valid for as long as they exist.
    StrovaModel model(&context, name);
    cSetStrovaHistory set;
    // The identifiers 12, 10 and 11 are out of order on purpose, to show that slots follow the
    // file and not the numbers.
    std::string bytes =
        CountOf(binary, 3) + EmptyHistory(binary, 12) + EmptyHistory(binary, 10) + EmptyHistory(binary, 11);
    Read(set, bytes);
    ASSERT_EQ(3, set.Count());
    EXPECT_EQ(12, set.NthObject(0)->Identifier());
    EXPECT_EQ(10, set.NthObject(1)->Identifier());
    EXPECT_EQ(11, set.NthObject(2)->Identifier());
    EXPECT_EQ(set.NthObject(1), set.ObjectIdentifiedBy(10));
    // A record read from a file does not get its model from the file; the relink supplies it.
    set.Relink(&model);
    EXPECT_EQ(&model, set.NthObject(2)->ParentModel());
    EXPECT_EQ(Hex(bytes), Hex(Written(set)));

    EXPECT_EQ(1, set -= 1);
    EXPECT_EQ(11, set.NthObject(1)->Identifier());
    // Removing slot 1 took out identifier 10. The rest must be written as 12 and 11 with a count
    // of 2, which proves that the gap is closed in the file as well.
    EXPECT_EQ(Hex(CountOf(binary, 2) + EmptyHistory(binary, 12) + EmptyHistory(binary, 11)), Hex(Written(set)));
}

TEST_P(BuiltSetTest, UnitsAreFoundByTheirNamesInSetOrder)
{
    short binary = GetParam();
    char name[] = "North";
    StrovaModel model(&context, name);
    cSetStrovaUnit set;
    // Two units are called "Upper", in slots 0 and 2. A lookup by name must give slot 0, while
    // identifier 6 reaches the one in slot 2.
    std::string bytes = CountOf(binary, 3) + NamedRecord(binary, "; Unit", 4, "Upper") +
                        NamedRecord(binary, "; Unit", 5, "Lower") + NamedRecord(binary, "; Unit", 6, "Upper");
    Read(set, bytes);
    ASSERT_EQ(3, set.Count());
    char upper[] = "Upper";
    char lower[] = "Lower";
    char other[] = "Middle";
    EXPECT_EQ(set.NthObject(0), set.ObjectNamed(upper));
    EXPECT_EQ(set.NthObject(1), set.ObjectNamed(lower));
    EXPECT_EQ(nullptr, set.ObjectNamed(other));
    EXPECT_EQ(set.NthObject(2), set.ObjectIdentifiedBy(6));
    set.Relink(&model);
    EXPECT_EQ(Hex(bytes), Hex(Written(set)));
}

TEST_P(BuiltSetTest, HorizonsAreFoundByTheirNames)
{
    short binary = GetParam();
    char name[] = "North";
    StrovaModel model(&context, name);
    cSetStrovaHorizon set;
    std::string bytes =
        CountOf(binary, 2) + NamedRecord(binary, "; Horizon", 8, "Top") + NamedRecord(binary, "; Horizon", 9, "Base");
    Read(set, bytes);
    ASSERT_EQ(2, set.Count());
    char base[] = "Base";
    // The name belongs to the second horizon, so a lookup that returned the first slot regardless
    // would fail.
    EXPECT_EQ(set.NthObject(1), set.ObjectNamed(base));
    set.Relink(&model);
    EXPECT_EQ(Hex(bytes), Hex(Written(set)));
}

// Blocks have no name test of their own: the set never finds one by name.
TEST_P(BuiltSetTest, BlocksAreNeverFoundByName)
{
    short binary = GetParam();
    char name[] = "North";
    StrovaModel model(&context, name);
    cSetStrovaBlock set;
    std::string bytes =
        CountOf(binary, 2) + NamedRecord(binary, "; Block", 2, "West") + NamedRecord(binary, "; Block", 3, "East");
    Read(set, bytes);
    ASSERT_EQ(2, set.Count());
    char west[] = "West";
    // The first block's record does carry the name "West", yet the lookup answers null; blocks
    // have to be found by identifier, as the next check does.
    EXPECT_EQ(nullptr, set.ObjectNamed(west));
    EXPECT_EQ(set.NthObject(1), set.ObjectIdentifiedBy(3));
    // Number 3 belongs to a block, and both blocks were read with no block units, so there is no
    // geometry that could answer to it.
    EXPECT_EQ(nullptr, set.GeometryIdentifiedBy(3));
    EXPECT_EQ(0, set.AnyFileTruncated());
    set.Relink(&model);
    EXPECT_EQ(Hex(bytes), Hex(Written(set)));
}

// A block whose file ends where its block unit should follow fails the read.
TEST_P(BuiltSetTest, ABlockCutBeforeItsBlockUnitFailsTheRead)
{
    short binary = GetParam();
    cSetStrovaBlock set;
    std::string block = NamedRecord(binary, "; Block", 2, "West");
    // The record ends with the count of block units. Replacing these last bytes, four in binary
    // and two in text, turns 0 into 1, so the reader expects a block unit where the file stops.
    block.replace(block.size() - ZeroCount(binary).size(), ZeroCount(binary).size(), CountOf(binary, 1));
    std::string bytes = CountOf(binary, 2) + block;
    ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { set.UnArchive(&context, in); });
    EXPECT_TRUE(myfreadfailed(&context));
    // The set's count promises two blocks, but the file breaks off inside the first. Whether that
    // partial block is kept is left open; a second one must not appear.
    EXPECT_LE(set.Count(), 1);
}

// Up to version 25 only full events are kept: those with a horizon or an
// event, and no unit, next to them on both sides in the logical order.
TEST_P(BuiltSetTest, EventsUpToVersion25AreOnlyTheFullOnes)
{
    short binary = GetParam();
    cSetStrovaEventDescr set; // outlives the model, whose order names its events
    char name[] = "North";
    StrovaModel model(&context, name);
    char top[] = "Top";
    char base[] = "Base";
    StrovaHorizon *upper = new StrovaHorizon(top, &model);
    StrovaHorizon *lower = new StrovaHorizon(base, &model);
    // `loose` is never placed in the order and so has no neighbours at all, which makes it the
    // plainest case of an event that is not full.
    StrovaEventDescr *loose = StrovaTestAccess::NewEvent(context, "Loose", StrovaEventDescr::UNCONFORMITY);
    StrovaEventDescr *full = StrovaTestAccess::NewEvent(context, "Full", StrovaEventDescr::UNCONFORMITY);
    StrovaEventDescr *capping = StrovaTestAccess::NewEvent(context, "Capping", StrovaEventDescr::DIAPIR);
    set += loose;
    set += full;
    set += capping;
    StrovaLogicalOrder *order = model.LogicalOrder();
    // Built from the base upward: lower, full, upper, capping. `full` has a horizon on each side,
    // while `capping` has one below it and nothing above.
    order->InsertAtBase(lower);
    order->InsertAbove(lower, full);
    order->InsertAbove(full, upper);
    order->InsertAbove(upper, capping);

    struct Case
    {
        int version;
        std::vector<StrovaEventDescr *> kept;
    };
    // Versions 25 and 26 lie on either side of the change; 24 and 36 show that it holds further
    // away from it.
    const Case cases[] = {
        {25, {full}},
        {24, {full}},
        {26, {loose, full, capping}},
        {36, {loose, full, capping}},
    };
    for (const Case &c : cases) {
        UseForm(context, binary, c.version);
        // Event records draw identifiers as they are written: both writes start alike.
        int counter = StrovaTestAccess::IdCounter(context);
        // The expected bytes are made by archiving each kept event by itself, in set order, so the
        // test checks which events are chosen without repeating the layout of an event record.
        std::string records;
        for (StrovaEventDescr *event : c.kept)
            records += WrittenBy(dir.NewFile(),
                                 [&](FILE *out) { StrovaTestAccess::ArchiveEvent(*event, &model, context, out); });
        // Puts the counter back to where the single writes began. Otherwise the set's write would
        // draw higher identifiers and differ from the expected bytes even with the right events.
        StrovaTestAccess::IdCounter(context) = counter;
        std::string written = WrittenBy(dir.NewFile(), [&](FILE *out) { set.Archive(&model, &context, out); });
        EXPECT_EQ(Hex(CountOf(binary, static_cast<int>(c.kept.size())) + records), Hex(written))
            << FormName(binary, c.version);
    }
    // The two events placed in the order are taken out before the model is destroyed. `loose` was
    // never in it and needs no removal.
    order->Remove(full);
    order->Remove(capping);
}

INSTANTIATE_TEST_SUITE_P(Forms, BuiltSetTest, ::testing::Values(short(1), short(0)),
                         [](const ::testing::TestParamInfo<short> &info) {
                             // Gives the two forms readable test names, Binary and Text, in place
                             // of a bare index.
                             return std::string(info.param ? "Binary" : "Text");
                         });

} // namespace
