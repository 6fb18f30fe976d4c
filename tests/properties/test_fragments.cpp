// Boxes of bulk arrays: their shape on two- and three-axis grids, a box read
// out of the property data file, and the merge of boxes into the data file
// on Unload and on a save to another path, byte for byte in both forms.

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayFragment2dVector.h"
#include "StrovaArrayFragmentInt.h"
#include "StrovaArrayFragmentShort.h"
#include "StrovaArrayFragment3dVector.h"
#include "StrovaArrayFragmentByte.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaProperty.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "cSetStrovaArrayFragment.h"
#include "big_endian.hpp"
#include "model_files.hpp"
#include "test_access.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {
template <class A>
class Probe : public A
{
public:
    template <class... Args>
    explicit Probe(Args... args) : A(args...)
    {
    }
    using A::Archive;
};
using FloatArray = Probe<StrovaArrayFloat>;
using ByteArray = Probe<StrovaArrayByte>;
using IntArray = Probe<StrovaArrayInt>;
using ShortArray = Probe<StrovaArrayShort>;
using Vector3Array = Probe<StrovaArray3dVector>;
using Vector2Array = Probe<StrovaArray2dVector>;

const std::string kBinaryEnd = StringValue("abracadabra jump jump");
const std::string kTextEnd = "abracadabra jump jump\n";

std::string Header(short binary, int counter)
{
    if (binary)
        return Byte(2) + "Strova Property File" + Int32(counter);
    return "Strova Property File Version 2\n" + std::to_string(counter) + "\n";
}
std::string End(short binary)
{
    return binary ? kBinaryEnd : kTextEnd;
}

std::vector<float> Values(StrovaArrayFragment *box)
{
    auto *floats = static_cast<StrovaArrayFragmentFloat *>(box);
    if (floats->Value() == nullptr)
        return {};
    return std::vector<float>(floats->Value(), floats->Value() + floats->ValueLength());
}

void Set(StrovaArrayFragment *box, std::vector<float> values)
{
    static_cast<StrovaArrayFragmentFloat *>(box)->SetValue(values.data());
}

// A model saved as field.bin with a 3 x 2 grid; arrays take identifier 42
// and the null value -999.
class FragmentTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2);
    }
    void TearDown() override
    {
        arrays.clear();
        delete grid;
        delete grid3;
        delete model;
        ModelFileTest::TearDown();
    }

    void Save(short binary)
    {
        modelPath = Path("field.bin");
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, 36), 1);
    }
    std::string DataPath() const { return modelPath + ".42"; }
    void WriteData(const std::string &bytes, short binary)
    {
        FILE *file = fopen(DataPath().c_str(), binary ? "wb" : "w");
        ASSERT_NE(file, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }

    FloatArray *Floats(std::vector<float> values, StrovaGrid *on = nullptr, short cellCentered = 0)
    {
        float *owned = nullptr;
        if (!values.empty()) {
            owned = new float[values.size()];
            std::copy(values.begin(), values.end(), owned);
        }
        StrovaTestAccess::IdCounter(context) = 42;
        auto *array = new FloatArray(Text("poro"), Text("porosity"), Text("frac"), on != nullptr ? on : grid, -999.0f,
                                     model, cellCentered, owned);
        arrays.emplace_back(array);
        return array;
    }

    std::vector<std::unique_ptr<StrovaArray>> arrays;
    StrovaModel *model = nullptr;
    StrovaGrid *grid = nullptr;
    StrovaGrid *grid3 = nullptr;
    std::string modelPath;
};

// The shape a box takes from the grid and from the integers given.
TEST_F(FragmentTest, BoxShapeFollowsTheGrid)
{
    grid3 = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, 5, 4);
    Save(1);
    FloatArray *cells = Floats({}, grid3, 1);
    StrovaArrayFragment *whole = cells->Create(0, 2, 0, 2);
    EXPECT_EQ(whole->Dimensions(), 3);
    EXPECT_EQ(whole->KLowBound(), 5);
    // The whole K axis by its node count, even for cells.
    EXPECT_EQ(whole->KCount(), 4);
    EXPECT_EQ(whole->NodeCount(), 16);
    EXPECT_EQ(Values(whole), std::vector<float>(16, -999.0f));

    FloatArray *nodes = Floats({});
    StrovaArrayFragment *flat = nodes->Create(1, 2, 0, 1);
    EXPECT_EQ(flat->Dimensions(), 2);
    EXPECT_EQ(flat->ILowBound(), 1);
    EXPECT_EQ(flat->ICount(), 2);
    EXPECT_EQ(flat->JLowBound(), 0);
    EXPECT_EQ(flat->JCount(), 1);
    EXPECT_EQ(flat->KLowBound(), -1);
    EXPECT_EQ(flat->KCount(), -1);
    EXPECT_EQ(flat->NodeCount(), 2);
    StrovaArrayFragment *deep = nodes->Create(0, 1, 0, 1, 0, 3);
    EXPECT_EQ(deep->Dimensions(), 3);
    EXPECT_EQ(deep->NodeCount(), 3);
    EXPECT_EQ(nodes->HasFragments(), 1);
    EXPECT_EQ(nodes->Fragments()->Count(), 2);
    EXPECT_EQ(nodes->Fragments()->NthObject(1), deep);

    // Create fills with the null value current at that moment.
    nodes->SetNullValue(7);
    EXPECT_EQ(Values(nodes->Create(0, 1, 0, 1)), std::vector<float>{7});
}

// A fragment deleted on its own leaves its array's set, so the array neither
// lists nor deletes it again (the sanitizer build catches a second delete
// when the array goes at tear-down).
TEST_F(FragmentTest, AFragmentDeletedOnItsOwnLeavesItsArraysSet)
{
    Save(1);
    FloatArray *array = Floats({});
    StrovaArrayFragment *first = array->Create(0, 1, 0, 1);
    StrovaArrayFragment *second = array->Create(1, 1, 0, 1);
    StrovaArrayFragment *third = array->Create(2, 1, 0, 1, 0, 1);
    FloatArray *other = Floats({});
    StrovaArrayFragment *elsewhere = other->Create(0, 1, 0, 1);

    delete second;
    ASSERT_EQ(array->Fragments()->Count(), 2);
    EXPECT_EQ(array->Fragments()->NthObject(0), first);
    EXPECT_EQ(array->Fragments()->NthObject(1), third);
    EXPECT_EQ(other->Fragments()->Count(), 1);

    delete third;
    delete first;
    EXPECT_EQ(array->HasFragments(), 0);
    EXPECT_EQ(other->Fragments()->NthObject(0), elsewhere);
    StrovaArrayFragment *again = array->Create(0, 1, 0, 1);
    ASSERT_EQ(array->Fragments()->Count(), 1);
    EXPECT_EQ(array->Fragments()->NthObject(0), again);
}

