// The logical order: placing entries, the neighbour queries that old file
// versions are written from, its record, and its rebuild from old files.

#include "StrovaContext.h"
#include "StrovaEventDescr.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The pointer returned is the string's own buffer. Given a temporary, as in Name("Column"), it
// lasts only to the end of the full expression, so the result must not be kept in a variable.
char *Name(const std::string &text)
{
    return const_cast<char *>(text.c_str());
}

// Each kind of entry has its own name accessor, so the casts are tried in turn. A null entry gives
// "null", the same word the tables use for an expected null; an entry of another kind, or one
// without a name, gives "?".
std::string NameOf(StrovaLogicalOrderEntry *entry)
{
    if (entry == nullptr)
        return "null";
    SKVString *name = nullptr;
    if (StrovaUnit *unit = dynamic_cast<StrovaUnit *>(entry))
        name = unit->UnitName();
    else if (StrovaHorizon *horizon = dynamic_cast<StrovaHorizon *>(entry))
        name = horizon->HorizonName();
    else if (StrovaEventDescr *event = dynamic_cast<StrovaEventDescr *>(entry))
        name = event->EventDescrName();
    return name != nullptr && name->String() != nullptr ? name->String() : "?";
}

// Splits on any run of whitespace. An empty text gives no words, which is how a table row with ""
// for its events creates none.
std::vector<std::string> Words(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// A model with units U1 to U4, horizons H1 to H5 and events E1 to E3, none
// of them in the order yet. Entries are named by the first letter of their
// kind, so a layout reads "H3 U2 H2 U1 H1" from the base up.
class LogicalOrderTest : public ::testing::Test
{
protected:
    // The model is given the address of context, so context must be declared before it and outlive
    // it. The destructor body deletes the model while context still exists, since members are
    // destroyed only after that body has run. No test deletes an entry itself.
    LogicalOrderTest() : model(new StrovaModel(&context, Name("Column")))
    {
        for (const char *name : {"U1", "U2", "U3", "U4"})
            entries[name] = new StrovaUnit(Name(name), model);
        for (const char *name : {"H1", "H2", "H3", "H4", "H5"})
            entries[name] = new StrovaHorizon(Name(name), model);
        for (const char *name : {"E1", "E2", "E3"})
            entries[name] = model->MakeUnconformity(Name(name));
    }
    ~LogicalOrderTest() override { delete model; }

    // "null" and "-" both stand for a null entry. An unknown name is reported as a failure but
    // does not stop the test: the lookup then adds a null under that name and returns it.
    StrovaLogicalOrderEntry *E(const std::string &name)
    {
        if (name == "null" || name == "-")
            return nullptr;
        EXPECT_TRUE(entries.count(name)) << name;
        return entries[name];
    }
    // These casts are unchecked, so the caller must name an entry of the right kind. A null passes
    // through as null, which lets Ev("null") be used as an argument.
    StrovaUnit *U(const std::string &name) { return static_cast<StrovaUnit *>(E(name)); }
    StrovaHorizon *H(const std::string &name) { return static_cast<StrovaHorizon *>(E(name)); }
    StrovaEventDescr *Ev(const std::string &name) { return static_cast<StrovaEventDescr *>(E(name)); }

    StrovaLogicalOrder &Order() { return *model->LogicalOrder(); }

    // The order made of these entries, from the base up.
    StrovaLogicalOrder &Layout(const std::string &layout)
    {
        // Adds to whatever the order already holds; a test that lays out a second column has to
        // empty the order first. Since InsertAtTop moves an entry that is already there, a name
        // given twice ends up once, at its later place.
        for (const std::string &name : Words(layout))
            Order().InsertAtTop(E(name));
        return Order();
    }

    // Gives the names from the base up with one space between them, the same form as a layout, so
    // that a whole order is compared as one string. An empty order gives an empty string.
    static std::string Names(StrovaLogicalOrder &order)
    {
        std::string names;
        for (int i = 0; i < order.Count(); i++)
            names += (i ? " " : "") + NameOf(order.NthObject(i));
        return names;
    }

    StrovaContext context;
    StrovaModel *model;
    std::map<std::string, StrovaLogicalOrderEntry *> entries;
};

TEST_F(LogicalOrderTest, InsertingAtBaseOrTopMovesAnEntryAlreadyThere)
{
    StrovaLogicalOrder &order = Order();
    order.InsertAtBase(E("U1"));
    order.InsertAtTop(E("H1"));
    EXPECT_EQ(order.NthObject(0), E("U1"));
    EXPECT_EQ(order.NthObject(order.Count() - 1), E("H1"));

    // U1 is at the base already, so this has to take it out before adding it: "U1 H1" becomes "H1
    // U1", not "U1 H1 U1".
    order.InsertAtTop(E("U1"));
    EXPECT_EQ(Names(order), "H1 U1");
    order.InsertAtBase(E("U1"));
    EXPECT_EQ(Names(order), "U1 H1");
    // Positions run from 0 to Count() - 1. With two entries, both -1 and 2 fall outside and answer
    // null.
    EXPECT_EQ(order.NthObject(-1), nullptr);
    EXPECT_EQ(order.NthObject(2), nullptr);
}

// The sample model's column, call by call: the first argument of InsertAbove
// and InsertBelow is the entry already in the order.
TEST_F(LogicalOrderTest, PlacesEachEntryNextToTheOneNamed)
{
    // The existing field is "-" for operations that take no reference, and result is -1 for those
    // that return nothing. The layout is what the order must hold after the step, and therefore
    // also what the next step starts from.
    struct Step
    {
        const char *op;
        const char *existing;
        const char *entry;
        int result;
        const char *layout;
    };
    // All rows act on one order, one after another, so a row cannot be moved, added or dropped
    // without working out the layouts of the rows after it again.
    const Step steps[] = {
        {"base", "-", "H3", -1, "H3"},
        {"above", "H3", "U2", 1, "H3 U2"},
        {"above", "U2", "H2", 1, "H3 U2 H2"},
        {"above", "H2", "U1", 1, "H3 U2 H2 U1"},
        {"above", "U1", "H1", 1, "H3 U2 H2 U1 H1"},
        {"above", "H1", "E1", 1, "H3 U2 H2 U1 H1 E1"},
        {"above", "H2", "E2", 1, "H3 U2 H2 E2 U1 H1 E1"},
        {"above", "H3", "E3", 1, "H3 E3 U2 H2 E2 U1 H1 E1"},
        // Below takes the existing entry's place and lifts it.
        {"below", "H3", "U3", 1, "U3 H3 E3 U2 H2 E2 U1 H1 E1"},
        {"below", "E1", "U3", 1, "H3 E3 U2 H2 E2 U1 H1 U3 E1"},
        // Moving an entry next to itself only takes it out.
        {"above", "U3", "U3", 0, "H3 E3 U2 H2 E2 U1 H1 E1"},
        // A reference that is not in the order: the entry leaves and stays out.
        {"above", "U4", "E2", 0, "H3 E3 U2 H2 U1 H1 E1"},
        {"below", "U4", "E1", 0, "H3 E3 U2 H2 U1 H1"},
        {"below", "null", "H1", 0, "H3 E3 U2 H2 U1"},
        // A null entry is refused and changes nothing.
        {"above", "H3", "null", 0, "H3 E3 U2 H2 U1"},
        {"top", "-", "null", -1, "H3 E3 U2 H2 U1"},
        {"base", "-", "null", -1, "H3 E3 U2 H2 U1"},
        {"remove", "-", "E3", 1, "H3 U2 H2 U1"},
        {"remove", "-", "E3", 0, "H3 U2 H2 U1"},
        {"remove", "-", "null", 0, "H3 U2 H2 U1"},
        {"remove", "-", "U1", 1, "H3 U2 H2"},
    };
    StrovaLogicalOrder &order = Order();
    for (const Step &step : steps) {
        std::string op = step.op;
        // Base and top return nothing and leave this at -1, the value their rows expect. That
        // keeps them apart from an operation that ran and answered 0.
        int result = -1;
        if (op == "base")
            order.InsertAtBase(E(step.entry));
        else if (op == "top")
            order.InsertAtTop(E(step.entry));
        else if (op == "above")
            result = order.InsertAbove(E(step.existing), E(step.entry));
        else if (op == "below")
            result = order.InsertBelow(E(step.existing), E(step.entry));
        else
            result = order.Remove(E(step.entry));
        SCOPED_TRACE(std::string(step.op) + " " + step.existing + " " + step.entry);
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(Names(order), step.layout);
        // Every entry of the fixture is looked up after every step, not only the one moved,
        // because one move shifts others: putting U3 below H3 at the base takes H3 from 0 to 1 and
        // everything above it up by one. Entries outside the order must answer -1.
        for (auto &named : entries) {
            std::vector<std::string> layout = Words(step.layout);
            auto at = std::find(layout.begin(), layout.end(), named.first);
            int expected = at == layout.end() ? -1 : static_cast<int>(at - layout.begin());
            EXPECT_EQ(order.NdxOf(named.second), expected) << named.first;
        }
    }
}

TEST_F(LogicalOrderTest, GrowsTwentySlotsAtATime)
{
    StrovaLogicalOrder &order = Order();
    // An order that has never held anything has no slots at all; the first block comes with the
    // first insertion.
    EXPECT_EQ(StrovaTestAccess::OrderAllocated(order), 0);
    std::vector<StrovaUnit *> units;
    for (int i = 0; i < 41; i++) {
        units.push_back(new StrovaUnit(Name("G" + std::to_string(i)), model));
        order.InsertAtTop(units.back());
        // The counter i is one behind the number of insertions. The 20th (i = 19) still fits in 20
        // slots, the 21st (i = 20) brings 40, and the 41st (i = 40) brings 60.
        int expected = i < 20 ? 20 : i < 40 ? 40 : 60;
        ASSERT_EQ(StrovaTestAccess::OrderAllocated(order), expected) << "after insertion " << i + 1;
    }
    ASSERT_EQ(order.Count(), 41);
    for (int i = 0; i < 41; i++)
        EXPECT_EQ(order.NthObject(i), units[i]);
    // Taking entries out never shrinks the array.
    for (StrovaUnit *unit : units)
        order.Remove(unit);
    EXPECT_EQ(order.Count(), 0);
    EXPECT_EQ(StrovaTestAccess::OrderAllocated(order), 60);
}

// A scan walks away from the given entry and ends at the first entry of the wanted kind or of the
// starting entry's own kind, whichever comes first. In "U1 U2 H1", HorizonAbove(U1) meets U2 and
// gives null, while HorizonAbove(U2) gives H1. Entries of the remaining kind are passed over, as
// E1 is in "H1 E1 U1".
TEST_F(LogicalOrderTest, NeighbourScansStopAtAnEntryOfTheSameKind)
{
    struct Case
    {
        const char *layout;
        const char *query;
        const char *of;
        const char *expected;
    };
    // In the unconformity rows a unit right beside the event ends the search with null, as in "E1
    // U1 H1", while a horizon or another event beside it is the answer, as in "E1 H1 U1" and "E2
    // E1 U1".
    const Case cases[] = {
        {"U1 H1 U2", "HorizonAbove", "U1", "H1"},
        {"U1 H1 U2", "HorizonAbove", "U2", "null"},
        {"U1 U2 H1", "HorizonAbove", "U1", "null"},
        {"U1 U2 H1", "HorizonAbove", "U2", "H1"},
        // From a horizon the next horizon is found whatever lies between.
        {"H1 U1 E1 U2 H2", "HorizonAbove", "H1", "H2"},
        {"H1 U1 E1 U2 H2", "HorizonBelow", "H2", "H1"},
        {"H1 E1 U1", "HorizonBelow", "U1", "H1"},
        {"H1 U2 U1", "HorizonBelow", "U1", "null"},
        {"H3 U2 H2 E1 U1 H1", "UnitAbove", "H2", "U1"},
        {"H3 U2 H2 E1 U1 H1", "UnitBelow", "H2", "U2"},
        {"H3 U2 H2 E1 U1 H1", "UnitAbove", "H1", "null"},
        {"H3 U2 H2 E1 U1 H1", "UnitBelow", "H3", "null"},
        {"H3 H2 U1", "UnitAbove", "H3", "null"},
        {"U2 E1 U1", "UnitAbove", "U2", "U1"},
        {"H3 U2 H2 E1 U1 H1", "EventAbove", "U2", "E1"},
        {"H3 U2 H2 E1 U1 H1", "EventBelow", "U1", "E1"},
        {"H3 U2 H2 E1 U1 H1", "EventBelow", "H1", "E1"},
        {"H3 U2 H2 E1 U1 H1", "EventBelow", "H2", "null"},
        {"H3 U2 H2 E1 U1 H1", "EventAbove", "H3", "null"},
        {"E2 U1 E1", "EventAbove", "E2", "E1"},
        {"E1 U1 H1", "UnconformityEventAbove", "E1", "null"},
        {"E1 H1 U1", "UnconformityEventAbove", "E1", "H1"},
        {"E2 E1 U1", "UnconformityEventAbove", "E2", "E1"},
        {"H1 E1", "UnconformityEventBelow", "E1", "H1"},
        {"U1 E1 H1", "UnconformityEventBelow", "E1", "null"},
        {"E1", "UnconformityEventBelow", "E1", "null"},
        // An entry that is not in the order has no neighbours.
        {"U1 H1 E1", "HorizonAbove", "U2", "null"},
        {"U1 H1 E1", "UnitBelow", "H2", "null"},
        {"U1 H1 E1", "EventAbove", "U3", "null"},
        {"H1 E1 H2", "UnconformityEventAbove", "E2", "null"},
        {"H1", "HorizonAbove", "null", "null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.layout) + ": " + c.query + "(" + c.of + ")");
        StrovaLogicalOrder &order = Layout(c.layout);
        // Stops the test when something was left over from the case before, since a wrong starting
        // column would make the answers below meaningless.
        ASSERT_EQ(Names(order), c.layout);
        std::string query = c.query;
        StrovaLogicalOrderEntry *found = nullptr;
        if (query == "HorizonAbove")
            found = order.HorizonAbove(E(c.of));
        else if (query == "HorizonBelow")
            found = order.HorizonBelow(E(c.of));
        else if (query == "UnitAbove")
            found = order.UnitAbove(E(c.of));
        else if (query == "UnitBelow")
            found = order.UnitBelow(E(c.of));
        else if (query == "EventAbove")
            found = order.EventAbove(E(c.of));
        else if (query == "EventBelow")
            found = order.EventBelow(E(c.of));
        else if (query == "UnconformityEventAbove")
            found = order.UnconformityEventAbove(Ev(c.of));
        else
            found = order.UnconformityEventBelow(Ev(c.of));
        EXPECT_EQ(NameOf(found), c.expected);
        // Empties the order for the next case, because Layout only adds to it.
        while (order.Count() > 0)
            order.Remove(order.NthObject(0));
    }
}

// The index counts entries of one kind only, not positions in the order: U2 is unit 0 here
// although it stands at position 2, behind E1 and H3.
TEST_F(LogicalOrderTest, CountsUnitsAndHorizonsFromTheBase)
{
    StrovaLogicalOrder &order = Layout("E1 H3 U2 H2 E2 U1 H1 E3");
    EXPECT_EQ(NameOf(order.NthUnit(0)), "U2");
    EXPECT_EQ(NameOf(order.NthUnit(1)), "U1");
    EXPECT_EQ(NameOf(order.NthUnit(2)), "null");
    // A negative index is treated like 0 and gives the lowest unit, whereas an index past the last
    // unit gives null. NthHorizon follows the same rule below.
    EXPECT_EQ(NameOf(order.NthUnit(-1)), "U2");
    EXPECT_EQ(NameOf(order.NthUnit(-7)), "U2");
    EXPECT_EQ(NameOf(order.NthUnit(order.Count())), "null");
    EXPECT_EQ(NameOf(order.NthHorizon(0)), "H3");
    EXPECT_EQ(NameOf(order.NthHorizon(2)), "H1");
    EXPECT_EQ(NameOf(order.NthHorizon(3)), "null");
    EXPECT_EQ(NameOf(order.NthHorizon(-1)), "H3");
    EXPECT_EQ(NameOf(order.BottomUnit()), "U2");
    EXPECT_EQ(NameOf(order.TopUnit()), "U1");
    EXPECT_EQ(NameOf(order.BottomHorizon()), "H3");
    EXPECT_EQ(NameOf(order.TopHorizon()), "H1");

    // Removed from the top down, so that the next layout starts from an empty order. With only
    // events in it, all four end queries must answer null even though Count() is not 0.
    while (order.Count() > 0)
        order.Remove(order.NthObject(order.Count() - 1));
    Layout("E1 E2");
    EXPECT_EQ(order.BottomUnit(), nullptr);
    EXPECT_EQ(order.TopUnit(), nullptr);
    EXPECT_EQ(order.BottomHorizon(), nullptr);
    EXPECT_EQ(order.TopHorizon(), nullptr);
}

// IsOfType answers 1 for the codes of the two base types but 0 for the order's own code, so code
// that wants to recognise an order has to compare IsA().
TEST_F(LogicalOrderTest, AnswersToItsCodeOnlyThroughIsA)
{
    StrovaLogicalOrder &order = Order();
    EXPECT_EQ(order.IsA(), S_StrovaLogicalOrder);
    EXPECT_EQ(order.IsOfType(S_StrovaLogicalOrder), 0);
    EXPECT_EQ(order.IsOfType(S_StrovaHistoryObject), 1);
    EXPECT_EQ(order.IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(order.IsOfType(S_StrovaLogicalOrderEntry), 0);
}

// The order keeps an index beside its array; every answer must be the one a
// plain walk of the array gives, whatever mix of moves came before.
TEST_F(LogicalOrderTest, AnswersAsAPlainListDoesUnderRandomMoves)
{
    // With the twenty extra units the pool has 32 entries, more than the 20 slots of the first
    // block, so the moves can also run into the array's growth. The fixture's entries bring in
    // horizons and events for the neighbour query.
    std::vector<StrovaLogicalOrderEntry *> pool;
    for (auto &named : entries)
        pool.push_back(named.second);
    for (int i = 0; i < 20; i++)
        pool.push_back(new StrovaUnit(Name("R" + std::to_string(i)), model));

    // A fixed seed makes the generator give the same moves on every run, so the step number in a
    // failure message is enough to get back to it.
    std::mt19937 random(4);
    std::vector<StrovaLogicalOrderEntry *> expected;
    StrovaLogicalOrder &order = Order();
    // Every insertion into the plain list starts with this, as an insertion into the order moves
    // an entry instead of repeating it. For an entry that is not in the list it does nothing.
    auto take = [&](StrovaLogicalOrderEntry *entry) {
        expected.erase(std::remove(expected.begin(), expected.end(), entry), expected.end());
    };
    for (int step = 0; step < 4000; step++) {
        StrovaLogicalOrderEntry *entry = pool[random() % pool.size()];
        StrovaLogicalOrderEntry *existing = pool[random() % pool.size()];
        // Two of the six draws insert at the top, one removes, and the others insert at the base,
        // above or below. Above and below also act as a removal when the reference is not held.
        switch (random() % 6) {
        case 0:
            order.InsertAtBase(entry);
            take(entry);
            expected.insert(expected.begin(), entry);
            break;
        case 1:
        case 2:
            order.InsertAtTop(entry);
            take(entry);
            expected.push_back(entry);
            break;
        case 3: {
            STROVABOOL placed = order.InsertAbove(existing, entry);
            take(entry);
            // Looked up only after the entry has been taken out. When existing and entry are the
            // same, the lookup then finds nothing, so the expected answer is 0 and the entry stays
            // out, just as in the "above U3 U3" step of the placing test.
            auto at = std::find(expected.begin(), expected.end(), existing);
            ASSERT_EQ(placed, at != expected.end() ? 1 : 0);
            if (at != expected.end())
                expected.insert(at + 1, entry);
            break;
        }
        case 4: {
            STROVABOOL placed = order.InsertBelow(existing, entry);
            take(entry);
            auto at = std::find(expected.begin(), expected.end(), existing);
            ASSERT_EQ(placed, at != expected.end() ? 1 : 0);
            // Inserting at the reference's own position puts the entry below it and lifts the
            // reference by one; the case above uses at + 1 to land on its upper side.
            if (at != expected.end())
                expected.insert(at, entry);
            break;
        }
        default: {
            // Has to be worked out before take, which would make the answer false each time.
            bool held = std::find(expected.begin(), expected.end(), entry) != expected.end();
            ASSERT_EQ(order.Remove(entry), held ? 1 : 0);
            take(entry);
            break;
        }
        }
        ASSERT_EQ(order.Count(), static_cast<int>(expected.size())) << "step " << step;
        for (size_t i = 0; i < expected.size(); i++)
            ASSERT_EQ(order.NthObject(static_cast<int>(i)), expected[i]) << "step " << step;
        // Asks for the whole pool, so that entries which have left the order are checked for -1 as
        // well as held ones for their position.
        for (StrovaLogicalOrderEntry *probe : pool) {
            auto at = std::find(expected.begin(), expected.end(), probe);
            ASSERT_EQ(order.NdxOf(probe), at == expected.end() ? -1 : static_cast<int>(at - expected.begin()))
                << "step " << step;
        }
        // A neighbour query leans on the index as well.
        StrovaHorizon *above = order.HorizonAbove(entry);
        // The same query done by a plain walk. An entry that the step left out of the order has no
        // start for the walk, and null is expected.
        auto at = std::find(expected.begin(), expected.end(), entry);
        StrovaLogicalOrderEntry *walked = nullptr;
        if (at != expected.end()) {
            for (auto it = at + 1; it != expected.end(); ++it) {
                // The test for a horizon has to come before the test for the same kind. The other
                // way round, a walk that starts at a horizon would stop at the next horizon and
                // give null instead of returning it.
                if ((*it)->IsOfType(S_StrovaHorizon)) {
                    walked = *it;
                    break;
                }
                if ((*it)->IsA() == entry->IsA())
                    break;
            }
        }
        ASSERT_EQ(static_cast<StrovaLogicalOrderEntry *>(above), walked) << "step " << step;
    }
}

// ---------------------------------------------------------------------------
// The record

class LogicalOrderRecordTest : public LogicalOrderTest
{
protected:
    // Gives the bytes that archiving the order writes to a new file. The form and the file version
    // are state of the shared context and stay set after the call, so they are set here every time
    // instead of being left to the test.
    std::string Written(StrovaLogicalOrder &order, short binary)
    {
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::SetFileVersion(context, 36);
        return WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::ArchiveOrder(order, context, out); });
    }

    // The order read from bytes; null when no file could be made.
    StrovaLogicalOrder *Read(const std::string &bytes, short binary, long *consumed = nullptr)
    {
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::SetReadVersion(context, 36);
        // The failure mark lives in the context, which all reads of a test share. It is cleared
        // first so that myfreadfailed afterwards speaks of this read alone.
        myfresetfailure(&context);
        StrovaLogicalOrder *order = nullptr;
        // The order read is separate from the model's own order, and the test that asked for it
        // deletes it. Its entries are the model's objects, found again by type code and
        // identifier.
        long read = ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { order = StrovaTestAccess::ReadOrder(model, in); });
        if (consumed != nullptr)
            *consumed = read;
        return order;
    }

    std::string Id(const char *name) { return std::to_string(E(name)->Identifier()); }

    TempDir dir;
};

