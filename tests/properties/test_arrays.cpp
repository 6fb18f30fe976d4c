// Bulk arrays on the grid of a saved model: the property data file byte for
// byte in both forms, the run-length bodies and the streamed writer, the save
// counter, the record in the model file, and what a failed read or write
// leaves behind.

#include "SaveBatch.hpp"
#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayDouble.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "big_endian.hpp"
#include "model_files.hpp"
#include "test_access.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
// The array classes keep their record, data file and writer members for
// their owners; the tests reach them through a subclass of the real class.
template <class A>
class Probe : public A
{
public:
    // Arguments are taken by value and their types are deduced at the call. A literal 0 would
    // arrive as an int and no longer convert to a pointer, so callers pass typed null pointers.
    template <class... Args>
    explicit Probe(Args... args) : A(args...)
    {
    }
    using A::Archive;
    using A::ArchiveData;
    using A::arrayVersion;
    using A::DropMemory;
    using A::hasChanged;
    using A::ReadData;
    using A::Relink;
    using A::SetGrid;
    using A::StrovaDeleteFile;
    using A::WriteData;
};

// A using-declaration can only name a member that A really has. The streaming members therefore
// sit in this second layer, and Probe stays usable for the byte, short, double and vector arrays
// as well.
template <class A>
class StreamProbe : public Probe<A>
{
public:
    template <class... Args>
    explicit StreamProbe(Args... args) : Probe<A>(args...)
    {
    }
    using A::EndWrite;
    using A::FlushWrite;
    using A::PrepareWrite;
    using A::writeBehindAllocated;
};

class FloatArray : public StreamProbe<StrovaArrayFloat>
{
public:
    template <class... Args>
    explicit FloatArray(Args... args) : StreamProbe<StrovaArrayFloat>(args...)
    {
    }
    // Hands over a single value per call, so runs and blocks have to be collected across calls.
    // PrepareWrite goes before the first value and EndWrite after the last, or the pending run or
    // block would not reach the file.
    void Stream(FILE *file, float v) { WriteFloat(file, 1, v); }
};
class IntArray : public StreamProbe<StrovaArrayInt>
{
public:
    template <class... Args>
    explicit IntArray(Args... args) : StreamProbe<StrovaArrayInt>(args...)
    {
    }
    void Stream(FILE *file, int v) { WriteInt(file, 1, v); }
};
using ByteArray = Probe<StrovaArrayByte>;
using ShortArray = Probe<StrovaArrayShort>;
using DoubleArray = Probe<StrovaArrayDouble>;
using Vector2Array = Probe<StrovaArray2dVector>;
using Vector3Array = Probe<StrovaArray3dVector>;

// The marker that closes a data file. The binary form takes 24 bytes for the 21 characters, the
// text form ends in a line feed instead. FileTruncated looks for it at the end of the file.
const std::string kBinaryEnd = StringValue("abracadabra jump jump");
const std::string kTextEnd = "abracadabra jump jump\n";

// The header is 25 bytes long: 1 for the layout version, 20 for the text and 4 for the counter.
// Tests that compare two saves cut the file at offset 25 to get past the counter.
std::string BinaryHeader(int counter)
{
    return Byte(2) + "Strova Property File" + Int32(counter);
}
// The first line is 31 characters with its line feed, and the counter follows on a line of its
// own. The whole header grows with the digits of the counter, so unlike the binary one it has no
// fixed length.
std::string TextHeader(int counter)
{
    return "Strova Property File Version 2\n" + std::to_string(counter) + "\n";
}

// A model saved as field.bin (binary, or text) with a 3 x 2 grid; the
// arrays the tests build take identifier 42.
class ArrayFileTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, because the grid is built on its context.
        ModelFileTest::SetUp();
        model = NewNorth();
        grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2);
    }
    void TearDown() override
    {
        // The arrays were given pointers to the grid and the model, so they are deleted while both
        // still exist. The base comes last because the grid was built on its context.
        arrays.clear();
        delete grid;
        delete model;
        ModelFileTest::TearDown();
    }

    // Sets the path that DataPath builds on, so it must run before a test asks for a data file.
    // The form and version given here also decide how arrays of this model are written: version 36
    // uses data files, version 9 puts the values into the record. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Save(short binary, int version = 36)
    {
        modelPath = Path("field.bin");
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, version), 1);
    }
    // The data file lies beside the model and carries the identifier as its suffix, for example
    // field.bin.42.
    std::string DataPath(int id = 42) const { return modelPath + "." + std::to_string(id); }

    // Sets the identifier counter just before construction so that the new array draws exactly id,
    // which also fixes the name of its data file. The fixture keeps ownership and the caller gets
    // a plain pointer that is valid until arrays is cleared.
    template <class A, class... Args>
    A *Make(int id, Args... args)
    {
        StrovaTestAccess::IdCounter(context) = id;
        A *array = new A(args...);
        arrays.emplace_back(array);
        return array;
    }
    // A float node array holding a copy of values (null -999).
    FloatArray *Floats(std::vector<float> values, StrovaGrid *on = nullptr)
    {
        // The array takes over the buffer, so the values are copied into storage from new[] that
        // no test deletes. An empty list gives a null pointer, which means an array without values
        // in memory, not a buffer of length zero.
        float *owned = nullptr;
        if (!values.empty()) {
            owned = new float[values.size()];
            std::copy(values.begin(), values.end(), owned);
        }
        return Make<FloatArray>(42, Text("poro"), Text("porosity"), Text("frac"), on != nullptr ? on : grid, -999.0f,
                                model, static_cast<short>(0), owned);
    }

    // A binary double array record of version 36: identifier 60, null -1.5.
    DoubleArray *ReadDoubleRecord()
    {
        // The order is name, type, unit, a two-byte cell-centred flag, identifier and null value.
        // The record holds no values, so the array that comes out of it is not loaded.
        WriteFileBytes(Path("record"), StringValue("d") + StringValue("t") + StringValue("u") + std::string(2, '\0') +
                                           Int32(60) + Double64(-1.5));
        // The record says nothing about its own form or version. Both must be set in the context
        // before the read, or the reader would take the bytes for another layout.
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, 36);
        FILE *record = fopen(Path("record").c_str(), "rb");
        if (record == nullptr)
            return nullptr;
        // The array comes back without a grid or a model. Callers use SetGrid and then Relink
        // before they load or write it.
        DoubleArray *array = StrovaTestAccess::ReadRecord<DoubleArray>(context, record);
        fclose(record);
        arrays.emplace_back(array);
        return array;
    }

    // Owns what Make and ReadDoubleRecord hand out. Tests clear it by hand when a loop reuses an
    // identifier, or when a model of their own has to outlive its arrays.
    std::vector<std::unique_ptr<StrovaArray>> arrays;
    StrovaModel *model = nullptr;
    StrovaGrid *grid = nullptr;
    // Empty until Save has run.
    std::string modelPath;
};