TEST_F(FragmentTest, SetValueCopiesTheBoxAndAcceptValueKeepsTheArray)
{
    Save(1);
    FloatArray *array = Floats({});
    auto *box = static_cast<StrovaArrayFragmentFloat *>(array->Create(0, 2, 0, 1));
    std::vector<float> source{1, 2, 3};
    box->SetValue(source.data());
    EXPECT_EQ(Values(box), (std::vector<float>{1, 2}));
    EXPECT_NE(box->Value(), source.data());
    float *handed = new float[2]{8, 9};
    box->AcceptValue(handed);
    EXPECT_EQ(box->Value(), handed);
    EXPECT_EQ(box->ValueLength(), 2);
    std::vector<float> out(4, 0);
    box->AllValues(out.data(), 1, 2);
    EXPECT_EQ(out, (std::vector<float>{0, 8, 9, 0}));
}

// The box's own values given back to it are read before the old ones are freed.
TEST_F(FragmentTest, SetValueOfTheBoxOwnValuesKeepsThem)
{
    Save(1);
    FloatArray *array = Floats({});
    auto *box = static_cast<StrovaArrayFragmentFloat *>(array->Create(0, 3, 0, 1));
    std::vector<float> source{1, 2, 3};
    box->SetValue(source.data());
    float *own = box->Value();
    box->SetValue(own);
    EXPECT_EQ(Values(box), source);
    EXPECT_EQ(box->ValueLength(), 3);
}

// A count past the box's values copies the values there are and leaves the rest of the
// caller's array alone; a box without values copies nothing.
TEST_F(FragmentTest, AllValuesCopiesNoMoreThanTheBoxHolds)
{
    Save(1);
    FloatArray *array = Floats({});
    auto *box = static_cast<StrovaArrayFragmentFloat *>(array->Create(0, 2, 0, 1));
    std::vector<float> source{4, 5};
    box->SetValue(source.data());
    struct Case
    {
        int offset, count;
        std::vector<float> out;
    };
    const Case cases[] = {
        {0, 6, {4, 5, -1, -1, -1, -1}},
        {3, 3, {-1, -1, -1, 4, 5, -1}},
        {1, 0, {-1, -1, -1, -1, -1, -1}},
        {1, -4, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        std::vector<float> out(6, -1);
        box->AllValues(out.data(), c.offset, c.count);
        EXPECT_EQ(out, c.out) << c.offset << ", " << c.count;
    }
    auto *empty = static_cast<StrovaArrayFragmentFloat *>(array->Load(0, 2, 0, 1));
    ASSERT_EQ(empty->Value(), nullptr);
    std::vector<float> out(6, -1);
    empty->AllValues(out.data(), 0, 6);
    EXPECT_EQ(out, std::vector<float>(6, -1));
}

// Boxes merged into a data file that does not exist yet: the grid's node
// count of values, the null value outside the boxes, the later box winning
// where two overlap and nothing written for positions past the grid.
TEST_F(FragmentTest, UnloadMergesBoxesWithoutADataFile)
{
    struct Case
    {
        const char *name;
        std::vector<std::vector<int>> boxes; // i low, i count, j low, j count[, k low, k count]
        std::vector<std::vector<float>> values;
        std::string binaryBody;
        std::string textBody;
    };
    const Case cases[] = {
        {"one box",
         {{0, 2, 0, 1}},
         {{5, 6}},
         Int32(6) + Byte(253) + Byte(2) + Float32(5) + Float32(6) + Byte(4) + Float32(-999),
         "6\n253\n2\n5\n6\n4\n-999\n"},
        {"overlap past the grid",
         {{0, 2, 0, 2}, {1, 3, 1, 1}},
         {{1, 2, 3, 4}, {7, 8, 9}},
         Int32(6) + Byte(253) + Byte(6) + Float32(1) + Float32(2) + Float32(-999) + Float32(3) + Float32(7) +
             Float32(8),
         "6\n253\n6\n1\n2\n-999\n3\n7\n8\n"},
        {"k range on a flat grid",
         {{0, 1, 0, 1, -1, 1}, {1, 1, 0, 1, 0, 1}},
         {{4}, {5}},
         Int32(6) + Byte(1) + Float32(4) + Byte(5) + Float32(-999),
         "6\n1\n4\n5\n-999\n"},
    };
    for (short binary : {short(1), short(0)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (binary ? " binary" : " text"));
            Save(binary);
            remove(DataPath().c_str());
            FloatArray *array = Floats({});
            for (size_t n = 0; n < c.boxes.size(); n++) {
                const std::vector<int> &b = c.boxes[n];
                StrovaArrayFragment *box = b.size() == 4 ? array->Create(b[0], b[1], b[2], b[3])
                                                         : array->Create(b[0], b[1], b[2], b[3], b[4], b[5]);
                Set(box, c.values[n]);
            }
            array->MarkChanged();
            ASSERT_EQ(array->Unload(), 1);
            EXPECT_EQ(array->HasFragments(), 0);
            EXPECT_EQ(ReadFileBytes(DataPath()),
                      Header(binary, 1) + (binary ? c.binaryBody : c.textBody) + End(binary));
            arrays.clear();
        }
    }
}