// The record is the count followed by a type code and an identifier for each entry. The text form
// opens with a comment line and gives each value its own line; the binary form has the same values
// without that line, seven of them for three entries.
TEST_F(LogicalOrderRecordTest, WritesTypeCodeAndIdentifierOfEachEntryFromTheBase)
{
    StrovaLogicalOrder &order = Layout("H3 U2 E1");
    // The codes are written out as 5, 4 and 63 here, so a change to the numbers behind the type
    // names would show up in this test as a change of the file format.
    std::string text = "; StrovaLogicalOrder\n3\n5\n" + Id("H3") + "\n4\n" + Id("U2") + "\n63\n" + Id("E1") + "\n";
    EXPECT_EQ(Written(order, 0), text);

    std::string binary = BE32(3) + BE32(S_StrovaHorizon) + BE32(E("H3")->Identifier()) + BE32(S_StrovaUnit) +
                         BE32(E("U2")->Identifier()) + BE32(S_StrovaEventDescr) + BE32(E("E1")->Identifier());
    EXPECT_EQ(Hex(Written(order, 1)), Hex(binary));

    // An order with no entries still writes its count. It does not belong to the model, so the
    // test deletes it.
    StrovaLogicalOrder *empty = StrovaTestAccess::NewOrder(context);
    EXPECT_EQ(Written(*empty, 0), "; StrovaLogicalOrder\n0\n");
    EXPECT_EQ(Hex(Written(*empty, 1)), Hex(BE32(0)));
    delete empty;
}

