/*
 * Pins down the value encoding that myfprintf writes and myfscanf and myfgets read, byte for byte
 * in the binary form and line by line in the text form. A test sets form and read version on a
 * StrovaContext, writes to a temporary stream or feeds it handmade bytes, then compares bytes,
 * values, stream position and the failure mark. Form, version and mark live in the context and
 * outlast a change of stream, so a test that changes one has to set it again itself. Later tests
 * cut streams short, damage run-length tags, change locales, and compare bulk and counted reads
 * with single reads and the real file size.
 */
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <locale.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Gives the raw bits so that comparisons see what == hides: 0.0f and -0.0f compare equal but
// differ in the top bit, and a NaN is unequal even to itself. Copying with memcpy avoids reading a
// float through a pointer of another type.
unsigned FloatBits(float v)
{
    uint32_t u;
    memcpy(&u, &v, sizeof u);
    return u;
}

// Holds one context and at most one open temporary stream. Restart and Feed replace the stream but
// leave the context alone, so the chosen form, the read version and a failure mark carry over from
// one Feed to the next within a test.
class ExtraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT inside Restart only leaves Restart itself; the wrapper makes a failed tmpfile
        // end SetUp as well, before a test can use a null stream.
        ASSERT_NO_FATAL_FAILURE(Restart());
        // Any version from 6 on reads binary floats as 4 bytes; tests of the older 8-byte form
        // lower it themselves.
        StrovaTestAccess::SetReadVersion(context, 36);
    }
    void TearDown() override
    {
        // The stream is null when tmpfile failed in SetUp, and TearDown still runs then.
        if (stream != nullptr)
            fclose(stream);
    }

    void UseBinary() { StrovaTestAccess::SetBinary(context, 1); }
    void UseText() { StrovaTestAccess::SetBinary(context, 0); }

    // Everything written so far; the stream is left at its end.
    std::string Written() { return StreamBytes(stream); }

    // A fresh stream holding exactly these bytes, positioned at the start.
    void Feed(const std::string &bytes)
    {
        ASSERT_NO_FATAL_FAILURE(Restart());
        // The size is passed explicitly because the fed bytes often hold zeros. The rewind is
        // needed twice over: to get back to the start, and because C wants a positioning call
        // between writing and reading on one stream.
        fwrite(bytes.data(), 1, bytes.size(), stream);
        rewind(stream);
    }

    // A fresh, empty stream in place of the one written so far.
    void Restart()
    {
        if (stream != nullptr)
            fclose(stream);
        // A tmpfile stream removes its file when closed, so closing the former one above is the
        // entire clean-up.
        stream = tmpfile();
        ASSERT_NE(stream, nullptr);
    }

    // The stream's position after its writes, for reading them back.
    void Rewind()
    {
        fflush(stream);
        rewind(stream);
    }

    long Position() { return ftell(stream); }

    StrovaContext context;
    FILE *stream = nullptr;
};

// ---------------------------------------------------------------------------
// Single values, binary form

TEST_F(ExtraTest, BinaryScalarsAreBigEndian)
{
    UseBinary();
    myfprintf(&context, stream, 0x01020304u);
    myfprintf(&context, stream, -2);
    myfprintf(&context, stream, static_cast<unsigned short>(0xABCD));
    myfprintf(&context, stream, static_cast<unsigned char>(0xFE));
    // In the binary form a short is a full 16-bit value, so -1 becomes FF FF and comes back as -1.
    // The text form reads shorts differently, see SignedShortIsOneOnlyForLeadingOne.
    myfprintf(&context, stream, static_cast<short>(-1));
    myfprintf(&context, stream, static_cast<short>(1));
    myfprintf(&context, stream, 1.0f);
    myfprintf(&context, stream, -2.5f);
    myfprintf(&context, stream, 0.1f);
    myfprintf(&context, stream, 1.0);
    myfprintf(&context, stream, -0.1);
    // The values sit back to back with no tags or padding: 4 + 4 + 2 + 1 + 2 + 2 bytes of
    // integers, three floats of 4 and two doubles of 8, 43 bytes in all. As an example -2.5f is C0
    // 20 00 00, sign byte first.
    std::string expected =
        Bytes({0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFE, 0xAB, 0xCD, 0xFE, 0xFF, 0xFF, 0x00, 0x01,
               0x3F, 0x80, 0x00, 0x00, 0xC0, 0x20, 0x00, 0x00, 0x3D, 0xCC, 0xCC, 0xCD, 0x3F, 0xF0, 0x00,
               0x00, 0x00, 0x00, 0x00, 0x00, 0xBF, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A});
    EXPECT_EQ(Hex(Written()), Hex(expected));

    // Reading starts from the handmade bytes rather than from what was just written, so an error
    // made alike by writer and reader would still show.
    Feed(expected);
    unsigned int u = 0;
    int i = 0;
    unsigned short us = 0;
    unsigned char uc = 0;
    short s1 = 0, s2 = 0;
    float f1 = 0, f2 = 0, f3 = 0;
    double d1 = 0, d2 = 0;
    myfscanf(&context, stream, &u);
    myfscanf(&context, stream, &i);
    myfscanf(&context, stream, &us);
    myfscanf(&context, stream, &uc);
    myfscanf(&context, stream, &s1);
    myfscanf(&context, stream, &s2);
    myfscanf(&context, stream, &f1);
    myfscanf(&context, stream, &f2);
    myfscanf(&context, stream, &f3);
    myfscanf(&context, stream, &d1);
    myfscanf(&context, stream, &d2);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(us, 0xABCD);
    EXPECT_EQ(uc, 0xFE);
    EXPECT_EQ(s1, -1);
    EXPECT_EQ(s2, 1);
    EXPECT_EQ(f1, 1.0f);
    EXPECT_EQ(f2, -2.5f);
    EXPECT_EQ(f3, 0.1f);
    EXPECT_EQ(d1, 1.0);
    EXPECT_EQ(d2, -0.1);
    // Reaching the end here proves that the reads together took exactly the 43 bytes; a value read
    // too wide or too narrow would shift those after it.
    EXPECT_EQ(fgetc(stream), EOF);
}

TEST_F(ExtraTest, BinaryNaNKeepsItsBitPattern)
{
    UseBinary();
    float nanWithPayload;
    // A quiet NaN with extra low bits set, 0x123. They survive only if the float is moved as bits
    // and not rebuilt as some standard NaN.
    uint32_t bits = 0x7FC00123u;
    memcpy(&nanWithPayload, &bits, sizeof bits);
    myfprintf(&context, stream, nanWithPayload);
    myfprintf(&context, stream, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Hex(Written()), Hex(Bytes({0x7F, 0xC0, 0x01, 0x23, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0})));
    Rewind();
    float f = 0;
    double d = 0;
    myfscanf(&context, stream, &f);
    myfscanf(&context, stream, &d);
    EXPECT_EQ(FloatBits(f), 0x7FC00123u);
    EXPECT_TRUE(std::isnan(d));
}

TEST_F(ExtraTest, BinaryStringsCarryLengthAndZeroByte)
{
    UseBinary();
    myfprintf(&context, stream, "ab");
    myfprintf(&context, stream, "");
    // A leading semicolon marks a comment only in text files; as a binary string it is plain
    // content and has to come back whole.
    myfprintf(&context, stream, "; kept");
    myfcomment(&context, stream, "; Block");
    myfendmarker(&context, stream);
    // The length is two bytes, high byte first, and counts the closing zero: "ab" is 00 03 'a' 'b'
    // 00, the empty string 00 01 00. The comment written in between leaves no trace in binary. The
    // end marker has 21 characters, so its length is 0x16, which is 22.
    std::string expected = Bytes({0x00, 0x03, 'a', 'b', 0x00, 0x00, 0x01, 0x00, 0x00, 0x07, ';', ' ', 'k', 'e', 'p',
                                  't', 0x00, 0x00, 0x16}) +
                           std::string("abracadabra jump jump") + Bytes({0x00});
    EXPECT_EQ(Hex(Written()), Hex(expected));
    EXPECT_STREQ(StrovaEndMarker, "abracadabra jump jump");

    Rewind();
    char buffer[64];
    EXPECT_STREQ(myfgets(&context, buffer, sizeof buffer, stream), "ab");
    EXPECT_STREQ(myfgets(&context, buffer, sizeof buffer, stream), "");
    EXPECT_STREQ(myfgets(&context, buffer, sizeof buffer, stream), "; kept");
    EXPECT_STREQ(myfgets(&context, buffer, sizeof buffer, stream), "abracadabra jump jump");
}

TEST_F(ExtraTest, BinaryStringLongerThanLengthFieldIsCut)
{
    UseBinary();
    std::string longText(40000, 'x');
    myfprintf(&context, stream, longText.c_str());
    myfprintf(&context, stream, 7);
    std::string written = Written();
    // The length field is signed 16-bit, so it can say at most 0x7FFF = 32767. With the zero byte
    // counted, 32766 of the 40000 characters remain. The int has to follow directly, or a reader
    // trusting the length would lose its place.
    ASSERT_EQ(written.size(), 2u + 32766u + 1u + 4u);
    EXPECT_EQ(Hex(written.substr(0, 2)), Hex(Bytes({0x7F, 0xFF})));
    EXPECT_EQ(written.substr(2, 32766), std::string(32766, 'x'));
    EXPECT_EQ(Hex(written.substr(2 + 32766)), Hex(Bytes({0x00, 0, 0, 0, 7})));

    Rewind();
    std::vector<char> buffer(40000);
    ASSERT_NE(myfgets(&context, buffer.data(), static_cast<int>(buffer.size()), stream), nullptr);
    EXPECT_EQ(strlen(buffer.data()), 32766u);
    int next = 0;
    myfscanf(&context, stream, &next);
    EXPECT_EQ(next, 7);
}

TEST_F(ExtraTest, BinaryStringIntoSmallBufferSkipsTheRest)
{
    UseBinary();
    // L = 30: 29 characters and the zero byte, then an int.
    std::string text = "abcdefghijklmnopqrstuvwxyz012";
    Feed(Bytes({0x00, 30}) + text + Bytes({0x00}) + BE32(1234));
    char buffer[10];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), buffer);
    EXPECT_STREQ(buffer, "abcdefghi");
    // Two length bytes and the 30 counted bytes are consumed, although only 9 characters fit
    // beside the zero byte. The stream must move by the stored length and not by the buffer size,
    // so that the next int is found.
    EXPECT_EQ(Position(), 32);
    int next = 0;
    myfscanf(&context, stream, &next);
    EXPECT_EQ(next, 1234);
}