// A box read from a full data file keeps only its own values; the positions
// the file does not reach hold the null value. An edit to the box merges
// into the old values on Unload.
TEST_F(FragmentTest, BoxLoadReadsItsPartAndMergesBack)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        Save(binary);
        FloatArray *array = Floats({1, 2, 3, 4, 5, 6});
        ASSERT_EQ(array->Unload(), 1);
        // Written, a new array stays changed until a Load.
        EXPECT_EQ(array->HasChanged(), 1);
        ASSERT_EQ(array->Load(), 1);
        EXPECT_EQ(array->HasChanged(), 0);
        ASSERT_EQ(array->Unload(), 1);

        EXPECT_EQ(Values(array->Load(1, 2, 0, 2)), (std::vector<float>{2, 3, 5, 6}));
        EXPECT_EQ(Values(array->Load(2, 2, 1, 2)), (std::vector<float>{6, -999, -999, -999}));
        EXPECT_EQ(array->IsLoaded(), 0);
        // Unchanged boxes leave the data file alone.
        std::string before = ReadFileBytes(DataPath());
        ASSERT_EQ(array->Unload(), 1);
        EXPECT_EQ(ReadFileBytes(DataPath()), before);

        StrovaArrayFragment *box = array->Load(0, 1, 0, 1);
        Set(box, {9});
        array->MarkChanged();
        ASSERT_EQ(array->Unload(), 1);
        std::string body = binary ? Int32(6) + Byte(253) + Byte(6) + Float32(9) + Float32(2) + Float32(3) + Float32(4) +
                                        Float32(5) + Float32(6)
                                  : "6\n253\n6\n9\n2\n3\n4\n5\n6\n";
        EXPECT_EQ(ReadFileBytes(DataPath()), Header(binary, 2) + body + End(binary));
        arrays.clear();
    }
}

// A model saved in place in the other form keeps its unloaded arrays' data
// files in their old form; a box edit then merges into the old values as
// that form stores them, and the new file takes the model's form.
TEST_F(FragmentTest, MergeReadsAnOldDataFileOfTheOtherForm)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary model, text data file" : "text model, binary data file");
        Save(binary);
        FloatArray *array = Floats({});
        WriteData(Header(!binary, 3) +
                      (binary ? std::string("6\n253\n6\n1\n2\n3\n4\n5\n6\n")
                              : Int32(6) + Byte(253) + Byte(6) + Float32(1) + Float32(2) + Float32(3) + Float32(4) +
                                    Float32(5) + Float32(6)) +
                      End(!binary),
                  !binary);
        EXPECT_EQ(Values(array->Load(1, 2, 0, 2)), (std::vector<float>{2, 3, 5, 6}));
        StrovaArrayFragment *box = array->Load(0, 1, 1, 1);
        Set(box, {8});
        array->MarkChanged();
        ASSERT_EQ(array->Unload(), 1);
        std::string body = binary ? Int32(6) + Byte(253) + Byte(6) + Float32(1) + Float32(2) + Float32(3) + Float32(8) +
                                        Float32(5) + Float32(6)
                                  : "6\n253\n6\n1\n2\n3\n8\n5\n6\n";
        EXPECT_EQ(ReadFileBytes(DataPath()), Header(binary, 4) + body + End(binary));
        arrays.clear();
    }
}

// Old data files of fewer values than the grid keep their count; a plain
// byte body reads and merges one byte per value.
TEST_F(FragmentTest, ByteBoxesMergeIntoAShortDataFile)
{
    Save(1);
    StrovaTestAccess::IdCounter(context) = 42;
    auto *array = new ByteArray(Text("facies"), Text("code"), Text(""), grid, static_cast<unsigned char>(0), nullptr,
                                model, static_cast<short>(0), static_cast<unsigned char *>(nullptr));
    arrays.emplace_back(array);
    WriteData(Header(1, 4) + Int32(4) + Byte(1) + Byte(2) + Byte(3) + Byte(4) + kBinaryEnd, 1);
    auto *box = static_cast<StrovaArrayFragmentByte *>(array->Load(1, 2, 0, 2));
    ASSERT_EQ(box->ValueLength(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(box->Value()), 4), Byte(2) + Byte(3) + Byte(0) + Byte(0));
    unsigned char edit[] = {7, 8, 9, 10};
    box->SetValue(edit);
    array->MarkChanged();
    ASSERT_EQ(array->Unload(), 1);
    EXPECT_EQ(ReadFileBytes(DataPath()), Header(1, 5) + Int32(4) + Byte(1) + Byte(7) + Byte(8) + Byte(4) + kBinaryEnd);
}

// Items of length 0 are passed over; a file that ends early, or a count the
// grid cannot hold, leaves the box without values.
TEST_F(FragmentTest, OddDataFilesStopCleanly)
{
    struct Case
    {
        const char *name;
        std::string body;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"empty items",
         Int32(6) + Byte(0) + Float32(7) + Byte(253) + Byte(0) + Byte(254) + Int32(0) + Byte(255) + Int32(0) +
             Float32(1) + Byte(6) + Float32(4) + kBinaryEnd,
         std::vector<float>(6, 4)},
        {"long items",
         Int32(6) + Byte(255) + Int32(2) + Float32(1) + Byte(254) + Int32(4) + Float32(2) + Float32(3) + Float32(4) +
             Float32(5) + kBinaryEnd,
         {1, 1, 2, 3, 4, 5}},
        {"count zero", Int32(0) + kBinaryEnd, {}},
        {"cut short", Int32(6) + Byte(3) + Float32(1), {}},
        {"block past the end", Int32(6) + Byte(254) + Int32(0x7FFFFFFF) + Float32(1), {}},
        {"more values than nodes", Int32(7) + Byte(7) + Float32(1) + kBinaryEnd, {}},
    };
    Save(1);
    FloatArray *array = Floats({});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteData(Header(1, 1) + c.body, 1);
        StrovaArrayFragment *box = array->Load(0, 3, 0, 2);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Values(box), c.expected);
        EXPECT_EQ(static_cast<StrovaArrayFragmentFloat *>(box)->ValueLength(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(myfreadfailed(&context), 0);
    }
    // Before any data file there is nothing to read.
    remove(DataPath().c_str());
    EXPECT_EQ(Values(array->Load(0, 1, 0, 1)), std::vector<float>{});
}

