// Blocks, units, horizons and event descriptions: building, the records the
// model's sets write at each file version, and reading them back.

#include "FileFormat.hpp"
#include "StrovaBlock.h"
#include "StrovaContext.h"
#include "StrovaEventDescr.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"
#include "SKVString.h"
#include "cBagInt.h"
#include "Extra.hpp"
#include "big_endian.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The pointer leads into the caller's string, so it holds only while that string lives. A literal
// passed here makes a temporary that lasts to the end of the full expression, long enough for a
// constructor or setter that copies the name, but the result must not be kept in a variable.
char *Name(const std::string &text)
{
    return const_cast<char *>(text.c_str());
}

// Tells a missing name from an empty one: a null object, or one whose String() is null, gives
// "(null)", while a name set to "" gives "". The tests of version 24 events and of empty names
// rest on that difference.
std::string TextOf(SKVString *name)
{
    return name != nullptr && name->String() != nullptr ? name->String() : "(null)";
}

// A name longer than the 254 characters a reader keeps, with no run that
// would hide a shift.
std::string LongName(size_t length)
{
    std::string name;
    // The letters run a to z and start over, so the text repeats only every 26 characters. Cut at
    // 254 the name ends in 't' (index 253, 253 % 26 = 19), and a start that is off by one shows at
    // once.
    for (size_t i = 0; i < length; i++)
        name.push_back(static_cast<char>('a' + i % 26));
    return name;
}

// The model "North" with, from identifier 10 on: units Upper (10) and Lower
// (11), horizons Top (12), Middle (13) and Base (14), the unconformity
// Erosion (15) and the block North (16); from the base up, the logical order
// holds Base, Lower, Middle, Erosion, Upper, Top.
class StructureTest : public ::testing::Test
{
protected:
    // The initializer passes the address of context, which is already built because it is declared
    // before model.
    StructureTest() : model(new StrovaModel(&context, Name("North")))
    {
        // The counter is set after the model is made and before the first object, so the
        // identifiers follow from the order of the next lines alone. Moving, adding or removing
        // one of them shifts the numbers written out in the expected records of nearly every test
        // below.
        StrovaTestAccess::IdCounter(context) = 10;
        upper = new StrovaUnit(Name("Upper"), model);
        lower = new StrovaUnit(Name("Lower"), model);
        top = new StrovaHorizon(Name("Top"), model);
        middle = new StrovaHorizon(Name("Middle"), model);
        base = new StrovaHorizon(Name("Base"), model);
        erosion = model->MakeUnconformity(Name("Erosion"));
        block = new StrovaBlock(Name("North"), model);
        // InsertAtTop puts each entry over those before it, so the list reads from the base up.
        // The neighbour fields of the records come from this order and not from the order of
        // creation: Lower (11) has Middle (13) above it and Base (14) below.
        StrovaLogicalOrder *order = model->LogicalOrder();
        for (StrovaLogicalOrderEntry *entry :
             std::vector<StrovaLogicalOrderEntry *>{base, lower, middle, erosion, upper, top})
            order->InsertAtTop(entry);
    }
    // The body runs before the members are destroyed, so the model goes while its context still
    // exists.
    ~StructureTest() override { delete model; }

    // The record of the object of that name, as the sets write it.
    void ArchiveNamed(const std::string &name, FILE *out)
    {
        // Names are those given in the constructor, even after a test has renamed the object:
        // "Upper" still selects the unit upper once it is called Sand or has an empty name. A name
        // not listed here falls through to the block.
        if (name == "Upper" || name == "Lower")
            StrovaTestAccess::ArchiveUnit(name == "Upper" ? *upper : *lower, out);
        else if (name == "Top" || name == "Middle" || name == "Base")
            StrovaTestAccess::ArchiveHorizon(name == "Top" ? *top : name == "Middle" ? *middle : *base, out);
        else if (name == "Erosion")
            StrovaTestAccess::ArchiveEvent(*erosion, model, context, out);
        else
            StrovaTestAccess::ArchiveBlock(*block, out);
    }

    // Form and version are settings of the shared context, not arguments of the archive calls, so
    // they are set before write runs. They stay set afterwards; each call replaces both.
    std::string Written(int version, short binary, const std::function<void(FILE *)> &write)
    {
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::SetFileVersion(context, version);
        return WrittenBy(dir.NewFile(), write);
    }

    std::string WrittenNamed(const std::string &name, int version, short binary)
    {
        return Written(version, binary, [&](FILE *out) { ArchiveNamed(name, out); });
    }

    // Runs read on bytes as a file of that version and form, the read
    // failure mark cleared first; gives how far it read.
    long Read(int version, short binary, const std::string &bytes, const std::function<void(FILE *)> &read)
    {
        // The version to read at is set apart from the one Written sets, so a record written at 27
        // must also be read with 27 passed here. The failure mark is cleared before the read and
        // not after it, which lets the caller ask myfreadfailed about this read once the call
        // returns.
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::SetReadVersion(context, version);
        myfresetfailure(&context);
        return ReadFrom(dir.NewFile(), bytes, read);
    }

    // Replaces the whole logical order; entries are given from the base up, as in the constructor.
    // Objects left out remain usable and can be laid out again by a later call, but they have no
    // neighbours meanwhile.
    void Layout(const std::vector<StrovaLogicalOrderEntry *> &entries)
    {
        StrovaLogicalOrder *order = model->LogicalOrder();
        // Takes out the first entry until none is left. Going up by index instead would skip
        // entries, since the rest move down after each removal.
        while (order->Count() > 0)
            order->Remove(order->NthObject(0));
        for (StrovaLogicalOrderEntry *entry : entries)
            order->InsertAtTop(entry);
    }