TEST_F(ExtraTest, BinaryStringExactlyFillingTheBuffer)
{
    UseBinary();
    // A length of 4 equals the room, so nothing is left to skip. The second string shows that the
    // reader does not skip a byte too many in this borderline case.
    Feed(Bytes({0x00, 0x04, 'a', 'b', 'c', 0x00, 0x00, 0x02, 'd', 0x00}));
    char buffer[4];
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "abc");
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "d");
}

TEST_F(ExtraTest, BinaryStringDamagedLengths)
{
    UseBinary();
    // The int after a zero or negative length must stay unread, so the position stops at 2. In
    // each case the result is the buffer itself with a terminated text, even at the end of the
    // file, where the text form would return null.
    struct Case
    {
        std::string bytes;
        const char *text;
        long position; // after the read
    } cases[] = {
        {Bytes({0x00, 0x00}) + BE32(5), "", 2},              // L = 0
        {Bytes({0xFF, 0xFF}) + BE32(5), "", 2},              // L = -1
        {Bytes({0x80, 0x00}) + BE32(5), "", 2},              // L = -32768
        {Bytes({0x00, 0x04, 'a', 'b', 'c', 'd'}), "abc", 6}, // zero byte missing
        {Bytes({0x00, 0x0A, 'a', 'b', 'c'}), "abc", 5},      // cut by the end of the file
        {Bytes({0x00}), "", 1},                              // length cut short
        {std::string(), "", 0},                              // nothing at all
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        Feed(c.bytes);
        char buffer[16];
        // The fill exposes a missing terminator: without a zero byte the comparison below would
        // run into the '#' characters.
        memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(Position(), c.position);
    }
}

TEST_F(ExtraTest, BinaryReadPastEndYieldsZero)
{
    UseBinary();
    // One whole int and then two bytes of another. The targets start out non-zero, so a read that
    // left its target alone would be seen; the broken int must give 0 and not a value made of 12
    // 34.
    Feed(Bytes({0x00, 0x00, 0x00, 0x09, 0x12, 0x34}));
    int whole = -1, partial = -1, none = -1;
    float f = -1;
    double d = -1;
    short s = -1;
    unsigned char uc = 9;
    myfscanf(&context, stream, &whole);
    myfscanf(&context, stream, &partial);
    myfscanf(&context, stream, &none);
    myfscanf(&context, stream, &f);
    myfscanf(&context, stream, &d);
    myfscanf(&context, stream, &s);
    myfscanf(&context, stream, &uc);
    EXPECT_EQ(whole, 9);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(uc, 0);

    // Arrays: the values that are there, then zeros (a partial value too).
    Feed(BE32(7) + Bytes({0x00, 0x00}));
    // Only the first element is complete. The two stray bytes count for nothing, and the rest of
    // the array is cleared rather than left at -1.
    int plain[4] = {-1, -1, -1, -1};
    myfscanf(&context, stream, plain, 4);
    EXPECT_EQ(plain[0], 7);
    EXPECT_EQ(plain[1], 0);
    EXPECT_EQ(plain[2], 0);
    EXPECT_EQ(plain[3], 0);

    Feed(Bytes({0x3F, 0x80, 0x00, 0x00}));
    float floats[3] = {-1, -1, -1};
    myfscanf(&context, stream, floats, 3, 0);
    EXPECT_EQ(floats[0], 1.0f);
    EXPECT_EQ(floats[1], 0.0f);
    EXPECT_EQ(floats[2], 0.0f);
}

TEST_F(ExtraTest, BinaryOldFloatFormHoldsDoubles)
{
    UseBinary();
    // At version 5 a binary float is stored in 8 bytes and narrowed after reading. This holds for
    // single floats, for run values and for plain arrays, while doubles and ints keep their usual
    // size.
    StrovaTestAccess::SetReadVersion(context, 5);
    // 1.5 and -0.1 as big-endian doubles, a coded run of 3 of 2.0, a plain
    // pair, then a double and an int which are unchanged.
    std::string bytes = Bytes({0x3F, 0xF8, 0, 0, 0, 0, 0, 0,    0xBF, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A, 0x03,
                               0x40, 0x00, 0, 0, 0, 0, 0, 0,    0x40, 0x08, 0,    0,    0,    0,    0,    0,    0x40,
                               0x10, 0,    0, 0, 0, 0, 0, 0x3F, 0xF0, 0,    0,    0,    0,    0,    0}) +
                        BE32(77);
    Feed(bytes);
    float a = 0, b = 0;
    float run[3] = {};
    float pair[2] = {};
    double d = 0;
    int i = 0;
    myfscanf(&context, stream, &a);
    myfscanf(&context, stream, &b);
    // The coded run is the tag 03 followed by one double, 9 bytes for three floats; tags are not
    // affected by the old float width.
    myfscanf(&context, stream, run, 3, 1);
    myfscanf(&context, stream, pair, 2, 0);
    myfscanf(&context, stream, &d);
    myfscanf(&context, stream, &i);
    EXPECT_EQ(a, 1.5f);
    EXPECT_EQ(b, static_cast<float>(-0.1));
    EXPECT_EQ(run[0], 2.0f);
    EXPECT_EQ(run[2], 2.0f);
    EXPECT_EQ(pair[0], 3.0f);
    EXPECT_EQ(pair[1], 4.0f);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(i, 77);

    // From version 6 on a float takes 4 bytes again.
    StrovaTestAccess::SetReadVersion(context, 6);
    Feed(Bytes({0x3F, 0xC0, 0x00, 0x00}) + BE32(3));
    myfscanf(&context, stream, &a);
    myfscanf(&context, stream, &i);
    // The same value 1.5 now comes from 3F C0 00 00. The int behind it would be misread if the
    // reader still took 8 bytes.
    EXPECT_EQ(a, 1.5f);
    EXPECT_EQ(i, 3);
}

TEST_F(ExtraTest, OldFloatFormOnlyInBinaryFiles)
{
    UseText();
    StrovaTestAccess::SetReadVersion(context, 4);
    // A text value is one line whatever its type, so there is no stored width for an old version
    // to change.
    Feed("2.5\n");
    float f = 0;
    myfscanf(&context, stream, &f);
    EXPECT_EQ(f, 2.5f);
}

// ---------------------------------------------------------------------------
// Single values, text form

TEST_F(ExtraTest, TextScalarsOneLineEach)
{
    UseText();
    myfprintf(&context, stream, 4000000000u);
    myfprintf(&context, stream, -17);
    myfprintf(&context, stream, static_cast<unsigned short>(65535));
    myfprintf(&context, stream, static_cast<unsigned char>(200));
    myfprintf(&context, stream, static_cast<short>(-1));
    myfprintf(&context, stream, static_cast<short>(1));
    myfprintf(&context, stream, 0.1f);
    myfprintf(&context, stream, 1.0f);
    myfprintf(&context, stream, 1e20f);
    myfprintf(&context, stream, 1e-5f);
    myfprintf(&context, stream, 1.0f / 3.0f);
    myfprintf(&context, stream, 16777216.0f);
    myfprintf(&context, stream, std::numeric_limits<float>::max());
    myfprintf(&context, stream, -0.0f);
    myfprintf(&context, stream, std::numeric_limits<float>::infinity());
    myfprintf(&context, stream, std::numeric_limits<float>::quiet_NaN());
    myfprintf(&context, stream, 0.1);
    myfprintf(&context, stream, 1.0 / 3.0);
    myfprintf(&context, stream, 1e300);
    myfprintf(&context, stream, 123456789012345678.0);
    myfprintf(&context, stream, 123456789012345.6);
    myfprintf(&context, stream, 4.9406564584124654e-324);
    myfprintf(&context, stream, -std::numeric_limits<double>::infinity());
    myfprintf(&context, stream, std::numeric_limits<double>::quiet_NaN());
    myfprintf(&context, stream, "hello world");
    myfcomment(&context, stream, "; Block");
    myfendmarker(&context, stream);
    // Floats carry up to 9 significant digits and doubles up to 15, with trailing zeros dropped:
    // 0.1f gives 0.100000001, 0.1 gives 0.1. Fifteen digits do not hold each double exactly, so
    // 123456789012345.6 becomes 123456789012346. A NaN is written as 0, while infinities and the
    // sign of -0.0f are kept.
    EXPECT_EQ(Written(), "4000000000\n"
                         "-17\n"
                         "65535\n"
                         "200\n"
                         "-1\n"
                         "1\n"
                         "0.100000001\n"
                         "1\n"
                         "1.00000002e+20\n"
                         "9.99999975e-06\n"
                         "0.333333343\n"
                         "16777216\n"
                         "3.40282347e+38\n"
                         "-0\n"
                         "inf\n"
                         "0\n"
                         "0.1\n"
                         "0.333333333333333\n"
                         "1e+300\n"
                         "1.23456789012346e+17\n"
                         "123456789012346\n"
                         "4.94065645841247e-324\n"
                         "-inf\n"
                         "0\n"
                         "hello world\n"
                         "; Block\n"
                         "abracadabra jump jump\n");
}