// A save to a new path carries the old values over with the boxes laid on
// them, and writes boxes that have no old data file to carry.
TEST_F(FragmentTest, SaveToANewPathKeepsTheBoxEdits)
{
    Save(1);
    FloatArray *array = Floats({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(array->Unload(), 1);
    Set(array->Load(0, 1, 0, 1), {9});
    Set(array->Create(2, 1, 1, 1), {8});
    array->MarkChanged();

    std::string copyPath = Path("copy.bin");
    ASSERT_EQ(model->ArchiveModel(Text(copyPath), 0, 36), 1);
    StrovaTestAccess::SetImmediateActions(*model, 1);
    StrovaTestAccess::SetReadVersion(context, 36);
    FILE *record = fopen(Path("record").c_str(), "w");
    array->Archive(record);
    fclose(record);
    EXPECT_EQ(array->HasFragments(), 0);
    EXPECT_EQ(array->IsLoaded(), 0);
    EXPECT_EQ(ReadFileBytes(Path("copy.bin.42")), Header(0, 2) + "6\n253\n6\n9\n2\n3\n4\n5\n8\n" + kTextEnd);
}

// A save in place of a model of an older version carries every side file
// over to version 36, and an opening with delayed loading off loads every
// array; both end there. Left in force, they had a geometry loaded afterwards
// load its properties again, which dropped the boxes edited in between (found
// by the sequence tests).
TEST_F(FragmentTest, BoxEditsOutliveAGeometryLoadAfterASaveFromAnOlderVersion)
{
    struct Case
    {
        const char *name;
        bool reopen;
    };
    for (const Case &c :
         {Case{"save in place from version 27", false}, Case{"opening without delayed loading", true}}) {
        SCOPED_TRACE(c.name);
        delete model;
        model = NewNorth();
        StrovaGrid *cube = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, 2, nullptr,
                                          0.0f, 10.0f, 0, 2, 1000.0f, 5.0f, 0, 2);
        StrovaGeometry *geometry = new StrovaGeometry(model, cube, -999.0f);
        model->AddGeometry(geometry);
        StrovaProperty *property =
            new StrovaProperty(geometry, Text("code"), Text("code"), Text(""), -1, new int[8]{1, 2, 3, 4, 5, 6, 7, 8},
                               StrovaProperty::NODE_CENTERED);
        int geometryId = geometry->Identifier(), propertyId = property->Identifier();
        std::string path = Path(c.reopen ? "opened.bin" : "older.bin");
        if (c.reopen) {
            ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
            delete model;
            context.SetLoadOnDemand(0);
            context.SetLoadOnDemand2(0);
            model = StrovaModel::UnarchiveModel(&context, Text(path));
            context.SetLoadOnDemand(1);
            context.SetLoadOnDemand2(1);
            ASSERT_NE(model, nullptr);
            geometry = model->GridGeometryIdentifiedBy(geometryId);
            ASSERT_NE(geometry, nullptr);
            property = geometry->PropertyIdentifiedBy(propertyId);
            ASSERT_NE(property, nullptr);
        } else {
            ASSERT_EQ(model->ArchiveModel(Text(path), 1, 27), 1);
            ASSERT_EQ(model->ArchiveModel(), 1);
        }
        StrovaArrayInt *array = static_cast<StrovaArrayInt *>(property->Data());

        ASSERT_EQ(array->Unload(), 1);
        StrovaArrayFragment *box = array->Create(1, 1, 0, 1, 1, 1);
        ASSERT_NE(box, nullptr);
        int edited[1] = {77};
        static_cast<StrovaArrayFragmentInt *>(box)->SetValue(edited);
        array->MarkChanged();
        ASSERT_EQ(geometry->Unload(), 1);
        ASSERT_EQ(geometry->Load(), 1);
        EXPECT_EQ(array->HasFragments(), 1);
        EXPECT_EQ(array->IsLoaded(), 0);

        ASSERT_EQ(array->Unload(), 1);
        ASSERT_EQ(array->Load(), 1);
        std::vector<int> values(array->Value(), array->Value() + array->ValueLength());
        EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 77, 7, 8}));
    }
}

// A save at a version that holds no record of a property keeps its values in
// memory for the saves to come: the boxes edited since, marked changed, go
// into them, and the next save of a version that holds the property writes
// them.
TEST_F(FragmentTest, BoxEditsOutliveASaveAtAVersionThatHoldsNoRecordOfTheProperty)
{
    struct Case
    {
        const char *name;
        int version;
        bool onSurface;
    };
    for (const Case &c : {Case{"model-level geometry at 27", 27, false}, Case{"reference surface at 19", 19, true}}) {
        SCOPED_TRACE(c.name);
        delete model;
        model = NewNorth();
        StrovaProperty *property;
        int ownerId;
        if (c.onSurface) {
            float xyz[12] = {0, 10, 0, 10, 0, 0, 10, 10, 1000, 1001, 1002, 1003};
            StrovaReferenceSurface *surface = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2,
                                                                         -999.0f, xyz, StrovaSurface::HORIZON);
            property =
                new StrovaProperty(surface, Text("code"), Text("code"), Text(""), StrovaProperty::FRONT, -1,
                                   new int[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, surface->NthIJSurface(0));
            ownerId = surface->Identifier();
        } else {
            StrovaGrid *cube = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, 2,
                                              nullptr, 0.0f, 10.0f, 0, 2, 1000.0f, 5.0f, 0, 1);
            StrovaGeometry *geometry = new StrovaGeometry(model, cube, -999.0f);
            model->AddGeometry(geometry);
            property = new StrovaProperty(geometry, Text("code"), Text("code"), Text(""), -1, new int[4]{1, 2, 3, 4},
                                          StrovaProperty::NODE_CENTERED);
            ownerId = geometry->Identifier();
        }
        int propertyId = property->Identifier();
        StrovaArrayInt *array = static_cast<StrovaArrayInt *>(property->Data());
        std::string first = Path(c.onSurface ? "surface36.bin" : "geometry36.bin");
        std::string older = Path(c.onSurface ? "surface19.bin" : "geometry27.bin");
        ASSERT_EQ(model->ArchiveModel(Text(first), 1, 36), 1);
        ASSERT_EQ(array->Unload(), 1);
        StrovaArrayFragment *box = array->Create(1, 1, 1, 1);
        ASSERT_NE(box, nullptr);
        int edited[1] = {77};
        static_cast<StrovaArrayFragmentInt *>(box)->SetValue(edited);
        array->MarkChanged();

        ASSERT_EQ(model->ArchiveModel(Text(older), 1, c.version), 1);
        ASSERT_EQ(array->IsLoaded(), 1);
        EXPECT_EQ(array->HasFragments(), 0);
        EXPECT_EQ(array->HasChanged(), 1);
        std::vector<int> values(array->Value(), array->Value() + array->ValueLength());
        EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 77}));

        ASSERT_EQ(model->ArchiveModel(), 1);
        StrovaContext checking;
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(older)));
        ASSERT_NE(opened, nullptr);
        StrovaProperty *read = c.onSurface
                                   ? opened->ReferenceSurfaceIdentifiedBy(ownerId)->PropertyIdentifiedBy(propertyId)
                                   : opened->GridGeometryIdentifiedBy(ownerId)->PropertyIdentifiedBy(propertyId);
        ASSERT_NE(read, nullptr);
        StrovaArrayInt *readArray = static_cast<StrovaArrayInt *>(read->Data());
        ASSERT_EQ(readArray->Load(), 1);
        EXPECT_EQ(std::vector<int>(readArray->Value(), readArray->Value() + readArray->ValueLength()),
                  (std::vector<int>{1, 2, 3, 77}));
    }
}