TEST_F(LogicalOrderRecordTest, ReadsBackThroughTheModelInBothForms)
{
    StrovaLogicalOrder &order = Layout("H3 U2 H2 E1 U1 H1");
    for (short binary : {0, 1}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        std::string bytes = Written(order, binary);
        long consumed = 0;
        StrovaLogicalOrder *read = Read(bytes, binary, &consumed);
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        // The reader must stop exactly at the end of its record, since whatever follows in a
        // larger file is read from there.
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        EXPECT_EQ(Names(*read), "H3 U2 H2 E1 U1 H1");
        // An order that was read gets exactly the room its record asks for, 6 slots, and not a
        // block of 20 as an insertion would allocate.
        EXPECT_EQ(StrovaTestAccess::OrderAllocated(*read), 6);
        EXPECT_EQ(read->IsA(), S_StrovaLogicalOrder);
        // The neighbour query has to find U2's own position first, so this also shows that lookup
        // by entry works in an order that nothing was inserted into.
        EXPECT_EQ(NameOf(read->HorizonAbove(E("U2"))), "H2");
        delete read;
    }
}

// Pairs the model cannot resolve are left out, so the count can be lower
// than stored while the room is what was stored.
TEST_F(LogicalOrderRecordTest, LeavesOutEntriesTheModelDoesNotKnow)
{
    // Six pairs are stored and three come through: H3, E2 and U2. A pair that is left out must
    // still be read in full, its identifier too, or the pairs after it would be taken out of step.
    // Leaving pairs out is not a read failure.
    std::string text = "; StrovaLogicalOrder\n6\n"
                       "5\n" +
                       Id("H3") +
                       "\n"
                       "4\n999\n" // no unit has this identifier
                       "7\n" +
                       Id("U2") +
                       "\n" // not a code of the order's kinds
                       "4\n" +
                       Id("H3") +
                       "\n" // a horizon's identifier under the unit code
                       "63\n" +
                       Id("E2") +
                       "\n"
                       "4\n" +
                       Id("U2") + "\n";
    StrovaLogicalOrder *read = Read(text, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(Names(*read), "H3 E2 U2");
    EXPECT_EQ(StrovaTestAccess::OrderAllocated(*read), 6);
    delete read;
}

// A file may name an entry twice; Remove takes out every occurrence.
TEST_F(LogicalOrderRecordTest, RemoveTakesOutEveryOccurrenceOfARepeatedEntry)
{
    // A repeated entry can be set up only through a record, because each way of inserting moves an
    // entry that is already held. H1 is stored first and third here.
    std::string binary = BE32(4) + BE32(S_StrovaHorizon) + BE32(E("H1")->Identifier()) + BE32(S_StrovaUnit) +
                         BE32(E("U1")->Identifier()) + BE32(S_StrovaHorizon) + BE32(E("H1")->Identifier()) +
                         BE32(S_StrovaUnit) + BE32(E("U2")->Identifier());
    StrovaLogicalOrder *read = Read(binary, 1);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(Names(*read), "H1 U1 H1 U2");
    // For a repeated entry the lowest position is the answer. Remove then answers 1 although it
    // takes out two, so its result tells whether the entry was held, not how often.
    EXPECT_EQ(read->NdxOf(E("H1")), 0);
    EXPECT_EQ(read->Remove(E("H1")), 1);
    EXPECT_EQ(Names(*read), "U1 U2");
    EXPECT_EQ(read->Remove(E("H1")), 0);
    // U1 and U2 both moved down when H1 went. Moving U1 now gives "U2 U1" only if the positions on
    // record were brought up to date by that removal.
    read->InsertAtTop(E("U1"));
    EXPECT_EQ(Names(*read), "U2 U1");
    delete read;
}

// An order just read files its entries only when first asked; whatever is
// asked first, it answers as the same order placed entry by entry does, a
// repeated entry and identifiers far beyond the count included.
TEST_F(LogicalOrderRecordTest, AnOrderJustReadAnswersAsOnePlacedEntryByEntry)
{
    // The identifiers have to be changed before any record is built, as the text below is made
    // from them and the model looks entries up by them when it is read.
    StrovaTestAccess::SetIdentifier(*E("U3"), 2000000000);
    StrovaTestAccess::SetIdentifier(*E("H4"), 1999999999);
    // Nine entries, with U1 at positions 1 and 5. The count in the record's text below is written
    // out as 9 and has to change along with this line.
    const char *layout = "H1 U1 H2 U3 H4 U1 E1 H5 U2";
    struct Case
    {
        const char *name;
        // Run on both orders, so the expectation inside it is checked twice: once on the order
        // that has just been read and once on the one that has already been asked.
        std::function<void(StrovaLogicalOrder &)> first;
    };
    const std::vector<Case> cases = {
        {"NdxOf", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.NdxOf(E("U1")), 1); }},
        {"NdxOf absent", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.NdxOf(E("H3")), -1); }},
        {"Remove", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.Remove(E("U1")), 1); }},
        {"Remove top", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.Remove(E("U2")), 1); }},
        {"Remove absent", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.Remove(E("U4")), 0); }},
        {"InsertAtTop", [this](StrovaLogicalOrder &o) { o.InsertAtTop(E("H3")); }},
        {"InsertAtTop held", [this](StrovaLogicalOrder &o) { o.InsertAtTop(E("H4")); }},
        {"InsertAtBase", [this](StrovaLogicalOrder &o) { o.InsertAtBase(E("U4")); }},
        {"InsertAbove", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.InsertAbove(E("U3"), E("E2")), 1); }},
        {"InsertBelow", [this](StrovaLogicalOrder &o) { EXPECT_EQ(o.InsertBelow(E("H4"), E("H5")), 1); }},
        {"HorizonAbove", [this](StrovaLogicalOrder &o) { EXPECT_EQ(NameOf(o.HorizonAbove(E("U3"))), "H4"); }},
        {"UnitBelow", [this](StrovaLogicalOrder &o) { EXPECT_EQ(NameOf(o.UnitBelow(E("H4"))), "U3"); }},
    };
    for (short binary : {0, 1}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(binary ? "binary, " : "text, ") + c.name);
            // Placed entry by entry: a repeated entry is only readable, so
            // the placed order gets it through its own record too.
            std::string text = "; StrovaLogicalOrder\n9\n";
            for (const std::string &name : Words(layout))
                text += std::to_string(static_cast<int>(E(name)->IsA())) + "\n" + Id(name.c_str()) + "\n";
            StrovaLogicalOrder *placed = Read(text, 0);
            ASSERT_NE(placed, nullptr);
            // Filed at once by the first question, as placing files them.
            ASSERT_EQ(placed->NdxOf(E("H1")), 0);
            // Written from the placed order in the form under test, so both orders hold the same
            // nine entries. Up to c.first only Count and NthObject are called on it, through
            // Names, which makes c.first the first call to look something up by entry.
            StrovaLogicalOrder *read = Read(Written(*placed, binary), binary);
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(Names(*read), layout);
            c.first(*read);
            c.first(*placed);
            EXPECT_EQ(Names(*read), Names(*placed));
            for (auto &entry : entries)
                EXPECT_EQ(read->NdxOf(entry.second), placed->NdxOf(entry.second)) << entry.first;
            // One more move after the first question. U1 may be held twice, or not at all after
            // the "Remove" case; both orders must end with it once, at the top.
            read->InsertAtTop(E("U1"));
            placed->InsertAtTop(E("U1"));
            EXPECT_EQ(Names(*read), Names(*placed));
            delete read;
            delete placed;
        }
    }
}