    // Must stay ahead of model: the constructor hands its address to the model, and members are
    // built in the order they are declared.
    StrovaContext context;
    StrovaModel *model;
    StrovaUnit *upper;
    StrovaUnit *lower;
    StrovaHorizon *top;
    StrovaHorizon *middle;
    StrovaHorizon *base;
    StrovaEventDescr *erosion;
    StrovaBlock *block;
    // Written and Read each ask it for a new file, so no record is appended to or read from the
    // bytes of an earlier one.
    TempDir dir;
};

// The expected numbers are the constructor's: two units take 10 and 11, three horizons 12 to 14,
// then the event 15 and the block 16. Positions in the model's sets start at 0 and follow
// creation, so Lower is unit 1 and Base is horizon 2.
TEST_F(StructureTest, NewObjectsJoinTheirModelWithTheNextIdentifiers)
{
    EXPECT_EQ(upper->Identifier(), 10);
    EXPECT_EQ(top->Identifier(), 12);
    EXPECT_EQ(erosion->Identifier(), 15);
    EXPECT_EQ(block->Identifier(), 16);
    ASSERT_EQ(model->UnitCount(), 2);
    EXPECT_EQ(model->NthStrovaUnit(1), lower);
    ASSERT_EQ(model->HorizonCount(), 3);
    EXPECT_EQ(model->NthStrovaHorizon(2), base);
    ASSERT_EQ(model->BlockCount(), 1);
    EXPECT_EQ(model->NthStrovaBlock(0), block);
    ASSERT_EQ(model->EventDescrCount(), 1);
    EXPECT_EQ(model->NthStrovaEventDescr(0), erosion);
    EXPECT_EQ(upper->ParentModel(), model);
    EXPECT_EQ(top->ParentModel(), model);
    EXPECT_EQ(block->ParentModel(), model);
    EXPECT_EQ(erosion->Type(), StrovaEventDescr::UNCONFORMITY);

    // The name is a copy of the caller's text.
    std::string text = "Shale";
    StrovaUnit *shale = new StrovaUnit(Name(text), model);
    text[0] = 'W';
    // The caller's buffer now reads "Whale"; a unit that had kept the pointer would show that.
    EXPECT_EQ(TextOf(shale->UnitName()), "Shale");
    // Neighbour identifiers held by the objects are 0 here, even for Top, which has Upper right
    // below it in the order. They hold what a file gave, and the order is asked only when a record
    // is written.
    EXPECT_EQ(StrovaTestAccess::UnitHorizonAboveId(*shale), 0);
    EXPECT_EQ(StrovaTestAccess::UnitEventBelowId(*shale), 0);
    EXPECT_EQ(top->UnitAboveID(), 0);
    EXPECT_EQ(top->UnitBelowID(), 0);
    EXPECT_EQ(upper->PropertyGroupCount(), 0);
    // Asking an empty set for an element gives null, so callers can test the pointer without
    // asking for the count first.
    EXPECT_EQ(upper->NthBlockUnit(0), nullptr);
    EXPECT_EQ(block->BlockUnitCount(), 0);
    EXPECT_EQ(block->NthStrovaBlockUnit(0), nullptr);
    EXPECT_EQ(top->BlockUnitHorizonSurfaceCount(), 0);
    EXPECT_EQ(erosion->SectionCount(), 0);
    // A null section is ignored and leaves no empty slot behind in the count.
    erosion->AddSection(nullptr);
    EXPECT_EQ(erosion->SectionCount(), 0);
}

// Each object is asked for all nine codes in asked, not only for those it should accept, so a
// class that answers to a sibling's code fails as well. A unit, for example, must refuse
// S_StrovaHorizon although both are logical order entries.
TEST_F(StructureTest, TypeCodesAndTheirBases)
{
    // Needs only a context, no model. The plain entry has no code of its own from IsA, which gives
    // S_StrovaObject, yet IsOfType still accepts S_StrovaLogicalOrderEntry: the two calls are not
    // interchangeable.
    StrovaLogicalOrderEntry bare(&context);
    struct Case
    {
        const char *what;
        StrovaObject *object;
        _StrovaObjectType isA;
        std::vector<_StrovaObjectType> answers;
    };
    const Case cases[] = {
        {"block", block, S_StrovaBlock, {S_StrovaBlock, S_StrovaHistoryObject, S_StrovaObject}},
        {"unit", upper, S_StrovaUnit, {S_StrovaUnit, S_StrovaLogicalOrderEntry, S_StrovaHistoryObject, S_StrovaObject}},
        {"horizon",
         top,
         S_StrovaHorizon,
         {S_StrovaHorizon, S_StrovaLogicalOrderEntry, S_StrovaHistoryObject, S_StrovaObject}},
        {"event",
         erosion,
         S_StrovaEventDescr,
         {S_StrovaEventDescr, S_StrovaLogicalOrderEntry, S_StrovaHistoryObject, S_StrovaObject}},
        {"bare entry", &bare, S_StrovaObject, {S_StrovaLogicalOrderEntry, S_StrovaHistoryObject, S_StrovaObject}},
    };
    const _StrovaObjectType asked[] = {S_StrovaObject,     S_StrovaModel,        S_StrovaBlock,
                                       S_StrovaUnit,       S_StrovaHorizon,      S_StrovaHistoryObject,
                                       S_StrovaEventDescr, S_StrovaLogicalOrder, S_StrovaLogicalOrderEntry};
    for (const Case &c : cases) {
        EXPECT_EQ(c.object->IsA(), c.isA) << c.what;
        for (_StrovaObjectType type : asked) {
            bool expected = std::find(c.answers.begin(), c.answers.end(), type) != c.answers.end();
            EXPECT_EQ(c.object->IsOfType(type), expected ? 1 : 0) << c.what << " asked " << type;
        }
    }
    // The codes are stored in files.
    EXPECT_EQ(static_cast<int>(S_StrovaEventDescr), 63);
    EXPECT_EQ(static_cast<int>(S_StrovaLogicalOrder), 64);
    EXPECT_EQ(static_cast<int>(S_StrovaLogicalOrderEntry), 81);
}