TEST_F(FragmentTest, SaveToANewPathWritesBoxesWithoutOldValues)
{
    Save(1);
    FloatArray *array = Floats({});
    Set(array->Create(0, 1, 0, 1), {9});
    array->MarkChanged();
    std::string copyPath = Path("copy.bin");
    ASSERT_EQ(model->ArchiveModel(Text(copyPath), 1, 36), 1);
    StrovaTestAccess::SetImmediateActions(*model, 1);
    StrovaTestAccess::SetReadVersion(context, 36);
    FILE *record = fopen(Path("record").c_str(), "wb");
    array->Archive(record);
    fclose(record);
    EXPECT_EQ(ReadFileBytes(Path("copy.bin.42")),
              Header(1, 1) + Int32(6) + Byte(1) + Float32(9) + Byte(5) + Float32(-999) + kBinaryEnd);
}
// Boxes whose low bounds lie at the bottom of the int range reach no grid
// position: a merge leaves every value as it was, and a box read finds none
// of its own in the file.
TEST_F(FragmentTest, BoxesFromTheBottomOfTheIntRangeLieOffTheGrid)
{
    const int bottom = std::numeric_limits<int>::min();
    const std::vector<std::vector<int>> boxes = {{bottom, 2, 0, 2, 0, 2},
                                                 {0, 2, bottom, 2, 0, 2},
                                                 {0, 3, 0, 2, bottom, 2},
                                                 {bottom + 1, 3, bottom, 2, bottom, 3}};
    grid3 = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, 0, 2);
    std::vector<float> values;
    for (int n = 1; n <= 12; n++)
        values.push_back(static_cast<float>(n));
    for (short binary : {short(1), short(0)}) {
        for (const std::vector<int> &b : boxes) {
            SCOPED_TRACE(std::to_string(b[0]) + " " + std::to_string(b[2]) + " " + std::to_string(b[4]) +
                         (binary ? " binary" : " text"));
            Save(binary);
            FloatArray *array = Floats(values, grid3);
            ASSERT_EQ(array->Unload(), 1);
            StrovaArrayFragment *box = array->Create(b[0], b[1], b[2], b[3], b[4], b[5]);
            Set(box, std::vector<float>(box->NodeCount(), 9.0f));
            array->MarkChanged();
            ASSERT_EQ(array->Unload(), 1);
            EXPECT_EQ(Values(array->Load(b[0], b[1], b[2], b[3], b[4], b[5])),
                      std::vector<float>(b[1] * b[3] * b[5], -999.0f));
            ASSERT_EQ(array->Load(), 1);
            EXPECT_EQ(std::vector<float>(array->Value(), array->Value() + array->ValueLength()), values);
            arrays.clear();
        }
    }
}

// The other element types read a box and merge it in their own body: int
// through the run-length reader, unsigned 16-bit and 3-D vectors plain.
TEST_F(FragmentTest, EveryElementTypeReadsAndMergesItsBox)
{
    Save(1);
    StrovaTestAccess::IdCounter(context) = 42;
    auto *ints = new IntArray(Text("n"), Text("count"), Text(""), grid, -1, model, static_cast<short>(0),
                              static_cast<int *>(nullptr));
    arrays.emplace_back(ints);
    WriteData(Header(1, 1) + Int32(6) + Byte(4) + Int32(3) + Byte(253) + Byte(2) + Int32(5) + Int32(6) + kBinaryEnd, 1);
    auto *intBox = static_cast<StrovaArrayFragmentInt *>(ints->Load(2, 1, 0, 2));
    ASSERT_EQ(intBox->ValueLength(), 2);
    EXPECT_EQ(std::vector<int>(intBox->Value(), intBox->Value() + 2), (std::vector<int>{3, 6}));
    int intEdit[] = {3, 3};
    intBox->SetValue(intEdit);
    ints->MarkChanged();
    ASSERT_EQ(ints->Unload(), 1);
    EXPECT_EQ(ReadFileBytes(DataPath()),
              Header(1, 2) + Int32(6) + Byte(4) + Int32(3) + Byte(253) + Byte(2) + Int32(5) + Int32(3) + kBinaryEnd);
    arrays.clear();

    StrovaTestAccess::IdCounter(context) = 42;
    auto *shorts = new ShortArray(Text("s"), Text("code"), Text(""), grid, static_cast<unsigned short>(9), nullptr,
                                  model, static_cast<short>(0), static_cast<unsigned short *>(nullptr));
    arrays.emplace_back(shorts);
    remove(DataPath().c_str());
    unsigned short shortEdit[] = {0x1234};
    static_cast<StrovaArrayFragmentShort *>(shorts->Create(1, 1, 1, 1))->SetValue(shortEdit);
    shorts->MarkChanged();
    ASSERT_EQ(shorts->Unload(), 1);
    std::string nine = Byte(0) + Byte(9);
    EXPECT_EQ(ReadFileBytes(DataPath()),
              Header(1, 1) + Int32(6) + nine + nine + nine + nine + Byte(0x12) + Byte(0x34) + nine + kBinaryEnd);
    arrays.clear();

    StrovaTestAccess::IdCounter(context) = 42;
    auto *vectors = new Vector3Array(Text("v"), Text("dip"), Text(""), grid, Strova3dVector{0, 0, 0}, model,
                                     static_cast<short>(0), static_cast<Strova3dVector *>(nullptr));
    arrays.emplace_back(vectors);
    std::string body;
    for (int n = 0; n < 6; n++)
        body += Float32(n) + Float32(10 + n) + Float32(20 + n);
    WriteData(Header(1, 1) + Int32(6) + body + kBinaryEnd, 1);
    auto *vectorBox = static_cast<StrovaArrayFragment3dVector *>(vectors->Load(1, 1, 1, 1));
    ASSERT_EQ(vectorBox->ValueLength(), 1);
    EXPECT_EQ(vectorBox->Value()[0].coord1, 4);
    EXPECT_EQ(vectorBox->Value()[0].coord2, 14);
    EXPECT_EQ(vectorBox->Value()[0].coord3, 24);
    Strova3dVector vectorEdit[] = {{7, 8, 9}};
    vectorBox->SetValue(vectorEdit);
    vectors->MarkChanged();
    ASSERT_EQ(vectors->Unload(), 1);
    std::string merged = body.substr(0, 48) + Float32(7) + Float32(8) + Float32(9) + body.substr(60);
    EXPECT_EQ(ReadFileBytes(DataPath()), Header(1, 2) + Int32(6) + merged + kBinaryEnd);
}