TEST_F(ExtraTest, TextFloatsRoundTripExactly)
{
    UseText();
    std::vector<float> values;
    uint32_t seed = 12345;
    // Pseudo-random bit patterns spread the floats over the whole range of exponents, subnormals
    // included. The unsigned arithmetic wraps by definition, so the same values arise on each run.
    // Infinities and NaNs are left out; a NaN is written as 0 and could not come back.
    for (int k = 0; k < 2000; k++) {
        seed = seed * 1664525u + 1013904223u;
        uint32_t bits = seed;
        float v;
        memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    values.push_back(std::numeric_limits<float>::denorm_min());
    values.push_back(std::numeric_limits<float>::min());
    values.push_back(-std::numeric_limits<float>::max());
    for (float v : values)
        myfprintf(&context, stream, v);
    Rewind();
    for (float v : values) {
        float back = 0;
        myfscanf(&context, stream, &back);
        // Compared as bits, so a -0.0f that came back as 0.0f would fail here. Nine significant
        // digits are enough to single out any finite float.
        ASSERT_EQ(FloatBits(back), FloatBits(v)) << v;
    }
}

TEST_F(ExtraTest, TextNaNReadsBackAsZero)
{
    UseText();
    // The zero comes from the writer, which puts "0" for a NaN. The reader itself does understand
    // "nan", as TextFloatParsesLikeStrtof shows.
    myfprintf(&context, stream, std::numeric_limits<float>::quiet_NaN());
    myfprintf(&context, stream, std::numeric_limits<double>::quiet_NaN());
    Rewind();
    float f = 1;
    double d = 1;
    myfscanf(&context, stream, &f);
    myfscanf(&context, stream, &d);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(d, 0.0);
}

struct TextReadCase
{
    const char *line;
    // Wide enough for both 4294967295 and -2147483648, so one table type serves the signed and the
    // unsigned readers.
    long long expected;
};

class ExtraTextIntegerReads : public ExtraTest
{
protected:
    template <typename T>
    void Check(std::initializer_list<TextReadCase> cases)
    {
        // Feeds each line with a line end added and reads it as one T. The target starts at 99, a
        // value no table expects, so a read that stores nothing cannot pass.
        UseText();
        for (const TextReadCase &c : cases) {
            SCOPED_TRACE(std::string("line \"") + c.line + "\"");
            Feed(std::string(c.line) + "\n");
            T value = static_cast<T>(99);
            myfscanf(&context, stream, &value);
            EXPECT_EQ(static_cast<long long>(value), c.expected);
        }
    }
};

TEST_F(ExtraTextIntegerReads, SignedShortIsOneOnlyForLeadingOne)
{
    // Only the first character of the line decides: a '1' gives 1, whatever follows, and anything
    // else gives 0. There is no skipping of blanks or signs, so " 1" and "+1" are 0, and a short
    // of -1, written as "-1", reads back as 0.
    Check<short>({{"1", 1}, {"12", 1}, {"1abc", 1}, {"-1", 0}, {"2", 0}, {"0", 0}, {" 1", 0}, {"", 0}, {"+1", 0}});
}

TEST_F(ExtraTextIntegerReads, UnsignedByteKeepsLowEightBits)
{
    // The line is parsed as a wider integer and then cut to 8 bits: 300 - 256 = 44, and 70000 -
    // 273 * 256 = 112. A minus sign wraps in the same way, so -1 gives 255.
    Check<unsigned char>({{"300", 44},
                          {"255", 255},
                          {"256", 0},
                          {"70000", 112},
                          {"-1", 255},
                          {"  7", 7},
                          {"+9", 9},
                          {"abc", 0},
                          {"", 0},
                          {"12x", 12}});
}

TEST_F(ExtraTextIntegerReads, UnsignedShortLikeScanfHu)
{
    // Cut to 16 bits: 70000 - 65536 = 4464. The 23-digit number overflows the parser, which stops
    // at its largest value; the low 16 bits of that are all ones, hence 65535 and not some
    // remainder.
    Check<unsigned short>({{"65535", 65535},
                           {"65536", 0},
                           {"70000", 4464},
                           {"-1", 65535},
                           {"+5", 5},
                           {"\t42", 42},
                           {"x1", 0},
                           {"", 0},
                           {"99999999999999999999999", 65535}});
}

TEST_F(ExtraTextIntegerReads, UnsignedIntLikeStrtoul)
{
    // 4294967296 is 2 to the 32nd and keeps only its low 32 bits, which are 0. Parsing stops at
    // the first character that does not fit, so "12abc" is 12, and a line with no digits is 0.
    Check<unsigned int>({{"4294967295", 4294967295LL},
                         {"-1", 4294967295LL},
                         {"4294967296", 0},
                         {"12abc", 12},
                         {" +3", 3},
                         {"abc", 0},
                         {"-", 0},
                         {"", 0}});
}

TEST_F(ExtraTextIntegerReads, IntTakesLeadingDecimalInteger)
{
    // Decimal only, so "0x1F" stops at the x and gives 0. 3000000000 wraps to 3000000000 -
    // 4294967296 = -1294967296. The 20-digit number is first held at the largest 64-bit value,
    // whose low 32 bits are all ones and read as -1.
    Check<int>({{"  -42xyz", -42},
                {"+7", 7},
                {"007", 7},
                {"0x1F", 0},
                {"abc", 0},
                {"", 0},
                {"- 5", 0},
                {"2147483647", 2147483647LL},
                {"-2147483648", -2147483648LL},
                {"3000000000", -1294967296LL},
                {"99999999999999999999", -1}});
}

struct RealCase
{
    const char *line;
    // A double holds any float exactly, so the float test can narrow this without loss and the
    // double test can use it as it stands.
    double expected;
};

TEST_F(ExtraTest, TextFloatParsesLikeStrtof)
{
    UseText();
    const float inf = std::numeric_limits<float>::infinity();
    // The longest valid beginning of the line counts: "2.5e+2x" is 250, "1e" is 1 because the
    // exponent has no digits, and "1,5" stops at the comma. 16777217 lies halfway between two
    // floats and rounds to the even one, 16777216. Lines without a number give 0, overflow gives
    // an infinity.
    RealCase cases[] = {
        {"0.100000001", 0.1f},
        {"1e5", 1e5f},
        {"  2.5", 2.5f},
        {"+3", 3.0f},
        {"-.5", -0.5f},
        {"7.", 7.0f},
        {"0x10", 16.0f},
        {"-0x1p-1", -0.5f},
        {"inf", inf},
        {"-Infinity", -inf},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-60", 0.0f},
        {"abc", 0.0f},
        {".", 0.0f},
        {"-", 0.0f},
        {"", 0.0f},
        {"1,5", 1.0f},
        {"1e", 1.0f},
        {"2.5e+2x", 250.0f},
        {"16777217", 16777216.0f},
        {"3.40282347e+38", std::numeric_limits<float>::max()},
    };
    for (const RealCase &c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        Feed(std::string(c.line) + "\n");
        float value = 99;
        myfscanf(&context, stream, &value);
        // Compared as bits, which also demands a positive zero for lines such as "-" and "".
        EXPECT_EQ(FloatBits(value), FloatBits(static_cast<float>(c.expected)));
    }
    // NaNs stand apart from the table because their exact bits are not fixed here; it is enough
    // that both spellings give some NaN.
    Feed("nan\n-nan(123)\n");
    float a = 0, b = 0;
    myfscanf(&context, stream, &a);
    myfscanf(&context, stream, &b);
    EXPECT_TRUE(std::isnan(a));
    EXPECT_TRUE(std::isnan(b));
}

TEST_F(ExtraTest, TextDoubleParsesLikeStrtod)
{
    UseText();
    const double inf = std::numeric_limits<double>::infinity();
    // 1e-320 is below the smallest normal double and must survive as a subnormal instead of
    // dropping to 0. The 15 digits written for the smallest positive double still lead back to it.
    RealCase cases[] = {
        {"0.333333333333333", 0.333333333333333},
        {"0.1", 0.1},
        {"1e400", inf},
        {"1e-320", 1e-320},
        {"1e-400", 0.0},
        {" -2", -2.0},
        {"+0x1.8p1", 3.0},
        {"xyz", 0.0},
        {"", 0.0},
        {"4.94065645841247e-324", 4.9406564584124654e-324},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const RealCase &c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        Feed(std::string(c.line) + "\n");
        double value = 99;
        myfscanf(&context, stream, &value);
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(ExtraTest, TextNumbersReadThroughCommentsAndCrLf)
{
    UseText();
    // The first read passes two comment lines with different line ends before it finds 12. The
    // final 7 has no line end, yet its value is delivered.
    Feed("; Block\n; second comment\r\n12\r\n-3.5\r\n\r\n7");
    int i = 0, blank = 5, last = 0;
    float f = 0;
    myfscanf(&context, stream, &i);
    myfscanf(&context, stream, &f);
    myfscanf(&context, stream, &blank);
    myfscanf(&context, stream, &last);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(f, -3.5f);
    // CR LF CR LF is a single line end, so no empty line stands between.
    EXPECT_EQ(blank, 7);
    EXPECT_EQ(last, 0);
}

TEST_F(ExtraTest, TextNumberLineHoldsAtMost49Characters)
{
    UseText();
    // 48 zeros, "1", then "2" (the 50th character, lost), then the line end.
    Feed(std::string(48, '0') + "12\n5\n");
    int first = 0, rest = 9, next = 0;
    myfscanf(&context, stream, &first);
    // The first read filled its room and dropped the 2, but the line feed behind it is still
    // there. The second read therefore finds an empty line, which is 0, and only the third gets
    // the 5.
    myfscanf(&context, stream, &rest);
    myfscanf(&context, stream, &next);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(next, 5);
}

TEST_F(ExtraTest, TextReadPastEndYieldsZero)
{
    UseText();
    Feed("3\n");
    int a = 0, b = 9;
    float f = 9;
    short s = 9;
    myfscanf(&context, stream, &a);
    myfscanf(&context, stream, &b);
    myfscanf(&context, stream, &f);
    myfscanf(&context, stream, &s);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(s, 0);
    char buffer[8];
    // In text files the end of the file is reported as null with an empty buffer; a binary read
    // returns the buffer in the same situation.
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), nullptr);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ExtraTest, CommentLinesOnlyInTextFiles)
{
    UseText();
    myfcomment(&context, stream, "; Block");
    // The int comes back as 5 because the reader passes over the comment line; the caller does not
    // have to read comments itself.
    myfprintf(&context, stream, 5);
    EXPECT_EQ(Written(), "; Block\n5\n");
    Rewind();
    int v = 0;
    myfscanf(&context, stream, &v);
    EXPECT_EQ(v, 5);

    Restart();
    UseBinary();
    myfcomment(&context, stream, "; Block");
    EXPECT_EQ(Written(), "");
}

// ---------------------------------------------------------------------------
// Lines in text files

class ExtraTextLines : public ExtraTest
{
protected:
    void SetUp() override
    {
        ExtraTest::SetUp();
        UseText();
    }
    // Reads lines until one comes back null; the null line's text is last.
    std::vector<std::string> AllLines(const std::string &content, int maxBytes = 50)
    {
        Feed(content);
        std::vector<std::string> lines;
        std::vector<char> buffer(static_cast<size_t>(maxBytes));
        // A reader that never returned null would loop for ever, so the loop gives up after 100
        // lines. No content used here comes near that number.
        for (int guard = 0; guard < 100; guard++) {
            char *got = myfgets(&context, buffer.data(), maxBytes, stream);
            // Stored before the null check because a null result can still carry text: a last line
            // without a line end is in the buffer then. This is why "b" closes some expected lists
            // and an empty string closes others.
            lines.push_back(buffer.data());
            if (got == nullptr)
                break;
            EXPECT_EQ(got, buffer.data());
        }
        return lines;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(ExtraTextLines, LineEndRuns)
{
    // Line-end characters that follow one another count as one end until a character repeats its
    // neighbour. So CR LF CR LF is one end, while LF LF is two, and CR CR LF splits between the
    // two CRs. A zero byte takes part like CR or LF, and those strings need explicit lengths
    // because a zero would end the literal.
    EXPECT_EQ(AllLines("a\nb\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(AllLines("a\r\nb\r\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(AllLines("a\rb\r"), (Lines{"a", "b", ""}));
    EXPECT_EQ(AllLines("a\n\rb"), (Lines{"a", "b"}));
    EXPECT_EQ(AllLines("a\n\nb\n"), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(AllLines("a\r\n\r\nb\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(AllLines("a\r\r\nb\n"), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(AllLines(std::string("a\0b\n", 4)), (Lines{"a", "b", ""}));
    EXPECT_EQ(AllLines(std::string("a\n\0\n", 4) + "b"), (Lines{"a", "b"}));
}

TEST_F(ExtraTextLines, CrLfFileReadsLikeLfFile)
{
    Lines lf = AllLines("first\nsecond line\n; note\nlast\n");
    Lines crlf = AllLines("first\r\nsecond line\r\n; note\r\nlast\r\n");
    EXPECT_EQ(lf, (Lines{"first", "second line", "last", ""}));
    EXPECT_EQ(crlf, lf);
    // A blank line differs: LF LF gives an empty line, while CR LF CR LF
    // is a single line end.
    EXPECT_EQ(AllLines("first\n\nlast\n"), (Lines{"first", "", "last", ""}));
    EXPECT_EQ(AllLines("first\r\n\r\nlast\r\n"), (Lines{"first", "last", ""}));
}

TEST_F(ExtraTextLines, CommentLinesAreSkipped)
{
    EXPECT_EQ(AllLines("; Block\n; more\nvalue\n"), (Lines{"value", ""}));
    // A semicolon makes a comment only as the first character of a line; after a letter or a blank
    // it is ordinary text.
    EXPECT_EQ(AllLines("a;b\n"), (Lines{"a;b", ""}));
    EXPECT_EQ(AllLines(" ;x\n"), (Lines{" ;x", ""}));
    EXPECT_EQ(AllLines("; only a comment"), (Lines{""}));
    // A comment followed by LF LF gives an empty value.
    EXPECT_EQ(AllLines("; Block\n\nnext\n"), (Lines{"", "next", ""}));
}

TEST_F(ExtraTextLines, LastLineWithoutLineEnd)
{
    Feed("abc");
    char buffer[50];
    // Null means that the end of the file was met, not that nothing was read. A caller that drops
    // the buffer on null would lose the last line of a file saved without a final line end.
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), nullptr);
    EXPECT_STREQ(buffer, "abc");
    Feed("abc\n");
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), nullptr);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ExtraTextLines, LongLineIsSplitAndOneCharacterLost)
{
    std::string line;
    for (int k = 1; k <= 60; k++)
        line.push_back(static_cast<char>('A' + k % 26));
    Feed(line + "\nnext\n");
    char buffer[50];
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), buffer);
    // 49 characters fit beside the zero byte, indexes 0 to 48. The character at index 49 is read
    // and dropped while the reader looks for the line end, so the second piece starts at index 50
    // and holds the last 10.
    EXPECT_EQ(std::string(buffer), line.substr(0, 49));
    EXPECT_EQ(myfgets(&context, buffer, sizeof buffer, stream), buffer);
    EXPECT_EQ(std::string(buffer), line.substr(50));
    EXPECT_STREQ(myfgets(&context, buffer, sizeof buffer, stream), "next");
}

TEST_F(ExtraTextLines, RoomExactlyTheTextConsumesTheLineFeed)
{
    Feed("abc\nd\n");
    char buffer[4];
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "abc");
    // Three letters fill the room, and the one further character taken is the line feed itself.
    // Nothing is lost, and the next read starts on a new line at offset 4.
    EXPECT_EQ(Position(), 4);
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "d");

    // An empty stored value: room 0 consumes its line feed.
    Feed("\nx\n");
    EXPECT_STREQ(myfgets(&context, buffer, 1, stream), "");
    EXPECT_EQ(Position(), 1);
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "x");

    // Only the one character after a full buffer goes: a CR LF leaves its LF.
    Feed("abc\r\nd\n");
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "abc");
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "");
    EXPECT_STREQ(myfgets(&context, buffer, 4, stream), "d");

    // The text is the file's last: read in full, the end of the file met.
    Feed("abc");
    // The single look past a full buffer meets the end of the file here, so the complete text
    // comes with a null result.
    EXPECT_EQ(myfgets(&context, buffer, 4, stream), nullptr);
    EXPECT_STREQ(buffer, "abc");
}

