/*
 * Tests how the bit array packs fields into 32-bit words, how it treats values and indices out of
 * range, and how its record is written and read in binary and text. Write and Read both set the
 * form on the shared context and pass the bytes through a temporary file. Arrays that are made or
 * read go into one list, which TearDown deletes. The layout and refusal cases sit in tables, so a
 * new case is usually one more row.
 */
#include "Extra.hpp"
#include "StrovaBitArray.h"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class StrovaBitArrayTest : public testing::Test
{
protected:
    // The arrays are constructed with this model, so it has to exist before the first Make or
    // Read. The context is a plain member and is already constructed when SetUp runs.
    void SetUp() override { model = new StrovaModel(&context, const_cast<char *>("bits")); }

    void TearDown() override
    {
        // Arrays go before the model they were constructed with, so none of them outlives it.
        for (StrovaBitArray *array : arrays)
            delete array;
        delete model;
    }

    // The fixture keeps ownership of the result; a test must not delete it, or TearDown would
    // delete it a second time.
    StrovaBitArray *Make(int n, int w)
    {
        arrays.push_back(StrovaTestAccess::NewBitArray(model, n, w));
        return arrays.back();
    }

    // Writes the array's record in the given form and gives the file's bytes.
    std::string Write(StrovaBitArray *array, bool binary)
    {
        // Archive receives only the file, so the form has to be chosen on the context beforehand.
        StrovaTestAccess::SetBinary(context, binary);
        return WrittenBy(dir.NewFile(), [&](FILE *file) { StrovaTestAccess::ArchiveBitArray(array, file); });
    }

    // Reads a record from the given bytes; `consumed` receives how far the
    // reader got.
    StrovaBitArray *Read(const std::string &bytes, bool binary, long *consumed = nullptr)
    {
        StrovaTestAccess::SetBinary(context, binary);
        // Clears the failure mark so that one left by an earlier read is not taken for a failure
        // of this one. The table of refused sizes depends on this, since its rows share one
        // context.
        myfresetfailure(&context);
        StrovaBitArray *array = nullptr;
        long at =
            ReadFrom(dir.NewFile(), bytes, [&](FILE *file) { array = StrovaTestAccess::ReadBitArray(model, file); });
        if (consumed != nullptr)
            *consumed = at;
        // A refused record also produces an array, so the result is kept for deletion whether or
        // not the read succeeded.
        arrays.push_back(array);
        return array;
    }

    TempDir dir{"bitarray"};
    StrovaContext context;
    StrovaModel *model = nullptr;
    std::vector<StrovaBitArray *> arrays;
};

// Expected sizes for n fields of w bits. A field never crosses a word boundary, so fieldsPerInt is
// 32 / w rounded down, words is n / fieldsPerInt + 1, and mask has the low w bits set. For 21
// fields of 5 bits that gives 6 fields per word, 21 / 6 + 1 = 4 words and mask 0x1F.
struct Layout
{
    int n, w, fieldsPerInt, words;
    unsigned int mask;
};

// One spare word always, also when N divides evenly (96 / 16, 32 / 32).
const Layout kLayouts[] = {
    {100, 2, 16, 7, 0x3u}, {96, 2, 16, 7, 0x3u},       {0, 4, 8, 1, 0xFu},   {10, 3, 10, 2, 0x7u},
    {32, 1, 32, 2, 0x1u},  {5, 32, 1, 6, 0xFFFFFFFFu}, {21, 5, 6, 4, 0x1Fu}, {3, 17, 1, 4, 0x1FFFFu},
};