// The comparison is exact: case counts, a trailing space counts, and a null name matches nothing.
TEST_F(StructureTest, UnitsAndHorizonsAnswerToTheirNamesAndBlocksDoNot)
{
    EXPECT_EQ(upper->IsNamed(Name("Upper")), 1);
    EXPECT_EQ(upper->IsNamed(Name("upper")), 0);
    EXPECT_EQ(upper->IsNamed(nullptr), 0);
    EXPECT_EQ(middle->IsNamed(Name("Middle")), 1);
    EXPECT_EQ(middle->IsNamed(Name("Middle ")), 0);
    // Asked through the base class, the block answers 0 to the very name it was given.
    EXPECT_EQ(static_cast<StrovaObject *>(block)->IsNamed(Name("North")), 0);

    // The old name must stop matching as soon as the new one is set.
    upper->SetUnitName(Name("Sand"));
    EXPECT_EQ(upper->IsNamed(Name("Sand")), 1);
    EXPECT_EQ(upper->IsNamed(Name("Upper")), 0);
}

// An empty name must still fill its place in the record. In a unit, horizon or block it is an
// empty line; dropping that line would make a reader take the count after it for the name.
TEST_F(StructureTest, EmptyNamesAreWrittenAsEmptyStrings)
{
    block->SetBlockName(Name(""));
    upper->SetUnitName(Name(""));
    top->SetHorizonName(Name(""));
    erosion->SetEventDescrName(Name(""));
    EXPECT_EQ(TextOf(block->BlockName()), "");
    EXPECT_EQ(WrittenNamed("North", 36, 0), "; Block\n16\n\n0\n");
    EXPECT_EQ(WrittenNamed("Upper", 36, 0), "; Unit\n10\n\n0\n");
    EXPECT_EQ(WrittenNamed("Top", 36, 0), "; Horizon\n12\n\n0\n");
    // An event writes the length of its name first, so the two zeros are the length and the
    // section count. With length 0 there is no name line at all, unlike in the three records
    // above.
    EXPECT_EQ(WrittenNamed("Erosion", 36, 0), "; EventDescr\n15\n0\n0\n");
    EXPECT_EQ(Hex(WrittenNamed("North", 36, 1)), Hex(BE32(16) + StringValue("") + BE32(0)));
}

// Fields 4 to 7 of the unit and horizon records and the event's neighbour
// blocks, at the versions where they come and go. Each event neighbour
// block draws a fresh identifier: the counter stands at 50 before each write.
TEST_F(StructureTest, RecordsInTextAtEachVersionGate)
{
    // One row is a whole record, header line included. A unit holds identifier, name, horizon
    // above and below, event above and below, then its count of children; a horizon has units in
    // place of the horizons. Versions differ in which of the four neighbour fields are there, and
    // an absent neighbour is written as 0, never left out.
    struct Case
    {
        const char *name;
        int version;
        const char *text;
    };
    // Neighbours need not be adjacent for units and horizons: Lower at 29 names Erosion (15) above
    // it across Middle, and Upper at 27 names Middle (13) below it across Erosion. An event looks
    // only at the entry next to it, so Erosion, with the unit Upper directly above, writes 0 for
    // the block above and a block naming 13 for the one below.
    const Case cases[] = {
        {"Lower", 36, "; Unit\n11\nLower\n0\n"},
        {"Lower", 30, "; Unit\n11\nLower\n0\n"},
        {"Lower", 29, "; Unit\n11\nLower\n13\n14\n15\n0\n0\n"},
        {"Lower", 26, "; Unit\n11\nLower\n13\n14\n15\n0\n0\n"},
        // Erosion has a unit above it: not a full event, so a version-25 file does not hold it.
        {"Lower", 25, "; Unit\n11\nLower\n13\n14\n0\n0\n0\n"},
        {"Lower", 24, "; Unit\n11\nLower\n13\n14\n0\n"},
        {"Lower", 19, "; Unit\n11\nLower\n13\n14\n0\n"},
        {"Lower", 9, "; Unit\n11\nLower\n13\n14\n0\n"},
        {"Upper", 27, "; Unit\n10\nUpper\n12\n13\n0\n15\n0\n"},
        {"Middle", 36, "; Horizon\n13\nMiddle\n0\n"},
        {"Middle", 30, "; Horizon\n13\nMiddle\n0\n"},
        {"Middle", 29, "; Horizon\n13\nMiddle\n10\n11\n15\n0\n0\n"},
        {"Middle", 28, "; Horizon\n13\nMiddle\n10\n11\n15\n0\n0\n"},
        {"Middle", 27, "; Horizon\n13\nMiddle\n10\n11\n0\n"},
        {"Middle", 19, "; Horizon\n13\nMiddle\n10\n11\n0\n"},
        {"Top", 28, "; Horizon\n12\nTop\n0\n10\n0\n15\n0\n"},
        {"Base", 19, "; Horizon\n14\nBase\n11\n0\n0\n"},
        {"North", 36, "; Block\n16\nNorth\n0\n"},
        {"North", 19, "; Block\n16\nNorth\n0\n"},
        {"North", 9, "; Block\n16\nNorth\n0\n"},
        {"Erosion", 36, "; EventDescr\n15\n7\nErosion\n0\n"},
        {"Erosion", 30, "; EventDescr\n15\n7\nErosion\n0\n"},
        {"Erosion", 29, "; EventDescr\n15\n7\nErosion\n0\n1\n; StrovaEvent\n50\n13\n0\n0\n"},
        {"Erosion", 26, "; EventDescr\n15\n7\nErosion\n0\n1\n; StrovaEvent\n50\n13\n0\n0\n"},
        {"Erosion", 25, "; EventDescr\n15\n7\nErosion\n0\n"},
        {"Erosion", 24, "; EventDescr\n15\n0\n"},
    };
    for (const Case &c : cases) {
        StrovaTestAccess::IdCounter(context) = 50;
        EXPECT_EQ(WrittenNamed(c.name, c.version, 0), c.text) << c.name << " at version " << c.version;
    }
}