// ---------------------------------------------------------------------------
// Plain arrays

TEST_F(ExtraTest, BinaryPlainArrays)
{
    UseBinary();
    unsigned int u[2] = {1u, 0xFFFFFFFFu};
    int i[2] = {-1, 256};
    unsigned short us[2] = {0x0102, 0xFFFE};
    unsigned char uc[3] = {0, 0x7F, 0xFF};
    float f[2] = {1.0f, -0.0f};
    double d[1] = {2.0};
    int coded0[2] = {5, 5};
    // A plain array is its elements alone, with no count in front, so the reader has to be told
    // the length. The forms with and without the trailing 0 argument give the same layout for
    // ints.
    myfprintf(&context, stream, u, 2);
    myfprintf(&context, stream, i, 2);
    myfprintf(&context, stream, us, 2);
    myfprintf(&context, stream, uc, 3);
    myfprintf(&context, stream, f, 2, 0);
    myfprintf(&context, stream, d, 1, 0);
    myfprintf(&context, stream, coded0, 2, 0);
    myfprintf(&context, stream, i, 0);
    // An empty array writes nothing even with coding switched on, not so much as a tag, so the
    // expected bytes end with the two fives.
    myfprintf(&context, stream, f, 0, 1);
    std::string expected = Bytes({0,    0,    0,    1,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0,
                                  0x01, 0x02, 0xFF, 0xFE, 0x00, 0x7F, 0xFF, 0x3F, 0x80, 0,    0,    0x80, 0, 0, 0, 0x40,
                                  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    5,    0,    0, 0, 5});
    EXPECT_EQ(Hex(Written()), Hex(expected));

    Rewind();
    unsigned int u2[2];
    int i2[2];
    unsigned short us2[2];
    unsigned char uc2[3];
    float f2[2];
    double d2[1];
    int c2[2];
    myfscanf(&context, stream, u2, 2);
    myfscanf(&context, stream, i2, 2);
    myfscanf(&context, stream, us2, 2);
    myfscanf(&context, stream, uc2, 3);
    myfscanf(&context, stream, f2, 2, 0);
    myfscanf(&context, stream, d2, 1, 0);
    myfscanf(&context, stream, c2, 2, 0);
    // memcmp on the float array also checks the sign of -0.0f, which an == on the elements would
    // let pass.
    EXPECT_EQ(memcmp(u, u2, sizeof u), 0);
    EXPECT_EQ(memcmp(i, i2, sizeof i), 0);
    EXPECT_EQ(memcmp(us, us2, sizeof us), 0);
    EXPECT_EQ(memcmp(uc, uc2, sizeof uc), 0);
    EXPECT_EQ(memcmp(f, f2, sizeof f), 0);
    EXPECT_EQ(d2[0], 2.0);
    EXPECT_EQ(c2[1], 5);
    EXPECT_EQ(fgetc(stream), EOF);
}

TEST_F(ExtraTest, BinaryPlainArrayAcrossConversionChunks)
{
    UseBinary();
    std::vector<int> values(5000);
    for (size_t k = 0; k < values.size(); k++)
        values[k] = static_cast<int>(k);
    myfprintf(&context, stream, values.data(), static_cast<int>(values.size()));
    std::string written = Written();
    ASSERT_EQ(written.size(), 20000u);
    // Bytes 4092 to 4099 hold the values 1023 and 1024, so a block of 4096 bytes ends exactly
    // between them. A value dropped, doubled or left unswapped at that seam would show here.
    EXPECT_EQ(Hex(written.substr(1023 * 4, 8)), Hex(BE32(1023) + BE32(1024)));
    EXPECT_EQ(Hex(written.substr(4999 * 4, 4)), Hex(BE32(4999)));

    Rewind();
    std::vector<int> back(values.size(), -1);
    myfscanf(&context, stream, back.data(), static_cast<int>(back.size()));
    EXPECT_EQ(back, values);
}

TEST_F(ExtraTest, TextPlainArrays)
{
    UseText();
    unsigned int u[2] = {1u, 4294967295u};
    int i[2] = {-1, 256};
    unsigned short us[2] = {7, 65535};
    unsigned char uc[2] = {0, 255};
    float f[2] = {0.5f, 0.1f};
    double d[2] = {0.1, -3.0};
    myfprintf(&context, stream, u, 2);
    myfprintf(&context, stream, i, 2);
    myfprintf(&context, stream, us, 2);
    myfprintf(&context, stream, uc, 2);
    myfprintf(&context, stream, f, 2, 0);
    myfprintf(&context, stream, d, 2, 0);
    // One element a line, without separators or counts, so two arrays in a row look like one
    // longer one.
    EXPECT_EQ(Written(), "1\n4294967295\n-1\n256\n7\n65535\n0\n255\n0.5\n0.100000001\n0.1\n-3\n");

    Rewind();
    unsigned int u2[2];
    int i2[2];
    unsigned short us2[2];
    unsigned char uc2[2];
    float f2[2];
    double d2[2];
    myfscanf(&context, stream, u2, 2);
    myfscanf(&context, stream, i2, 2);
    myfscanf(&context, stream, us2, 2);
    myfscanf(&context, stream, uc2, 2);
    myfscanf(&context, stream, f2, 2, 0);
    myfscanf(&context, stream, d2, 2, 0);
    EXPECT_EQ(memcmp(u, u2, sizeof u), 0);
    EXPECT_EQ(memcmp(i, i2, sizeof i), 0);
    EXPECT_EQ(memcmp(us, us2, sizeof us), 0);
    EXPECT_EQ(memcmp(uc, uc2, sizeof uc), 0);
    EXPECT_EQ(memcmp(f, f2, sizeof f), 0);
    // The double 0.1 is restored exactly from the text "0.1"; it is chosen with -3.0 because 15
    // digits are enough for both.
    EXPECT_EQ(d2[0], 0.1);
    EXPECT_EQ(d2[1], -3.0);
}