TEST_F(StrovaBitArrayTest, FieldsPerWordWordCountAndMaskFollowTheWidth)
{
    for (const Layout &c : kLayouts) {
        SCOPED_TRACE(testing::Message() << "N=" << c.n << " W=" << c.w);
        StrovaBitArray *array = Make(c.n, c.w);
        EXPECT_EQ(StrovaTestAccess::BitArrayCount(array), c.n);
        EXPECT_EQ(StrovaTestAccess::BitArrayWidth(array), c.w);
        EXPECT_EQ(StrovaTestAccess::BitArrayFieldsPerInt(array), c.fieldsPerInt);
        ASSERT_EQ(StrovaTestAccess::BitArrayWords(array), c.words);
        // The accessor returns a signed int, so the 32-bit mask arrives as -1 and needs the cast
        // to match.
        EXPECT_EQ(static_cast<unsigned int>(StrovaTestAccess::BitArrayMask(array)), c.mask);
        // New arrays must start with all words zero, the spare one included.
        for (int word = 0; word < c.words; word++)
            EXPECT_EQ(StrovaTestAccess::BitArrayData(array)[word], 0u);
    }
}

TEST_F(StrovaBitArrayTest, IsAPersistentObjectOfTypeFortySevenWithANewIdentifier)
{
    // NextId uses up a number itself, which is why the array is expected to get the one right
    // after it.
    int before = context.NextId();
    StrovaBitArray *array = Make(8, 2);
    EXPECT_EQ(array->Identifier(), before + 1);
    EXPECT_EQ(array->IsA(), S_StrovaBitArray);
    // Pins the number behind the name, so a renumbering of the enum is noticed here.
    EXPECT_EQ(static_cast<int>(S_StrovaBitArray), 47);
    StrovaObject *object = array;
    // Calls go through the base pointer. The array must answer to its own type and to the root
    // type, but not to the array type, whatever the names suggest.
    EXPECT_EQ(object->IsOfType(S_StrovaBitArray), 1);
    EXPECT_EQ(object->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(object->IsOfType(S_StrovaArray), 0);
    EXPECT_EQ(object->IsOfType(S_StrovaHistoryObject), 0);
}

TEST_F(StrovaBitArrayTest, FieldSeventeenOfTwoBitFieldsIsBitsTwoAndThreeOfWordOne)
{
    StrovaBitArray *array = Make(100, 2);
    // Sixteen 2-bit fields fit in a word, so field 17 is in word 17 / 16 = 1 at place 1, two bits
    // up: 3 << 2 is 0xC.
    array->SetBitField(17, 3);
    unsigned int *data = StrovaTestAccess::BitArrayData(array);
    EXPECT_EQ(data[0], 0u);
    EXPECT_EQ(data[1], 0xCu);
    EXPECT_EQ(array->BitField(17), 3);
    EXPECT_EQ(array->BitField(16), 0);
    EXPECT_EQ(array->BitField(18), 0);
    // 99 is 6 * 16 + 3, so the value lands in word 6, shifted by 3 * 2 = 6 bits.
    array->SetBitField(99, 2);
    EXPECT_EQ(data[6], 2u << 6);
}

TEST_F(StrovaBitArrayTest, ThreeBitFieldsLeaveTheTopTwoBitsOfEachWordClear)
{
    StrovaBitArray *array = Make(20, 3);
    for (int f = 0; f < 20; f++)
        array->SetBitField(f, 7);
    unsigned int *data = StrovaTestAccess::BitArrayData(array);
    // Ten 3-bit fields take 30 bits, and the remaining two stay clear because a field is not split
    // between words. Word 2 is the spare one and stays zero.
    EXPECT_EQ(data[0], 0x3FFFFFFFu);
    EXPECT_EQ(data[1], 0x3FFFFFFFu);
    EXPECT_EQ(data[2], 0u);
    array->SetBitField(10, 5);
    // Field 10 is the lowest field of word 1, so its three bits are cleared and then set to 5,
    // while field 9 at the top of word 0 keeps its 7.
    EXPECT_EQ(data[1], 0x3FFFFFF8u | 5u);
    EXPECT_EQ(array->BitField(10), 5);
    EXPECT_EQ(array->BitField(9), 7);
}

TEST_F(StrovaBitArrayTest, SettingStoresOnlyTheLowBitsAndKeepsTheNeighbours)
{
    StrovaBitArray *array = Make(50, 2);
    array->SetBitField(19, 1);
    array->SetBitField(21, 2);
    // 7 needs three bits and the field has two, so 3 is stored. Fields 19 and 21 lie on either
    // side in the same word and would show any spill.
    array->SetBitField(20, 7);
    EXPECT_EQ(array->BitField(20), 3);
    EXPECT_EQ(array->BitField(19), 1);
    EXPECT_EQ(array->BitField(21), 2);
    // The old bits have to be cleared before the new value goes in. Combining with OR alone would
    // leave the 3 in place.
    array->SetBitField(20, 0);
    EXPECT_EQ(array->BitField(20), 0);
    EXPECT_EQ(array->BitField(19), 1);
    EXPECT_EQ(array->BitField(21), 2);
    EXPECT_EQ(StrovaTestAccess::BitArrayData(array)[1], (2u << 10) | (1u << 6));
}

TEST_F(StrovaBitArrayTest, FourBitFieldTakesFifteenOfOneF)
{
    StrovaBitArray *array = Make(20, 4);
    array->SetBitField(8, 0xA);
    array->SetBitField(10, 0x5);
    array->SetBitField(9, 0x1F);
    EXPECT_EQ(array->BitField(9), 15);
    EXPECT_EQ(array->BitField(8), 0xA);
    EXPECT_EQ(array->BitField(10), 0x5);
    // Fields 8, 9 and 10 are the three lowest hex digits of word 1, lowest first: A, then F left
    // over from 0x1F, then 5.
    EXPECT_EQ(StrovaTestAccess::BitArrayData(array)[1], 0x5FAu);
    EXPECT_EQ(array->BitField(-1), 0);
    EXPECT_EQ(array->BitField(20), 0);
}

// Full-width fields are an edge case for the mask: shifting a 32-bit one left by 32 is undefined
// in C++, so the mask cannot be built as 1 shifted by the width, minus 1.
TEST_F(StrovaBitArrayTest, ThirtyTwoBitFieldsUseTheWholeWord)
{
    StrovaBitArray *array = Make(3, 32);
    array->SetBitField(1, -1);
    array->SetBitField(2, 0x12345678);
    unsigned int *data = StrovaTestAccess::BitArrayData(array);
    EXPECT_EQ(data[0], 0u);
    EXPECT_EQ(data[1], 0xFFFFFFFFu);
    EXPECT_EQ(data[2], 0x12345678u);
    EXPECT_EQ(data[3], 0u);
    // Fields are returned as signed ints, so a full-width field with all bits set reads as -1.
    // Narrower fields come back without a sign.
    EXPECT_EQ(array->BitField(1), -1);
    EXPECT_EQ(array->BitField(2), 0x12345678);
    array->SetBitField(1, 0);
    EXPECT_EQ(data[1], 0u);
}

TEST_F(StrovaBitArrayTest, IndicesOutOfRangeReadZeroAndWriteNothing)
{
    StrovaBitArray *array = Make(16, 2);
    array->SetBitField(-1, 3);
    // Index 16 is the first one past the end and would fall in word 1, the spare word, so a
    // missing check shows up there as a nonzero word.
    array->SetBitField(16, 3);
    array->SetBitField(INT_MAX, 3);
    array->SetBitField(INT_MIN, 3);
    unsigned int *data = StrovaTestAccess::BitArrayData(array);
    EXPECT_EQ(data[0], 0u);
    EXPECT_EQ(data[1], 0u);

    // An array without fields still has its one spare word, yet index 0 is out of range and must
    // not touch it.
    StrovaBitArray *none = Make(0, 4);
    EXPECT_EQ(StrovaTestAccess::BitArrayWords(none), 1);
    none->SetBitField(0, 5);
    EXPECT_EQ(none->BitField(0), 0);
    EXPECT_EQ(StrovaTestAccess::BitArrayData(none)[0], 0u);
}

TEST_F(StrovaBitArrayTest, RecordIsTheCountsThenEveryWordInBothForms)
{
    StrovaBitArray *array = Make(100, 2);
    array->SetBitField(0, 1);
    array->SetBitField(17, 3);
    array->SetBitField(99, 2);
    // Binary numbers are four bytes, highest byte first: the count 100, the width 2, then seven
    // words. The last word is 2 << 6 = 128, or 0x80. The text form puts the same numbers one to a
    // line below a heading line.
    std::string binary = Bytes({0, 0, 0, 100, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0x0C, 0, 0,
                                0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0, 0x80});
    EXPECT_EQ(Write(array, true), binary);
    EXPECT_EQ(Write(array, false), "; StrovaBitArray\n100\n2\n1\n12\n0\n0\n0\n0\n128\n");
}

TEST_F(StrovaBitArrayTest, RecordOfThirtyTwoBitFieldsWritesUnsignedWords)
{
    StrovaBitArray *array = Make(2, 32);
    array->SetBitField(0, -1);
    array->SetBitField(1, 0x12345678);
    std::string binary = Bytes({0, 0, 0, 2, 0, 0, 0, 32, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0});
    EXPECT_EQ(Write(array, true), binary);
    // Words are written as unsigned numbers, so a field set to -1 appears as 4294967295. The
    // closing 0 is the spare word.
    EXPECT_EQ(Write(array, false), "; StrovaBitArray\n2\n32\n4294967295\n305419896\n0\n");
}

TEST_F(StrovaBitArrayTest, ReadingTakesTheSizesAndTheWords)
{
    struct Form
    {
        bool binary;
        std::string bytes;
    };
    // Twenty 4-bit fields take 20 / 8 + 1 = 3 words. The first is 0x05FA, or 1530, which holds A,
    // F, 5 and 0 from field 0 on; the top digit of the second is field 15. Both forms end with an
    // extra 127 that is not part of the record.
    const Form forms[] = {
        {true, Bytes({0, 0, 0, 20, 0, 0, 0, 4, 0, 0, 0x05, 0xFA, 0x80, 0, 0, 0, 0, 0, 0, 0x03, 0x7F})},
        {false, "; StrovaBitArray\n20\n4\n1530\n2147483648\n3\n127\n"},
    };
    for (const Form &form : forms) {
        SCOPED_TRACE(form.binary ? "binary" : "text");
        // Taken anew for each form, because the previous pass has used up identifiers of its own.
        int before = context.NextId();
        long consumed = 0;
        StrovaBitArray *array = Read(form.bytes, form.binary, &consumed);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(array->Identifier(), before + 1);
        EXPECT_EQ(array->IsA(), S_StrovaBitArray);
        ASSERT_EQ(StrovaTestAccess::BitArrayCount(array), 20);
        ASSERT_EQ(StrovaTestAccess::BitArrayWidth(array), 4);
        ASSERT_EQ(StrovaTestAccess::BitArrayWords(array), 3);
        EXPECT_EQ(array->BitField(0), 0xA);
        EXPECT_EQ(array->BitField(1), 0xF);
        EXPECT_EQ(array->BitField(2), 0x5);
        EXPECT_EQ(array->BitField(3), 0);
        EXPECT_EQ(array->BitField(14), 0);
        EXPECT_EQ(array->BitField(15), 0x8);
        EXPECT_EQ(array->BitField(16), 0x3);
        EXPECT_EQ(array->BitField(17), 0);
        // The trailing byte after the record stays unread.
        EXPECT_EQ(consumed, static_cast<long>(form.bytes.size()) - (form.binary ? 1 : 4));
    }
}

TEST_F(StrovaBitArrayTest, WrittenArraysReadBackInBothForms)
{
    StrovaBitArray *array = Make(41, 5);
    // Multiplying by 7 and keeping five bits runs through all 32 values before repeating, so each
    // bit of a field is tried both ways. Field 5, for instance, gets 35 & 31 = 3.
    for (int f = 0; f < 41; f++)
        array->SetBitField(f, (f * 7) & 31);
    for (bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        StrovaBitArray *copy = Read(Write(array, binary), binary);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(StrovaTestAccess::BitArrayCount(copy), 41);
        ASSERT_EQ(StrovaTestAccess::BitArrayWidth(copy), 5);
        for (int f = 0; f < 41; f++)
            EXPECT_EQ(copy->BitField(f), (f * 7) & 31) << f;
    }
}

TEST_F(StrovaBitArrayTest, AnExactlyFullFileIsAccepted)
{
    // 96 two-bit fields: 7 words with nothing after them.
    std::string bytes = Bytes({0, 0, 0, 96, 0, 0, 0, 2});
    // Seven words follow the 8 header bytes, 36 bytes in all. They hold 1 to 7, so finding 7 in
    // the last one shows that reading reached the end of the file. A size check that is off by one
    // would refuse this record.
    for (int word = 0; word < 7; word++)
        bytes += Bytes({0, 0, 0, static_cast<unsigned char>(word + 1)});
    StrovaBitArray *array = Read(bytes, true);
    EXPECT_FALSE(myfreadfailed(&context));
    ASSERT_EQ(StrovaTestAccess::BitArrayWords(array), 7);
    EXPECT_EQ(StrovaTestAccess::BitArrayData(array)[6], 7u);
}

struct Refused
{
    const char *what;
    bool binary;
    std::string bytes;
    long consumed; // where reading stops: right after N and W
};

TEST_F(StrovaBitArrayTest, SizesTheFileCannotHoldLeaveAnEmptyArrayAndMarkTheContext)
{
    // Sizes are checked against the bytes left before any word is read. 1000 one-bit fields need
    // 32 words, or 128 bytes, where only 4 follow; 32 of them need 8 bytes where 7 follow. With
    // the largest N and width 32, the word count N + 1 no longer fits in an int. In text the
    // heading line takes 17 characters, and "-1" and "2" with their line ends bring it to 22.
    const Refused cases[] = {
        {"negative N", true, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2, 0, 0, 0, 0}), 8},
        {"W 0", true, Bytes({0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}), 8},
        {"W 33", true, Bytes({0, 0, 0, 4, 0, 0, 0, 33, 0, 0, 0, 0}), 8},
        {"negative W", true, Bytes({0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFB, 0, 0, 0, 0}), 8},
        {"words past the end", true, Bytes({0, 0, 0x03, 0xE8, 0, 0, 0, 1, 0, 0, 0, 0}), 8},
        {"one word short", true, Bytes({0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), 8},
        {"largest N", true, Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 32, 0, 0, 0, 0}), 8},
        {"text negative N", false, "; StrovaBitArray\n-1\n2\n0\n", 22},
        {"text W 40", false, "; StrovaBitArray\n3\n40\n0\n", 22},
        {"text words past the end", false, "; StrovaBitArray\n1000000\n1\n0\n0\n", 27},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.what);
        long consumed = 0;
        StrovaBitArray *array = Read(c.bytes, c.binary, &consumed);
        EXPECT_TRUE(myfreadfailed(&context));
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(array->IsA(), S_StrovaBitArray);
        // The fallback is a valid array of no fields and width 1, which by the usual rule has 0 /
        // 32 + 1 = 1 word. Callers can go on using it without a null check.
        EXPECT_EQ(StrovaTestAccess::BitArrayCount(array), 0);
        EXPECT_EQ(StrovaTestAccess::BitArrayWidth(array), 1);
        EXPECT_EQ(StrovaTestAccess::BitArrayWords(array), 1);
        EXPECT_EQ(array->BitField(0), 0);
        // With a count of 0 even index 0 is out of range, so the write is ignored.
        array->SetBitField(0, 1);
        EXPECT_EQ(StrovaTestAccess::BitArrayData(array)[0], 0u);
    }
}

} // namespace
