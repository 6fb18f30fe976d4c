/*
 * Exercises a growable C string through its public calls and, by way of StrovaTestAccess, the size
 * of its buffer. The first groups fix when a buffer is kept or grown and how a null string differs
 * from an empty one; the later ones cover numbers, comparison, tokens, apostrophes, escaping and
 * the stored record. Text() maps a null string to a marker, so a comparison can tell it from empty
 * text. The record tests share one context that carries both the file form and the read failure,
 * so the form is chosen before anything is written or read.
 */
#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// Counts bytes with the terminator: "hello" gives 6, while a null string gives 0.
unsigned int Capacity(SKVString &s)
{
    return StrovaTestAccess::StringAllocated(s);
}

// A std::string must not be built from a null pointer, so the marker takes its place. A test that
// expects "" therefore fails when the string is null.
std::string Text(SKVString &s)
{
    return s.String() == nullptr ? std::string("<null>") : std::string(s.String());
}

// ---------------------------------------------------------------- capacity

struct GrowthCase
{
    // Bytes reserved at the start. From 1 upwards the constructor gives exactly this capacity.
    unsigned int room;
    // Has to fit in room together with its terminator, or the test stops at its own precondition.
    const char *held;
    const char *appended;
    // Stays at room while held + 1 + appended <= room; otherwise it is room + appended + 255.
    unsigned int expected;
};

class SKVStringGrowth : public ::testing::TestWithParam<GrowthCase>
{
};

TEST_P(SKVStringGrowth, AppendGrowsByAppendedLengthPlusSlack)
{
    const GrowthCase &c = GetParam();
    // An int argument reserves room and leaves the text empty but not null, so the growth starts
    // from a known capacity.
    SKVString s(static_cast<int>(c.room));
    s.AddTo(c.held);
    // If the held text had already grown the buffer, the expected value would be reckoned from the
    // wrong size.
    ASSERT_EQ(c.room, Capacity(s));
    s.AddTo(c.appended);
    EXPECT_EQ(c.expected, Capacity(s));
    EXPECT_EQ(std::string(c.held) + c.appended, Text(s));
}

// The last case starts from an empty text: 0 + 1 + 1 = 2 > 1, so 1 + 1 + 255 = 257.
INSTANTIATE_TEST_SUITE_P(Cases, SKVStringGrowth,
                         ::testing::Values(
                             // 10 + 1 + 15 = 26 > 20: 20 + 15 + 255.
                             GrowthCase{20, "0123456789", "abcdefghijklmno", 290},
                             // 10 + 1 + 9 = 20 fits exactly.
                             GrowthCase{20, "0123456789", "abcdefghi", 20},
                             // One byte too many: 20 + 10 + 255.
                             GrowthCase{20, "0123456789", "abcdefghij", 285}, GrowthCase{1, "", "x", 257}));

TEST(SKVStringCapacity, NullStringAppendedGetsLengthPlusSlack)
{
    SKVString s;
    // There is no old room to add to: 3 + 255 = 258. The second append needs 3 + 1 + 2 = 6 bytes
    // and so keeps the buffer.
    s.AddTo("abc");
    EXPECT_EQ(258u, Capacity(s));
    EXPECT_EQ("abc", Text(s));
    s.AddTo("de");
    EXPECT_EQ(258u, Capacity(s));
    EXPECT_EQ("abcde", Text(s));
}

TEST(SKVStringCapacity, ConstructorsGiveTheirRoom)
{
    SKVString fromText("hello");
    EXPECT_EQ(6u, Capacity(fromText));
    EXPECT_EQ("hello", Text(fromText));

    SKVString empty("");
    EXPECT_EQ(1u, Capacity(empty));
    EXPECT_EQ("", Text(empty));

    // The literal 0 is an int first, so this picks the constructor for room and not the one for
    // text. Zero and negative sizes are raised to 1, which leaves a place for the terminator.
    SKVString sized(0);
    EXPECT_EQ(1u, Capacity(sized));
    EXPECT_EQ("", Text(sized));

    SKVString negative(-5);
    EXPECT_EQ(1u, Capacity(negative));

    // The cast selects the text constructor. Null text gives a null string without a buffer,
    // whereas "" owns one byte.
    SKVString fromNull(static_cast<const char *>(nullptr));
    EXPECT_EQ(nullptr, fromNull.String());
    EXPECT_EQ(0u, Capacity(fromNull));
}

TEST(SKVStringCapacity, ReplaceAndAssignmentKeepTheBuffer)
{
    SKVString s(100);
    s = "a fairly long text";
    EXPECT_EQ(100u, Capacity(s));
    s = "ab";
    EXPECT_EQ(100u, Capacity(s));
    EXPECT_EQ("ab", Text(s));
    // In an assignment an int is a value to be written out; only in the constructor does it mean
    // room.
    s = 42;
    EXPECT_EQ("42", Text(s));
    s = 0.25;
    EXPECT_EQ("0.250000000000000", Text(s));
    EXPECT_EQ(100u, Capacity(s));
    SKVString other("xyz");
    // The text is copied into the buffer already held: the capacity stays 100 and does not become
    // the 4 bytes of the other string.
    s = other;
    EXPECT_EQ("xyz", Text(s));
    EXPECT_EQ(100u, Capacity(s));
}