// The values 1, 1, 1, 2, 3, 3 of a float node array on a 3 x 2 grid.
TEST_F(ArrayFileTest, FirstDataFileOfAFloatArrayIsExactInBothForms)
{
    struct Case
    {
        short binary;
        std::string expected;
    };
    // Three equal values become the count 3 and the value 1, the lone 2 becomes a run of one, and
    // the last two become the count 2 and the value 3. The text form holds the same items, one
    // number to a line.
    const Case cases[] = {
        {1,
         BinaryHeader(1) + Int32(6) + Byte(3) + Float32(1) + Byte(1) + Float32(2) + Byte(2) + Float32(3) + kBinaryEnd},
        {0, TextHeader(1) + "6\n3\n1\n1\n2\n2\n3\n" + kTextEnd},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.binary ? "binary" : "text");
        Save(c.binary);
        FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
        ASSERT_EQ(array->Identifier(), 42);
        // A newly built array counts as changed, so unloading it writes the data file before the
        // values are dropped. Its counter goes from 0 to 1 with that write.
        ASSERT_EQ(array->Unload(), 1);
        EXPECT_EQ(array->IsLoaded(), 0);
        std::string bytes = ReadFileBytes(DataPath());
        if (c.binary) {
            // 25 bytes of header, 4 for the count, 15 for three runs of a count byte and a float,
            // and 24 for the end marker.
            EXPECT_EQ(bytes.size(), 68u);
        }
        EXPECT_EQ(bytes, c.expected);
        EXPECT_EQ(array->FileTruncated(), 0);

        // Reading the values back must not mark the array as changed, or the next save would write
        // the file again for nothing.
        ASSERT_EQ(array->Load(), 1);
        EXPECT_EQ(array->HasChanged(), 0);
        ASSERT_EQ(array->ValueLength(), 6);
        EXPECT_EQ(std::vector<float>(array->Value(), array->Value() + 6), (std::vector<float>{1, 1, 1, 2, 3, 3}));
        EXPECT_EQ(array->Version(0), 1);
        // The next round builds another array with identifier 42 on the same path, so this one has
        // to go first.
        arrays.clear();
    }
}

// Comparing bytes rather than numbers tells 0.0 from -0.0 and lets a NaN equal itself. A null
// pointer gives an empty string, so two arrays without values would compare as equal; tests have
// to make sure separately that something is loaded.
template <class T>
std::string Raw(const T *values, int count)
{
    return values == nullptr ? std::string() : std::string(reinterpret_cast<const char *>(values), sizeof(T) * count);
}

// The body of every element type, worked out by hand (binary), and each read
// back in both forms.
TEST_F(ArrayFileTest, EveryTypedBodyIsExactAndReadsBack)
{
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        Save(binary);
        unsigned char *bytes = new unsigned char[6]{7, 7, 7, 0, 255, 7};
        unsigned short *shorts = new unsigned short[6]{1, 1, 65535, 2, 2, 2};
        int *ints = new int[6]{-1, -1, 5, 6, 7, 7};
        Strova2dVector *v2 = new Strova2dVector[6]{{1, 2}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
        Strova3dVector *v3 =
            new Strova3dVector[6]{{1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {0, 0, 0}, {0, 0, 0}, {-1, -2, -3.5f}};
        // The expected vector bodies are taken from the buffers while the test still owns them.
        // After Make the buffers belong to the arrays, and Unload drops the values.
        std::string body2, body3;
        for (int n = 0; n < 6; n++) {
            body2 += Float32(v2[n].coord1) + Float32(v2[n].coord2);
            body3 += Float32(v3[n].coord1) + Float32(v3[n].coord2) + Float32(v3[n].coord3);
        }

        auto *byteArray =
            Make<ByteArray>(50, Text("facies"), Text("code"), Text(""), grid, static_cast<unsigned char>(0),
                            static_cast<StrovaLookup *>(nullptr), model, static_cast<short>(0), bytes);
        auto *shortArray =
            Make<ShortArray>(51, Text("zone"), Text("code"), Text(""), grid, static_cast<unsigned short>(0),
                             static_cast<StrovaLookup *>(nullptr), model, static_cast<short>(0), shorts);
        auto *intArray =
            Make<IntArray>(52, Text("count"), Text("n"), Text(""), grid, -99, model, static_cast<short>(0), ints);
        auto *v2Array = Make<Vector2Array>(53, Text("dip"), Text("v"), Text(""), grid, Strova2dVector{0, 0}, model,
                                           static_cast<short>(0), v2);
        auto *v3Array = Make<Vector3Array>(54, Text("flow"), Text("v"), Text(""), grid, Strova3dVector{0, 0, 0}, model,
                                           static_cast<short>(0), v3);
        // held fetches the pointer and length anew at each call, because the storage after a Load
        // need not be the one the test passed in.
        struct Case
        {
            StrovaArray *array;
            std::string binaryBody;
            std::string textBody; // empty: not worked out by hand
            std::function<std::string()> held;
        };
        // Only the int body is coded here: -1, -1 is a run of two, 5, 6 is a block with the marker
        // 253 and its length 2, and 7, 7 is a run again. Bytes, shorts and vectors are plain, so
        // the repeated 7 appears three times. Shorts go high byte first, 65535 as FF FF, and
        // vectors go coordinate by coordinate.
        const Case cases[] = {
            {byteArray, Byte(7) + Byte(7) + Byte(7) + Byte(0) + Byte(255) + Byte(7), "7\n7\n7\n0\n255\n7\n",
             [&] { return Raw(byteArray->Value(), byteArray->ValueLength()); }},
            {shortArray, std::string("\x00\x01\x00\x01\xFF\xFF\x00\x02\x00\x02\x00\x02", 12), "1\n1\n65535\n2\n2\n2\n",
             [&] { return Raw(shortArray->Value(), shortArray->ValueLength()); }},
            {intArray, Byte(2) + Int32(-1) + Byte(253) + Byte(2) + Int32(5) + Int32(6) + Byte(2) + Int32(7),
             "2\n-1\n253\n2\n5\n6\n2\n7\n", [&] { return Raw(intArray->Value(), intArray->ValueLength()); }},
            {v2Array, body2, "1\n2\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
             [&] { return Raw(v2Array->Value(), v2Array->ValueLength()); }},
            {v3Array, body3, "", [&] { return Raw(v3Array->Value(), v3Array->ValueLength()); }},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.array->IsA());
            std::string original = c.held();
            // Without values the comparison after the load could pass with two empty strings.
            ASSERT_EQ(original.empty(), false);
            ASSERT_EQ(c.array->Unload(), 1);
            std::string file = ReadFileBytes(DataPath(c.array->Identifier()));
            if (binary) {
                EXPECT_EQ(file, BinaryHeader(1) + Int32(6) + c.binaryBody + kBinaryEnd);
            } else if (!c.textBody.empty()) {
                EXPECT_EQ(file, TextHeader(1) + "6\n" + c.textBody + kTextEnd);
            }
            ASSERT_EQ(c.array->Load(), 1);
            EXPECT_EQ(c.held(), original);
        }
        arrays.clear();
    }
}

// A double array has no value constructor: read one from its record, give it
// values and write it.
TEST_F(ArrayFileTest, DoubleArrayReadFromItsRecordWritesACodedBody)
{
    Save(1);
    DoubleArray *array = ReadDoubleRecord();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Identifier(), 60);
    EXPECT_EQ(array->NullValue(), -1.5);
    EXPECT_EQ(array->IsA(), S_StrovaArrayDouble);
    // The record gave neither grid nor model. The grid fixes how many values there are, and the
    // model gives the path of the data file.
    array->SetGrid(grid);
    array->Relink(model);
    EXPECT_EQ(array->Load(2, 1, 0, 1), nullptr);
    double values[6] = {0.5, 0.5, 1, 2, 2, 2};
    // SetValue copies from the buffer, so the local array can be used again below. It does not
    // mark the array as changed, and an array read from a record starts unchanged.
    array->SetValue(-1.5, values);
    // Not marked changed: dropped without a write.
    ASSERT_EQ(array->Unload(), 1);
    EXPECT_FALSE(FileExists(DataPath(60)));
    // The values have to be set a second time because the unload above threw them away.
    array->SetValue(-1.5, values);
    array->MarkChanged();
    ASSERT_EQ(array->Unload(), 1);
    // The counter is 0 and not 1 here, since an array read from a record starts at -1 while one
    // built with a constructor starts at 0. The items are those of the float form with 8-byte
    // values: two of 0.5, one of 1, three of 2.
    EXPECT_EQ(ReadFileBytes(DataPath(60)), BinaryHeader(0) + Int32(6) + Byte(2) + Double64(0.5) + Byte(1) +
                                               Double64(1) + Byte(3) + Double64(2) + kBinaryEnd);
    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(Raw(array->Value(), array->ValueLength()), Raw(values, 6));
}