TEST_F(StructureTest, RecordsInBinaryAtEachVersionGate)
{
    // The binary form has the same fields in the same order but none of the header lines. Erosion
    // at 27 therefore goes straight from the flag 1 of its lower block to the drawn identifier 50,
    // the horizon 13 and the event 0, and ends with the section count 0.
    struct Case
    {
        const char *name;
        int version;
        std::string bytes;
    };
    const Case cases[] = {
        {"Upper", 36, BE32(10) + StringValue("Upper") + BE32(0)},
        {"Upper", 27, BE32(10) + StringValue("Upper") + BE32(12) + BE32(13) + BE32(0) + BE32(15) + BE32(0)},
        {"Upper", 19, BE32(10) + StringValue("Upper") + BE32(12) + BE32(13) + BE32(0)},
        {"Middle", 36, BE32(13) + StringValue("Middle") + BE32(0)},
        {"Middle", 28, BE32(13) + StringValue("Middle") + BE32(10) + BE32(11) + BE32(15) + BE32(0) + BE32(0)},
        {"Middle", 27, BE32(13) + StringValue("Middle") + BE32(10) + BE32(11) + BE32(0)},
        {"North", 36, BE32(16) + StringValue("North") + BE32(0)},
        {"Erosion", 36, BE32(15) + BE32(7) + StringValue("Erosion") + BE32(0)},
        {"Erosion", 27,
         BE32(15) + BE32(7) + StringValue("Erosion") + BE32(0) + BE32(1) + BE32(50) + BE32(13) + BE32(0) + BE32(0)},
        {"Erosion", 24, BE32(15) + BE32(0)},
    };
    for (const Case &c : cases) {
        StrovaTestAccess::IdCounter(context) = 50;
        // Compared as hex so that a mismatch prints readable bytes.
        EXPECT_EQ(Hex(WrittenNamed(c.name, c.version, 1)), Hex(c.bytes)) << c.name << " at version " << c.version;
    }
}

// Each non-empty neighbour block draws one identifier; nothing else does.
TEST_F(StructureTest, EventNeighbourBlocksDrawFreshIdentifiers)
{
    // With horizons on both sides, both blocks are written, the upper one first: it takes 50 and
    // names Top (12), the lower takes 51 and names Middle (13).
    Layout({middle, erosion, top});
    StrovaTestAccess::IdCounter(context) = 50;
    EXPECT_EQ(WrittenNamed("Erosion", 27, 0),
              "; EventDescr\n15\n7\nErosion\n1\n; StrovaEvent\n50\n12\n0\n1\n; StrovaEvent\n51\n13\n0\n0\n");
    // The write itself moves the counter, here from 50 to 52, so writing the same event twice at
    // these versions does not give the same bytes unless the counter is put back.
    EXPECT_EQ(StrovaTestAccess::IdCounter(context), 52);

    StrovaEventDescr *dome = model->MakeDiapir(Name("Dome"));
    // Erosion is now at the base, so its lower block is empty and draws nothing. The neighbour
    // above is an event, which goes in the second field of the block while the horizon field stays
    // 0.
    Layout({erosion, dome, lower});
    StrovaTestAccess::IdCounter(context) = 60;
    // Taken from the object, since Dome was made after the writes above had moved the counter.
    std::string domeId = std::to_string(dome->Identifier());
    EXPECT_EQ(WrittenNamed("Erosion", 28, 0),
              "; EventDescr\n15\n7\nErosion\n1\n; StrovaEvent\n60\n0\n" + domeId + "\n0\n0\n");
    EXPECT_EQ(StrovaTestAccess::IdCounter(context), 61);

    // Neither version has neighbour blocks, 36 being past them and 25 before them, so the counter
    // must not move.
    StrovaTestAccess::IdCounter(context) = 70;
    WrittenNamed("Erosion", 36, 0);
    WrittenNamed("Erosion", 25, 0);
    EXPECT_EQ(StrovaTestAccess::IdCounter(context), 70);
}