// The count is checked against what is left of the file before anything is allocated for it: no
// slots may exist afterwards. A refused record still gives an order, an empty one, and the failure
// shows only through myfreadfailed.
TEST_F(LogicalOrderRecordTest, RefusesACountTheFileCannotHold)
{
    struct Case
    {
        const char *what;
        short binary;
        std::string bytes;
    };
    // In the row that is one pair short, the count promises two pairs and one follows. Even that
    // complete pair is not kept. 0xFFFFFFFF is -1 when read as a signed 32-bit number.
    const Case cases[] = {
        {"binary, huge", 1, BE32(0x7FFFFFFF) + BE32(S_StrovaUnit) + BE32(1)},
        {"binary, one pair short", 1, BE32(2) + BE32(S_StrovaUnit) + BE32(E("U1")->Identifier())},
        {"binary, negative", 1, BE32(0xFFFFFFFF) + BE32(S_StrovaUnit) + BE32(1)},
        {"text, huge", 0, "; StrovaLogicalOrder\n2000000000\n4\n1\n"},
        {"text, negative", 0, "-3\n4\n1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaLogicalOrder *read = Read(c.bytes, c.binary);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(myfreadfailed(&context));
        EXPECT_EQ(read->Count(), 0);
        EXPECT_EQ(StrovaTestAccess::OrderAllocated(*read), 0);
        delete read;
    }
}

TEST_F(LogicalOrderRecordTest, MarksARecordCutShort)
{
    StrovaLogicalOrder &order = Layout("H3 U2 E1");
    for (short binary : {0, 1}) {
        std::string bytes = Written(order, binary);
        // Every cut before the last value's end, in either form: a text
        // line the cut leaves without its line end is cut short too.
        for (size_t cut = 0; cut < bytes.size(); cut++) {
            SCOPED_TRACE((binary ? "binary cut at " : "text cut at ") + std::to_string(cut));
            StrovaLogicalOrder *read = Read(bytes.substr(0, cut), binary);
            // A failed read still hands back an order, which the test has to delete.
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(myfreadfailed(&context));
            delete read;
        }
    }
}

// ---------------------------------------------------------------------------
// Rebuilding the order of a file older than version 30

class RebuildTest : public LogicalOrderTest
{
protected:
    // Turns a name from the table into the number to store: 0 stands for no neighbour, and 9999 is
    // taken as an identifier that none of the few objects in a test has.
    int IdOf(const std::string &name)
    {
        if (name == "-")
            return 0;
        if (name == "?")
            return 9999;
        return E(name)->Identifier();
    }

    // "U1:H1/H2" stores H1 above and H2 below U1; "H2:U1/U2" stores U1 above
    // and U2 below H2; "E1:H1/H2/E2/E3" the horizons and events above and
    // below E1; "-" stores none and "?" an identifier nothing has.
    void Store(const std::string &stored)
    {
        size_t colon = stored.find(':');
        std::string owner = stored.substr(0, colon);
        std::vector<std::string> ids;
        std::stringstream rest(stored.substr(colon + 1));
        std::string id;
        while (std::getline(rest, id, '/'))
            ids.push_back(id);
        // The first letter of the owner's name chooses which fields are filled. The at() calls
        // throw when a row gives too few neighbours, so a mistyped row fails instead of leaving
        // fields unset.
        if (owner[0] == 'U') {
            StrovaTestAccess::UnitHorizonAboveId(*U(owner)) = IdOf(ids.at(0));
            StrovaTestAccess::UnitHorizonBelowId(*U(owner)) = IdOf(ids.at(1));
        } else if (owner[0] == 'H') {
            StrovaTestAccess::HorizonUnitAboveId(*H(owner)) = IdOf(ids.at(0));
            StrovaTestAccess::HorizonUnitBelowId(*H(owner)) = IdOf(ids.at(1));
        } else {
            // An event takes four values, in this order: horizon above, horizon below, event
            // above, event below.
            StrovaTestAccess::EventHorizonAboveId(*Ev(owner)) = IdOf(ids.at(0));
            StrovaTestAccess::EventHorizonBelowId(*Ev(owner)) = IdOf(ids.at(1));
            StrovaTestAccess::EventEventAboveId(*Ev(owner)) = IdOf(ids.at(2));
            StrovaTestAccess::EventEventBelowId(*Ev(owner)) = IdOf(ids.at(3));
        }
    }
};

TEST_F(RebuildTest, PlacesUnitsHorizonsAndEventsByTheirStoredNeighbours)
{
    struct Case
    {
        const char *what;
        const char *units;  // set order
        const char *events; // set order
        const char *stored;
        const char *expected;
    };
    // The first row, traced: U1 enters the empty order with H1 above and H2 below, giving "H2 U1
    // H1". U2 stores H2 above it, which is held, so U2 goes right below H2 and brings H3 in
    // beneath itself: "H3 U2 H2 U1 H1".
    const Case cases[] = {
        {"a consistent column, top unit first", "U1 U2", "", "U1:H1/H2 U2:H2/H3 H1:-/U1 H2:U1/U2 H3:U2/-",
         "H3 U2 H2 U1 H1"},
        {"a consistent column, base unit first", "U2 U1", "", "U1:H1/H2 U2:H2/H3 H1:-/U1 H2:U1/U2 H3:U2/-",
         "H3 U2 H2 U1 H1"},
        {"units without horizons: the first at the base, the next at the top", "U1 U2", "", "U1:-/- U2:-/-", "U1 U2"},
        {"a unit without horizons after a placed one goes to the top", "U1 U2", "", "U1:H1/H2 U2:-/-", "H2 U1 H1 U2"},
        {"horizons that exist but connect to nothing: the unit stays out", "U1 U2", "", "U1:H1/H2 U2:H3/H4",
         "H2 U1 H1"},
        {"stored identifiers that name nothing count as none", "U1 U2", "", "U1:?/H2 U2:?/?", "H2 U1 U2"},
        {"a unit reached through a unit placed later needs a second pass", "U1 U3 U2", "",
         "U1:H1/H2 U3:H4/H5 U2:H2/H4 H4:U2/U3 H5:U3/- H2:U1/U2 H1:-/U1", "H5 U3 H4 U2 H2 U1 H1"},
        {"through the unit above the stored horizon above", "U1 U2", "", "U1:H1/H2 U2:H3/H4 H3:U1/-",
         "H4 U2 H3 H2 U1 H1"},
        {"through the unit below the stored horizon below: above that unit's horizon above", "U1 U2", "",
         "U1:H1/H2 U2:H3/H4 H4:-/U1", "H2 U1 H1 H4 U2 H3"},
        {"through a unit whose horizon below is unknown: the unit stays out", "U1 U2", "", "U1:H1/? U2:H3/H4 H3:U1/-",
         "U1 H1"},
        {"an event below its stored horizon above", "U1 U2", "E1", "U1:H1/H2 U2:H2/H3 E1:H2/H3/-/-",
         "H3 U2 E1 H2 U1 H1"},
        {"an event above its stored horizon below, with its horizon above", "U1", "E1", "U1:H1/H2 E1:H4/H1/-/-",
         "H2 U1 H1 E1 H4"},
        {"an event next to an event placed later needs a second pass", "U1", "E2 E1",
         "U1:H1/H2 E2:-/-/E1/- E1:-/H1/-/-", "H2 U1 H1 E2 E1"},
        {"an event above its stored event below, with its event above", "U1", "E1 E2 E3",
         "U1:H1/H2 E1:H1/-/-/- E2:-/-/E3/E1", "H2 U1 E1 E2 E3 H1"},
        {"events that stored no neighbours never enter", "U1", "E1 E2", "U1:H1/H2", "H2 U1 H1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new model, so that no object or stored neighbour of the case before can
        // be found. The name map is cleared with it, because its pointers belong to the old
        // model's objects. The fixture's destructor deletes the last one.
        delete model;
        entries.clear();
        model = new StrovaModel(&context, Name("Column"));
        for (const std::string &name : Words(c.units))
            entries[name] = new StrovaUnit(Name(name), model);
        for (const char *name : {"H1", "H2", "H3", "H4", "H5"})
            entries[name] = new StrovaHorizon(Name(name), model);
        for (const std::string &name : Words(c.events))
            entries[name] = model->MakeUnconformity(Name(name));
        // Done after all objects have been made, since a stored neighbour is written as the
        // identifier of an object that must already exist.
        for (const std::string &stored : Words(c.stored))
            Store(stored);

        StrovaLogicalOrder *order = StrovaTestAccess::NewOrder(context);
        StrovaTestAccess::BuildOrder(*order, model);
        EXPECT_EQ(Names(*order), c.expected);
        int count = order->Count();
        // Rounds up to whole blocks of twenty in integer arithmetic: 5 entries give 24 / 20 * 20 =
        // 20 slots. The rebuild is thus expected to leave the same room as inserting one by one,
        // and none when nothing was placed.
        EXPECT_EQ(StrovaTestAccess::OrderAllocated(*order), count == 0 ? 0 : (count + 19) / 20 * 20);
        // What the rebuild left must answer as an order built by hand does.
        std::vector<std::string> expected = Words(c.expected);
        for (size_t i = 0; i < expected.size(); i++)
            EXPECT_EQ(order->NdxOf(E(expected[i])), static_cast<int>(i));
        delete order;
    }
}

// The rebuild as its rules read, on a plain list: the reference for the
// faster rebuild, over many random sets of stored neighbours, consistent
// and contradictory alike.
class LiteralColumn
{
public:
    // Null counts as not held. The rebuild below relies on this, since it passes on neighbours
    // that were never stored or could not be found.
    bool Has(StrovaLogicalOrderEntry *entry)
    {
        return entry != nullptr && std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
    void Take(StrovaLogicalOrderEntry *entry)
    {
        entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    }
    void AtBase(StrovaLogicalOrderEntry *entry)
    {
        Take(entry);
        entries.insert(entries.begin(), entry);
    }
    void AtTop(StrovaLogicalOrderEntry *entry)
    {
        Take(entry);
        entries.push_back(entry);
    }
    // The entry is taken out before the reference is looked up. If the reference is missing, or is
    // the entry itself, the answer is false and the entry is no longer in the column, the same
    // rule that the order follows.
    bool Above(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry)
    {
        Take(entry);
        auto at = std::find(entries.begin(), entries.end(), existing);
        if (at == entries.end())
            return false;
        entries.insert(at + 1, entry);
        return true;
    }
    // Inserting at the reference's position leaves the entry directly beneath it, as positions
    // count from the base up.
    bool Below(StrovaLogicalOrderEntry *existing, StrovaLogicalOrderEntry *entry)
    {
        Take(entry);
        auto at = std::find(entries.begin(), entries.end(), existing);
        if (at == entries.end())
            return false;
        entries.insert(at, entry);
        return true;
    }
    // The column itself, from the base up. LiteralRebuild tests it for being empty and returns it
    // as its result.
    std::vector<StrovaLogicalOrderEntry *> entries;
};

// Places the units in repeated passes, each bringing its horizons along, and then the events in
// the same manner. Only the stored identifiers are read from the model; all moves happen in the
// column here, so the model's own order is not touched.
std::vector<StrovaLogicalOrderEntry *> LiteralRebuild(StrovaModel *model)
{
    LiteralColumn column;
    // An identifier of 0 means that no neighbour was stored and is answered with null without
    // asking the model.
    auto horizon = [&](int id) -> StrovaHorizon * { return id == 0 ? nullptr : model->HorizonIdentifiedBy(id); };
    auto unitById = [&](int id) -> StrovaUnit * { return id == 0 ? nullptr : model->UnitIdentifiedBy(id); };
    auto event = [&](int id) -> StrovaEventDescr * { return id == 0 ? nullptr : model->EventDescrIdentifiedBy(id); };
    int units = model->UnitCount();
    // A unit may depend on one that comes later in the set, so a pass can leave some over. For "U1
    // U3 U2" in the table, U3 waits in the first pass until U2 has brought in H4. As many passes
    // as there are units are enough, because a placed unit never leaves the column.
    for (int pass = 0; pass < units; pass++) {
        bool due = false;
        for (int u = 0; u < units; u++) {
            StrovaUnit *unit = model->NthStrovaUnit(u);
            if (column.Has(unit))
                continue;
            StrovaHorizon *ha = horizon(StrovaTestAccess::UnitHorizonAboveId(*unit));
            StrovaHorizon *hb = horizon(StrovaTestAccess::UnitHorizonBelowId(*unit));
            // Only the first unit placed comes this way. Should it store the same horizon above
            // and below, the second move wins and the horizon ends up below the unit.
            if (column.entries.empty()) {
                column.AtBase(unit);
                if (ha)
                    column.Above(unit, ha);
                if (hb)
                    column.Below(unit, hb);
            } else if (!ha && !hb)
                column.AtTop(unit);
            else if (column.Has(ha)) {
                // The horizon above decides whenever it is held, and the one below is then only
                // brought in if it is missing. A horizon already placed is not moved, even where
                // the stored neighbours contradict its position.
                column.Below(ha, unit);
                if (hb && !column.Has(hb))
                    column.Below(unit, hb);
            } else if (column.Has(hb)) {
                column.Above(hb, unit);
                if (ha && !column.Has(ha))
                    column.Above(unit, ha);
            } else {
                // Neither horizon is held, so the way leads one step further: to the unit above
                // the horizon above, or the unit below the horizon below.
                StrovaUnit *ua = ha ? unitById(ha->UnitAboveID()) : nullptr;
                StrovaUnit *ub = hb ? unitById(hb->UnitBelowID()) : nullptr;
                bool placed = false;
                if (column.Has(ua)) {
                    // The new unit goes beneath the horizon below ua, not directly beneath ua, so
                    // that ua keeps its own horizon next to it. If that horizon is unknown or not
                    // held, the unit is not placed.
                    StrovaHorizon *h = horizon(StrovaTestAccess::UnitHorizonBelowId(*ua));
                    placed = column.Has(h) && column.Below(h, unit);
                } else if (column.Has(ub)) {
                    StrovaHorizon *h = horizon(StrovaTestAccess::UnitHorizonAboveId(*ub));
                    placed = column.Has(h) && column.Above(h, unit);
                } else {
                    // Only a unit with no held neighbour unit asks for another pass. One that
                    // found such a unit but not its horizon does not set the mark, and is tried
                    // again only if some other unit causes a further pass.
                    due = true;
                    continue;
                }
                if (placed) {
                    // Both horizons are known to be missing from the column in this branch, so
                    // neither needs a check. The lower one goes first: if both are the same
                    // horizon it ends up above the unit, the opposite of what happens to the first
                    // unit.
                    if (hb)
                        column.Below(unit, hb);
                    if (ha)
                        column.Above(unit, ha);
                }
            }
        }
        if (!due)
            break;
    }
    // Events come after all units, as they are placed against horizons that the units brought in.
    // With no events the loop does not run at all.
    int events = model->EventDescrCount();
    for (int pass = 0; pass < events; pass++) {
        bool due = false;
        for (int e = 0; e < events; e++) {
            StrovaEventDescr *ev = model->NthStrovaEventDescr(e);
            if (column.Has(ev))
                continue;
            StrovaHorizon *ha = horizon(StrovaTestAccess::EventHorizonAboveId(*ev));
            StrovaHorizon *hb = horizon(StrovaTestAccess::EventHorizonBelowId(*ev));
            StrovaEventDescr *ea = event(StrovaTestAccess::EventEventAboveId(*ev));
            StrovaEventDescr *eb = event(StrovaTestAccess::EventEventBelowId(*ev));
            // The neighbours are tried in a fixed order: horizon above, horizon below, event
            // above, event below. The first one held decides the place, and its counterpart is
            // brought in only if it is missing.
            if (column.Has(ha)) {
                column.Below(ha, ev);
                if (hb && !column.Has(hb))
                    column.Below(ev, hb);
            } else if (column.Has(hb)) {
                column.Above(hb, ev);
                if (ha && !column.Has(ha))
                    column.Above(ev, ha);
            } else if (column.Has(ea)) {
                column.Below(ea, ev);
                if (eb && !column.Has(eb))
                    column.Below(ev, eb);
            } else if (column.Has(eb)) {
                // Example from the table: E2 stores E3 above and E1 below, and only E1 is held. E2
                // goes above E1 and E3 above E2, giving "E1 E2 E3". E3 now counts as placed and is
                // skipped when its turn comes.
                column.Above(eb, ev);
                if (ea && !column.Has(ea))
                    column.Above(ev, ea);
            } else
                due = true;
        }
        // An event that stored no neighbours sets the mark in every pass and never enters, so it
        // is the limit on the number of passes that ends the loop then.
        if (!due)
            break;
    }
    return column.entries;
}

TEST(Rebuild, GivesWhatThePlainPassesGiveForAnyStoredNeighbours)
{
    std::mt19937 random(11);
    for (int round = 0; round < 3000; round++) {
        StrovaContext context;
        StrovaModel *model = new StrovaModel(&context, Name("Random"));
        // There is at least one unit and one horizon, because pick takes a remainder by the size
        // of the list it is given. Events may be missing altogether: pick(events) is called only
        // from the loop over the events, which does not run for an empty list.
        int unitCount = 1 + static_cast<int>(random() % 8);
        int horizonCount = 1 + static_cast<int>(random() % 8);
        int eventCount = static_cast<int>(random() % 5);
        std::vector<StrovaUnit *> units;
        std::vector<StrovaHorizon *> horizons;
        std::vector<StrovaEventDescr *> events;
        for (int i = 0; i < unitCount; i++)
            units.push_back(new StrovaUnit(Name("U" + std::to_string(i)), model));
        for (int i = 0; i < horizonCount; i++)
            horizons.push_back(new StrovaHorizon(Name("H" + std::to_string(i)), model));
        for (int i = 0; i < eventCount; i++)
            events.push_back(model->MakeUnconformity(Name("E" + std::to_string(i))));
        // Mostly a column's own neighbours, sometimes none or nothing known.
        auto pick = [&](const auto &objects) {
            // One draw in ten stores no neighbour, one stores an identifier that no object has,
            // and eight name a random object, with no regard to whether the neighbours agree with
            // each other.
            int roll = static_cast<int>(random() % 10);
            if (roll == 0)
                return 0;
            if (roll == 1)
                return 9999;
            return objects[random() % objects.size()]->Identifier();
        };
        for (StrovaUnit *unit : units) {
            StrovaTestAccess::UnitHorizonAboveId(*unit) = pick(horizons);
            StrovaTestAccess::UnitHorizonBelowId(*unit) = pick(horizons);
        }
        for (StrovaHorizon *horizon : horizons) {
            StrovaTestAccess::HorizonUnitAboveId(*horizon) = pick(units);
            StrovaTestAccess::HorizonUnitBelowId(*horizon) = pick(units);
        }
        for (StrovaEventDescr *event : events) {
            // Events mostly store nothing here: two draws in three give 0 for a horizon and one in
            // two for an event. That leaves room for events that can be placed only through other
            // events, or not at all.
            StrovaTestAccess::EventHorizonAboveId(*event) = random() % 3 ? 0 : pick(horizons);
            StrovaTestAccess::EventHorizonBelowId(*event) = random() % 3 ? 0 : pick(horizons);
            StrovaTestAccess::EventEventAboveId(*event) = random() % 2 ? 0 : pick(events);
            StrovaTestAccess::EventEventBelowId(*event) = random() % 2 ? 0 : pick(events);
        }

        // The reference runs first, while the stored identifiers are just as they were set above.
        std::vector<StrovaLogicalOrderEntry *> expected = LiteralRebuild(model);
        StrovaLogicalOrder *order = StrovaTestAccess::NewOrder(context);
        StrovaTestAccess::BuildOrder(*order, model);
        std::vector<StrovaLogicalOrderEntry *> built;
        for (int i = 0; i < order->Count(); i++)
            built.push_back(order->NthObject(i));
        // Compares the entries themselves and their sequence. The seed is fixed, so the round
        // number identifies the set of neighbours that gave a difference.
        ASSERT_EQ(built, expected) << "round " << round;
        delete order;
        delete model;
    }
}

} // namespace