// Sequences for the run-length form: runs, blocks, NaN, signed zeros and the
// 250/251 boundaries of both.
std::vector<std::vector<float>> FloatSequences()
{
    // NaN differs from itself, so two of them in a row do not make a run. Zero and minus zero
    // compare as equal and do.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::vector<float>> s = {
        {},
        {5},
        {1, 1, 1, 2, 3, 3},
        {1, 2, 3, 4},
        {1, 2, 2, 3},
        {1, 2, 3, 3, 3},
        {0.0f, -0.0f},
        {-0.0f, 0.0f, 1},
        {nan, nan},
        {nan, 1, 1},
        {1, nan, nan, 1},
        {2, 2, 1},
        {1, 2, 1, 2, 1},
    };
    // A length of up to 250 fits in the count byte and 251 is the first that needs the long form,
    // so lengths on both sides of that limit are tried. For each length there is one long run, one
    // sequence without repeats, and that sequence followed by a run.
    for (int n : {249, 250, 251, 252, 300, 501}) {
        s.push_back(std::vector<float>(n, 7.0f));
        std::vector<float> differing(n);
        for (int k = 0; k < n; k++)
            differing[k] = static_cast<float>(k);
        s.push_back(differing);
        std::vector<float> thenRun = differing;
        // -1 does not occur among the ascending values, so the block has to be closed exactly
        // where the run starts.
        thenRun.insert(thenRun.end(), n, -1.0f);
        s.push_back(thenRun);
    }
    // A small generator with a fixed seed gives the same 3000 values on every run; the unsigned
    // arithmetic wraps by definition. Picks 0 to 2 of the seven become 0 and picks 3 to 6 stay
    // themselves, so zeros are frequent and short runs and blocks alternate irregularly.
    std::vector<float> mixed;
    unsigned seed = 12345;
    for (int k = 0; k < 3000; k++) {
        seed = seed * 1103515245u + 12345u;
        int pick = (seed >> 16) % 7;
        mixed.push_back(pick < 3 ? 0.0f : static_cast<float>(pick));
    }
    s.push_back(mixed);
    return s;
}

// Works on the bare body, without header, value count or end marker, so that the coded items can
// be compared directly.
class RunLengthTest : public ArrayFileTest
{
protected:
    // The bytes that write(file) leaves in a new file of the given form.
    std::string Written(short binary, const std::function<void(FILE *)> &write)
    {
        // The writers take the form from the context and not from the FILE, so it has to agree
        // with the mode in which the file is opened.
        StrovaTestAccess::SetBinary(context, binary);
        std::string path = Path("stream");
        FILE *file = fopen(path.c_str(), binary ? "wb" : "w");
        EXPECT_NE(file, nullptr);
        write(file);
        // Closing flushes the buffered bytes; read any earlier, the file could look shorter than
        // what was written.
        fclose(file);
        return ReadFileBytes(path);
    }
};

TEST_F(RunLengthTest, StreamedWriterMatchesTheArrayWriter)
{
    Save(1);
    // Neither array holds values. They serve only as stream writers and are used again for the
    // next sequence, so PrepareWrite must leave nothing behind from the one before.
    FloatArray *floats = Floats({});
    int *none = nullptr;
    IntArray *ints = Make<IntArray>(43, Text("n"), Text("n"), Text(""), grid, 0, model, static_cast<short>(0), none);
    for (short binary : {1, 0}) {
        int index = 0;
        for (std::vector<float> &sequence : FloatSequences()) {
            SCOPED_TRACE(std::string(binary ? "binary" : "text") + " sequence " + std::to_string(index++));
            int n = static_cast<int>(sequence.size());
            // The array writer sees the whole sequence at once and can look ahead, while the
            // streamed writer learns of a run only as values arrive. The bytes must agree
            // nevertheless, because the same reader takes both.
            std::string whole = Written(binary, [&](FILE *f) { myfprintf(&context, f, sequence.data(), n, 1); });
            std::string streamed = Written(binary, [&](FILE *f) {
                floats->PrepareWrite();
                for (float v : sequence)
                    floats->Stream(f, v);
                floats->EndWrite(f);
            });
            EXPECT_EQ(streamed, whole);

            std::vector<int> asInts(sequence.begin(), sequence.end());
            // The constant sequences are made of sevens, so their long runs become runs of INT_MIN
            // and the smallest int goes through both writers too.
            for (int &v : asInts)
                if (v == 7)
                    v = INT_MIN;
            std::string wholeInts = Written(binary, [&](FILE *f) { myfprintf(&context, f, asInts.data(), n, 1); });
            std::string streamedInts = Written(binary, [&](FILE *f) {
                ints->PrepareWrite();
                for (int v : asInts)
                    ints->Stream(f, v);
                ints->EndWrite(f);
            });
            EXPECT_EQ(streamedInts, wholeInts);
        }
    }
}

// The items of the run-length form, by hand.
TEST_F(RunLengthTest, StreamedItemsAreThoseOfTheForm)
{
    Save(1);
    FloatArray *floats = Floats({});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> count250(250), count251(251);
    // Fills count250 with 0 to 249 and puts 250 into the last place of count251. The loop after it
    // fills the first 250 places of count251, which then holds 0 to 250.
    for (int k = 0; k < 251; k++)
        (k < 250 ? count250[k] : count251[k]) = static_cast<float>(k);
    for (int k = 0; k < 250; k++)
        count251[k] = static_cast<float>(k);
    // The expected values of the two blocks without their markers, one 4-byte float after the
    // other.
    std::string body250, body251;
    for (int k = 0; k < 251; k++) {
        if (k < 250)
            body250 += Float32(static_cast<float>(k));
        body251 += Float32(static_cast<float>(k));
    }
    struct Case
    {
        std::vector<float> values;
        std::string bytes;
    };
    // A run of up to 250 is its count byte and the value; a longer one is 255, a 4-byte count and
    // the value. A block of up to 250 is 253, a count byte and its values; a longer one is 254
    // with a 4-byte count. Hence 300 fours take 9 bytes. A single 9 is a run of one, the signed
    // zeros are one run that keeps the first value, and two NaN form a block.
    const Case cases[] = {
        {{1, 1, 1, 2, 3, 3}, Byte(3) + Float32(1) + Byte(1) + Float32(2) + Byte(2) + Float32(3)},
        {{1, 2, 3, 4}, Byte(253) + Byte(4) + Float32(1) + Float32(2) + Float32(3) + Float32(4)},
        {{9}, Byte(1) + Float32(9)},
        {std::vector<float>(300, 4.0f), Byte(255) + Int32(300) + Float32(4)},
        {std::vector<float>(250, 4.0f), Byte(250) + Float32(4)},
        {count250, Byte(253) + Byte(250) + body250},
        {count251, Byte(254) + Int32(251) + body251},
        {{0.0f, -0.0f}, Byte(2) + Float32(0.0f)},
        {{nan, nan}, Byte(253) + Byte(2) + Float32(nan) + Float32(nan)},
        {{}, ""},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(index++);
        std::string streamed = Written(1, [&](FILE *f) {
            floats->PrepareWrite();
            for (float v : c.values)
                floats->Stream(f, v);
            floats->EndWrite(f);
        });
        EXPECT_EQ(streamed, c.bytes);
    }
    // The block buffer grows in steps of 250 entries.
    FILE *sink = fopen(Path("sink").c_str(), "wb");
    floats->PrepareWrite();
    for (int k = 0; k < 251; k++)
        floats->Stream(sink, static_cast<float>(k));
    // The 251 values differ from their neighbours, so they all belong to one open block. The first
    // step of 250 entries is full when the last one arrives, and a second step makes 500. The size
    // is read before EndWrite, while the block is still pending.
    EXPECT_EQ(floats->writeBehindAllocated, 500u);
    floats->EndWrite(sink);
    fclose(sink);
}