TEST(SKVStringCapacity, AcceptTakesTheCallersBuffer)
{
    SKVString s("old text");
    // The string owns this buffer after Accept, so the test does not free it. It also leaves the
    // pointer alone after the append, which may replace the buffer.
    char *mine = static_cast<char *>(malloc(64));
    strcpy(mine, "new");
    s.Accept(mine);
    EXPECT_EQ(mine, s.String());
    // The capacity comes from the text, 3 + 1, and not from the 64 bytes allocated, since a plain
    // pointer carries no size. Appending "er" needs 6 bytes and so takes the growing path.
    EXPECT_EQ(4u, Capacity(s));
    s.AddTo("er");
    EXPECT_EQ("newer", Text(s));
}

// ------------------------------------------------------- null versus empty

TEST(SKVStringNull, EmptyAppendsTurnNullIntoEmptyWithRoom20)
{
    // An empty C text, a zero char and an assigned "" are three separate ways in. Each must leave
    // a buffer of 20 bytes with an empty text behind a null string.
    SKVString a;
    a.AddTo("");
    EXPECT_EQ("", Text(a));
    EXPECT_EQ(20u, Capacity(a));

    SKVString b;
    // The argument is a char, so this is the overload for single characters; a zero char adds no
    // text.
    b.AddTo('\0');
    EXPECT_EQ("", Text(b));
    EXPECT_EQ(20u, Capacity(b));

    SKVString c;
    c = "";
    EXPECT_EQ("", Text(c));
    EXPECT_EQ(20u, Capacity(c));
}

TEST(SKVStringNull, EmptyAppendToTextChangesNothing)
{
    // Only a null string gets the 20 bytes. One that already has a buffer keeps its 4.
    SKVString s("abc");
    s.AddTo("");
    s.AddTo('\0');
    EXPECT_EQ("abc", Text(s));
    EXPECT_EQ(4u, Capacity(s));
}

TEST(SKVStringNull, AppendingNullOrEmptyStringKeepsNull)
{
    SKVString s;
    SKVString empty("");
    SKVString null;
    // Appending an SKVString differs from appending "": an empty or null one leaves a null target
    // null, through AddTo, += and << alike.
    s.AddTo(empty);
    EXPECT_EQ(nullptr, s.String());
    s += null;
    s << empty;
    EXPECT_EQ(nullptr, s.String());
    EXPECT_EQ(0, s.length());
}

TEST(SKVStringNull, NonNullStringGivesEmptyTextWithRoom10)
{
    SKVString s;
    EXPECT_EQ(nullptr, s.String());
    // The call changes the string itself: it gives a null string a buffer of 10 bytes, and
    // String() returns that same pointer afterwards. A string with text just hands out its
    // pointer.
    char *text = s.NonNullString();
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("", text);
    EXPECT_EQ(10u, Capacity(s));
    EXPECT_EQ(text, s.String());

    SKVString held("abc");
    EXPECT_EQ(held.String(), held.NonNullString());
    EXPECT_EQ(4u, Capacity(held));
}

TEST(SKVStringNull, AppendingOwnTextIsSafe)
{
    SKVString s("abc");
    // The source lies in the string's own buffer, which has to grow here (3 + 1 + 3 = 7 > 4). The
    // old bytes must stay readable until they have been copied.
    s.AddTo(s.String());
    EXPECT_EQ("abcabc", Text(s));
    // By the growth rule the buffer now has 4 + 3 + 255 = 262 bytes, so this append stays inside
    // it. The first byte copied lands on the terminator; a copy that looks for the end of its
    // source while writing would not find it.
    s += s;
    EXPECT_EQ("abcabcabcabc", Text(s));
    // Assigning a string to itself must not empty the text before it is copied.
    SKVString &same = s;
    s = same;
    EXPECT_EQ("abcabcabcabc", Text(s));
}

// ------------------------------------------------------------------ numbers

struct DoubleCase
{
    double value;
    const char *text;
};

class SKVStringDouble : public ::testing::TestWithParam<DoubleCase>
{
};

TEST_P(SKVStringDouble, AlwaysFifteenDigitsAfterThePoint)
{
    // The prefix shows that the number is appended behind existing text and does not replace it.
    SKVString s("v=");
    s.AddTo(GetParam().value);
    EXPECT_EQ(std::string("v=") + GetParam().text, Text(s));
}

// 1e20 is written without an exponent. 1e-16 is too small for 15 decimals and gives zeros. Doubles
// near 123456 lie about 1.5e-11 apart, so the last literal is 123456 exactly.
INSTANTIATE_TEST_SUITE_P(Cases, SKVStringDouble,
                         ::testing::Values(DoubleCase{1.5, "1.500000000000000"}, DoubleCase{0.0, "0.000000000000000"},
                                           DoubleCase{-2.25, "-2.250000000000000"},
                                           DoubleCase{0.1, "0.100000000000000"},
                                           DoubleCase{1e20, "100000000000000000000.000000000000000"},
                                           DoubleCase{1e-16, "0.000000000000000"},
                                           DoubleCase{123456.000000000000004, "123456.000000000000000"}));

TEST(SKVStringNumbers, IntegersInDecimal)
{
    SKVString s;
    s.AddTo(-3);
    EXPECT_EQ("-3", Text(s));
    // Replace drops the "-3" and writes the new number in its place.
    s.Replace(0);
    EXPECT_EQ("0", Text(s));
    // Written as a difference because 2147483648 does not fit an int, so its negation would not be
    // an int either.
    s.Replace(-2147483647 - 1);
    EXPECT_EQ("-2147483648", Text(s));
    // += appends the digits and adds nothing up: the two numbers stand side by side.
    s += 2147483647;
    EXPECT_EQ("-21474836482147483647", Text(s));
}