// A version-25 file holds only full events: a unit names each of its
// events only when that event has a horizon or event right above and below.
TEST_F(StructureTest, Version25NamesOnlyFullEventsOfAUnit)
{
    // Two events besides Erosion, which is in neither layout, so that Lower can have one above it
    // and one below it at the same time.
    StrovaEventDescr *low = model->MakeUnconformity(Name("Low"));
    StrovaEventDescr *high = model->MakeUnconformity(Name("High"));
    std::string lowId = std::to_string(low->Identifier());
    std::string highId = std::to_string(high->Identifier());
    struct Case
    {
        const char *what;
        std::vector<StrovaLogicalOrderEntry *> layout;
        std::string fields25;
        std::string fields26;
    };
    // In the first layout High lies between Middle and Top and is full; Low is at the base with a
    // unit above it and is not. In the second Low lies between Top and Middle and is full, while
    // High has a unit below it and nothing above. Version 25 writes 0 for the one that is not
    // full; version 26 names both.
    const Case cases[] = {
        {"full event above, event below not full",
         {low, lower, middle, high, top},
         highId + "\n0\n",
         highId + "\n" + lowId + "\n"},
        {"event above not full, full event below",
         {top, low, middle, lower, high},
         "0\n" + lowId + "\n",
         highId + "\n" + lowId + "\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Layout(c.layout);
        // Holds both horizon fields, above and below. Middle is the nearest horizon to Lower in
        // both layouts, over it in the first (13, 0) and under it in the second (0, 13).
        std::string above = c.layout[0] == low ? "13\n0\n" : "0\n13\n";
        EXPECT_EQ(WrittenNamed("Lower", 25, 0), "; Unit\n11\nLower\n" + above + c.fields25 + "0\n");
        EXPECT_EQ(WrittenNamed("Lower", 26, 0), "; Unit\n11\nLower\n" + above + c.fields26 + "0\n");
    }
}

// With no unit above in the order, a horizon names the unit above it was
// read with, so an old file saved again at its own version keeps the link.
TEST_F(StructureTest, HorizonWithoutUnitAboveWritesTheOneItWasReadWith)
{
    StrovaHorizon *old = nullptr;
    // The fields after the name are the unit above (12) and the unit below (13), then the count of
    // surfaces. Both are kept as plain numbers, whether or not a unit of that identifier exists.
    Read(27, 0, "; Horizon\n30\nOld\n12\n13\n0\n", [&](FILE *in) { old = StrovaTestAccess::ReadHorizon(context, in); });
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->UnitAboveID(), 12);
    EXPECT_EQ(old->UnitBelowID(), 13);
    // Gives the horizon its model, whose order the archive call consults. The horizon is not put
    // into that order, so no unit is found above or below it.
    StrovaTestAccess::Relink(old, model);
    EXPECT_EQ(old->ParentModel(), model);
    std::string written = Written(27, 0, [&](FILE *out) { StrovaTestAccess::ArchiveHorizon(*old, out); });
    // Only the link upwards falls back on the number read; the one downwards is written as 0
    // although 13 was read.
    EXPECT_EQ(written, "; Horizon\n30\nOld\n12\n0\n0\n");
    delete old;

    // The order's unit above wins over the stored one.
    StrovaTestAccess::HorizonUnitAboveId(*middle) = 77;
    EXPECT_EQ(WrittenNamed("Middle", 27, 0), "; Horizon\n13\nMiddle\n10\n11\n0\n");
    // Top is the highest entry, so the order offers no unit above it and the stored 77 is written.
    // The unit below still comes from the order, as Upper (10).
    StrovaTestAccess::HorizonUnitAboveId(*top) = 77;
    EXPECT_EQ(WrittenNamed("Top", 27, 0), "; Horizon\n12\nTop\n77\n10\n0\n");
}

