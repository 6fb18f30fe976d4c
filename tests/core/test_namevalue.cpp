/*
 * Checks a list of name and value texts that stays sorted by name: lookup, insertion, replacement,
 * growth, and its record in binary and text form. Lists are made or read through the fixture,
 * which keeps each pointer and deletes it after the test. Writing and reading share one context
 * that carries the file form and the failure mark, so both helpers set the form before touching
 * the file. Expected records are spelled out byte by byte, so a change of format shows up even if
 * writer and reader still agree with each other. Damaged records must leave an empty, usable list
 * and a marked context.
 */
#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "cNameValuePair.h"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The list's methods take char *, so literals and c_str() results need the const cast away.
// Nothing may be written through the result, since changing a string literal is undefined
// behaviour.
char *Text(const char *text)
{
    return const_cast<char *>(text);
}

class cNameValuePairTest : public testing::Test
{
protected:
    // Deletes the lists from Make and Read alike, so a test must not delete one itself. This also
    // runs after a failed ASSERT has left the test body early.
    void TearDown() override
    {
        for (cNameValuePair *list : lists)
            StrovaTestAccess::DeleteNameValuePair(list);
    }

    cNameValuePair *Make()
    {
        lists.push_back(StrovaTestAccess::NewNameValuePair());
        return lists.back();
    }

    std::string Write(cNameValuePair *list, bool binary)
    {
        // The context keeps the form from the previous call, so it is set anew each time; tests
        // switch between binary and text on the same context.
        StrovaTestAccess::SetBinary(context, binary);
        return WrittenBy(dir.NewFile(),
                         [&](FILE *file) { StrovaTestAccess::ArchiveNameValuePair(list, &context, file); });
    }

    // Loads a new list from the given bytes; the fixture owns it. If asked for, consumed receives
    // the file position where reading stopped, which shows how much of a bad record was taken in.
    cNameValuePair *Read(const std::string &bytes, bool binary, long *consumed = nullptr)
    {
        StrovaTestAccess::SetBinary(context, binary);
        // Without this, the mark left by an earlier damaged record would still be set, and
        // myfreadfailed would not speak for this read alone.
        myfresetfailure(&context);
        cNameValuePair *list = nullptr;
        long at = ReadFrom(dir.NewFile(), bytes,
                           [&](FILE *file) { list = StrovaTestAccess::ReadNameValuePair(&context, file); });
        if (consumed != nullptr)
            *consumed = at;
        lists.push_back(list);
        return list;
    }

    typedef std::vector<std::pair<const char *, const char *>> Pairs;

    // Reads the record in each form: no failure and exactly these pairs, in
    // order. Gives the two lists read, for further checks.
    std::vector<cNameValuePair *> ExpectBothFormsRead(const std::string &binary, const std::string &text,
                                                      const Pairs &pairs)
    {
        std::vector<cNameValuePair *> read;
        for (bool isBinary : {true, false}) {
            SCOPED_TRACE(isBinary ? "binary" : "text");
            cNameValuePair *copy = Read(isBinary ? binary : text, isBinary);
            EXPECT_FALSE(myfreadfailed(&context));
            // EXPECT rather than ASSERT, because a fatal Google Test assertion can't be used in a
            // function that returns a value. The loop still runs after a wrong count; a place past
            // the end gives a null text, which EXPECT_STREQ reports as a mismatch.
            EXPECT_EQ(copy->Count(), static_cast<int>(pairs.size()));
            for (int k = 0; k < static_cast<int>(pairs.size()); k++) {
                EXPECT_STREQ(copy->NthName(k), pairs[k].first) << k;
                EXPECT_STREQ(copy->NthValue(k), pairs[k].second) << k;
            }
            read.push_back(copy);
        }
        return read;
    }

    TempDir dir{"namevalue"};
    StrovaContext context;
    std::vector<cNameValuePair *> lists;
};