// An array with neither values nor fragments writes the count 0; one read
// from a model file whose data file was never read writes the counter 0.
TEST_F(ArrayFileTest, EmptyArrayWritesCountZero)
{
    Save(1);
    FloatArray *array = Floats({});
    // With nothing in memory there is nothing to unload, so this returns 0 and creates no file.
    // WriteData, called directly, does write one.
    EXPECT_EQ(array->Unload(), 0);
    EXPECT_FALSE(FileExists(DataPath()));
    ASSERT_EQ(array->WriteData(), 1);
    EXPECT_EQ(ReadFileBytes(DataPath()), BinaryHeader(1) + Int32(0) + kBinaryEnd);
    // Puts the array into the state of one just read from a record, whose counter is -1. The next
    // write adds one and stores 0.
    array->arrayVersion = -1;
    ASSERT_EQ(array->WriteData(), 1);
    EXPECT_EQ(ReadFileBytes(DataPath()), BinaryHeader(0) + Int32(0) + kBinaryEnd);
}

// Two saves in place count 1 then 2; a loaded, unchanged array is not
// rewritten; MarkChanged makes the next save write 3; Version(1) reads the
// stored counter and leaves the one in memory.
TEST_F(ArrayFileTest, SaveCounterFollowsTheSaves)
{
    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    FILE *record = fopen(Path("record").c_str(), "wb");
    ASSERT_NE(record, nullptr);
    // The array is held by the fixture and not by the model, so it is archived by hand right after
    // the model's own save. The record file only takes the output; its content is not compared
    // here.
    auto saveInPlace = [&] {
        ASSERT_EQ(model->ArchiveModel(), 1);
        array->Archive(record);
    };
    saveInPlace();
    EXPECT_EQ(array->Version(0), 1);
    saveInPlace();
    EXPECT_EQ(array->Version(0), 2);
    EXPECT_EQ(array->Version(1), 2);

    // After the load, memory and file agree and the array is unchanged, so the next save must
    // leave both the counter and the bytes alone.
    ASSERT_EQ(array->Load(), 1);
    std::string loaded = ReadFileBytes(DataPath());
    saveInPlace();
    EXPECT_EQ(array->Version(0), 2);
    EXPECT_EQ(ReadFileBytes(DataPath()), loaded);

    array->MarkChanged();
    saveInPlace();
    EXPECT_EQ(array->Version(0), 3);
    // The values are the same as before, so the new file may differ from the old one only in the
    // counter inside the 25-byte header.
    EXPECT_EQ(ReadFileBytes(DataPath()), BinaryHeader(3) + loaded.substr(25));

    // Makes memory and file disagree on purpose, 0 against 3, so that it shows which of the two
    // each call returns. It is put back to 3 below, and the save after that must count 4.
    array->arrayVersion = 0;
    EXPECT_EQ(array->Version(1), 3);
    EXPECT_EQ(array->Version(0), 0);
    array->arrayVersion = 3;

    // With delayed loading off every save in place rewrites a loaded array.
    ASSERT_EQ(array->Load(), 1);
    context.SetLoadOnDemand(0);
    saveInPlace();
    EXPECT_EQ(array->Version(0), 4);
    context.SetLoadOnDemand(1);
    fclose(record);

    // A counter at the largest int, as a damaged file may hold, starts again at 1.
    array->arrayVersion = 0x7FFFFFFF;
    // Adding one to the largest int would overflow, which is undefined for a signed number. The
    // write has to start again at 1 instead.
    array->MarkChanged();
    ASSERT_EQ(array->Unload(), 1);
    EXPECT_EQ(array->Version(1), 1);
    EXPECT_EQ(ReadFileBytes(DataPath()).substr(0, 25), BinaryHeader(1));
}