TEST(SKVStringNumbers, DoubleOfHugeMagnitudeIsWrittenInFull)
{
    SKVString s;
    // The largest finite double, negated, gives the longest text: 326 characters. Room reserved
    // for ordinary numbers would not hold it.
    s.AddTo(-1.7976931348623157e308);
    ASSERT_NE(nullptr, s.String());
    // Sign, 309 integer digits, the point and 15 decimals.
    EXPECT_EQ(1 + 309 + 1 + 15, s.length());
    // Only the 17 digits given in the literal are compared, then the tail; the digits between are
    // covered by the length alone.
    EXPECT_EQ(1, s.StartsWith("-17976931348623157"));
    EXPECT_EQ(1, s.EndsWith(".000000000000000"));
}

TEST(SKVStringNumbers, AppendsChain)
{
    SKVString s;
    // The operator returns the string, so the calls chain, and the argument type picks the form:
    // ',' is written as a character, 7 as digits, 2.5 with 15 decimals.
    s << "n=" << 7 << ',' << 2.5 << " " << -1;
    EXPECT_EQ("n=7,2.500000000000000 -1", Text(s));
    s += "|";
    // No separator is put between appends, so 3 and then 0.5 read as "30.500000000000000".
    s += 3;
    s += 0.5;
    EXPECT_EQ("n=7,2.500000000000000 -1|30.500000000000000", Text(s));
}

// Names of the same locale differ between systems, so several spellings are tried and the first
// one installed is used.
const char *const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8",  "de_DE",       "fr_FR.UTF-8", "fr_FR.utf8",
                                    "fr_FR",       "nl_NL.UTF-8", "ru_RU.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"};