// The pairs go in as b, a, c, so one is placed in front and one at the end. Each value must move
// with its name: "2" was set with "a" and ends at place 0. Places -1 and 3, just outside the
// range, give null.
TEST_F(cNameValuePairTest, PairsAreKeptInNameOrder)
{
    cNameValuePair *list = Make();
    EXPECT_EQ(list->Count(), 0);
    list->SetNameValuePair(Text("b"), Text("1"));
    list->SetNameValuePair(Text("a"), Text("2"));
    list->SetNameValuePair(Text("c"), Text("3"));
    ASSERT_EQ(list->Count(), 3);
    EXPECT_STREQ(list->NthName(0), "a");
    EXPECT_STREQ(list->NthName(1), "b");
    EXPECT_STREQ(list->NthName(2), "c");
    EXPECT_STREQ(list->NthValue(0), "2");
    EXPECT_STREQ(list->NthValue(1), "1");
    EXPECT_STREQ(list->NthValue(2), "3");
    EXPECT_EQ(list->NthName(-1), nullptr);
    EXPECT_EQ(list->NthName(3), nullptr);
    EXPECT_EQ(list->NthValue(-1), nullptr);
    EXPECT_EQ(list->NthValue(3), nullptr);
}

TEST_F(cNameValuePairTest, SettingAHeldNameReplacesTheTextOfTheSameString)
{
    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("b"), Text("1"));
    list->SetNameValuePair(Text("a"), Text("1"));
    list->SetNameValuePair(Text("c"), Text("1"));
    // Place 1 is "b" once the names are sorted. Keeping the pointer lets the test show that
    // replacement changes the text inside the same string object and does not put a new object in
    // its place.
    SKVString *held = StrovaTestAccess::NameValueValueString(list, 1);
    list->SetNameValuePair(Text("b"), Text("2"));
    EXPECT_EQ(list->Count(), 3);
    EXPECT_STREQ(list->GetNameValuePair(Text("b")), "2");
    EXPECT_EQ(StrovaTestAccess::NameValueValueString(list, 1), held);
    EXPECT_STREQ(list->GetNameValuePair(Text("a")), "1");
}

// The new text may lie inside the very string being replaced. Freeing or overwriting the old text
// before copying would spoil the source; the second call, starting two characters in, also makes
// source and target overlap.
TEST_F(cNameValuePairTest, AValueCanBeSetFromItsOwnText)
{
    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("k"), Text("abcdef"));
    list->SetNameValuePair(Text("k"), list->GetNameValuePair(Text("k")));
    EXPECT_STREQ(list->GetNameValuePair(Text("k")), "abcdef");
    list->SetNameValuePair(Text("k"), list->GetNameValuePair(Text("k")) + 2);
    EXPECT_STREQ(list->GetNameValuePair(Text("k")), "cdef");
}

TEST_F(cNameValuePairTest, NamesCompareByteForByteWithCaseMattering)
{
    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("a"), Text("lower"));
    list->SetNameValuePair(Text("B"), Text("upper"));
    // 'B' is 0x42 and 'a' is 0x61, so upper case comes first here, unlike in a dictionary order.
    EXPECT_STREQ(list->NthName(0), "B");
    EXPECT_STREQ(list->NthName(1), "a");
    EXPECT_EQ(list->Contains(Text("a")), 1);
    EXPECT_EQ(list->Contains(Text("A")), 0);
    EXPECT_EQ(list->Contains(Text("b")), 0);
    EXPECT_EQ(list->Contains(Text("")), 0);
    EXPECT_EQ(list->GetNameValuePair(Text("A")), nullptr);
    EXPECT_STREQ(list->GetNameValuePair(Text("B")), "upper");
    // Bytes above 127 sort after every ASCII byte.
    list->SetNameValuePair(Text("\xc3\xa9"), Text("e acute"));
    EXPECT_STREQ(list->NthName(2), "\xc3\xa9");
}

// Place 0 from NdxOf does not mean that the name is held: here there is nothing at that place.
// Contains and GetNameValuePair must therefore check the count and the name found there before
// answering.
TEST_F(cNameValuePairTest, AnEmptyListPlacesEveryNameFirst)
{
    cNameValuePair *list = Make();
    EXPECT_EQ(StrovaTestAccess::NameValueNdxOf(list, Text("m")), 0);
    EXPECT_EQ(list->Contains(Text("m")), 0);
    EXPECT_EQ(list->GetNameValuePair(Text("m")), nullptr);
}