// A box read out of data files of every element type and body, checked against the position
// each value has in the file: I fastest from each axis's low bound, then J, then K; the
// positions the file does not reach, or the grid does not have, hold the null value.
struct Element
{
    const char *name;
    int version; // of the data file: from 2 on float and int bodies are run-length coded
    bool coded;
    std::function<StrovaArray *(StrovaModel *, StrovaGrid *, short)> make;
    std::function<std::vector<double>(int)> value; // the components stored at position n
    std::vector<double> null;
    std::function<std::string(double, short)> number; // one component as stored
    std::function<std::vector<std::vector<double>>(StrovaArrayFragment *)> read;
};

std::string TextNumber(double v)
{
    char text[32];
    snprintf(text, sizeof text, "%.9g\n", v);
    return text;
}

template <class Box, class Component>
std::vector<std::vector<double>> Read(StrovaArrayFragment *box, Component component)
{
    auto *typed = static_cast<Box *>(box);
    std::vector<std::vector<double>> values;
    if (typed->Value() != nullptr)
        for (int n = 0; n < typed->ValueLength(); n++)
            values.push_back(component(typed->Value()[n]));
    return values;
}

const std::vector<Element> &Elements()
{
    static const std::vector<Element> elements = [] {
        auto floatNumber = [](double v, short binary) {
            return binary ? Float32(static_cast<float>(v)) : TextNumber(v);
        };
        auto intNumber = [](double v, short binary) { return binary ? Int32(static_cast<int>(v)) : TextNumber(v); };
        auto floatValue = [](int n) { return std::vector<double>{0.25 * n + 1}; };
        auto intValue = [](int n) { return std::vector<double>{1000.0 - 7 * n}; };
        auto readFloats = [](StrovaArrayFragment *box) {
            return Read<StrovaArrayFragmentFloat>(box, [](float v) { return std::vector<double>{v}; });
        };
        auto readInts = [](StrovaArrayFragment *box) {
            return Read<StrovaArrayFragmentInt>(box, [](int v) { return std::vector<double>{double(v)}; });
        };
        auto makeFloats = [](StrovaModel *model, StrovaGrid *grid, short cells) -> StrovaArray * {
            return new FloatArray(Text("f"), Text("t"), Text(""), grid, -999.0f, model, cells,
                                  static_cast<float *>(nullptr));
        };
        auto makeInts = [](StrovaModel *model, StrovaGrid *grid, short cells) -> StrovaArray * {
            return new IntArray(Text("i"), Text("t"), Text(""), grid, -1, model, cells, static_cast<int *>(nullptr));
        };
        return std::vector<Element>{
            {"float, coded", 2, true, makeFloats, floatValue, {-999}, floatNumber, readFloats},
            {"float, plain", 1, false, makeFloats, floatValue, {-999}, floatNumber, readFloats},
            {"int, coded", 2, true, makeInts, intValue, {-1}, intNumber, readInts},
            {"int, plain", 1, false, makeInts, intValue, {-1}, intNumber, readInts},
            {"unsigned 16-bit",
             2,
             false,
             [](StrovaModel *model, StrovaGrid *grid, short cells) -> StrovaArray * {
                 return new ShortArray(Text("s"), Text("t"), Text(""), grid, static_cast<unsigned short>(7), nullptr,
                                       model, cells, static_cast<unsigned short *>(nullptr));
             },
             [](int n) { return std::vector<double>{60000.0 + n}; },
             {7},
             [](double v, short binary) { return binary ? BE16(static_cast<int>(v)) : TextNumber(v); },
             [](StrovaArrayFragment *box) {
                 return Read<StrovaArrayFragmentShort>(box,
                                                       [](unsigned short v) { return std::vector<double>{double(v)}; });
             }},
            {"unsigned 8-bit",
             2,
             false,
             [](StrovaModel *model, StrovaGrid *grid, short cells) -> StrovaArray * {
                 return new ByteArray(Text("b"), Text("t"), Text(""), grid, static_cast<unsigned char>(9), nullptr,
                                      model, cells, static_cast<unsigned char *>(nullptr));
             },
             [](int n) { return std::vector<double>{double((3 * n + 10) & 0xFF)}; },
             {9},
             [](double v, short binary) { return binary ? Byte(static_cast<int>(v)) : TextNumber(v); },
             [](StrovaArrayFragment *box) {
                 return Read<StrovaArrayFragmentByte>(box,
                                                      [](unsigned char v) { return std::vector<double>{double(v)}; });
             }},
            {"2-D vector",
             2,
             false,
             [](StrovaModel *model, StrovaGrid *grid, short cells) -> StrovaArray * {
                 return new Vector2Array(Text("v"), Text("t"), Text(""), grid, Strova2dVector{-5, -6}, model, cells,
                                         static_cast<Strova2dVector *>(nullptr));
             },
             [](int n) {
                 return std::vector<double>{double(n), n + 0.5};
             },
             {-5, -6},
             floatNumber,
             [](StrovaArrayFragment *box) {
                 return Read<StrovaArrayFragment2dVector>(box, [](Strova2dVector v) {
                     return std::vector<double>{v.coord1, v.coord2};
                 });
             }},
            {"3-D vector",
             2,
             false,
             [](StrovaModel *model, StrovaGrid *grid, short cells) -> StrovaArray * {
                 return new Vector3Array(Text("w"), Text("t"), Text(""), grid, Strova3dVector{-1, -2, -3}, model, cells,
                                         static_cast<Strova3dVector *>(nullptr));
             },
             [](int n) {
                 return std::vector<double>{double(n), -0.75 * n, 2.0 * n + 0.25};
             },
             {-1, -2, -3},
             floatNumber,
             [](StrovaArrayFragment *box) {
                 return Read<StrovaArrayFragment3dVector>(box, [](Strova3dVector v) {
                     return std::vector<double>{v.coord1, v.coord2, v.coord3};
                 });
             }},
        };
    }();
    return elements;
}