// ---------------------------------------------------------------------------
// Run-length coding

struct CodedCase
{
    const char *name;
    std::vector<int> values;
    std::string bytes;
};

std::vector<CodedCase> CodedCases()
{
    std::vector<int> distinct300(300);
    // Tags as the cases show them: 1 to 250 is a run of that many, followed by one value; 255 is a
    // run with a 4-byte count; 253 is a block of differing values with a 1-byte count; 254 is such
    // a block with a 4-byte count. 300 differing values need 254.
    std::string distinct300Bytes = Bytes({254}) + BE32(300);
    for (int k = 0; k < 300; k++) {
        distinct300[k] = k;
        distinct300Bytes += BE32(static_cast<uint32_t>(k));
    }
    std::vector<int> distinct250(250);
    // 250 is the largest count given in one byte. The next list has one value more and must switch
    // to tag 254 with a 4-byte count.
    std::string distinct250Bytes = Bytes({253, 250});
    for (int k = 0; k < 250; k++) {
        distinct250[k] = 1000 + k;
        distinct250Bytes += BE32(static_cast<uint32_t>(1000 + k));
    }
    std::vector<int> distinct251(251);
    std::string distinct251Bytes = Bytes({254}) + BE32(251);
    for (int k = 0; k < 251; k++) {
        distinct251[k] = -k;
        distinct251Bytes += BE32(static_cast<uint32_t>(-k));
    }
    // A block stops before a value that starts a run: 4 4 1 2 3 5 5 becomes a run of two 4s, a
    // block of 1 2 3 and a run of two 5s. A lone value is written as a run of one, as that saves
    // the count byte. In the same way 251 equal values need tag 255.
    return {
        {"single", {7}, Bytes({1}) + BE32(7)},
        {"run of three", {5, 5, 5}, Bytes({3}) + BE32(5)},
        {"all differ", {1, 2, 3}, Bytes({253, 3}) + BE32(1) + BE32(2) + BE32(3)},
        {"single before a run", {1, 2, 2}, Bytes({1}) + BE32(1) + Bytes({2}) + BE32(2)},
        {"block before a run", {1, 2, 3, 3}, Bytes({253, 2}) + BE32(1) + BE32(2) + Bytes({2}) + BE32(3)},
        {"run, block, run",
         {4, 4, 1, 2, 3, 5, 5},
         Bytes({2}) + BE32(4) + Bytes({253, 3}) + BE32(1) + BE32(2) + BE32(3) + Bytes({2}) + BE32(5)},
        {"run then single", {6, 6, 9}, Bytes({2}) + BE32(6) + Bytes({1}) + BE32(9)},
        {"250 equal", std::vector<int>(250, 9), Bytes({250}) + BE32(9)},
        {"251 equal", std::vector<int>(251, 9), Bytes({255}) + BE32(251) + BE32(9)},
        {"100000 equal", std::vector<int>(100000, -1), Bytes({255}) + BE32(100000) + BE32(0xFFFFFFFFu)},
        {"250 differ", distinct250, distinct250Bytes},
        {"251 differ", distinct251, distinct251Bytes},
        {"300 differ", distinct300, distinct300Bytes},
        {"empty", {}, ""},
    };
}

TEST_F(ExtraTest, CodedIntArraysBinary)
{
    UseBinary();
    for (const CodedCase &c : CodedCases()) {
        SCOPED_TRACE(c.name);
        Restart();
        std::vector<int> values = c.values;
        myfprintf(&context, stream, values.data(), static_cast<int>(values.size()), 1);
        // Fatal on purpose: once the bytes differ, reading them back says nothing more.
        ASSERT_EQ(Hex(Written()), Hex(c.bytes));

        // The int put behind the coded bytes must be the next thing read, which shows that the
        // reader stops right after its last value and does not look for a further tag.
        Feed(c.bytes + BE32(4242));
        // The additional element gives the empty list a real buffer to point to; it is dropped
        // again before the comparison.
        std::vector<int> back(values.size() + 1, 77);
        myfscanf(&context, stream, back.data(), static_cast<int>(values.size()), 1);
        back.pop_back();
        EXPECT_EQ(back, values);
        int next = 0;
        myfscanf(&context, stream, &next);
        EXPECT_EQ(next, 4242);
    }
}

TEST_F(ExtraTest, CodedIntArraysText)
{
    UseText();
    // In text the tag, the count and each value take a line of their own, and otherwise the scheme
    // is the one of the binary form: 1 2 3 is 253, 3, 1, 2, 3 on five lines.
    struct Case
    {
        std::vector<int> values;
        const char *text;
    } cases[] = {
        {{7}, "1\n7\n"},
        {{5, 5, 5}, "3\n5\n"},
        {{1, 2, 3}, "253\n3\n1\n2\n3\n"},
        {{1, 2, 2}, "1\n1\n2\n2\n"},
        {{1, 2, 3, 3}, "253\n2\n1\n2\n2\n3\n"},
        {std::vector<int>(251, -4), "255\n251\n-4\n"},
        {{}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        std::vector<int> values = c.values;
        myfprintf(&context, stream, values.data(), static_cast<int>(values.size()), 1);
        ASSERT_EQ(Written(), c.text);

        Feed(std::string(c.text) + "88\n");
        std::vector<int> back(values.size(), 77);
        myfscanf(&context, stream, back.data(), static_cast<int>(back.size()), 1);
        EXPECT_EQ(back, values);
        int next = 0;
        myfscanf(&context, stream, &next);
        EXPECT_EQ(next, 88);
    }

    // 300 differing values: the 4-byte count is its own line.
    std::vector<int> distinct(300);
    std::string expected = "254\n300\n";
    for (int k = 0; k < 300; k++) {
        distinct[k] = k * 3;
        expected += std::to_string(k * 3) + "\n";
    }
    Restart();
    myfprintf(&context, stream, distinct.data(), 300, 1);
    EXPECT_EQ(Written(), expected);
}

TEST_F(ExtraTest, CodedFloatNaNNeverRunsAndMinusZeroJoinsZero)
{
    UseBinary();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        std::vector<float> values;
        std::string bytes;
    } cases[] = {
        {{nan, nan, nan}, Bytes({253, 3, 0x7F, 0xC0, 0, 0, 0x7F, 0xC0, 0, 0, 0x7F, 0xC0, 0, 0})},
        {{nan}, Bytes({1, 0x7F, 0xC0, 0, 0})},
        {{1.0f, nan, nan, 2.0f}, Bytes({253, 4, 0x3F, 0x80, 0, 0, 0x7F, 0xC0, 0, 0, 0x7F, 0xC0, 0, 0, 0x40, 0, 0, 0})},
        {{nan, 2.0f, 2.0f}, Bytes({1, 0x7F, 0xC0, 0, 0, 2, 0x40, 0, 0, 0})},
        {{0.0f, -0.0f, 0.0f}, Bytes({3, 0, 0, 0, 0})},
        {{-0.0f, 0.0f}, Bytes({2, 0x80, 0, 0, 0})},
        {{1.0f, 0.0f, -0.0f}, Bytes({1, 0x3F, 0x80, 0, 0, 2, 0, 0, 0, 0})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        Restart();
        std::vector<float> values = c.values;
        myfprintf(&context, stream, values.data(), static_cast<int>(values.size()), 1);
        EXPECT_EQ(Hex(Written()), Hex(c.bytes));
    }

    // Text form: a NaN is written "0" wherever it stands.
    UseText();
    Restart();
    // The NaNs still form a block of two, though both end up as "0": runs are sought in the values
    // and not in the written text.
    float values[] = {nan, nan, 0.5f, 0.5f};
    myfprintf(&context, stream, values, 4, 1);
    EXPECT_EQ(Written(), "253\n2\n0\n0\n2\n0.5\n");
}

TEST_F(ExtraTest, CodedDoubleArrays)
{
    UseBinary();
    double values[] = {1.5, 1.5, -2.0};
    myfprintf(&context, stream, values, 3, 1);
    // Same tags as for floats with 8-byte values: a run of two 1.5 takes 9 bytes, and so does the
    // lone -2.0.
    EXPECT_EQ(Hex(Written()), Hex(Bytes({2, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0, 1, 0xC0, 0, 0, 0, 0, 0, 0, 0})));
    Rewind();
    double back[3] = {};
    myfscanf(&context, stream, back, 3, 1);
    EXPECT_EQ(back[0], 1.5);
    EXPECT_EQ(back[1], 1.5);
    EXPECT_EQ(back[2], -2.0);

    UseText();
    Restart();
    myfprintf(&context, stream, values, 3, 1);
    EXPECT_EQ(Written(), "2\n1.5\n1\n-2\n");
}

// Runs of equal values mixed with varying ones, as property data have.
template <typename T>
std::vector<T> MixedData(size_t n)
{
    // Fills a vector with alternating stretches from a fixed seed, so the data are the same on
    // each run. A stretch is 1 to 400 values long, which falls on both sides of the limit of 250
    // where the writer changes its tags.
    std::vector<T> v(n);
    uint32_t seed = 99;
    size_t k = 0;
    while (k < n) {
        seed = seed * 1103515245u + 12345u;
        size_t length = 1 + (seed >> 16) % 400;
        bool run = (seed >> 8) & 1;
        for (size_t m = 0; m < length && k < n; m++, k++) {
            seed = seed * 1103515245u + 12345u;
            // In a run the value is the stretch's length. Otherwise it is a whole number between
            // -300000 and 748575 divided by 8, which float and double hold exactly and the text
            // form writes in full, so the round trip can be compared with ==. For int the division
            // drops the fraction.
            v[k] = run ? static_cast<T>(length)
                       : static_cast<T>(static_cast<int>(seed >> 12) - 300000) / static_cast<T>(8);
        }
    }
    return v;
}

template <typename T>
void RoundTripCoded(StrovaContext &context, std::vector<T> values)
{
    // Writes the values plain and coded in turn, each time to a file of its own, with a known int
    // behind them. Getting that int back proves that the reader consumed as much as the writer
    // produced. The form, binary or text, is whatever the caller has set in the context.
    for (short compress : {short(0), short(1)}) {
        FILE *f = tmpfile();
        ASSERT_NE(f, nullptr);
        myfprintf(&context, f, values.data(), static_cast<int>(values.size()), compress);
        myfprintf(&context, f, 31337);
        rewind(f);
        std::vector<T> back(values.size(), T(5));
        myfscanf(&context, f, back.data(), static_cast<int>(back.size()), compress);
        int next = 0;
        myfscanf(&context, f, &next);
        fclose(f);
        EXPECT_EQ(back, values) << "compress " << compress;
        EXPECT_EQ(next, 31337);
    }
}

TEST_F(ExtraTest, CodedArraysRoundTripInBothForms)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        StrovaTestAccess::SetBinary(context, binary);
        RoundTripCoded(context, MixedData<float>(20000));
        RoundTripCoded(context, MixedData<double>(5000));
        RoundTripCoded(context, MixedData<int>(20000));
    }
}