// The zero padding makes byte order agree with number order: "n009" sorts before "n010", while
// "n9" would sort after "n10". This holds up to 999; the largest number used here is 80.
std::string Numbered(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "n%03d", number);
    return name;
}

// Trying every size from 0 to 40 covers odd and even counts and both ends of the search. With n =
// 3 the list holds n001, n003 and n005; n002 belongs at place 1, and n006, above them all, at
// place 3. The temporary strings passed in are gone after each call, so the later checks also need
// the list to have copied them.
TEST_F(cNameValuePairTest, NdxOfGivesTheHeldPlaceOrTheInsertionPlace)
{
    // Place k holds "n" and the odd number 2k + 1; the even numbers fall
    // before and between them.
    for (int n = 0; n <= 40; n++) {
        cNameValuePair *list = Make();
        for (int k = n - 1; k >= 0; k -= 2) // every other place first, then the rest
            list->SetNameValuePair(Text(Numbered(2 * k + 1).c_str()), Text("v"));
        for (int k = n - 2; k >= 0; k -= 2)
            list->SetNameValuePair(Text(Numbered(2 * k + 1).c_str()), Text("v"));
        ASSERT_EQ(list->Count(), n);
        // Runs one past the last place, so that a name greater than all held names is tried too.
        for (int k = 0; k <= n; k++) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
            EXPECT_EQ(StrovaTestAccess::NameValueNdxOf(list, Text(Numbered(2 * k).c_str())), k);
            if (k < n) {
                std::string held = Numbered(2 * k + 1);
                EXPECT_STREQ(list->NthName(k), held.c_str());
                EXPECT_EQ(StrovaTestAccess::NameValueNdxOf(list, Text(held.c_str())), k);
                EXPECT_EQ(list->Contains(Text(held.c_str())), 1);
            }
            EXPECT_EQ(list->Contains(Text(Numbered(2 * k).c_str())), 0);
        }
    }
}

// When the room is full, it grows by half of itself, rounded down: 10 + 5 = 15, 15 + 7 = 22, then
// 33, 49 and 73. The numbers fall from 999 to 950, so each new name goes to the front and the
// pairs already held must move, also across each growth.
TEST_F(cNameValuePairTest, RoomGrowsByHalfTheCount)
{
    cNameValuePair *list = Make();
    EXPECT_EQ(StrovaTestAccess::NameValueAllocated(list), 10);
    const int expected[] = {10, 15, 22, 33, 49};
    int grown = 0;
    for (int k = 1; k <= 49 + 1; k++) {
        list->SetNameValuePair(Text(std::to_string(1000 - k).c_str()), Text("v"));
        // Moves on when a pair no longer fits: the 11th pair takes the room from 10 to 15. The
        // index stops at 4, the last entry, so the 50th pair is compared with 73 separately.
        if (k > expected[grown] && grown < 4)
            grown++;
        ASSERT_EQ(StrovaTestAccess::NameValueAllocated(list), k <= 49 ? expected[grown] : 73) << k;
    }
    EXPECT_EQ(list->Count(), 50);
    EXPECT_STREQ(list->NthName(0), "950");
    EXPECT_STREQ(list->NthName(49), "999");
}

TEST_F(cNameValuePairTest, RecordHoldsLengthsAndRawTextsInBothForms)
{
    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("bb"), Text("xyz"));
    list->SetNameValuePair(Text("a"), Text("1"));
    // The count takes four bytes, high byte first. Each text then has a four-byte length, a
    // two-byte size that includes the closing zero, and the characters with that zero. So "bb" is
    // length 2, size 3, 'b', 'b', 0.
    std::string binary = Bytes({0, 0, 0, 2, 0, 0, 0,   1,   0, 2, 'a', 0, 0, 0, 0, 1,   0,   2,   '1', 0,
                                0, 0, 0, 2, 0, 3, 'b', 'b', 0, 0, 0,   0, 3, 0, 4, 'x', 'y', 'z', 0});
    // In text form the count, each length and each text have a line of their own, and no closing
    // zero is written.
    std::string text = "2\n1\na\n1\n1\n2\nbb\n3\nxyz\n";
    EXPECT_EQ(Write(list, true), binary);
    EXPECT_EQ(Write(list, false), text);
    // Two pairs need less than the starting room, so a list read from a file still has room for
    // 10.
    for (cNameValuePair *copy : ExpectBothFormsRead(binary, text, {{"a", "1"}, {"bb", "xyz"}}))
        EXPECT_EQ(StrovaTestAccess::NameValueAllocated(copy), 10);
}