// The items of a coded body: runs of one value and blocks of stored values, of lengths in
// turn from this list (zero items included, one run and one block past the one-byte counts),
// until they cover the stored count; the last item may reach past it.
struct CodedBody
{
    std::string bytes;
    std::vector<int> position; // the position whose value stands at each position of the file
};

CodedBody Code(const Element &element, int stored, short binary)
{
    struct Item
    {
        bool run;
        int length;
    };
    const Item items[] = {{true, 1}, {false, 9}, {true, 0},   {false, 4}, {true, 13}, {false, 260},
                          {true, 2}, {false, 0}, {true, 300}, {false, 1}, {true, 5},  {false, 40}};
    auto tag = [&](int v) { return binary ? Byte(v) : TextNumber(v); };
    auto count = [&](int v) { return binary ? Int32(v) : TextNumber(v); };
    auto number = [&](int n) { return element.number(element.value(n)[0], binary); };
    CodedBody body;
    for (size_t next = 0; static_cast<int>(body.position.size()) < stored;
         next = (next + 1) % (sizeof items / sizeof *items)) {
        const Item &item = items[next];
        int first = static_cast<int>(body.position.size());
        if (item.run) {
            body.bytes += item.length <= 252 ? tag(item.length) : tag(255) + count(item.length);
            body.bytes += number(first);
            body.position.insert(body.position.end(), item.length, first);
        } else {
            body.bytes += item.length <= 255 ? tag(253) + tag(item.length) : tag(254) + count(item.length);
            for (int n = first; n < first + item.length; n++) {
                body.bytes += number(n);
                body.position.push_back(n);
            }
        }
    }
    return body;
}

std::string Plain(const Element &element, int stored, short binary)
{
    std::string bytes;
    for (int n = 0; n < stored; n++)
        for (double component : element.value(n))
            bytes += element.number(component, binary);
    return bytes;
}

std::string PropertyHeader(short binary, int version)
{
    if (Since(version, kPropertyFileCounterFrom))
        return Header(binary, 1);
    return binary ? Byte(version) + "Strova Property File"
                  : "Strova Property File Version " + std::to_string(version) + "\n";
}

struct GridShape
{
    const char *name;
    int axes;
    int low[3];
    int count[3]; // nodes
    short cells;
};
const GridShape kGrid3 = {"3-D nodes", 3, {2, -1, 3}, {9, 7, 6}, 0};
const GridShape kCells3 = {"3-D cells", 3, {2, -1, 3}, {9, 7, 6}, 1};
const GridShape kGrid2 = {"2-D nodes", 2, {1, 0, 0}, {6, 3, 0}, 0};

struct BoxCase
{
    const char *name;
    const GridShape *grid;
    std::vector<int> box; // i low, i count, j low, j count[, k low, k count]
    int missing;          // values the data file stops short of the grid by
};

std::ostream &operator<<(std::ostream &out, const BoxCase &c)
{
    return out << c.grid->name << ": " << c.name;
}

class BoxReadTest : public FragmentTest, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(BoxReadTest, ReadsWhatTheFileHoldsAtEachPosition)
{
    const BoxCase &c = GetParam();
    const GridShape &shape = *c.grid;
    StrovaGrid *on = shape.axes == 3
                         ? new StrovaGrid(&context, StrovaCoordinateSystem::LUF, shape.low[0], shape.count[0],
                                          shape.low[1], shape.count[1], shape.low[2], shape.count[2])
                         : new StrovaGrid(&context, StrovaCoordinateSystem::LUF, shape.low[0], shape.count[0],
                                          shape.low[1], shape.count[1]);
    grid3 = on;
    int extent[3] = {1, 1, 1};
    for (int axis = 0; axis < shape.axes; axis++)
        extent[axis] = shape.count[axis] - shape.cells;
    const int nodes = extent[0] * extent[1] * extent[2];
    const int stored = nodes - c.missing;
    const std::vector<int> &b = c.box;