// Written with the scene's order at each version and read back: what the
// version keeps comes back, the rest is 0, and the whole record is read.
TEST_F(StructureTest, RecordsReadBackWhatTheirVersionKeeps)
{
    // Holds what the read objects must report, which is less than the scene knows: a field the
    // version does not write comes back as 0, the same value as for no neighbour.
    struct Case
    {
        int version;
        int unit[4];    // Lower: horizon above, below; event above, below
        int horizon[4]; // Middle: unit above, below; event above, below
        int event[4];   // Erosion: horizon above, below; event above, below
        bool named;     // Erosion
    };
    // Three steps show in the rows. Event names appear at 25, the event links of units and the
    // neighbours of events at 26, and the event links of horizons at 28. From 30 on all neighbour
    // fields are gone and only names and identifiers remain. At 25 the unit does have event
    // fields, but they hold 0 since Erosion is not full.
    const Case cases[] = {
        {9, {13, 14, 0, 0}, {10, 11, 0, 0}, {0, 0, 0, 0}, false},
        {19, {13, 14, 0, 0}, {10, 11, 0, 0}, {0, 0, 0, 0}, false},
        {24, {13, 14, 0, 0}, {10, 11, 0, 0}, {0, 0, 0, 0}, false},
        {25, {13, 14, 0, 0}, {10, 11, 0, 0}, {0, 0, 0, 0}, true},
        {26, {13, 14, 15, 0}, {10, 11, 0, 0}, {0, 13, 0, 0}, true},
        {27, {13, 14, 15, 0}, {10, 11, 0, 0}, {0, 13, 0, 0}, true},
        {28, {13, 14, 15, 0}, {10, 11, 15, 0}, {0, 13, 0, 0}, true},
        {29, {13, 14, 15, 0}, {10, 11, 15, 0}, {0, 13, 0, 0}, true},
        {30, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {36, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
    };
    for (const Case &c : cases) {
        for (short binary : {0, 1}) {
            SCOPED_TRACE((binary ? "binary, version " : "text, version ") + std::to_string(c.version));
            std::string unitBytes = WrittenNamed("Lower", c.version, binary);
            std::string horizonBytes = WrittenNamed("Middle", c.version, binary);
            std::string eventBytes = WrittenNamed("Erosion", c.version, binary);
            std::string blockBytes = WrittenNamed("North", c.version, binary);

            StrovaUnit *unit = nullptr;
            // Set below the identifier in the record to show that reading 11 pushes the counter
            // past it. Otherwise an object made after loading could be given a number already in
            // use.
            StrovaTestAccess::IdCounter(context) = 1;
            EXPECT_EQ(
                Read(c.version, binary, unitBytes, [&](FILE *in) { unit = StrovaTestAccess::ReadUnit(context, in); }),
                static_cast<long>(unitBytes.size()));
            ASSERT_NE(unit, nullptr);
            EXPECT_FALSE(myfreadfailed(&context));
            EXPECT_EQ(unit->Identifier(), 11);
            EXPECT_GT(StrovaTestAccess::IdCounter(context), 11);
            EXPECT_EQ(TextOf(unit->UnitName()), "Lower");
            // A read object knows its context only; the parent model comes with Relink.
            EXPECT_EQ(unit->ParentModel(), nullptr);
            EXPECT_EQ(StrovaTestAccess::UnitHorizonAboveId(*unit), c.unit[0]);
            EXPECT_EQ(StrovaTestAccess::UnitHorizonBelowId(*unit), c.unit[1]);
            EXPECT_EQ(StrovaTestAccess::UnitEventAboveId(*unit), c.unit[2]);
            EXPECT_EQ(StrovaTestAccess::UnitEventBelowId(*unit), c.unit[3]);
            StrovaTestAccess::Relink(unit, model);
            EXPECT_EQ(unit->ParentModel(), model);
            delete unit;

            StrovaHorizon *horizon = nullptr;
            EXPECT_EQ(Read(c.version, binary, horizonBytes,
                           [&](FILE *in) { horizon = StrovaTestAccess::ReadHorizon(context, in); }),
                      static_cast<long>(horizonBytes.size()));
            ASSERT_NE(horizon, nullptr);
            EXPECT_FALSE(myfreadfailed(&context));
            EXPECT_EQ(horizon->Identifier(), 13);
            EXPECT_EQ(TextOf(horizon->HorizonName()), "Middle");
            EXPECT_EQ(horizon->UnitAboveID(), c.horizon[0]);
            EXPECT_EQ(horizon->UnitBelowID(), c.horizon[1]);
            EXPECT_EQ(StrovaTestAccess::HorizonEventAboveId(*horizon), c.horizon[2]);
            EXPECT_EQ(StrovaTestAccess::HorizonEventBelowId(*horizon), c.horizon[3]);
            delete horizon;

            StrovaBlock *read = nullptr;
            EXPECT_EQ(
                Read(c.version, binary, blockBytes, [&](FILE *in) { read = StrovaTestAccess::ReadBlock(context, in); }),
                static_cast<long>(blockBytes.size()));
            ASSERT_NE(read, nullptr);
            EXPECT_FALSE(myfreadfailed(&context));
            EXPECT_EQ(read->Identifier(), 16);
            EXPECT_EQ(TextOf(read->BlockName()), "North");
            EXPECT_EQ(read->BlockUnitCount(), 0);
            delete read;

            if (Before(c.version, kEventsFrom))
                continue; // a file below version 24 holds no events
            StrovaEventDescr *event = nullptr;
            EXPECT_EQ(Read(c.version, binary, eventBytes,
                           [&](FILE *in) { event = StrovaTestAccess::ReadEvent(context, in); }),
                      static_cast<long>(eventBytes.size()));
            ASSERT_NE(event, nullptr);
            EXPECT_FALSE(myfreadfailed(&context));
            EXPECT_EQ(event->Identifier(), 15);
            // Version 24 has no name in the event record, so the name object is missing altogether
            // rather than empty.
            EXPECT_EQ(TextOf(event->EventDescrName()), c.named ? "Erosion" : "(null)");
            EXPECT_EQ(StrovaTestAccess::EventHorizonAboveId(*event), c.event[0]);
            EXPECT_EQ(StrovaTestAccess::EventHorizonBelowId(*event), c.event[1]);
            EXPECT_EQ(StrovaTestAccess::EventEventAboveId(*event), c.event[2]);
            EXPECT_EQ(StrovaTestAccess::EventEventBelowId(*event), c.event[3]);
            // With a section count of 0 no bag is made, so code that uses it must allow for null.
            EXPECT_EQ(StrovaTestAccess::EventSectionIds(*event), nullptr);
            delete event;
        }
    }
}

// The record holds identifier, name and sections but no type, so the reader cannot tell a diapir
// from an unconformity. The name shows that it is the same event that came back.
TEST_F(StructureTest, EveryEventReadsBackAsAnUnconformity)
{
    StrovaEventDescr *dome = StrovaTestAccess::NewEvent(context, "Dome", StrovaEventDescr::DIAPIR);
    EXPECT_EQ(dome->Type(), StrovaEventDescr::DIAPIR);
    EXPECT_EQ(dome->IsA(), S_StrovaEventDescr);
    for (short binary : {0, 1}) {
        // The model is passed although Dome is not in its order; at 36 no neighbours are written,
        // so that makes no difference.
        std::string bytes =
            Written(36, binary, [&](FILE *out) { StrovaTestAccess::ArchiveEvent(*dome, model, context, out); });
        StrovaEventDescr *read = nullptr;
        Read(36, binary, bytes, [&](FILE *in) { read = StrovaTestAccess::ReadEvent(context, in); });
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Type(), StrovaEventDescr::UNCONFORMITY);
        EXPECT_EQ(TextOf(read->EventDescrName()), "Dome");
        delete read;
    }
    delete dome;
}

// Section identifiers wait for Relink; those that name no section of the
// model are left out.
TEST_F(StructureTest, EventKeepsSectionIdentifiersUntilRelink)
{
    // The record gives identifier 40, a name of 4 characters and 3 sections. The repeated 301 is
    // deliberate: reading keeps duplicates and the order of the file.
    StrovaEventDescr *event = nullptr;
    Read(30, 0, "; EventDescr\n40\n4\nSalt\n3\n301\n302\n301\n",
         [&](FILE *in) { event = StrovaTestAccess::ReadEvent(context, in); });
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(myfreadfailed(&context));
    cBagInt *ids = StrovaTestAccess::EventSectionIds(*event);
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->Count(), 3);
    EXPECT_EQ(ids->NthObject(0), 301);
    EXPECT_EQ(ids->NthObject(1), 302);
    EXPECT_EQ(ids->NthObject(2), 301);
    // The model has no sections, so none of the three identifiers can be resolved and the count
    // stays 0. The bag is dropped as well: the identifiers are there for one Relink only.
    StrovaTestAccess::Relink(event, model);
    EXPECT_EQ(event->SectionCount(), 0);
    EXPECT_EQ(StrovaTestAccess::EventSectionIds(*event), nullptr);
    delete event;
}