TEST_F(cNameValuePairTest, EmptyListAndEmptyTextsInBothForms)
{
    cNameValuePair *empty = Make();
    EXPECT_EQ(Write(empty, true), Bytes({0, 0, 0, 0}));
    EXPECT_EQ(Write(empty, false), "0\n");

    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("e"), Text(""));
    // An empty text is not left out: it has length 0, size 1 and its closing zero. In text form it
    // is a "0" line followed by an empty line.
    std::string binary = Bytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 'e', 0, 0, 0, 0, 0, 0, 1, 0});
    std::string text = "1\n1\ne\n0\n\n";
    EXPECT_EQ(Write(list, true), binary);
    EXPECT_EQ(Write(list, false), text);
    ExpectBothFormsRead(binary, text, {{"e", ""}});
}

// A percent sign alone does not make a text escaped. "%41" is written with the positive length 3
// and must come back as those three characters, not as "A". A semicolon that is not the first
// character also stays as it is.
TEST_F(cNameValuePairTest, TextsATextLineCanCarryAreWrittenAsTheyAre)
{
    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("p q"), Text("%41"));
    list->SetNameValuePair(Text("z"), Text("a;b"));
    std::string text = "2\n3\np q\n3\n%41\n1\nz\n3\na;b\n";
    EXPECT_EQ(Write(list, false), text);
    cNameValuePair *copy = Read(text, false);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_STREQ(copy->NthName(0), "p q");
    EXPECT_STREQ(copy->NthValue(0), "%41");
    EXPECT_STREQ(copy->NthValue(1), "a;b");
}

TEST_F(cNameValuePairTest, LineEndsAndLeadingSemicolonsAreEscapedInTextFilesOnly)
{
    cNameValuePair *list = Make();
    list->SetNameValuePair(Text("m"), Text("a\rb"));
    list->SetNameValuePair(Text(";x"), Text("l1\nl2"));
    std::string binary = Bytes({0,   0,   0, 2, 0, 0, 0, 2, 0, 3,   ';', 'x', 0, 0, 0, 0, 5, 0,   6,    'l', '1', '\n',
                                'l', '2', 0, 0, 0, 0, 1, 0, 2, 'm', 0,   0,   0, 0, 3, 0, 4, 'a', '\r', 'b', 0});
    // The negative length tells the reader that the text is escaped.
    std::string text = "2\n-4\n%3bx\n-7\nl1%0al2\n1\nm\n-5\na%0db\n";
    EXPECT_EQ(Write(list, true), binary);
    EXPECT_EQ(Write(list, false), text);
    for (cNameValuePair *copy : ExpectBothFormsRead(binary, text, {{";x", "l1\nl2"}, {"m", "a\rb"}}))
        EXPECT_STREQ(copy->GetNameValuePair(Text(";x")), "l1\nl2");
}

// Twelve pairs exceed the starting room of 10, and the reader makes room for exactly 12, although
// the list built by insertion has grown to 15. The next new name must therefore grow the copy, to
// 12 + 6 = 18.
TEST_F(cNameValuePairTest, AReadListHasRoomForItsCountAndGrowsFromThere)
{
    cNameValuePair *list = Make();
    for (int k = 0; k < 12; k++)
        list->SetNameValuePair(Text(std::to_string(100 + k).c_str()), Text(std::to_string(k).c_str()));
    for (bool isBinary : {true, false}) {
        SCOPED_TRACE(isBinary ? "binary" : "text");
        cNameValuePair *copy = Read(Write(list, isBinary), isBinary);
        ASSERT_EQ(copy->Count(), 12);
        EXPECT_EQ(StrovaTestAccess::NameValueAllocated(copy), 12);
        for (int k = 0; k < 12; k++) {
            EXPECT_STREQ(copy->NthName(k), std::to_string(100 + k).c_str());
            EXPECT_STREQ(copy->NthValue(k), std::to_string(k).c_str());
        }
        copy->SetNameValuePair(Text("099"), Text("x"));
        EXPECT_EQ(StrovaTestAccess::NameValueAllocated(copy), 18);
        EXPECT_STREQ(copy->NthName(0), "099");
        EXPECT_EQ(copy->Count(), 13);
    }
}