    for (short binary : {short(1), short(0)}) {
        for (const Element &element : Elements()) {
            SCOPED_TRACE(std::string(element.name) + (binary ? ", binary" : ", text"));
            Save(binary);
            StrovaTestAccess::IdCounter(context) = 42;
            arrays.emplace_back(element.make(model, on, shape.cells));
            StrovaArray *array = arrays.back().get();
            std::vector<int> position(stored);
            for (int n = 0; n < stored; n++)
                position[n] = n;
            std::string body;
            if (element.coded) {
                CodedBody coded = Code(element, stored, binary);
                body = coded.bytes;
                position = coded.position;
            } else {
                body = Plain(element, stored, binary);
            }
            WriteData(PropertyHeader(binary, element.version) + (binary ? Int32(stored) : TextNumber(stored)) + body +
                          End(binary),
                      binary);

            StrovaArrayFragment *box =
                b.size() == 4 ? array->Load(b[0], b[1], b[2], b[3]) : array->Load(b[0], b[1], b[2], b[3], b[4], b[5]);
            ASSERT_NE(box, nullptr);
            std::vector<std::vector<double>> expected;
            const int kLow = box->Dimensions() == 3 ? box->KLowBound() : shape.low[2];
            const int kCount = box->Dimensions() == 3 ? box->KCount() : 1;
            for (int k = kLow; k < kLow + kCount; k++)
                for (int j = b[2]; j < b[2] + b[3]; j++)
                    for (int i = b[0]; i < b[0] + b[1]; i++) {
                        const int gi = i - shape.low[0], gj = j - shape.low[1];
                        // A flat grid's values all lie in its one layer, whatever K a box asks for.
                        const int gk = shape.axes == 3 ? k - shape.low[2] : (box->Dimensions() == 3 ? k + 1 : 0);
                        bool inside =
                            gi >= 0 && gi < extent[0] && gj >= 0 && gj < extent[1] && gk >= 0 && gk < extent[2];
                        int n = inside ? gi + extent[0] * (gj + extent[1] * gk) : -1;
                        expected.push_back(n >= 0 && n < stored ? element.value(position[n]) : element.null);
                    }
            EXPECT_EQ(element.read(box), expected);
            EXPECT_EQ(myfreadfailed(&context), 0);
            arrays.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxReadTest,
    ::testing::Values(
        // Grid of 9 x 7 x 6 nodes from (2, -1, 3): the last node is (10, 5, 8).
        BoxCase{"single value inside", &kGrid3, {5, 1, 2, 1, 6, 1}, 0},
        BoxCase{"first value", &kGrid3, {2, 1, -1, 1, 3, 1}, 0}, BoxCase{"last value", &kGrid3, {10, 1, 5, 1, 8, 1}, 0},
        BoxCase{"part of a row", &kGrid3, {4, 3, 1, 1, 5, 1}, 0}, BoxCase{"whole rows", &kGrid3, {2, 9, 0, 3, 4, 2}, 0},
        BoxCase{"one full slab", &kGrid3, {2, 9, -1, 7, 5, 1}, 0},
        BoxCase{"full slabs from the first", &kGrid3, {2, 9, -1, 7, 3, 3}, 0},
        BoxCase{"full slabs to the last", &kGrid3, {2, 9, -1, 7, 6, 3}, 0},
        BoxCase{"the whole grid", &kGrid3, {2, 9, -1, 7, 3, 6}, 0},
        BoxCase{"last column over all J and K", &kGrid3, {10, 1, -1, 7, 3, 6}, 0},
        BoxCase{"past every side", &kGrid3, {0, 13, -3, 10, 1, 9}, 0},
        BoxCase{"beyond the grid", &kGrid3, {11, 2, -1, 2, 3, 2}, 0},
        BoxCase{"four bounds span K", &kGrid3, {3, 4, 2, 3}, 0},
        BoxCase{"file short of the grid", &kGrid3, {2, 9, 4, 3, 7, 2}, 40},
        // Cells: 8 x 6 x 5 from (2, -1, 3); four bounds take K's node count, one more layer.
        BoxCase{"cells, a slab and rows", &kCells3, {2, 8, -1, 6, 4, 2}, 0},
        BoxCase{"cells, four bounds", &kCells3, {8, 3, 3, 2}, 0},
        BoxCase{"cells, file short by a row", &kCells3, {2, 8, 2, 4, 6, 2}, 8},
        // A flat grid of 6 x 3 nodes from (1, 0): two-dimensional boxes, and one with a K range.
        BoxCase{"flat, one value", &kGrid2, {4, 1, 1, 1}, 0}, BoxCase{"flat, whole", &kGrid2, {1, 6, 0, 3}, 0},
        BoxCase{"flat, inner rows", &kGrid2, {2, 3, 1, 2}, 0},
        BoxCase{"flat, past the edges", &kGrid2, {0, 9, -1, 5}, 0},
        BoxCase{"flat, K range", &kGrid2, {1, 6, 0, 3, -1, 2}, 0},
        BoxCase{"flat, file short", &kGrid2, {1, 6, 1, 2}, 5}),
    [](const ::testing::TestParamInfo<BoxCase> &info) {
        std::string name = std::string(info.param.grid->name) + "_" + info.param.name;
        for (char &ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Long stretches outside the box are passed over without reading them, yet a file cut short
// anywhere leaves the box without values, as when every value is read; a block longer than
// the stored count is read to its end. Binary bodies here pass over more than the reader's
// seek threshold.
TEST_F(FragmentTest, PassingOverValuesStillFailsOnACutFile)
{
    grid3 = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 100, 0, 50, 0, 8);
    const int layer = 5000;
    const int stored = 8 * layer;
    const Element *floats = &Elements()[0];
    const Element *vectors = &Elements().back();
    ASSERT_STREQ(floats->name, "float, coded");
    ASSERT_STREQ(vectors->name, "3-D vector");
    struct Case
    {
        const char *name;
        const Element *element;
        int present;    // values the file holds
        int blockCount; // the count of the one block of a coded body
        bool loads;
    };
    const Case cases[] = {
        {"coded, whole", floats, stored, stored, true},
        {"coded, cut before the box", floats, 3 * layer, stored, false},
        {"coded, cut after the box", floats, stored - 10, stored, false},
        {"coded, last block past the count", floats, stored + 3, stored + 3, true},
        {"coded, last block past the count, cut", floats, stored, stored + 3, false},
        {"plain, whole", vectors, stored, 0, true},
        {"plain, cut before the box", vectors, 3 * layer, 0, false},
        {"plain, cut after the box", vectors, stored - 10, 0, false},
    };
    for (short binary : {short(1), short(0)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (binary ? ", binary" : ", text"));
            Save(binary);
            StrovaTestAccess::IdCounter(context) = 42;
            arrays.emplace_back(c.element->make(model, grid3, 0));
            std::string body = Plain(*c.element, c.present, binary);
            if (c.element->coded)
                body = (binary ? Byte(254) + Int32(c.blockCount) : "254\n" + TextNumber(c.blockCount)) + body;
            // A cut file ends without its end marker.
            bool whole = c.present >= (c.element->coded ? c.blockCount : stored);
            WriteData(PropertyHeader(binary, 2) + (binary ? Int32(stored) : TextNumber(stored)) + body +
                          (whole ? End(binary) : std::string()),
                      binary);
            StrovaArrayFragment *box = arrays.back()->Load(0, 100, 0, 50, 5, 1);
            ASSERT_NE(box, nullptr);
            std::vector<std::vector<double>> expected;
            if (c.loads)
                for (int n = 5 * layer; n < 6 * layer; n++)
                    expected.push_back(c.element->value(n));
            EXPECT_EQ(c.element->read(box), expected);
            EXPECT_EQ(myfreadfailed(&context), 0);
            arrays.clear();
        }
    }
}
} // namespace
