/*
 * Checks how a cSetString grows, owns its entries and matches them by text. Heap strings go in
 * with += and belong to the set from then on, so the tests delete only pointers they have taken
 * out again. Taking out by the entry's own pointer hands it back, while a different string with an
 * equal text makes the set delete its entry. Capacity is read through Room, since growth in steps
 * of ten does not show in Count.
 */
#include "SKVString.h"
#include "cSetString.h"
#include "test_access.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Room(cSetString &list)
{
    return StrovaTestAccess::StringListAllocated(list);
}

// Appends strings named after the index they land on: with ten entries present the next becomes
// "s10". Several calls in a row therefore keep the texts distinct and equal to "s" plus the
// NthObject index.
void Fill(cSetString &list, int howMany)
{
    for (int i = 0; i < howMany; i++) {
        SKVString *s = new SKVString("s");
        s->AddTo(list.Count());
        list += s;
    }
}

TEST(cSetString, StartsEmptyWithRoomForTen)
{
    cSetString list;
    EXPECT_EQ(0, list.Count());
    EXPECT_EQ(10, Room(list));
    EXPECT_EQ(nullptr, list.NthObject(0));
    EXPECT_EQ(nullptr, list.NthObject(-1));
}

TEST(cSetString, GrowsByTenWhenFull)
{
    cSetString list;
    Fill(list, 10);
    EXPECT_EQ(10, Room(list));
    Fill(list, 1);
    EXPECT_EQ(20, Room(list));
    Fill(list, 10);
    EXPECT_EQ(30, Room(list));
    ASSERT_EQ(21, list.Count());
    for (int i = 0; i < 21; i++)
        EXPECT_STREQ(("s" + std::to_string(i)).c_str(), list.NthObject(i)->String());
    EXPECT_EQ(nullptr, list.NthObject(21));
    EXPECT_EQ(nullptr, list.NthObject(-1));
}

TEST(cSetString, AnEntryHandedBackLeavesTheSetAndStaysAlive)
{
    cSetString list;
    SKVString *held = new SKVString("lock.1");
    list += new SKVString("other");
    list += held;
    SKVString sameText("lock.1");

    EXPECT_EQ(1, list.Contains(&sameText));
    EXPECT_EQ(1, list -= held);
    EXPECT_EQ(1, list.Count());
    EXPECT_EQ(0, list.Contains(&sameText));
    // Neither the pointer nor an equal text is in the set any more, so this gives 0 and must leave
    // held alone; its text is read right after.
    EXPECT_EQ(0, list -= held);
    // The removed string is the caller's again.
    EXPECT_STREQ("lock.1", held->String());
    delete held;
}

// A string the set does not hold names a text: the first entry holding it
// leaves the set and is deleted (the sanitizer build catches a leak or a
// double free here).
struct TextRemoval
{
    const char *text;
    STROVABOOL removed;
    const char *left; // the texts left, joined by '|'
};

const TextRemoval kTextRemovals[] = {
    {"b", TRUE, "a|c|b"},                                                     // the first of two equal entries
    {"a", TRUE, "b|c|b"},   {"c", TRUE, "a|b|b"},    {"B", FALSE, "a|b|c|b"}, // texts compare exactly
    {"", FALSE, "a|b|c|b"}, {"d", FALSE, "a|b|c|b"},
};

TEST(cSetString, RemovalByTextDeletesTheFirstEqualEntry)
{
    for (const TextRemoval &c : kTextRemovals) {
        SCOPED_TRACE(c.text);
        cSetString list;
        for (const char *t : {"a", "b", "c", "b"})
            list += new SKVString(t);
        SKVString probe(c.text);
        // The probe lives on the stack, so a removal may delete the matching entry but never the
        // argument.
        EXPECT_EQ(c.removed, list -= &probe);
        std::string left;
        for (int i = 0; i < list.Count(); i++)
            left += (i > 0 ? "|" : "") + std::string(list.NthObject(i)->String());
        EXPECT_EQ(c.left, left);
        EXPECT_STREQ(c.text, probe.String());
    }
}

TEST(cSetString, RemovalOfNullTakesOnlyANullEntry)
{
    cSetString list;
    list += new SKVString("x");
    EXPECT_EQ(0, list -= nullptr);
    // A null is stored as an entry and counts, which is why the next removal of null finds one
    // where the previous did not.
    list += nullptr;
    EXPECT_EQ(1, list -= nullptr);
    ASSERT_EQ(1, list.Count());
    EXPECT_STREQ("x", list.NthObject(0)->String());
}

TEST(cSetString, RemovalKeepsTheOrderAndTakesTheFirstEntry)
{
    cSetString list;
    SKVString *a = new SKVString("a");
    SKVString *b = new SKVString("b");
    SKVString *c = new SKVString("c");
    list += a;
    list += b;
    list += c;
    list += b;
    EXPECT_EQ(1, list -= b);
    ASSERT_EQ(3, list.Count());
    EXPECT_EQ(a, list.NthObject(0));
    EXPECT_EQ(c, list.NthObject(1));
    EXPECT_EQ(b, list.NthObject(2));
    // b is in the set twice, so both places have to go before the delete below; a copy left behind
    // would be deleted a second time with the set.
    EXPECT_EQ(1, list -= b);
    EXPECT_EQ(2, list.Count());
    EXPECT_EQ(1, list -= a);
    EXPECT_EQ(c, list.NthObject(0));
    delete a;
    delete b;
}

TEST(cSetString, ContainsComparesTextsCaseSensitively)
{
    cSetString list;
    list += new SKVString("Name");
    list += new SKVString("Name");
    list += new SKVString();
    SKVString lower("name");
    SKVString exact("Name");
    SKVString null;
    SKVString empty("");
    EXPECT_EQ(0, list.Contains(&lower));
    EXPECT_EQ(1, list.Contains(&exact));
    // A string without text equals nothing, not even another one.
    EXPECT_EQ(0, list.Contains(&null));
    EXPECT_EQ(0, list.Contains(&empty));
    EXPECT_EQ(0, list.Contains(nullptr));
    EXPECT_EQ(3, list.Count());
}

TEST(cSetString, EmptySelfDeletesAndKeepsTheRoom)
{
    cSetString list;
    Fill(list, 10);
    list.EmptySelf();
    EXPECT_EQ(0, list.Count());
    EXPECT_EQ(10, Room(list));
    EXPECT_EQ(nullptr, list.NthObject(0));
    Fill(list, 10);
    EXPECT_EQ(10, Room(list));
    // Ten slots are full again, so this eleventh entry is what forces growth, not the earlier
    // EmptySelf.
    Fill(list, 1);
    EXPECT_EQ(20, Room(list));
    list.EmptySelf();
    EXPECT_EQ(20, Room(list));
    Fill(list, 20);
    EXPECT_EQ(20, Room(list));
    EXPECT_EQ(20, list.Count());
}

TEST(cSetString, NullEntryDoesNotBreakContains)
{
    cSetString list;
    list += nullptr;
    list += new SKVString("x");
    SKVString x("x");
    EXPECT_EQ(1, list.Contains(&x));
    EXPECT_EQ(2, list.Count());
    EXPECT_EQ(nullptr, list.NthObject(0));
}

} // namespace