// An event is full when a horizon or another event lies directly above it and directly below it.
// Everything else gives 0: a unit next to it, an event that is not in the order, or a null model.
TEST_F(StructureTest, FullEventsAsksTheModelsOrderAndMakesOneIfNeeded)
{
    Layout({middle, erosion, top});
    EXPECT_EQ(erosion->FullEvents(model), 1);
    // Top is still over Erosion, but Upper lies between them, and only the direct neighbour
    // counts.
    Layout({middle, erosion, upper, top});
    EXPECT_EQ(erosion->FullEvents(model), 0);
    Layout({top, middle});
    EXPECT_EQ(erosion->FullEvents(model), 0);
    EXPECT_EQ(erosion->FullEvents(nullptr), 0);

    StrovaContext other;
    StrovaModel *bare = new StrovaModel(&other, Name("Bare"));
    StrovaEventDescr *event = bare->MakeUnconformity(Name("Lonely"));
    // This look at the model's order must not create one, or the null expected here could never be
    // seen. Asking for FullEvents then makes the order, in which the event is not found full.
    EXPECT_EQ(StrovaTestAccess::ModelOrder(*bare), nullptr);
    EXPECT_EQ(event->FullEvents(bare), 0);
    EXPECT_NE(StrovaTestAccess::ModelOrder(*bare), nullptr);
    // Goes before other, its context, leaves scope.
    delete bare;
}

// A name longer than the read buffer keeps its first 254 characters, and
// the fields after it, in either form, are read as written.
TEST_F(StructureTest, LongNamesDoNotShiftTheFieldsAfterThem)
{
    // Kept in a variable because Name gives a pointer into it.
    const std::string longName = LongName(300);
    upper->SetUnitName(Name(longName));
    middle->SetHorizonName(Name(longName));
    block->SetBlockName(Name(longName));
    for (short binary : {0, 1}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        // Each long-named record is followed by a short-named one in the same file.
        std::string unitBytes = Written(27, binary, [&](FILE *out) {
            StrovaTestAccess::ArchiveUnit(*upper, out);
            StrovaTestAccess::ArchiveUnit(*lower, out);
        });
        // Horizons have their event fields from 28 on, so this version puts the most fields after
        // the long name.
        std::string horizonBytes = Written(28, binary, [&](FILE *out) {
            StrovaTestAccess::ArchiveHorizon(*middle, out);
            StrovaTestAccess::ArchiveHorizon(*top, out);
        });
        // A block has only its count after the name, so the second record is what shows a shift:
        // its identifier must again be 16.
        std::string blockBytes = Written(36, binary, [&](FILE *out) {
            StrovaTestAccess::ArchiveBlock(*block, out);
            StrovaTestAccess::ArchiveBlock(*block, out);
        });

        StrovaUnit *first = nullptr;
        StrovaUnit *second = nullptr;
        // Both units are read in one call because the second must start exactly where the first
        // stopped. The position reached is compared with the full size, so bytes left over at the
        // end fail as well.
        EXPECT_EQ(Read(27, binary, unitBytes,
                       [&](FILE *in) {
                           first = StrovaTestAccess::ReadUnit(context, in);
                           second = StrovaTestAccess::ReadUnit(context, in);
                       }),
                  static_cast<long>(unitBytes.size()));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(TextOf(first->UnitName()), longName.substr(0, 254));
        EXPECT_EQ(StrovaTestAccess::UnitHorizonAboveId(*first), 12);
        EXPECT_EQ(StrovaTestAccess::UnitHorizonBelowId(*first), 13);
        EXPECT_EQ(StrovaTestAccess::UnitEventBelowId(*first), 15);
        EXPECT_EQ(second->Identifier(), 11);
        EXPECT_EQ(TextOf(second->UnitName()), "Lower");
        EXPECT_EQ(StrovaTestAccess::UnitHorizonAboveId(*second), 13);
        delete first;
        delete second;

        StrovaHorizon *horizon = nullptr;
        StrovaHorizon *next = nullptr;
        EXPECT_EQ(Read(28, binary, horizonBytes,
                       [&](FILE *in) {
                           horizon = StrovaTestAccess::ReadHorizon(context, in);
                           next = StrovaTestAccess::ReadHorizon(context, in);
                       }),
                  static_cast<long>(horizonBytes.size()));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(TextOf(horizon->HorizonName()), longName.substr(0, 254));
        EXPECT_EQ(horizon->UnitAboveID(), 10);
        EXPECT_EQ(horizon->UnitBelowID(), 11);
        EXPECT_EQ(StrovaTestAccess::HorizonEventAboveId(*horizon), 15);
        EXPECT_EQ(next->Identifier(), 12);
        EXPECT_EQ(TextOf(next->HorizonName()), "Top");
        delete horizon;
        delete next;

        StrovaBlock *blockRead = nullptr;
        StrovaBlock *blockNext = nullptr;
        EXPECT_EQ(Read(36, binary, blockBytes,
                       [&](FILE *in) {
                           blockRead = StrovaTestAccess::ReadBlock(context, in);
                           blockNext = StrovaTestAccess::ReadBlock(context, in);
                       }),
                  static_cast<long>(blockBytes.size()));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(TextOf(blockRead->BlockName()), longName.substr(0, 254));
        EXPECT_EQ(blockNext->Identifier(), 16);
        delete blockRead;
        delete blockNext;
    }

    // 254 characters come back whole.
    upper->SetUnitName(Name(longName.substr(0, 254)));
    // The limit itself, in both forms: a reader that cut one character early would pass the checks
    // on 300 characters only if they expected 253, but would lose the last letter here.
    for (short binary : {0, 1}) {
        std::string bytes = WrittenNamed("Upper", 36, binary);
        StrovaUnit *unit = nullptr;
        Read(36, binary, bytes, [&](FILE *in) { unit = StrovaTestAccess::ReadUnit(context, in); });
        EXPECT_EQ(TextOf(unit->UnitName()), longName.substr(0, 254));
        delete unit;
    }
}