TEST(SKVStringNumbers, NotAffectedByCommaLocaleOfThread)
{
    locale_t comma = nullptr;
    for (const char *name : commaLocales) {
        // Gives null when the name is not installed. Only the numeric category is taken from the
        // locale.
        comma = newlocale(LC_NUMERIC_MASK, name, nullptr);
        if (comma != nullptr)
            break;
    }
    if (comma == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Changes the locale of this thread only. The skip above leaves the test first, so nothing has
    // to be undone on that path.
    locale_t previous = uselocale(comma);
    char probe[32];
    // Shows that the locale really was in force; with a locale that writes a point the test would
    // pass without testing anything.
    snprintf(probe, sizeof(probe), "%.1f", 1.5);
    SKVString s;
    s.AddTo(1.5);
    s.AddTo(-3);
    // The old locale goes back before the new one is freed, because a locale in use must not be
    // freed. Both happen before the checks: a failing ASSERT returns at once and would leave the
    // thread with the comma.
    uselocale(previous);
    freelocale(comma);
    ASSERT_STREQ("1,5", probe) << "the locale found does not use a decimal comma";
    EXPECT_EQ("1.500000000000000-3", Text(s));
}

TEST(SKVStringNumbers, NotAffectedByCommaLocaleOfProcess)
{
    // Copied into a std::string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    std::string saved = setlocale(LC_NUMERIC, nullptr);
    const char *found = nullptr;
    for (const char *name : commaLocales) {
        // A failed call returns null and leaves the locale as it was, so the skip below has
        // nothing to restore.
        if (setlocale(LC_NUMERIC, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    SKVString s;
    s.AddTo(1.5);
    // Restored before the check, since the setting holds for the whole process and later tests
    // would inherit it.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ("1.500000000000000", Text(s));
}

// -------------------------------------------------------------- comparison

TEST(SKVStringCompare, NullIsUnequalToEverything)
{
    // A null string equals nothing, not even itself, and != gives 1 wherever == gives 0. Code that
    // wants to know whether a string is null has to look at String().
    SKVString null;
    SKVString otherNull;
    SKVString empty("");
    EXPECT_EQ(0, null == "");
    EXPECT_EQ(1, null != "");
    EXPECT_EQ(0, null == otherNull);
    EXPECT_EQ(1, null != otherNull);
    EXPECT_EQ(0, null == null);
    EXPECT_EQ(0, empty == null);
    EXPECT_EQ(1, empty != null);
    EXPECT_EQ(0, null == empty);
    EXPECT_EQ(1, empty == "");
    EXPECT_EQ(0, empty != "");
}

TEST(SKVStringCompare, EqualityIsByteForByte)
{
    SKVString abc("Abc");
    SKVString lower("abc");
    SKVString same("Abc");
    EXPECT_EQ(0, abc == "abc");
    EXPECT_EQ(1, abc != "abc");
    EXPECT_EQ(1, abc == "Abc");
    // A common beginning is not enough; the lengths have to agree too.
    EXPECT_EQ(0, abc == "Abcd");
    EXPECT_EQ(0, abc == lower);
    EXPECT_EQ(1, abc == same);
    EXPECT_EQ(0, abc != same);
}

struct AffixCase
{
    const char *text; // null: a null string
    const char *other;
    // Expected from both overloads, the one for C text and the one for SKVString.
    short startsWith;
    short endsWith;
};

class SKVStringAffix : public ::testing::TestWithParam<AffixCase>
{
};

TEST_P(SKVStringAffix, StartsWithKeepsCaseEndsWithIgnoresIt)
{
    const AffixCase &c = GetParam();
    // A null text gives a null string here, which the last-but-two rows of nullptr cases rely on.
    SKVString s(c.text);
    SKVString other(c.other);
    EXPECT_EQ(c.startsWith, s.StartsWith(c.other));
    EXPECT_EQ(c.startsWith, s.StartsWith(other));
    EXPECT_EQ(c.endsWith, s.EndsWith(c.other));
    EXPECT_EQ(c.endsWith, s.EndsWith(other));
}

// A string with a buffer begins and ends with "", but a null string does not. "ab" against "xab"
// has an ending longer than the text, which must not be looked for before its start. "xbc" against
// "abc" differs only in the first byte compared.
INSTANTIATE_TEST_SUITE_P(Cases, SKVStringAffix,
                         ::testing::Values(AffixCase{"model.TXT", ".txt", 0, 1}, AffixCase{"Model", "mod", 0, 0},
                                           AffixCase{"Model", "Mod", 1, 0}, AffixCase{"ab", "xab", 0, 0},
                                           AffixCase{"ab", "abc", 0, 0}, AffixCase{"abc", "", 1, 1},
                                           AffixCase{"", "", 1, 1}, AffixCase{"", "a", 0, 0},
                                           AffixCase{"ABC", "abc", 0, 1}, AffixCase{"abc", "abc", 1, 1},
                                           AffixCase{nullptr, "", 0, 0}, AffixCase{nullptr, "a", 0, 0},
                                           AffixCase{"a.bin", "A.BIN", 0, 1}, AffixCase{"xbc", "abc", 0, 0}));

// -------------------------------------------------------------- tokenizing

struct TokenCase
{
    const char *text;
    const char *delimiters;
    // With 0 the delimiters in front of a token are skipped; with 1 each delimiter closes a token,
    // so "a,,b" yields an empty one in the middle.
    short each;
    // With 1 a delimiter between apostrophes does not end the token. The apostrophes stay in the
    // result.
    short respectQuotes;
    std::vector<std::string> tokens;
};

class SKVStringTokens : public ::testing::TestWithParam<TokenCase>
{
};

TEST_P(SKVStringTokens, IntoCharBuffer)
{
    const TokenCase &c = GetParam();
    SKVString s(c.text);
    s.tokenize(c.delimiters, c.each, c.respectQuotes);
    // Not set beforehand: for an empty text the loop body does not run, and it is the failing >>
    // that makes the buffer a valid string.
    char buffer[64];
    std::vector<std::string> got;
    while (s >> buffer)
        got.push_back(buffer);
    EXPECT_STREQ("", buffer);
    EXPECT_EQ(c.tokens, got);
    // At the end it keeps giving 0.
    EXPECT_EQ(0, s >> buffer);
}

TEST_P(SKVStringTokens, IntoString)
{
    const TokenCase &c = GetParam();
    SKVString s(c.text);
    s.tokenize(c.delimiters, c.each, c.respectQuotes);
    // Starts with other text, so the test sees both that a token replaces it and that the end of
    // the tokens empties it.
    SKVString token("stale");
    std::vector<std::string> got;
    while (s >> token)
        got.push_back(Text(token));
    EXPECT_EQ("", Text(token));
    EXPECT_EQ(c.tokens, got);
}

TEST_P(SKVStringTokens, TokenizeRestarts)
{
    const TokenCase &c = GetParam();
    SKVString s(c.text);
    s.tokenize(c.delimiters, c.each, c.respectQuotes);
    char buffer[64];
    // Runs to the end first. The second pass finds the same tokens only if the first left the text
    // unchanged; a tokenizer that writes terminators into it, as strtok does, would fail here.
    while (s >> buffer) {
    }
    s.tokenize(c.delimiters, c.each, c.respectQuotes);
    std::vector<std::string> got;
    while (s >> buffer)
        got.push_back(buffer);
    EXPECT_EQ(c.tokens, got);
}

using V = std::vector<std::string>;

// The delimiter that ends a token is used up with it, so "a," gives no empty token at its end in
// either mode. With 0, "a,,," yields "a", then skips the two commas left and returns the one empty
// token found at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SKVStringTokens,
    ::testing::Values(TokenCase{"a,,b", ",", 0, 0, V{"a", "b"}}, TokenCase{"a,,b", ",", 1, 0, V{"a", "", "b"}},
                      TokenCase{"a,", ",", 0, 0, V{"a"}}, TokenCase{"a,", ",", 1, 0, V{"a"}},
                      TokenCase{"a,,,", ",", 1, 0, V{"a", "", ""}}, TokenCase{"a,,,", ",", 0, 0, V{"a", ""}},
                      TokenCase{"a,,", ",", 0, 0, V{"a", ""}}, TokenCase{",,,", ",", 0, 0, V{""}},
                      TokenCase{",,,", ",", 1, 0, V{"", "", ""}}, TokenCase{",a", ",", 0, 0, V{"a"}},
                      TokenCase{",a", ",", 1, 0, V{"", "a"}}, TokenCase{"", ",", 0, 0, V{}},
                      TokenCase{"", ",", 1, 0, V{}}, TokenCase{"x 'a b' y", " ", 0, 1, V{"x", "'a b'", "y"}},
                      TokenCase{"x 'a b' y", " ", 1, 1, V{"x", "'a b'", "y"}},
                      TokenCase{"x 'a b' y", " ", 0, 0, V{"x", "'a", "b'", "y"}},
                      // A quote may start inside a token; the token goes on after it.
                      TokenCase{"ab'c d'ef g", " ", 0, 1, V{"ab'c d'ef", "g"}},
                      // Without a closing apostrophe the token runs to the end.
                      TokenCase{"x 'a b c", " ", 0, 1, V{"x", "'a b c"}}, TokenCase{"'',x", ",", 1, 1, V{"''", "x"}},
                      // Several delimiter characters.
                      TokenCase{"a b\tc", " \t", 0, 0, V{"a", "b", "c"}},
                      TokenCase{"a \tb", " \t", 1, 0, V{"a", "", "b"}},
                      // Without delimiters the token is the rest of the text.
                      TokenCase{"a b,c", nullptr, 0, 0, V{"a b,c"}}, TokenCase{"a b,c", "", 1, 0, V{"a b,c"}}));

TEST(SKVStringTokenize, NullStringYieldsNothingButEmptiesTarget)
{
    SKVString s;
    // Setting up tokens on a null string is allowed and simply leads to none.
    s.tokenize(",", 0, 0);
    char buffer[8] = "stale";
    EXPECT_EQ(0, s >> buffer);
    EXPECT_STREQ("", buffer);
    SKVString target("stale");
    EXPECT_EQ(0, s >> target);
    EXPECT_EQ("", Text(target));
    // Even a null target ends up as an empty string, so after a failed >> its text can be used
    // without a null check.
    SKVString nullTarget;
    EXPECT_EQ(0, s >> nullTarget);
    EXPECT_EQ("", Text(nullTarget));
}

TEST(SKVStringTokenize, WithoutTokenizeGivesNoToken)
{
    SKVString s("a,b");
    char buffer[8];
    // Without a call to tokenize there is no token to give, not even the whole text.
    EXPECT_EQ(0, s >> buffer);
}

TEST(SKVStringTokenize, KeepsItsOwnCopyOfTheDelimiters)
{
    char delimiters[] = ",";
    SKVString s("a,b;c");
    s.tokenize(delimiters, 0, 0);
    // Changed between tokenize and the first token. Had the string kept the pointer, the first
    // token would be "a,b".
    delimiters[0] = ';';
    char buffer[8];
    ASSERT_EQ(1, s >> buffer);
    EXPECT_STREQ("a", buffer);
    ASSERT_EQ(1, s >> buffer);
    EXPECT_STREQ("b;c", buffer);
}

// --------------------------------------------------------------- apostrophe

TEST(SKVStringApostrophe, DoublesEveryApostrophe)
{
    // Three apostrophes take the text from 8 to 11 characters.
    SKVString s("it's 'x'");
    s.doubleApostrophe();
    EXPECT_EQ("it''s ''x''", Text(s));

    SKVString none("plain");
    none.doubleApostrophe();
    EXPECT_EQ("plain", Text(none));

    SKVString null;
    null.doubleApostrophe();
    EXPECT_EQ(nullptr, null.String());

    // Neighbouring apostrophes are doubled one by one, and the added ones are not doubled again: 3
    // become 6.
    SKVString only("'''");
    only.doubleApostrophe();
    EXPECT_EQ("''''''", Text(only));
}

struct ApostropheCase
{
    unsigned int room;
    const char *text;
    const char *doubled;
    // Free room is room - length - 1. The buffer grows by the number of apostrophes when that
    // number is at least the free room, without the 255 bytes of slack an append adds.
    unsigned int expected;
};

class SKVStringApostropheGrowth : public ::testing::TestWithParam<ApostropheCase>
{
};

// The bound is "reaches", not "exceeds": with room 5, "a''b" needs exactly 5 bytes and the buffer
// still becomes 6.
TEST_P(SKVStringApostropheGrowth, GrowsByTheCountWhenItReachesTheFreeRoom)
{
    const ApostropheCase &c = GetParam();
    SKVString s(static_cast<int>(c.room));
    s.AddTo(c.text);
    ASSERT_EQ(c.room, Capacity(s));
    s.doubleApostrophe();
    EXPECT_EQ(c.doubled, Text(s));
    EXPECT_EQ(c.expected, Capacity(s));
}

INSTANTIATE_TEST_SUITE_P(Cases, SKVStringApostropheGrowth,
                         ::testing::Values(
                             // Free room 0, one apostrophe: grows by 1.
                             ApostropheCase{4, "a'b", "a''b", 5},
                             // Free room 1 equals the count: still grows by 1.
                             ApostropheCase{5, "a'b", "a''b", 6},
                             // Free room 2 exceeds the count: kept.
                             ApostropheCase{6, "a'b", "a''b", 6},
                             // Two apostrophes, free room 2: grows by 2.
                             ApostropheCase{6, "'a'", "''a''", 8}, ApostropheCase{7, "'a'", "''a''", 7}));

// ------------------------------------------------------------------ escaping

struct EscapeCase
{
    std::string text;
    std::string escaped;
};

class SKVStringEscape : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(SKVStringEscape, EncodeThenDecode)
{
    // Goes through a C string, so a case cannot contain a zero byte.
    SKVString s(GetParam().text.c_str());
    s.cgiEncode();
    EXPECT_EQ(GetParam().escaped, Text(s));
    s.cgiDecode();
    EXPECT_EQ(GetParam().text, Text(s));
}

// ASCII letters, digits and '.' stay, a blank becomes '+', and other bytes become '%' with two
// lower-case hex digits. '+' and '%' are escaped as well, so decoding can tell them from the
// marks. '-', '_' and '~' are not exempt.
INSTANTIATE_TEST_SUITE_P(Cases, SKVStringEscape,
                         ::testing::Values(EscapeCase{"a b+c;", "a+b%2bc%3b"}, EscapeCase{"\xe9", "%e9"},
                                           EscapeCase{"AZaz09.", "AZaz09."}, EscapeCase{"line\nend", "line%0aend"},
                                           EscapeCase{"it's 100%", "it%27s+100%25"},
                                           EscapeCase{";comment", "%3bcomment"}, EscapeCase{"-_~/", "%2d%5f%7e%2f"},
                                           EscapeCase{"\r\t\x01\x7f\x80\xff", "%0d%09%01%7f%80%ff"},
                                           EscapeCase{"  ", "++"}, EscapeCase{"", ""}));

TEST(SKVStringEscape, EveryByteSurvives)
{
    std::string all;
    // Starts at 1 because a zero byte would end the C string.
    for (int b = 1; b < 256; b++)
        all.push_back(static_cast<char>(b));
    SKVString s(all.c_str());
    s.cgiEncode();
    std::string escaped = Text(s);
    // The text form of a record stores the escaped string as one line; a raw line end would cut it
    // in two.
    EXPECT_EQ(std::string::npos, escaped.find('\n'));
    EXPECT_EQ(std::string::npos, escaped.find('\r'));
    EXPECT_EQ(std::string::npos, escaped.find(';'));
    s.cgiDecode();
    EXPECT_EQ(all, Text(s));
}

TEST(SKVStringEscape, NullStaysNullEmptyStaysEmpty)
{
    SKVString null;
    null.cgiEncode();
    EXPECT_EQ(nullptr, null.String());
    null.cgiDecode();
    EXPECT_EQ(nullptr, null.String());

    SKVString empty("");
    empty.cgiEncode();
    EXPECT_EQ("", Text(empty));
    empty.cgiDecode();
    EXPECT_EQ("", Text(empty));
}

TEST(SKVStringEscape, EncodedTextCanStillBeAppendedTo)
{
    SKVString s("a;b");
    s.cgiEncode();
    // "a;b" grows from 3 to 5 characters. The recorded size has to follow, because the next append
    // uses it to decide whether its text fits.
    EXPECT_GE(Capacity(s), static_cast<unsigned int>(s.length()) + 1);
    // Appended text is taken as it is; the '+' is not escaped.
    s.AddTo("+tail");
    EXPECT_EQ("a%3bb+tail", Text(s));
}

TEST(SKVStringEscape, LongTextEncodes)
{
    // Each ';' becomes three bytes, so the buffer has to reach 300000 + 1.
    std::string text(100000, ';');
    SKVString s(text.c_str());
    s.cgiEncode();
    ASSERT_EQ(300000, s.length());
    EXPECT_GE(Capacity(s), 300001u);
    s.cgiDecode();
    EXPECT_EQ(text, Text(s));
}

struct DecodeCase
{
    std::string escaped;
    std::string text;
};

class SKVStringDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(SKVStringDecode, InPlace)
{
    SKVString s(GetParam().escaped.c_str());
    // Decoding never lengthens the text, so it is done in the same buffer: neither pointer nor
    // capacity may change.
    char *before = s.String();
    unsigned int room = Capacity(s);
    s.cgiDecode();
    EXPECT_EQ(GetParam().text, Text(s));
    EXPECT_EQ(before, s.String());
    EXPECT_EQ(room, Capacity(s));
}

// Up to two bytes after '%' are used up even when they are no digits: "%4gz" reads 4, drops the
// 'g' and keeps 'z'. "%-f" is -15, which modulo 256 is 241 = 0xf1. "a%zzb" reads 0, and that zero
// byte ends the text after "a".
INSTANTIATE_TEST_SUITE_P(Cases, SKVStringDecode,
                         ::testing::Values(
                             // A zero byte ends the text, and so does a trailing '%'.
                             DecodeCase{"ab%00cd", "ab"}, DecodeCase{"abc%", "abc"}, DecodeCase{"%", ""},
                             // Upper-case digits read as well.
                             DecodeCase{"%E9%3B", "\xe9;"},
                             // One byte after the '%' is taken alone.
                             DecodeCase{"x%a", "x\n"},
                             // Reading stops at the first non-digit; no digit reads 0.
                             DecodeCase{"%4gz", "\x04z"}, DecodeCase{"a%zzb", "a"},
                             // As strtol: leading white space and a sign; modulo 256.
                             DecodeCase{"% 9!", "\t!"}, DecodeCase{"%-1!", "\xff!"}, DecodeCase{"%+a!", "\n!"},
                             DecodeCase{"%-f", "\xf1"},
                             // '+' is a blank; anything else is kept.
                             DecodeCase{"a+b++", "a b  "}, DecodeCase{"plain;text'", "plain;text'"}));

// --------------------------------------------------------------- the record

class SKVStringRecord : public ::testing::Test
{
protected:
    // Clears the failure, so that the checks with myfreadfailed speak of this test's reads alone.
    void SetUp() override { myfresetfailure(&context); }

    // The form is a setting of the context and is not stored with the string, so writing and
    // reading must run under the same one.
    void Form(bool binary) { StrovaTestAccess::SetBinary(context, binary ? 1 : 0); }

    // The bytes that writing the string produced.
    std::string Written(SKVString &s)
    {
        return WrittenBy(path, [&](FILE *f) { s.Archive(&context, f); });
    }

    struct ReadBack
    {
        std::string text;
        // The int stored right behind the string. It comes back correctly only if the reader
        // consumed exactly the bytes of the string.
        int next;
    };

    // Writes the string and then the int next; reads both back.
    ReadBack RoundTrip(SKVString &s, int next)
    {
        std::string bytes = WrittenBy(path, [&](FILE *f) {
            s.Archive(&context, f);
            myfprintf(&context, f, next);
        });
        ReadBack back{std::string(), 0};
        ReadFrom(path, bytes, [&](FILE *f) {
            // The constructor reads the record, so it has to run before the int is read: the order
            // of reads is the order of the fields.
            SKVString read(&context, f);
            back.text = Text(read);
            myfscanf(&context, f, &back.next);
        });
        return back;
    }

    // Declared before path, whose initializer calls dir.File; members are initialized in the order
    // of their declaration.
    TempDir dir{"skvstring"};
    std::string path = dir.File("record");
    StrovaContext context;
};

TEST_F(SKVStringRecord, BinaryBytes)
{
    Form(true);
    SKVString abc("abc");
    // Four bytes of character count, two bytes of length with the terminator, then the text and
    // its zero, high byte first: 4 + 2 + 4 = 10. The length is passed because the literal contains
    // zeros. The literal is split so that "\x04" does not swallow the hex digits 'a', 'b' and 'c'.
    EXPECT_EQ(std::string("\x00\x00\x00\x03"
                          "\x00\x04"
                          "abc\x00",
                          10),
              Written(abc));
    // Nothing is escaped in binary files.
    SKVString semi(";a b");
    EXPECT_EQ(std::string("\x00\x00\x00\x04"
                          "\x00\x05"
                          ";a b\x00",
                          11),
              Written(semi));
    EXPECT_EQ("abc", Text(abc));
}

TEST_F(SKVStringRecord, TextLines)
{
    Form(false);
    SKVString s("x;y");
    // The count is that of the escaped line: "x%3by" has 5 characters though the string has 3.
    EXPECT_EQ("5\nx%3by\n", Written(s));
    // The string itself is not changed by writing.
    EXPECT_EQ("x;y", Text(s));
    SKVString blank("a b\n");
    EXPECT_EQ("6\na+b%0a\n", Written(blank));
}

TEST_F(SKVStringRecord, NullAndEmptyWriteOnlyZero)
{
    // Both write the same bytes, a zero count without a text part, so a reader cannot tell them
    // apart.
    SKVString null;
    SKVString empty("");
    Form(true);
    EXPECT_EQ(std::string("\x00\x00\x00\x00", 4), Written(null));
    EXPECT_EQ(std::string("\x00\x00\x00\x00", 4), Written(empty));
    Form(false);
    EXPECT_EQ("0\n", Written(null));
    EXPECT_EQ("0\n", Written(empty));
}

TEST_F(SKVStringRecord, ReadsBinary)
{
    Form(true);
    FILE *f = OpenWith(path, std::string("\x00\x00\x00\x03"
                                         "\x00\x04"
                                         "abc\x00"
                                         "\x00\x00\x00\x07",
                                         14));
    ASSERT_NE(nullptr, f);
    SKVString s(&context, f);
    EXPECT_EQ("abc", Text(s));
    // The room is the count plus the terminator, 3 + 1.
    EXPECT_EQ(4u, Capacity(s));
    int next = 0;
    myfscanf(&context, f, &next);
    EXPECT_EQ(7, next);
    fclose(f);
    EXPECT_EQ(0, myfreadfailed(&context));
}

TEST_F(SKVStringRecord, ReadsTextAndUnescapes)
{
    Form(false);
    FILE *f = OpenWith(path, "5\nx%3by\n7\n");
    ASSERT_NE(nullptr, f);
    SKVString s(&context, f);
    EXPECT_EQ("x;y", Text(s));
    // The room follows the escaped line, 5 + 1. Decoding happens in place and does not shrink it,
    // though only three characters are left.
    EXPECT_EQ(6u, Capacity(s));
    int next = 0;
    myfscanf(&context, f, &next);
    EXPECT_EQ(7, next);
    fclose(f);
    EXPECT_EQ(0, myfreadfailed(&context));
}

struct CountCase
{
    bool binary;
    std::string bytes; // a count that gives a null string, then the int 42
};

// The base already is a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test.
class SKVStringNullRecord : public SKVStringRecord, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(SKVStringNullRecord, ReadsNullAndTheNextFieldCorrectly)
{
    Form(GetParam().binary);
    FILE *f = OpenWith(path, GetParam().bytes);
    ASSERT_NE(nullptr, f);
    // A count of zero or below means a null string. It is a regular value: no text follows and no
    // failure is recorded.
    SKVString s(&context, f);
    EXPECT_EQ(nullptr, s.String());
    EXPECT_EQ(0u, Capacity(s));
    int next = 0;
    myfscanf(&context, f, &next);
    EXPECT_EQ(42, next);
    fclose(f);
    EXPECT_EQ(0, myfreadfailed(&context));
}

INSTANTIATE_TEST_SUITE_P(Cases, SKVStringNullRecord,
                         ::testing::Values(CountCase{true, std::string("\xff\xff\xff\xff\x00\x00\x00\x2a", 8)},
                                           CountCase{true, std::string("\x00\x00\x00\x00\x00\x00\x00\x2a", 8)},
                                           CountCase{false, "-1\n42\n"}, CountCase{false, "0\n42\n"}));

TEST_F(SKVStringRecord, EmptyTextDoesNotDisturbTheNextField)
{
    for (bool binary : {true, false}) {
        Form(binary);
        // Opening with "wb" empties the file, so the second pass does not read what the first one
        // wrote.
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        SKVString empty("");
        SKVString after("after");
        empty.Archive(&context, f);
        after.Archive(&context, f);
        myfprintf(&context, f, 9);
        fclose(f);
        f = fopen(path.c_str(), "rb");
        ASSERT_NE(nullptr, f);
        SKVString first(&context, f);
        SKVString second(&context, f);
        int last = 0;
        myfscanf(&context, f, &last);
        fclose(f);
        // The empty string comes back as null, because only its zero count was stored.
        EXPECT_EQ(nullptr, first.String());
        EXPECT_EQ("after", Text(second));
        EXPECT_EQ(9, last);
    }
}

TEST_F(SKVStringRecord, EveryByteRoundTripsInBothForms)
{
    std::string all;
    for (int b = 1; b < 256; b++)
        all.push_back(static_cast<char>(b));
    for (bool binary : {true, false}) {
        Form(binary);
        SKVString s(all.c_str());
        ReadBack back = RoundTrip(s, 5);
        EXPECT_EQ(all, back.text) << (binary ? "binary" : "text");
        EXPECT_EQ(5, back.next);
    }
}

TEST_F(SKVStringRecord, LongBinaryStringStoresTheCountWritten)
{
    Form(true);
    std::string text;
    // The changing letters make a text that is shifted or cut at the wrong place show up.
    for (int i = 0; i < 40000; i++)
        text.push_back(static_cast<char>('a' + i % 26));
    SKVString s(text.c_str());
    ReadBack back = RoundTrip(s, 42);

    // 32766 = 0x7ffe characters, stored length 0x7fff, then the next int.
    std::string expected("\x00\x00\x7f\xfe\x7f\xff", 6);
    expected += text.substr(0, 32766);
    // The first zero is the terminator of the text; the other four bytes are the int 42.
    expected += std::string("\x00\x00\x00\x00\x2a", 5);
    EXPECT_EQ(expected, ReadAll(path));
    // The count names the 32766 characters that were written and not the 40000 held, so the reader
    // finds the next field.
    EXPECT_EQ(text.substr(0, 32766), back.text);
    EXPECT_EQ(42, back.next);
    EXPECT_EQ(0, myfreadfailed(&context));
}

TEST_F(SKVStringRecord, LongTextStringRoundTrips)
{
    Form(false);
    std::string text;
    // The text form has no limit of 32766. With 5715 semicolons the line holds 40000 + 2 * 5715 =
    // 51430 characters.
    for (int i = 0; i < 40000; i++)
        text.push_back(i % 7 == 0 ? ';' : static_cast<char>('a' + i % 26));
    SKVString s(text.c_str());
    ReadBack back = RoundTrip(s, 42);
    EXPECT_EQ(text, back.text);
    EXPECT_EQ(42, back.next);
}

struct HugeCountCase
{
    bool binary;
    std::string bytes; // a count larger than the file, then the int 5
    // Just behind the count: 4 bytes in binary form, or the digits and their line end in text
    // form, as in 10 + 1 = 11.
    long afterCount;   // where the stream must stand after the refused count
};

class SKVStringHugeCount : public SKVStringRecord, public ::testing::WithParamInterface<HugeCountCase>
{
};

TEST_P(SKVStringHugeCount, IsRefusedWithoutReadingFurther)
{
    Form(GetParam().binary);
    FILE *f = OpenWith(path, GetParam().bytes);
    ASSERT_NE(nullptr, f);
    // The count is held against the bytes left in the file before room is made for it. 0x000f4240
    // asks for 1000000 characters where 4 bytes remain.
    SKVString s(&context, f);
    EXPECT_EQ(nullptr, s.String());
    EXPECT_EQ(0u, Capacity(s));
    EXPECT_EQ(1, myfreadfailed(&context));
    // Asked while the file is still open; the position is gone after fclose.
    EXPECT_EQ(GetParam().afterCount, ftell(f));
    fclose(f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SKVStringHugeCount,
                         ::testing::Values(HugeCountCase{true, std::string("\x7f\xff\xff\xff\x00\x00\x00\x05", 8), 4},
                                           HugeCountCase{true, std::string("\x00\x0f\x42\x40\x00\x02x\x00", 8), 4},
                                           HugeCountCase{false, "2147483647\n5\n", 11},
                                           HugeCountCase{false, "1000000\nabc\n", 8}));

TEST_F(SKVStringRecord, CountFittingTheFileIsAccepted)
{
    // The count equals the bytes left behind it (a last line without its
    // line end): accepted, the text is read; the line the end of the file
    // cuts off before its line end marks the read as cut.
    Form(false);
    FILE *f = OpenWith(path, "3\nabc");
    ASSERT_NE(nullptr, f);
    SKVString s(&context, f);
    fclose(f);
    EXPECT_EQ(1, myfreadfailed(&context));
    EXPECT_EQ("abc", Text(s));

    // With its line end the same record is whole.
    myfresetfailure(&context);
    // A recorded failure stays until it is reset, which is why the reset comes before the second
    // read.
    f = OpenWith(path, "3\nabc\n");
    ASSERT_NE(nullptr, f);
    SKVString whole(&context, f);
    fclose(f);
    EXPECT_EQ(0, myfreadfailed(&context));
    EXPECT_EQ("abc", Text(whole));
}

TEST_F(SKVStringRecord, DamagedBinaryStringStaysTerminated)
{
    Form(true);
    // The stored string claims 4 bytes but the file ends after two.
    FILE *f = OpenWith(path, std::string("\x00\x00\x00\x03\x00\x04"
                                         "ab",
                                         8));
    // The count 3 passes the size check, since 4 bytes follow it; the shortage shows up only while
    // the text is read. What the text then holds is left open, but it must end within its 3
    // characters.
    ASSERT_NE(nullptr, f);
    SKVString s(&context, f);
    fclose(f);
    ASSERT_NE(nullptr, s.String());
    EXPECT_LE(s.length(), 3);
}

} // namespace