TEST_F(ExtraTest, CodedReaderTakesTags251And252AsRuns)
{
    UseBinary();
    // The writer changes to a 4-byte count from 251 on, but the reader also accepts 251 and 252 as
    // direct run lengths. The array takes 251 threes, 252 fours and a block of two, 505 values.
    Feed(Bytes({251}) + BE32(3) + Bytes({252}) + BE32(4) + Bytes({253, 2}) + BE32(8) + BE32(9));
    std::vector<int> back(251 + 252 + 2, -1);
    myfscanf(&context, stream, back.data(), static_cast<int>(back.size()), 1);
    std::vector<int> expected(251, 3);
    expected.insert(expected.end(), 252, 4);
    expected.push_back(8);
    expected.push_back(9);
    EXPECT_EQ(back, expected);
}

TEST_F(ExtraTest, CodedReaderClampsDamagedStreams)
{
    UseBinary();
    // Counts are limited to the room left in the array. A run's value is read even if the run is
    // too long, so the next int is 42; a block that is too long is read only as far as there is
    // room, so its fourth value comes next. A zero tag or zero count ends the reading, and the
    // remaining elements become 0.
    struct Case
    {
        const char *name;
        std::string bytes;
        std::vector<int> expected;
        int next; // the int that follows what was read
    } cases[] = {
        {"tag 0 stops", Bytes({2}) + BE32(7) + Bytes({0, 3}) + BE32(8), {7, 7, 0, 0, 0}, 0x03000000},
        {"run too long", Bytes({10}) + BE32(5) + BE32(42), {5, 5, 5, 5}, 42},
        {"huge run", Bytes({255, 0xFF, 0xFF, 0xFF, 0xFF}) + BE32(6) + BE32(42), {6, 6, 6}, 42},
        {"block too long", Bytes({253, 5}) + BE32(1) + BE32(2) + BE32(3) + BE32(4) + BE32(5), {1, 2, 3}, 4},
        {"huge block", Bytes({254, 0xFF, 0xFF, 0xFF, 0xFF}) + BE32(1) + BE32(2) + BE32(42), {1, 2}, 42},
        {"block count 0", Bytes({253, 0}) + BE32(42), {0, 0}, 42},
        {"block count 0 (4 bytes)", Bytes({254}) + BE32(0) + BE32(42), {0, 0}, 42},
        {"run count 0", Bytes({255}) + BE32(0) + BE32(42), {0, 0}, 42},
        {"end of file", Bytes({2}) + BE32(7), {7, 7, 0, 0, 0}, 0},
        {"end of file in a block", Bytes({253, 4}) + BE32(1) + Bytes({0, 0}), {1, 0, 0, 0}, 0},
        {"nothing", "", {0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Feed(c.bytes);
        // A guard element after the array must stay untouched.
        std::vector<int> back(c.expected.size() + 1, -9);
        myfscanf(&context, stream, back.data(), static_cast<int>(c.expected.size()), 1);
        EXPECT_EQ(back.back(), -9);
        back.pop_back();
        EXPECT_EQ(back, c.expected);
        int next = 0;
        myfscanf(&context, stream, &next);
        EXPECT_EQ(next, c.next);
    }
}

TEST_F(ExtraTest, CodedReaderClampsDamagedTextStreams)
{
    UseText();
    // The same limits for tags and counts taken from lines. "garbage" reads as tag 0 and so stops
    // at once, and a count of 4000000000 fills just the two elements there are.
    struct Case
    {
        const char *text;
        std::vector<float> expected;
    } cases[] = {
        {"0\n3\n1\n", {0, 0, 0}},
        {"garbage\n", {0, 0}},
        {"200\n2.5\n", {2.5f, 2.5f, 2.5f}},
        {"253\n9\n1\n2\n", {1, 2}},
        {"255\n4000000000\n-1\n", {-1, -1}},
        {"2\n1.5\n", {1.5f, 1.5f, 0, 0}},
        {"", {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Feed(c.text);
        std::vector<float> back(c.expected.size() + 1, -9.0f);
        myfscanf(&context, stream, back.data(), static_cast<int>(c.expected.size()), 1);
        // The extra last element was never offered to the reader, so it must keep its start value
        // even for the oversized counts.
        EXPECT_EQ(back.back(), -9.0f);
        back.pop_back();
        EXPECT_EQ(back, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Locale independence

// A locale whose decimal point is a comma, or null when none is installed.
const char *CommaLocaleName()
{
    static const char *const candidates[] = {"de_DE.UTF-8", "de_DE.utf8",  "de_DE",       "fr_FR.UTF-8", "fr_FR.utf8",
                                             "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8"};
    for (const char *name : candidates) {
        // Building the locale is the test for its presence; neither the process nor the thread is
        // switched to it. The name returned is a string literal, so it stays valid for the caller.
        locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (l == static_cast<locale_t>(nullptr))
            continue;
        freelocale(l);
        return name;
    }
    return nullptr;
}

void WriteAndReadNumbers(StrovaContext &context, FILE *f)
{
    // Expects an empty stream, the text form and a locale with a decimal comma already in force.
    // It uses EXPECT only, so it always gets back to the caller, which then restores the locale.
    myfprintf(&context, f, 2.5f);
    myfprintf(&context, f, 0.125);
    rewind(f);
    char text[32] = {};
    size_t n = fread(text, 1, sizeof text - 1, f);
    EXPECT_EQ(std::string(text, n), "2.5\n0.125\n");
    rewind(f);
    float a = 0;
    double b = 0;
    myfscanf(&context, f, &a);
    myfscanf(&context, f, &b);
    EXPECT_EQ(a, 2.5f);
    EXPECT_EQ(b, 0.125);
    // "1,5" is 1 in the C locale's form, whatever the process uses.
    rewind(f);
    // Overwrites the four bytes "2.5" and line feed with as many new ones. Under the comma locale
    // an ordinary parser would make 1.5 of it, so a result of 1 shows that the number was read
    // with a decimal point.
    fputs("1,5\n", f);
    rewind(f);
    myfscanf(&context, f, &a);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(ExtraTest, NumbersIgnoreProcessLocale)
{
    const char *name = CommaLocaleName();
    if (name == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Copied into a string because the pointer that setlocale returns may be overwritten by the
    // next call, which is the one that follows.
    std::string saved = setlocale(LC_ALL, nullptr);
    ASSERT_NE(setlocale(LC_ALL, name), nullptr);
    UseText();
    WriteAndReadNumbers(context, stream);
    setlocale(LC_ALL, saved.c_str());
}

TEST_F(ExtraTest, NumbersIgnoreThreadLocale)
{
    const char *name = CommaLocaleName();
    if (name == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    locale_t comma = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    ASSERT_NE(comma, static_cast<locale_t>(nullptr));
    // This sets the locale of the current thread only, which takes precedence over the process
    // locale. It is a separate route by which a decimal comma could reach the number routines.
    locale_t previous = uselocale(comma);
    UseText();
    WriteAndReadNumbers(context, stream);
    // The former locale has to be back in place before the next line, since a locale must not be
    // freed while a thread still uses it.
    uselocale(previous);
    freelocale(comma);
}

// ---------------------------------------------------------------------------
// Stream helpers

TEST_F(ExtraTest, BytesLeftInRegularFile)
{
    Feed("0123456789");
    EXPECT_EQ(myfbytesleft(stream), 10);
    fseek(stream, 3, SEEK_SET);
    EXPECT_EQ(myfbytesleft(stream), 7);
    fseek(stream, 0, SEEK_END);
    EXPECT_EQ(myfbytesleft(stream), 0);
    // Seeking past the end is allowed on a file. The result is held at 0 and does not become 10 -
    // 25 = -15.
    fseek(stream, 25, SEEK_SET);
    EXPECT_EQ(myfbytesleft(stream), 0);
}

TEST_F(ExtraTest, BytesLeftUnknownForOtherStreams)
{
    char memory[16] = "abc";
    FILE *f = fmemopen(memory, sizeof memory, "r");
    ASSERT_NE(f, nullptr);
    // The size of such a stream cannot be asked for, and the largest long stands for "unknown", so
    // a check of a count against the bytes left will not reject it. The pipe below gives the same
    // answer.
    EXPECT_EQ(myfbytesleft(f), LONG_MAX);
    fclose(f);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    FILE *p = fdopen(fds[0], "r");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(myfbytesleft(p), LONG_MAX);
    fclose(p);
    // The reading end went with fclose above, so only the writing end is closed by hand.
    close(fds[1]);
}

TEST_F(ExtraTest, ReadFailureMark)
{
    EXPECT_EQ(myfreadfailed(&context), 0);
    myfreadfailure(&context);
    EXPECT_EQ(myfreadfailed(&context), 1);
    // The mark is a flag and not a counter: marking twice still reads as 1, and a single reset
    // clears it. It stays set until that reset.
    myfreadfailure(&context);
    EXPECT_EQ(myfreadfailed(&context), 1);
    myfresetfailure(&context);
    EXPECT_EQ(myfreadfailed(&context), 0);
}

// A record written and read back value by value, as the record classes do.
TEST_F(ExtraTest, RecordRoundTripInBothForms)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        StrovaTestAccess::SetBinary(context, binary);
        Restart();
        float fa[3] = {1.25f, 1.25f, -7.5f};
        // Writes a comment in both passes; it takes no bytes in the binary one. The reading half
        // below therefore needs no counterpart for it.
        myfcomment(&context, stream, "; Block");
        myfprintf(&context, stream, 12);
        myfprintf(&context, stream, "Block name");
        myfprintf(&context, stream, static_cast<short>(1));
        myfprintf(&context, stream, 3.75f);
        myfprintf(&context, stream, fa, 3, 1);
        myfprintf(&context, stream, 2.0e-3);
        myfprintf(&context, stream, static_cast<unsigned char>(250));
        myfprintf(&context, stream, static_cast<unsigned short>(65535));
        myfprintf(&context, stream, 4000000000u);
        myfendmarker(&context, stream);
        Rewind();

        int id = 0;
        char name[32];
        short flag = 0;
        float f = 0;
        float fb[3] = {};
        double d = 0;
        unsigned char uc = 0;
        unsigned short us = 0;
        unsigned int u = 0;
        char marker[32];
        myfscanf(&context, stream, &id);
        myfgets(&context, name, sizeof name, stream);
        myfscanf(&context, stream, &flag);
        myfscanf(&context, stream, &f);
        myfscanf(&context, stream, fb, 3, 1);
        myfscanf(&context, stream, &d);
        myfscanf(&context, stream, &uc);
        myfscanf(&context, stream, &us);
        myfscanf(&context, stream, &u);
        // The marker comes back whole only if each read before it took exactly its own bytes or
        // lines, so it checks the position for the entire record.
        myfgets(&context, marker, sizeof marker, stream);
        EXPECT_EQ(id, 12);
        EXPECT_STREQ(name, "Block name");
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(f, 3.75f);
        EXPECT_EQ(memcmp(fa, fb, sizeof fa), 0);
        EXPECT_EQ(d, 2.0e-3);
        EXPECT_EQ(uc, 250);
        EXPECT_EQ(us, 65535);
        EXPECT_EQ(u, 4000000000u);
        EXPECT_STREQ(marker, "abracadabra jump jump");
    }
}

// Every reader of the value encoding on every prefix of what its writer
// wrote, in both forms: a value that the end of the file cuts short (in text,
// one whose line has no line end yet) marks the read failed, a read at the
// very end too, and the whole record does not, although reading its last
// line end looks past the end of the file.
TEST_F(ExtraTest, ValuesCutByTheEndOfTheFileMarkTheReadFailed)
{
    using Write = std::function<void(StrovaContext *, FILE *)>;
    using Read = std::function<std::string(StrovaContext *, FILE *)>;
    // One value or record with its writer and the matching reader. The reader must ask for the
    // same types and counts, in the same order, as the writer put down.
    struct Case
    {
        const char *name;
        Write write;
        Read read; // what was read, as bytes
        // A text line longer than the buffer is read a piece a call, so a
        // cut past the first piece is the next call's to meet.
        bool binaryOnly = false;
    };
    auto raw = [](const void *p, size_t n) { return std::string(static_cast<const char *>(p), n); };
    // Runs longer than a short count, literal blocks and single values.
    std::vector<float> floats(300, 2.5f);
    // The coded form of these 300 floats has three parts: a block of -1 and 0.125, a run of 297
    // times 2.5, which needs the 4-byte count as it exceeds 250, and a single 7. Cutting at each
    // byte then lands inside tags, counts and values alike.
    floats[0] = -1;
    floats[1] = 0.125f;
    floats[299] = 7;
    // Coded as a run of three 3s, a block of -4 and 5, a run of two 6s and a single 1000000.
    std::vector<int> ints = {3, 3, 3, -4, 5, 6, 6, 1000000};
    std::vector<double> doubles = {0.5, 0.5, 1.0 / 3.0, -2};
    const Case cases[] = {
        {"int", [](StrovaContext *c, FILE *f) { myfprintf(c, f, -123456); },
         [&](StrovaContext *c, FILE *f) {
             int v = 1;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"unsigned int", [](StrovaContext *c, FILE *f) { myfprintf(c, f, 4000000000u); },
         [&](StrovaContext *c, FILE *f) {
             unsigned v = 1;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"short", [](StrovaContext *c, FILE *f) { myfprintf(c, f, static_cast<short>(1)); },
         [&](StrovaContext *c, FILE *f) {
             short v = 7;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"unsigned short", [](StrovaContext *c, FILE *f) { myfprintf(c, f, static_cast<unsigned short>(65535)); },
         [&](StrovaContext *c, FILE *f) {
             unsigned short v = 7;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"unsigned char", [](StrovaContext *c, FILE *f) { myfprintf(c, f, static_cast<unsigned char>(250)); },
         [&](StrovaContext *c, FILE *f) {
             unsigned char v = 7;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"float", [](StrovaContext *c, FILE *f) { myfprintf(c, f, -1.0e-7f); },
         [&](StrovaContext *c, FILE *f) {
             float v = 7;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"double", [](StrovaContext *c, FILE *f) { myfprintf(c, f, 1.0 / 3.0); },
         [&](StrovaContext *c, FILE *f) {
             double v = 7;
             myfscanf(c, f, &v);
             return raw(&v, sizeof v);
         }},
        {"string", [](StrovaContext *c, FILE *f) { myfprintf(c, f, "a name"); },
         [&](StrovaContext *c, FILE *f) {
             char v[16] = "unread";
             myfgets(c, v, sizeof v, f);
             return std::string(v);
         }},
        {"string longer than the buffer", [](StrovaContext *c, FILE *f) { myfprintf(c, f, "abcdefgh"); },
         [&](StrovaContext *c, FILE *f) {
             // Room for three of the eight characters. In binary one call still consumes the whole
             // string, so any cut, even in the part that is skipped, must be noticed by that call.
             char v[4] = "";
             myfgets(c, v, sizeof v, f);
             return std::string(v);
         },
         true},
        {"plain ints", [&](StrovaContext *c, FILE *f) { myfprintf(c, f, ints.data(), 8); },
         [&](StrovaContext *c, FILE *f) {
             int v[8];
             myfscanf(c, f, v, 8);
             return raw(v, sizeof v);
         }},
        {"plain unsigned ints",
         [](StrovaContext *c, FILE *f) {
             unsigned v[3] = {1, 2, 3};
             myfprintf(c, f, v, 3);
         },
         [&](StrovaContext *c, FILE *f) {
             unsigned v[3];
             myfscanf(c, f, v, 3);
             return raw(v, sizeof v);
         }},
        {"plain unsigned shorts",
         [](StrovaContext *c, FILE *f) {
             unsigned short v[3] = {1, 65535, 3};
             myfprintf(c, f, v, 3);
         },
         [&](StrovaContext *c, FILE *f) {
             unsigned short v[3];
             myfscanf(c, f, v, 3);
             return raw(v, sizeof v);
         }},
        {"plain bytes",
         [](StrovaContext *c, FILE *f) {
             unsigned char v[3] = {0, 255, 3};
             myfprintf(c, f, v, 3);
         },
         [&](StrovaContext *c, FILE *f) {
             unsigned char v[3];
             myfscanf(c, f, v, 3);
             return raw(v, sizeof v);
         }},
        {"plain floats", [&](StrovaContext *c, FILE *f) { myfprintf(c, f, floats.data(), 5, 0); },
         [&](StrovaContext *c, FILE *f) {
             float v[5];
             myfscanf(c, f, v, 5, 0);
             return raw(v, sizeof v);
         }},
        {"coded floats", [&](StrovaContext *c, FILE *f) { myfprintf(c, f, floats.data(), 300, 1); },
         [&](StrovaContext *c, FILE *f) {
             std::vector<float> v(300);
             myfscanf(c, f, v.data(), 300, 1);
             return raw(v.data(), v.size() * sizeof(float));
         }},
        {"coded ints", [&](StrovaContext *c, FILE *f) { myfprintf(c, f, ints.data(), 8, 1); },
         [&](StrovaContext *c, FILE *f) {
             int v[8];
             myfscanf(c, f, v, 8, 1);
             return raw(v, sizeof v);
         }},
        {"coded doubles", [&](StrovaContext *c, FILE *f) { myfprintf(c, f, doubles.data(), 4, 1); },
         [&](StrovaContext *c, FILE *f) {
             double v[4];
             myfscanf(c, f, v, 4, 1);
             return raw(v, sizeof v);
         }},
        {"a record of several",
         [&](StrovaContext *c, FILE *f) {
             myfcomment(c, f, "; Block");
             myfprintf(c, f, 12);
             myfprintf(c, f, "Block name");
             myfprintf(c, f, floats.data(), 4, 1);
         },
         [&](StrovaContext *c, FILE *f) {
             int id = 0;
             char name[16] = "";
             float v[4];
             myfscanf(c, f, &id);
             myfgets(c, name, sizeof name, f);
             myfscanf(c, f, v, 4, 1);
             return raw(&id, sizeof id) + name + raw(v, sizeof v);
         }},
    };
    for (short binary : {short(1), short(0)}) {
        StrovaTestAccess::SetBinary(context, binary);
        for (const Case &c : cases) {
            if (c.binaryOnly && !binary)
                continue;
            SCOPED_TRACE(std::string(c.name) + (binary ? ", binary" : ", text"));
            ASSERT_NO_FATAL_FAILURE(Restart());
            c.write(&context, stream);
            const std::string whole = Written();
            ASSERT_FALSE(whole.empty());
            ASSERT_NO_FATAL_FAILURE(Feed(whole));
            const std::string expected = c.read(&context, stream);
            // The complete stream is read first and must leave no mark, or the failures expected
            // for its prefixes would prove nothing.
            ASSERT_EQ(myfreadfailed(&context), 0);
            // Starts with the empty file and stops one byte short of the whole. In text the last
            // prefix lacks just the final line feed: its digits are all there, yet the value
            // counts as cut.
            for (size_t length = 0; length < whole.size(); length++) {
                SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(whole.size()));
                ASSERT_NO_FATAL_FAILURE(Feed(whole.substr(0, length)));
                c.read(&context, stream);
                EXPECT_EQ(myfreadfailed(&context), 1);
                // The mark stays set until it is cleared, and Feed does not clear it. Without this
                // each later prefix would pass on the failure of the one before.
                myfresetfailure(&context);
            }
        }
    }

    // Floats of the oldest binary files, stored as doubles.
    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetReadVersion(context, 5);
    // 1.5 and -2.0 at 8 bytes each. A cut at 8 to 15 bytes keeps the first value and loses the
    // second, which becomes 0 and sets the mark; only all 16 bytes give a clean read of the array.
    const std::string old = Bytes({0x3F, 0xF8, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0});
    for (size_t length = 0; length <= old.size(); length++) {
        SCOPED_TRACE("old floats cut to " + std::to_string(length));
        ASSERT_NO_FATAL_FAILURE(Feed(old.substr(0, length)));
        float v[2] = {9, 9};
        myfscanf(&context, stream, v, 2, 0);
        EXPECT_EQ(myfreadfailed(&context), length < old.size() ? 1 : 0);
        EXPECT_EQ(v[0], length >= 8 ? 1.5f : 0.0f);
        EXPECT_EQ(v[1], length == old.size() ? -2.0f : 0.0f);
        myfresetfailure(&context);
        ASSERT_NO_FATAL_FAILURE(Feed(old.substr(0, length)));
        // A single float needs just the first 8 bytes, so here the mark depends on length 8 and
        // not on the full 16.
        float single = 9;
        myfscanf(&context, stream, &single);
        EXPECT_EQ(myfreadfailed(&context), length < 8 ? 1 : 0);
        myfresetfailure(&context);
    }
}

// A complete text value at the end of the file, its line end read, leaves
// the stream at its end: that is no failure. Without the line end it is.
TEST_F(ExtraTest, TextValueAtTheEndOfTheFileNeedsItsLineEnd)
{
    UseText();
    const struct
    {
        const char *bytes;
        int value;
        // The mark is independent of the value: "42" without a line end delivers 42 and is still
        // marked, since more digits might have been cut off. A caller has to ask for the mark and
        // cannot tell from the value. A file with comments alone holds no value and fails too.
        int failed;
    } cases[] = {{"42\n", 42, 0}, {"42\r\n", 42, 0},  {"; note\n42\n", 42, 0}, {"42", 42, 1},
                 {"", 0, 1},      {"; note\n", 0, 1}, {"; note", 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        ASSERT_NO_FATAL_FAILURE(Feed(c.bytes));
        int v = -1;
        myfscanf(&context, stream, &v);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(myfreadfailed(&context), c.failed);
        myfresetfailure(&context);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Bulk text arrays and counted reads

namespace {

// Lines of every form the text reader meets: plain values, signs, blanks,
// comments, empty lines, each kind of line-end run, lines longer than the
// line buffer, zero bytes, spellings only the slow parsers take, overflow.
const char *const kLineForms[] = {"7\n",
                                  "255\n",
                                  "300\n",
                                  "65536\n",
                                  "-3\n",
                                  "+4\n",
                                  " 5\n",
                                  "6 \n",
                                  "\n",
                                  ";note\n8\n",
                                  "9\r\n",
                                  "10\r",
                                  "11\n\r",
                                  "12\n\n",
                                  "13\r\n\r\n",
                                  "0012\n",
                                  "000000000000000000000000000000000000000000000014\n",
                                  "0000000000000000000000000000000000000000000000015\n",
                                  "00000000000000000000000000000000000000000000000000000016\n",
                                  "1.5\n",
                                  "1e3\n",
                                  "-.5\n",
                                  ".25\n",
                                  "inf\n",
                                  "0x10\n",
                                  "99999999999999999999999\n",
                                  "-2147483649\n",
                                  "4294967295\n",
                                  "2.5e-40\n",
                                  "1e400\n",
                                  "3\0\n",
                                  "17"};

std::string AllLineForms()
{
    // Joins the forms in their listed order. strlen would stop at the zero byte inside "3\0\n" and
    // lose its line feed, so that form is recognised and appended with its true length of 3. "17"
    // has no line end and belongs last; anything placed after it would run into it.
    std::string text;
    for (const char *form : kLineForms)
        text.append(form, form[0] == '3' && form[1] == '\0' ? 3 : strlen(form));
    return text;
}

// The same text read as one array and as single values gives the same
// values, the same position and the same failure mark.
template <class T>
void ExpectArrayReadsAsSingles(StrovaContext &context, const std::string &text, int count)
{
    // Reads the text from a new file and reports values, position and mark through its parameters.
    // It returns nothing because ASSERT_NE can only be used in a function returning void.
    auto read = [&](bool asArray, std::vector<T> &values, long &position, bool &failed) {
        FILE *file = tmpfile();
        ASSERT_NE(file, nullptr);
        fwrite(text.data(), 1, text.size(), file);
        rewind(file);
        // Both passes share the context, so a mark set by the array pass would otherwise be
        // counted against the single reads.
        myfresetfailure(&context);
        values.assign(static_cast<size_t>(count), T(99));
        if (asArray) {
            myfscanf(&context, file, values.data(), count);
        } else {
            for (T &value : values)
                myfscanf(&context, file, &value);
        }
        position = ftell(file);
        failed = myfreadfailed(&context) != 0;
        fclose(file);
    };
    std::vector<T> bulk, single;
    long bulkAt = 0, singleAt = 0;
    bool bulkFailed = false, singleFailed = false;
    read(true, bulk, bulkAt, bulkFailed);
    read(false, single, singleAt, singleFailed);
    for (int n = 0; n < count; n++)
        EXPECT_EQ(bulk[n], single[n]) << "value " << n;
    // Equal values are not enough: if the array reader took one character more or fewer, the next
    // value in a real file would be wrong.
    EXPECT_EQ(bulkAt, singleAt);
    EXPECT_EQ(bulkFailed, singleFailed);
}

} // namespace

TEST_F(ExtraTest, TextArraysReadEveryLineFormAsSingleValuesDo)
{
    UseText();
    const std::string text = AllLineForms();
    // The array ends at different places among the forms. 40 is more than the text can supply, so
    // the zeros after the end and the failure mark are compared as well.
    for (int count : {1, 5, 20, 33, 40}) {
        SCOPED_TRACE(count);
        ExpectArrayReadsAsSingles<unsigned char>(context, text, count);
        ExpectArrayReadsAsSingles<unsigned short>(context, text, count);
        ExpectArrayReadsAsSingles<unsigned int>(context, text, count);
        ExpectArrayReadsAsSingles<int>(context, text, count);
    }
}

// Plain lines run across many stdio buffers, with line ends of every kind
// falling on a buffer's end somewhere.
TEST_F(ExtraTest, TextArraysReadAcrossBufferEndsAsSingleValuesDo)
{
    UseText();
    std::string text;
    const char *ends[] = {"\n", "\r\n", "\n", "\n\r", "\r", "\n"};
    for (int n = 0; n < 30000; n++) {
        // The values reach 69999, above the range of a byte and of a 16-bit number, so the cutting
        // to size is compared too. They have one to five digits, which shifts the line ends
        // against the buffer borders.
        text += std::to_string((n * 7919) % 70000);
        // The kind of line end changes every 1000 lines, and the six kinds come round five times
        // in 30000 lines.
        text += ends[(n / 1000) % 6];
    }
    ExpectArrayReadsAsSingles<unsigned char>(context, text, 30000);
    ExpectArrayReadsAsSingles<unsigned short>(context, text, 30000);
    // One value more than there are lines, so the last read meets the end of the file and both
    // ways have to mark it.
    ExpectArrayReadsAsSingles<int>(context, text, 30001);
}

// While a stream's reads are counted, what the count checks take as left
// is exactly what the file holds past the position, after every kind of
// read and in both forms; the scope puts the former stream back.
TEST_F(ExtraTest, CountedReadsKnowWhatIsLeftWithoutAskingTheFile)
{
    // Compares the count kept in the context with a fresh question to the file itself, right after
    // the named read.
    auto expectExact = [&](const char *after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(StrovaContextState::CountedLeft(&context, stream), myfbytesleft(stream));
    };
    UseBinary();
    {
        int ints[6] = {1, 2, 3, 4, 5, 6};
        float floats[300];
        // 200 equal values and 100 different ones, so the coded read takes in both a run and a
        // block before the count is checked.
        for (int n = 0; n < 300; n++)
            floats[n] = n < 200 ? 1.5f : static_cast<float>(n);
        myfprintf(&context, stream, ints, 6);
        myfprintf(&context, stream, floats, 300, 1);
        myfprintf(&context, stream, "name");
        myfprintf(&context, stream, 7);
        Rewind();
        StrovaContextState state(&context);
        state.CountReads(stream);
        expectExact("start");
        // 442 bytes are left: 24 for the ints, 407 for the coded floats (5 for the run, 402 for
        // the block), 7 for the string and 4 for the last int. So 110 values of 4 bytes fit, while
        // 111 would need 444.
        EXPECT_TRUE(myfcountfits(&context, stream, myfbytesleft(stream) / 4, 4, 2));
        EXPECT_FALSE(myfcountfits(&context, stream, myfbytesleft(stream) / 4 + 1, 4, 2));
        int value = 0;
        myfscanf(&context, stream, &value);
        expectExact("single int");
        int rest[5];
        myfscanf(&context, stream, rest, 5);
        expectExact("int array");
        myfscanf(&context, stream, floats, 300, 1);
        expectExact("coded floats");
        char name[16];
        myfgets(&context, name, sizeof name, stream);
        expectExact("string");
        myfscanf(&context, stream, &value);
        expectExact("last int");
        // The count must end at exactly 0, after which not even one value of one byte fits.
        EXPECT_EQ(StrovaContextState::CountedLeft(&context, stream), 0);
        EXPECT_FALSE(myfcountfits(&context, stream, 1, 1, 1));
        // Past the end nothing more is counted.
        myfscanf(&context, stream, &value);
        EXPECT_EQ(StrovaContextState::CountedLeft(&context, stream), 0);
    }
    // The state object is gone with its scope, and -1 says that reads of this stream are not
    // counted now.
    EXPECT_EQ(StrovaContextState::CountedLeft(&context, stream), -1);

    UseText();
    // The form "17" at the end has no line end, so it joins the added text and the line reads
    // 1719. The extra lines keep the reads below away from the end of the file.
    Feed(AllLineForms() + "19\n20\n");
    StrovaContextState state(&context);
    state.CountReads(stream);
    expectExact("start");
    unsigned short values[12];
    myfscanf(&context, stream, values, 12);
    expectExact("short array");
    for (int n = 0; n < 5; n++) {
        int value = 0;
        myfscanf(&context, stream, &value);
        expectExact("single int");
    }
    // The 12 shorts and 5 ints took 17 lines, so the next is a long one of zeros. Seven characters
    // fit, one more is dropped and the rest stays, so the count must follow the characters taken
    // and not whole lines.
    char line[8];
    myfgets(&context, line, sizeof line, stream);
    expectExact("long line cut short");
    float floats[10];
    // Begins in the middle of the line that was cut and goes on through further long lines and odd
    // spellings, where the count must still agree with the file.
    myfscanf(&context, stream, floats, 10, 0);
    expectExact("float array");
}