// A name that a text file would take for a comment line must not shift
// the fields after it either.
TEST_F(StructureTest, NamesThatLookLikeCommentsKeepTheFieldsInPlace)
{
    // In a text file a line that starts with a semicolon is a header or comment. A reader that
    // skipped this name as one would take the next line, 12, for the name and move every later
    // field up by one.
    upper->SetUnitName(Name("; not a comment"));
    for (short binary : {0, 1}) {
        std::string bytes = WrittenNamed("Upper", 27, binary);
        StrovaUnit *unit = nullptr;
        EXPECT_EQ(Read(27, binary, bytes, [&](FILE *in) { unit = StrovaTestAccess::ReadUnit(context, in); }),
                  static_cast<long>(bytes.size()));
        ASSERT_NE(unit, nullptr);
        std::string name = TextOf(unit->UnitName());
        // The text form may add to the name to keep it from being skipped, so it is only searched
        // for; the binary form has no comment lines and must give it back exactly.
        EXPECT_NE(name.find("; not a comment"), std::string::npos) << name;
        if (binary) {
            EXPECT_EQ(name, "; not a comment");
        }
        EXPECT_EQ(StrovaTestAccess::UnitHorizonAboveId(*unit), 12);
        EXPECT_EQ(StrovaTestAccess::UnitEventBelowId(*unit), 15);
        delete unit;
    }
}

// Every cut before a record's last value marks the read failed: at any
// byte of a binary record, at any byte before the last line of a text one.
TEST_F(StructureTest, RecordsCutShortMarkTheReadFailed)
{
    struct Case
    {
        const char *name;
        int version;
    };
    // The rows cover each kind of record, and the event at three versions: with neighbour blocks
    // (27), with a name and sections only (36), and without a name (24).
    const Case cases[] = {{"Lower", 27},   {"Middle", 28},  {"North", 36},
                          {"Erosion", 27}, {"Erosion", 36}, {"Erosion", 24}};
    for (const Case &c : cases) {
        for (short binary : {0, 1}) {
            std::string bytes = WrittenNamed(c.name, c.version, binary);
            // For text, the search starts before the final newline and so finds the one that ends
            // the line before the last. In "; Block\n16\nNorth\n0\n", 19 bytes long, that newline
            // is at 16 and last is 17, so the cuts run from 0 to 16. The last line is left out
            // because a 0 that lost only its newline is still a whole value.
            size_t last = binary ? bytes.size() : bytes.rfind('\n', bytes.size() - 2) + 1;
            for (size_t cut = 0; cut < last; cut++) {
                SCOPED_TRACE(std::string(c.name) + (binary ? " binary" : " text") + " version " +
                             std::to_string(c.version) + " cut at " + std::to_string(cut));
                std::string head = bytes.substr(0, cut);
                StrovaObject *read = nullptr;
                Read(c.version, binary, head, [&](FILE *in) {
                    std::string name = c.name;
                    if (name == "Lower")
                        read = StrovaTestAccess::ReadUnit(context, in);
                    else if (name == "Middle")
                        read = StrovaTestAccess::ReadHorizon(context, in);
                    else if (name == "North")
                        read = StrovaTestAccess::ReadBlock(context, in);
                    else
                        read = StrovaTestAccess::ReadEvent(context, in);
                });
                // Even an empty file gives an object and not null. A caller learns of the failure
                // from the mark alone, and still has the object to delete.
                ASSERT_NE(read, nullptr);
                EXPECT_TRUE(myfreadfailed(&context));
                delete read;
            }
        }
    }
}

// The count comes from the file, so it must be checked against what the file can still hold before
// it is used as a size or a loop limit.
TEST_F(StructureTest, RefusesASectionCountTheFileCannotHold)
{
    struct Case
    {
        const char *what;
        short binary;
        std::string bytes;
    };
    // The last row is the near miss: a count of 3 followed by a single identifier. The one before
    // claims the largest signed 32-bit number, where a size worked out from the count could
    // overflow.
    const Case cases[] = {
        {"text, huge", 0, "; EventDescr\n15\n7\nErosion\n1000000\n1\n2\n"},
        {"text, negative", 0, "; EventDescr\n15\n7\nErosion\n-1\n"},
        {"binary, huge", 1, BE32(15) + BE32(7) + StringValue("Erosion") + BE32(0x7FFFFFFF) + BE32(1)},
        {"binary, two short", 1, BE32(15) + BE32(7) + StringValue("Erosion") + BE32(3) + BE32(1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaEventDescr *event = nullptr;
        Read(36, c.binary, c.bytes, [&](FILE *in) { event = StrovaTestAccess::ReadEvent(context, in); });
        ASSERT_NE(event, nullptr);
        EXPECT_TRUE(myfreadfailed(&context));
        // The failed read leaves nothing half done: identifiers that could be read, such as the 1
        // and 2 of the first row, are not kept.
        EXPECT_EQ(event->SectionCount(), 0);
        EXPECT_EQ(StrovaTestAccess::EventSectionIds(*event), nullptr);
        delete event;
    }
}

// A set that holds elements of a class not built yet refuses them; the
// record that holds the set fails cleanly with it.
TEST_F(StructureTest, ChildrenThatCannotBeBuiltFailTheRead)
{
    struct Case
    {
        const char *what;
        std::string text;
    };
    // In each row the count after the name is above 0, which is what makes the reader ask for
    // children. Only the first row has a child record behind it; the other two end at the count.
    const Case cases[] = {
        {"block units", "; Block\n16\nNorth\n1\n; BlockUnit\n17\n"},
        {"property groups", "; Unit\n11\nLower\n2\n"},
        {"horizon surfaces", "; Horizon\n13\nMiddle\n1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaObject *read = nullptr;
        Read(36, 0, c.text, [&](FILE *in) {
            // The third character, after the semicolon and the space, is the first letter of the
            // record's class and picks the reader: B, U or, for the rest, H.
            if (c.text[2] == 'B')
                read = StrovaTestAccess::ReadBlock(context, in);
            else if (c.text[2] == 'U')
                read = StrovaTestAccess::ReadUnit(context, in);
            else
                read = StrovaTestAccess::ReadHorizon(context, in);
        });
        // As with a record cut short, the object itself is still returned and only the mark tells
        // of the failure.
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(myfreadfailed(&context));
        delete read;
    }
}

} // namespace