// Zero and negative counts are not failures. Reading stops right after the count, so the bytes
// that follow are left for whatever is read next: 4 bytes are used in binary, and "-3\n" uses 3 in
// text.
TEST_F(cNameValuePairTest, ACountBelowOneReadsAsAnEmptyList)
{
    struct Case
    {
        bool binary;
        std::string bytes;
        long consumed;
    };
    const Case cases[] = {
        {true, Bytes({0, 0, 0, 0, 0, 0, 0, 1}), 4},
        {true, Bytes({0xFF, 0xFF, 0xFF, 0xFD, 0, 0, 0, 1}), 4},
        {false, "0\n1\n", 2},
        {false, "-3\n1\n", 3},
    };
    for (const Case &c : cases) {
        long consumed = 0;
        cNameValuePair *list = Read(c.bytes, c.binary, &consumed);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(list->Count(), 0);
        EXPECT_EQ(StrovaTestAccess::NameValueAllocated(list), 10);
        EXPECT_EQ(consumed, c.consumed);
        list->SetNameValuePair(Text("a"), Text("1"));
        EXPECT_EQ(list->Count(), 1);
    }
}

// A pair of empty texts is the least a pair can take: 14 bytes in binary, 6 in text. A check of
// the count against the bytes left must accept an exact fit, as here, or it would refuse a valid
// record.
TEST_F(cNameValuePairTest, TheSmallestPairsFillTheFileExactly)
{
    std::string binary = Bytes({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0});
    std::string text = "1\n0\n\n0\n\n";
    ExpectBothFormsRead(binary, text, {{"", ""}});
}

// The consumed positions show that a bad count or length is refused as soon as it is read, before
// its text. For "value past the end" that is 4 bytes of count, 8 for the name and 4 for the
// length, 16 in all. In the second-pair cases the first pair is sound, yet it must not remain in
// the list.
TEST_F(cNameValuePairTest, CountsAndLengthsTheFileCannotHoldLeaveAnEmptyListAndMarkTheContext)
{
    struct Case
    {
        const char *what;
        bool binary;
        std::string bytes;
        long consumed;
    };
    const Case cases[] = {
        {"count past the end", true, Bytes({0, 0, 0, 5, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}), 4},
        {"largest count", true, Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}), 4},
        {"name past the end", true, Bytes({0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xF0, 0, 2, 'a', 0, 0, 0, 0, 0, 0, 1, 0}), 8},
        {"negative name length", true, Bytes({0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 'a', 0, 0, 0, 0, 0, 0, 1, 0}),
         8},
        {"value past the end", true, Bytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 'a', 0, 0, 0, 0xFF, 0xFF, 0, 2, '1'}), 16},
        {"second pair past the end", true, Bytes({0,   0, 0,    2, 0, 0, 0, 1, 0,   2, 'a', 0, 0, 0, 0, 1, 0, 2,
                                                  '1', 0, 0x01, 0, 0, 0, 0, 2, 'b', 0, 0,   0, 0, 0, 0, 1, 0}),
         24},
        {"text count past the end", false, "1000\n0\n\n0\n\n", 5},
        {"text name past the end", false, "1\n99999\nabc\n0\n\n", 8},
        {"text escaped name past the end", false, "1\n-99999\nabc\n0\n\n", 9},
        {"text smallest length", false, "1\n-2147483648\nabc\n0\n\n", 14},
        {"text second pair past the end", false, "2\n1\na\n1\n1\n500\nb\n0\n\n", 14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        long consumed = 0;
        cNameValuePair *list = Read(c.bytes, c.binary, &consumed);
        EXPECT_TRUE(myfreadfailed(&context));
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(list->Count(), 0);
        EXPECT_EQ(list->NthName(0), nullptr);
        // After a failed read the list must still accept pairs, so its room and count have to
        // agree even though nothing was kept.
        list->SetNameValuePair(Text("a"), Text("1"));
        EXPECT_STREQ(list->GetNameValuePair(Text("a")), "1");
    }
}

} // namespace