// The record in the model file at version 36, by hand in both forms, and read
// back; its data file is written after the identifier.
TEST_F(ArrayFileTest, RecordIsExactAndReadsBack)
{
    struct Case
    {
        short binary;
        std::string record;
    };
    // Both forms have the same order: three texts, the cell-centred flag, the identifier and the
    // null value. The values are not in the record; they are found through the identifier 42.
    const Case cases[] = {
        {1, StringValue("poro") + StringValue("porosity") + StringValue("frac") + std::string(2, '\0') + Int32(42) +
                Float32(-999)},
        {0, "poro\nporosity\nfrac\n0\n42\n-999\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.binary ? "binary" : "text");
        Save(c.binary);
        FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
        std::string path = Path("record");
        FILE *record = fopen(path.c_str(), c.binary ? "wb" : "w");
        // One call writes two files: the record into the stream given here and the values into the
        // data file beside the model.
        array->Archive(record);
        fclose(record);
        EXPECT_EQ(ReadFileBytes(path), c.record);
        EXPECT_TRUE(FileExists(DataPath()));
        EXPECT_EQ(array->Version(0), 1);

        StrovaTestAccess::SetReadVersion(context, 36);
        StrovaTestAccess::SetBinary(context, c.binary);
        record = fopen(path.c_str(), c.binary ? "rb" : "r");
        FloatArray *read = StrovaTestAccess::ReadRecord<FloatArray>(context, record);
        fclose(record);
        std::unique_ptr<FloatArray> owned(read);
        EXPECT_EQ(read->Identifier(), 42);
        EXPECT_EQ(read->IsA(), S_StrovaArrayFloat);
        EXPECT_STREQ(read->PropertyName()->String(), "poro");
        EXPECT_STREQ(read->PropertyType()->String(), "porosity");
        EXPECT_STREQ(read->UnitOfMeasure()->String(), "frac");
        EXPECT_EQ(read->NullValue(), -999.0f);
        EXPECT_EQ(read->HasChanged(), 0);
        // -1 stands for a counter not yet read. The record does not hold it, so it becomes 1 only
        // when the data file is loaded.
        EXPECT_EQ(read->Version(0), -1);
        EXPECT_EQ(read->IsLoaded(), 0);
        EXPECT_EQ(read->ParentModel(), nullptr);
        // The load below needs both: the model for the path of the data file and the grid for the
        // number of values to accept.
        read->SetGrid(grid);
        read->Relink(model);
        EXPECT_EQ(read->IsLoaded(), 0);
        ASSERT_EQ(read->Load(), 1);
        // The first array still holds its values after Archive, so the two buffers can be compared
        // directly.
        EXPECT_EQ(Raw(read->Value(), read->ValueLength()), Raw(array->Value(), 6));
        EXPECT_EQ(read->Version(0), 1);
        arrays.clear();
    }
}

// Names, type texts and units longer than 254 characters come back cut.
TEST_F(ArrayFileTest, LongTextsReadBackCutTo254)
{
    Save(1);
    // The name is 46 characters over the limit. The unit and the null value stand behind it in the
    // record, so reading them correctly shows that the surplus does not shift the rest.
    std::string longName(300, 'n');
    FloatArray *array = Floats({});
    array->SetPropertyName(Text(longName));
    array->SetUnitOfMeasure(Text("m3"));
    FILE *record = fopen(Path("record").c_str(), "wb");
    array->Archive(record);
    fclose(record);
    StrovaTestAccess::SetReadVersion(context, 36);
    StrovaTestAccess::SetBinary(context, 1);
    record = fopen(Path("record").c_str(), "rb");
    std::unique_ptr<FloatArray> read(StrovaTestAccess::ReadRecord<FloatArray>(context, record));
    fclose(record);
    EXPECT_EQ(std::string(read->PropertyName()->String()), longName.substr(0, 254));
    EXPECT_STREQ(read->UnitOfMeasure()->String(), "m3");
    EXPECT_EQ(read->NullValue(), -999.0f);
}

// A byte or short array names its lookup by identifier and relinks to the
// model's lookup of that identifier; one that names none, or one the model
// does not have, relinks to none and writes 0.
TEST_F(ArrayFileTest, ByteAndShortRecordsCarryTheLookupIdentifier)
{
    Save(1);
    StrovaLookup *lookup = new StrovaLookup(Text("facies"), 4, model);
    int lookupId = lookup->Identifier();
    // 77 stands for an identifier that the model does not have, so it must differ from that of the
    // real lookup.
    ASSERT_NE(lookupId, 77);
    for (int stored : {0, 77, lookupId}) {
        SCOPED_TRACE(stored);
        // Only the real identifier leads to a lookup. After relinking, an unknown one is as good
        // as none: a stored 77 comes out as 0 when the array is written again.
        StrovaLookup *expected = stored == lookupId ? lookup : nullptr;
        int written = expected != nullptr ? lookupId : 0;
        // The flag is 1 here, so these arrays are cell-centred. The null value of one or two bytes
        // and the lookup identifier follow the identifier 70.
        std::string head =
            StringValue("f") + StringValue("c") + StringValue("") + std::string("\x00\x01", 2) + Int32(70);
        struct Case
        {
            std::string record;
            std::function<StrovaArray *(FILE *)> read;
            std::function<StrovaLookup *(StrovaArray *)> lookup;
            std::string tail;
        };
        const Case cases[] = {
            {head + Byte(9) + Int32(stored),
             [&](FILE *f) { return StrovaTestAccess::ReadRecord<ByteArray>(context, f); },
             [](StrovaArray *a) { return static_cast<ByteArray *>(a)->LookupTable(); }, Byte(9) + Int32(written)},
            {head + std::string("\xFF\xFE", 2) + Int32(stored),
             [&](FILE *f) { return StrovaTestAccess::ReadRecord<ShortArray>(context, f); },
             [](StrovaArray *a) { return static_cast<ShortArray *>(a)->LookupTable(); },
             std::string("\xFF\xFE", 2) + Int32(written)},
        };
        for (const Case &c : cases) {
            WriteFileBytes(Path("record"), c.record);
            StrovaTestAccess::SetReadVersion(context, 36);
            StrovaTestAccess::SetBinary(context, 1);
            FILE *f = fopen(Path("record").c_str(), "rb");
            std::unique_ptr<StrovaArray> read(c.read(f));
            fclose(f);
            EXPECT_EQ(read->CellCentered(), 1);
            // Reading gives only the identifier of the lookup. The pointer stays null until Relink
            // can search the model.
            EXPECT_EQ(c.lookup(read.get()), nullptr);
            StrovaTestAccess::Relink(read.get(), model);
            EXPECT_EQ(c.lookup(read.get()), expected);
            EXPECT_EQ(read->ParentModel(), model);
            f = fopen(Path("again").c_str(), "wb");
            StrovaTestAccess::ArchiveObject(*read, f);
            fclose(f);
            EXPECT_EQ(ReadFileBytes(Path("again")), head + c.tail);
        }
    }
    // Built with a lookup: its identifier goes into the record.
    auto *built = Make<ByteArray>(71, Text("f"), Text("c"), Text(""), grid, static_cast<unsigned char>(3), lookup,
                                  model, static_cast<short>(0), static_cast<unsigned char *>(nullptr));
    EXPECT_EQ(built->LookupTable(), lookup);
    EXPECT_EQ(built->NullValue(), 3);
    // The null value is kept in an unsigned byte, so -1 becomes 255, and 255 is also what the
    // record below must hold.
    built->SetNullValue(static_cast<char>(-1));
    EXPECT_EQ(built->NullValue(), 255);
    FILE *f = fopen(Path("built").c_str(), "wb");
    built->Archive(f);
    fclose(f);
    EXPECT_EQ(ReadFileBytes(Path("built")), StringValue("f") + StringValue("c") + StringValue("") +
                                                std::string(2, '\0') + Int32(71) + Byte(255) + Int32(lookupId));
}

// At version 9 the values go inline and plain and no data file is written;
// files of version 11 and below read them as loaded values.
TEST_F(ArrayFileTest, Version9HoldsTheValuesInline)
{
    Save(1, 9);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    FILE *record = fopen(Path("record").c_str(), "wb");
    array->Archive(record);
    fclose(record);
    std::string values;
    for (float v : {1, 1, 1, 2, 3, 3})
        values += Float32(v);
    // This record has no identifier. The null value follows the flag directly, then the count and
    // six floats of 4 bytes each, with the repeated 1 and 3 written out in full.
    EXPECT_EQ(ReadFileBytes(Path("record")), StringValue("poro") + StringValue("porosity") + StringValue("frac") +
                                                 std::string(2, '\0') + Float32(-999) + Int32(6) + values);
    EXPECT_FALSE(FileExists(DataPath()));

    StrovaTestAccess::SetReadVersion(context, 9);
    StrovaTestAccess::SetBinary(context, 1);
    record = fopen(Path("record").c_str(), "rb");
    std::unique_ptr<FloatArray> read(StrovaTestAccess::ReadRecord<FloatArray>(context, record));
    fclose(record);
    // The values came with the record, so the array is loaded before it has a grid or a model.
    EXPECT_EQ(read->IsLoaded(), 1);
    EXPECT_EQ(Raw(read->Value(), read->ValueLength()), Raw(array->Value(), 6));
    read->SetGrid(grid);
    read->Relink(model);
    // Unchanged, but no data file of that version holds the values: the
    // unload is refused and keeps them, and writes nothing.
    EXPECT_EQ(read->Unload(), 0);
    EXPECT_EQ(read->IsLoaded(), 1);
    EXPECT_EQ(Raw(read->Value(), read->ValueLength()), Raw(array->Value(), 6));
    EXPECT_FALSE(FileExists(DataPath()));
}

// A double array's record holds its values inline and plain at version 9 and
// its identifier from version 12 on; each reads back as written, in either
// form, and is written again the same.
TEST_F(ArrayFileTest, DoubleArrayRecordOnBothSidesOfTheDataFiles)
{
    Save(1);
    DoubleArray *array = ReadDoubleRecord();
    ASSERT_NE(array, nullptr);
    array->SetGrid(grid);
    array->Relink(model);
    // The last value is 2.25, so the sequence does not end in a run of three as in the other
    // double array test.
    const double values[6] = {0.5, 0.5, 1, 2, 2, 2.25};
    array->SetValue(-1.5, const_cast<double *>(values));
    std::string plain;
    for (double v : values)
        plain += Double64(v);
    const std::string head = StringValue("d") + StringValue("t") + StringValue("u") + std::string(2, '\0');
    // The binary records are worked out by hand. For the text form the test relies on reading the
    // record and writing it again with the same result.
    struct Case
    {
        int version;
        short binary;
        std::string bytes; // binary only
        bool inlineValues;
    };
    // At version 9 the null value is followed by the count and the plain values. At version 36 the
    // identifier 60 comes before the null value and nothing comes after it.
    const Case cases[] = {
        {9, 1, head + Double64(-1.5) + Int32(6) + plain, true},
        {9, 0, "", true},
        {36, 1, head + Int32(60) + Double64(-1.5), false},
        {36, 0, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        Save(c.binary, c.version);
        FILE *record = fopen(Path("record").c_str(), c.binary ? "wb" : "w");
        ASSERT_NE(record, nullptr);
        array->Archive(record);
        fclose(record);
        std::string written = ReadFileBytes(Path("record"));
        if (c.binary) {
            EXPECT_EQ(written, c.bytes);
        }

        StrovaTestAccess::SetReadVersion(context, c.version);
        StrovaTestAccess::SetBinary(context, c.binary);
        record = fopen(Path("record").c_str(), c.binary ? "rb" : "r");
        std::unique_ptr<DoubleArray> read(StrovaTestAccess::ReadRecord<DoubleArray>(context, record));
        // The reader must stop exactly at the end of the record. A byte left over, or one too many
        // taken, would displace whatever follows in a model file.
        EXPECT_EQ(fgetc(record), EOF);
        fclose(record);
        EXPECT_EQ(myfreadfailed(&context), 0);
        EXPECT_STREQ(read->PropertyName()->String(), "d");
        EXPECT_EQ(read->NullValue(), -1.5);
        EXPECT_EQ(read->IsLoaded(), c.inlineValues ? 1 : 0);
        if (c.inlineValues)
            EXPECT_EQ(Raw(read->Value(), read->ValueLength()), Raw(values, 6));
        else
            EXPECT_EQ(read->Identifier(), 60);

        read->SetGrid(grid);
        read->Relink(model);
        // At version 36 the array just read has no values in memory, and its record must come out
        // the same even so, since it holds only the identifier.
        record = fopen(Path("again").c_str(), c.binary ? "wb" : "w");
        read->Archive(record);
        fclose(record);
        EXPECT_EQ(ReadFileBytes(Path("again")), written);
    }
}

// A version-9 save of an array whose values are not in memory reads them from
// the previous model file's data file for the record and keeps them.
TEST_F(ArrayFileTest, Version9SaveReadsUnloadedValuesFromThePreviousFile)
{
    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    FloatArray *without = Make<FloatArray>(44, Text("x"), Text("x"), Text(""), grid, 0.0f, model, static_cast<short>(0),
                                           static_cast<float *>(nullptr));
    // From here on the values exist only in field.bin.42.
    ASSERT_EQ(array->Unload(), 1);
    std::string oldPath = Path("old.bin");
    // The model now belongs to old.bin, a version without data files. modelPath is not changed, so
    // DataPath still names the file beside field.bin.
    ASSERT_EQ(model->ArchiveModel(Text(oldPath), 1, 9), 1);
    StrovaTestAccess::SetReadVersion(context, 36);
    FILE *record = fopen(Path("record").c_str(), "wb");
    array->Archive(record);
    // This array has neither values in memory nor a file under the previous path. Its record ends
    // with the count 0.
    without->Archive(record);
    fclose(record);
    // The values read for the inline record stay: no data file of that
    // layout would give them back.
    EXPECT_EQ(array->IsLoaded(), 1);
    std::string values;
    for (float v : {1, 1, 1, 2, 3, 3})
        values += Float32(v);
    std::string tail =
        StringValue("x") + StringValue("x") + StringValue("") + std::string(2, '\0') + Float32(0) + Int32(0);
    EXPECT_EQ(ReadFileBytes(Path("record")), StringValue("poro") + StringValue("porosity") + StringValue("frac") +
                                                 std::string(2, '\0') + Float32(-999) + Int32(6) + values + tail);
    EXPECT_FALSE(FileExists(Path("old.bin.42")));
}

// A save to a new path copies an unloaded array's data file from the old path
// and leaves the array unloaded; an array without a data file gets none.
TEST_F(ArrayFileTest, SaveToANewPathCarriesTheDataFileOver)
{
    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    ASSERT_EQ(array->Unload(), 1);
    // Kept for the comparison at the end: carrying the values over must not touch the file at the
    // old path.
    std::string old = ReadFileBytes(DataPath());
    FloatArray *without = Make<FloatArray>(44, Text("x"), Text("x"), Text(""), grid, 0.0f, model, static_cast<short>(0),
                                           static_cast<float *>(nullptr));
    std::string copyPath = Path("copy.bin");
    // The source is binary and the target is text, so the data file cannot be copied byte for
    // byte. It has to be read in one form and written in the other.
    ASSERT_EQ(model->ArchiveModel(Text(copyPath), 0, 36), 1);
    StrovaTestAccess::SetImmediateActions(*model, 1);
    StrovaTestAccess::SetReadVersion(context, 36);
    FILE *record = fopen(Path("record").c_str(), "w");
    array->Archive(record);
    // The record after the read of the binary data file is still text.
    EXPECT_EQ(context.BinaryFlag(), 0);
    without->Archive(record);
    fclose(record);
    EXPECT_EQ(array->IsLoaded(), 0);
    // The items are the same runs as before, now as text, and the counter has moved from 1 to 2
    // with this write.
    EXPECT_EQ(ReadFileBytes(Path("copy.bin.42")), TextHeader(2) + "6\n3\n1\n1\n2\n2\n3\n" + kTextEnd);
    EXPECT_EQ(ReadFileBytes(DataPath()), old);
    EXPECT_FALSE(FileExists(Path("copy.bin.44")));
}

// Every read or write of a data file puts the context's form and versions
// back as they were.
TEST_F(ArrayFileTest, SideFilesLeaveTheContextsFormAndVersions)
{
    Save(0);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    struct Step
    {
        const char *name;
        std::function<int()> run;
    };
    // The steps build on one another. The unload writes the file with the counter 1, the load and
    // the version step read it, and the version step has to come before the write step, which
    // raises the counter.
    const Step steps[] = {
        {"unload", [&] { return array->Unload(); }},
        {"load", [&] { return array->Load(); }},
        {"version", [&] { return array->Version(1) == 1 ? 1 : 0; }},
        {"write", [&] { return array->WriteData(); }},
        {"read", [&] { return array->ReadData(Text(modelPath), 0, nullptr); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // The three values differ from what the data file uses: the model is text, and neither 7
        // nor 21 is its version. A step that forgot to restore one of them would show at once.
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, 7);
        StrovaTestAccess::SetFileVersion(context, 21);
        EXPECT_EQ(step.run(), 1);
        EXPECT_EQ(context.BinaryFlag(), 1);
        EXPECT_EQ(context.ReadFileVersion(), 7);
        EXPECT_EQ(context.FileVersion(), 21);
    }
    // The text file was written in the model's form, not the context's.
    EXPECT_EQ(ReadFileBytes(DataPath()).substr(0, 31), "Strova Property File Version 2\n");
}

// A write that fails keeps the values, the changed flag, the counter and the
// data file on disk; the next possible write succeeds.
TEST_F(ArrayFileTest, FailedWriteKeepsTheData)
{
    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    ASSERT_EQ(array->Unload(), 1);
    std::string before = ReadFileBytes(DataPath());
    // The new data goes to a file of this name first and takes the place of the data file only
    // when it is complete. Blocking this name makes the write fail while the data file itself
    // stays within reach.
    std::string writing = SavingName(DataPath());
    struct Case
    {
        const char *name;
        std::function<void()> block;
    };
    // On Linux /dev/full can be opened but reports a full device on writing, and buffered output
    // meets that only at the flush. A directory under the same name already makes the open fail.
    const Case cases[] = {
        // Writes go nowhere: the error shows only at flush and close.
        {"device full", [&] { ASSERT_EQ(symlink("/dev/full", writing.c_str()), 0); }},
        {"cannot create", [&] { ASSERT_EQ(mkdir(writing.c_str(), 0755), 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(array->Load(), 1);
        float changed[6] = {9, 9, 9, 9, 9, 9};
        array->SetValue(-999.0f, changed);
        array->MarkChanged();
        c.block();
        // The values in memory are now the only copy of the change. Dropping them, or clearing the
        // changed flag, would lose it without notice.
        EXPECT_EQ(array->Unload(), 0);
        EXPECT_EQ(array->IsLoaded(), 1);
        EXPECT_EQ(array->HasChanged(), 1);
        EXPECT_EQ(array->Version(0), 1);
        EXPECT_EQ(ReadFileBytes(DataPath()), before);
        std::error_code ignored;
        // Takes the obstacle away. The overload with an error code does not throw if the failed
        // write has already removed the name.
        std::filesystem::remove(writing, ignored);
        ASSERT_EQ(array->Unload(), 1);
        // The counter is 2 and not 3, so the failed attempt did not use up a number.
        EXPECT_EQ(array->Version(1), 2);
        // Puts the file and the counter back to the first save, so the next case starts from the
        // same state.
        WriteFileBytes(DataPath(), before);
        array->arrayVersion = 1;
    }
    // Without a model file there is nowhere to write.
    StrovaModel *unsaved = NewNorth("Unsaved");
    float *values = new float[6]{1, 2, 3, 4, 5, 6};
    FloatArray *orphan =
        Make<FloatArray>(90, Text("o"), Text("o"), Text(""), grid, 0.0f, unsaved, static_cast<short>(0), values);
    EXPECT_EQ(orphan->Unload(), 0);
    EXPECT_EQ(orphan->IsLoaded(), 1);
    // Load returns 0 although the values are in memory, because there is no file to read. A
    // missing file also counts as truncated, and Version(1) falls back to the counter in memory.
    EXPECT_EQ(orphan->Load(), 0);
    EXPECT_EQ(orphan->FileTruncated(), 1);
    EXPECT_EQ(orphan->Version(1), 0);
    // The orphan refers to the unsaved model, so it is deleted before that model is.
    arrays.clear();
    delete unsaved;
}

// Backups are hard links of the data file: the new file must replace the name,
// never rewrite the file the backup shares.
TEST_F(ArrayFileTest, RewriteLeavesTheBackupAsItWas)
{
    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    ASSERT_EQ(array->Unload(), 1);
    // The commit leaves the .bak name as a second link to the same file. Writing into that file in
    // place would change the backup too, and its counter would then read 2.
    model->Commit();
    std::string first = ReadFileBytes(DataPath());
    ASSERT_EQ(array->Load(), 1);
    array->MarkChanged();
    ASSERT_EQ(array->Unload(), 1);
    EXPECT_EQ(ReadFileBytes(DataPath() + ".bak"), first);
    EXPECT_EQ(ReadFileBytes(DataPath()), BinaryHeader(2) + first.substr(25));
}

// Data files a load must refuse, and old layouts it must read.
TEST_F(ArrayFileTest, LoadChecksHeaderAndCounts)
{
    Save(1);
    std::string floats6;
    for (float v : {1, 2, 3, 4, 5, 6})
        floats6 += Float32(v);
    struct Case
    {
        const char *name;
        std::string file;
        int loads;
        int counter; // after the load
    };
    // The counter shows how far a load came. A bad header is refused before the counter is read,
    // so the 5 stays; a count of 7 or -1 is refused after it, so the 1 is taken over. The older
    // layouts have no counter and hold plain values, so the 5 stays there as well.
    const Case cases[] = {
        {"text-like first byte, wrong text", "Strova Propelty File Version 2\n1\n0\n" + kTextEnd, 0, 5},
        {"wrong binary text", Byte(2) + "Strova Geometry File" + Int32(1) + Int32(0) + kBinaryEnd, 0, 5},
        {"too short", "Strova", 0, 5},
        {"count above the grid", BinaryHeader(1) + Int32(7) + Byte(7) + Float32(1) + kBinaryEnd, 0, 1},
        {"negative count", BinaryHeader(1) + Int32(-1) + kBinaryEnd, 0, 1},
        {"binary version 1: no counter, plain", Byte(1) + "Strova Property File" + Int32(6) + floats6 + kBinaryEnd, 1,
         5},
        {"text header read as version 0", "Strova Property File Vers\n6\n1\n2\n3\n4\n5\n6\n" + kTextEnd, 1, 5},
        {"text version 2", TextHeader(8) + "6\n253\n6\n1\n2\n3\n4\n5\n6\n" + kTextEnd, 1, 8},
    };
    FloatArray *array = Floats({});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(DataPath(), c.file);
        // 5 does not occur as a counter in these files, so an untouched counter can be told from
        // one that was read.
        array->arrayVersion = 5;
        EXPECT_EQ(array->Load(), c.loads);
        EXPECT_EQ(array->IsLoaded(), c.loads);
        EXPECT_EQ(array->Version(0), c.counter);
        // A refused data file must not leave the failure mark set, or a model read around it would
        // count as failed.
        EXPECT_EQ(myfreadfailed(&context), 0);
        if (c.loads) {
            const float expected[6] = {1, 2, 3, 4, 5, 6};
            EXPECT_EQ(Raw(array->Value(), array->ValueLength()), Raw(expected, 6));
        }
    }
    // The truncation test looks for the end marker at the end of the file.
    WriteFileBytes(DataPath(), BinaryHeader(1) + Int32(0));
    EXPECT_EQ(array->FileTruncated(), 1);
    WriteFileBytes(DataPath(), BinaryHeader(1) + Int32(0) + kBinaryEnd);
    EXPECT_EQ(array->FileTruncated(), 0);
    std::filesystem::remove(DataPath());
    EXPECT_EQ(array->FileTruncated(), 1);
    EXPECT_EQ(array->Load(), 0);
    // With the file gone there is no stored counter, so the one in memory is the answer.
    EXPECT_EQ(array->Version(1), array->Version(0));

    // A plain body longer than what is left of the file.
    auto *bytes = Make<ByteArray>(45, Text("b"), Text("b"), Text(""), grid, static_cast<unsigned char>(0),
                                  static_cast<StrovaLookup *>(nullptr), model, static_cast<short>(0),
                                  static_cast<unsigned char *>(nullptr));
    // A byte body has one byte per value, so a count of 6 needs six bytes, and only three are
    // left. The count itself fits the grid, so the length of the file has to be compared as well.
    WriteFileBytes(DataPath(45), BinaryHeader(1) + Int32(6) + Byte(1) + Byte(2) + Byte(3));
    EXPECT_EQ(bytes->Load(), 0);
    EXPECT_EQ(bytes->IsLoaded(), 0);
    // This count is far above the 6 nodes of the grid. It must be refused for that, not used as a
    // size.
    WriteFileBytes(DataPath(45), TextHeader(1) + "1000000\n1\n" + kTextEnd);
    EXPECT_EQ(bytes->Load(), 0);
    // A mark a model read had set before survives the nested read.
    myfreadfailure(&context);
    WriteFileBytes(DataPath(45), BinaryHeader(1) + Int32(6) + std::string(6, '\1') + kBinaryEnd);
    // The load itself succeeds and must leave the earlier mark in place. Together with the refused
    // loads above, this shows that a load puts the mark back as it found it.
    EXPECT_EQ(bytes->Load(), 1);
    EXPECT_EQ(myfreadfailed(&context), 1);
    myfresetfailure(&context);
}

// Values in memory: copying out, replacing and handing over.
TEST_F(ArrayFileTest, ValuesInMemory)
{
    Save(1);
    FloatArray *array = Floats({1, 2, 3, 4, 5, 6});
    float buffer[10];
    std::fill(buffer, buffer + 10, -1.0f);
    // The second argument is the position in the buffer where the copy starts and the third the
    // number of values. The first three values land at 5, 6 and 7, and the places around them keep
    // their -1.
    array->AllValues(buffer, 5, 3);
    EXPECT_EQ(std::vector<float>(buffer, buffer + 10), (std::vector<float>{-1, -1, -1, -1, -1, 1, 2, 3, -1, -1}));

    float replacement[6] = {6, 5, 4, 3, 2, 1};
    array->SetValue(-1.0f, replacement);
    // Changing the source afterwards shows that SetValue made a copy.
    replacement[0] = 100;
    EXPECT_EQ(array->Value()[0], 6.0f);
    EXPECT_EQ(array->NullValue(), -1.0f);
    EXPECT_EQ(array->ValueLength(), 6);

    float *handed = new float[6]{0, 0, 0, 0, 0, 1};
    // Unlike SetValue, this takes the buffer itself, so the memory must come from new[] and must
    // not be deleted here.
    array->AcceptValue(-2.0f, handed);
    EXPECT_EQ(array->Value(), handed);
    // Only the null value changes; the values in memory are not rewritten to match it.
    array->SetNullValue(-3.0f);
    EXPECT_EQ(array->NullValue(), -3.0f);
    EXPECT_EQ(array->Value(), handed);

    array->DropMemory();
    EXPECT_EQ(array->IsLoaded(), 0);
    // The length comes from the grid, 3 times 2, and not from the buffer, so it is still 6 without
    // values. It cannot be used to tell whether the array is loaded.
    EXPECT_EQ(array->ValueLength(), 6);
    std::fill(buffer, buffer + 10, -1.0f);
    // With nothing in memory the buffer is left as it was, so a caller sees its own old content
    // and gets no sign of failure from the buffer.
    array->AllValues(buffer, 0, 3);
    EXPECT_EQ(buffer[0], -1.0f);

    // A loaded, unchanged array whose values are replaced without MarkChanged
    // drops them on Unload.
    ASSERT_EQ(array->WriteData(), 1);
    std::string written = ReadFileBytes(DataPath());
    ASSERT_EQ(array->Load(), 1);
    array->SetValue(-1.0f, replacement);
    EXPECT_EQ(array->HasChanged(), 0);
    EXPECT_EQ(array->Unload(), 1);
    EXPECT_EQ(ReadFileBytes(DataPath()), written);

    // A cell-centred array on the 3 x 2 grid holds 2 x 1 values.
    float *cells = new float[2]{1, 2};
    // Cells lie between the nodes, so each direction has one fewer: 2 times 1 on this grid. The
    // buffer must be of that size, not of the 6 for nodes.
    FloatArray *cellArray =
        Make<FloatArray>(46, Text("c"), Text("c"), Text(""), grid, 0.0f, model, static_cast<short>(1), cells);
    EXPECT_EQ(cellArray->ValueLength(), 2);
    EXPECT_EQ(cellArray->CellCentered(), 1);
    EXPECT_EQ(cellArray->Grid(), grid);
    EXPECT_EQ(cellArray->HasFragments(), 0);
    EXPECT_EQ(cellArray->Fragments(), nullptr);
}

TEST_F(ArrayFileTest, EveryTypedArrayAnswersItsCodeAndItsBases)
{
    Save(1);
    std::vector<std::pair<StrovaArray *, _StrovaObjectType>> cases = {
        {Floats({}), S_StrovaArrayFloat},
        {Make<IntArray>(61, Text(""), Text(""), Text(""), grid, 0, model, static_cast<short>(0),
                        static_cast<int *>(nullptr)),
         S_StrovaArrayInt},
        {Make<ByteArray>(62, Text(""), Text(""), Text(""), grid, static_cast<unsigned char>(0),
                         static_cast<StrovaLookup *>(nullptr), model, static_cast<short>(0),
                         static_cast<unsigned char *>(nullptr)),
         S_StrovaArrayByte},
        {Make<ShortArray>(63, Text(""), Text(""), Text(""), grid, static_cast<unsigned short>(0),
                          static_cast<StrovaLookup *>(nullptr), model, static_cast<short>(0),
                          static_cast<unsigned short *>(nullptr)),
         S_StrovaArrayShort},
        {Make<Vector2Array>(64, Text(""), Text(""), Text(""), grid, Strova2dVector{0, 0}, model, static_cast<short>(0),
                            static_cast<Strova2dVector *>(nullptr)),
         S_StrovaArray2dVector},
        {Make<Vector3Array>(65, Text(""), Text(""), Text(""), grid, Strova3dVector{0, 0, 0}, model,
                            static_cast<short>(0), static_cast<Strova3dVector *>(nullptr)),
         S_StrovaArray3dVector},
    };
    // The double code is in this list although no double array is among the cases; the other six
    // must answer 0 to it as well.
    const _StrovaObjectType codes[] = {S_StrovaArrayFloat, S_StrovaArrayInt,      S_StrovaArrayByte,
                                       S_StrovaArrayShort, S_StrovaArray2dVector, S_StrovaArray3dVector,
                                       S_StrovaArrayDouble};
    for (auto &c : cases) {
        SCOPED_TRACE(c.second);
        EXPECT_EQ(c.first->IsA(), c.second);
        EXPECT_EQ(c.first->IsOfType(S_StrovaArray), 1);
        EXPECT_EQ(c.first->IsOfType(S_StrovaObject), 1);
        EXPECT_EQ(c.first->IsOfType(S_StrovaGrid), 0);
        for (_StrovaObjectType code : codes)
            EXPECT_EQ(c.first->IsOfType(code), code == c.second ? 1 : 0);
        EXPECT_EQ(c.first->IsLoaded(), 0);
        // Built arrays start as changed with the counter 0, even without values. Arrays read from
        // a record start unchanged at -1.
        EXPECT_EQ(c.first->HasChanged(), 1);
        EXPECT_EQ(c.first->Version(0), 0);
    }
}

// Dispose of an owner schedules the data file for deletion with the model.
TEST_F(ArrayFileTest, DeleteFileIsScheduledWithTheModel)
{
    StrovaModel *unsaved = NewNorth("Unsaved");
    float *none = nullptr;
    FloatArray *orphan =
        Make<FloatArray>(91, Text("o"), Text("o"), Text(""), grid, 0.0f, unsaved, static_cast<short>(0), none);
    // Without a path there is no data file to name, so nothing may be added to the list.
    orphan->StrovaDeleteFile();
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*unsaved)->Count(), 0);
    arrays.clear();
    delete unsaved;

    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    ASSERT_EQ(array->Unload(), 1);
    // The call only puts the path on the model's list. The test looks at that list and not at the
    // disk.
    array->StrovaDeleteFile();
    cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
    ASSERT_EQ(deleted->Count(), 1);
    EXPECT_STREQ(deleted->NthObject(0)->String(), DataPath().c_str());
}
// Relinking an array read from a model file opened with delayed loading of
// property data off reads its values at once; with it on, it does not.
TEST_F(ArrayFileTest, RelinkLoadsAtOnceOnlyWithDelayedLoadingOff)
{
    Save(1);
    FloatArray *array = Floats({1, 1, 1, 2, 3, 3});
    FILE *record = fopen(Path("record").c_str(), "wb");
    array->Archive(record);
    fclose(record);
    for (short delayed : {1, 0}) {
        SCOPED_TRACE(delayed);
        // Set before the model is opened again, so that the opening already runs with it.
        context.SetLoadOnDemand(delayed);
        // The reopened model has the same path as the first, so identifier 42 leads to the data
        // file that Archive wrote above.
        std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&context, Text(modelPath)));
        ASSERT_NE(reopened, nullptr);
        StrovaTestAccess::SetReadVersion(context, 36);
        StrovaTestAccess::SetBinary(context, 1);
        record = fopen(Path("record").c_str(), "rb");
        std::unique_ptr<FloatArray> read(StrovaTestAccess::ReadRecord<FloatArray>(context, record));
        fclose(record);
        // The grid comes first because Relink may load at once, and the load measures the count in
        // the file against the grid.
        read->SetGrid(grid);
        // Relinked as the opening relinks the model's own arrays.
        StrovaTestAccess::SetImmediateActions(*reopened, delayed ? 0 : 1);
        read->Relink(reopened.get());
        EXPECT_EQ(read->ParentModel(), reopened.get());
        EXPECT_EQ(read->IsLoaded(), delayed ? 0 : 1);
        if (!delayed) {
            EXPECT_EQ(Raw(read->Value(), read->ValueLength()), Raw(array->Value(), 6));
            EXPECT_EQ(read->HasChanged(), 0);
            EXPECT_EQ(read->Version(0), 1);
        }
    }
    // Puts the setting back on for whatever still uses the context in TearDown.
    context.SetLoadOnDemand(1);
}

} // namespace
