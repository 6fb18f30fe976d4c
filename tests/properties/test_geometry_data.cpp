// The geometry data file beside the model file: its header and counter, the
// round trip through a saved model, delayed loading, carrying the data over to
// a new path, the refusals of Load and the wireframe file of the middle versions.

#include "model_files.hpp"
#include "test_access.h"

#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaIJSurface.h"
#include "StrovaProperty.h"
#include "StrovaSection.h"
#include "StrovaSurfaceToGrid.h"
#include "cSetString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string kBinaryEnd = StringValue("abracadabra jump jump");
const std::string kTextEnd = "abracadabra jump jump\n";

bool EndsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A model "North" holding one model-level geometry on a 2 x 2 x 3 grid: a
// z stack in column (0, 0), one inactive cell and a K-layer identifier.
class GeometryDataTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 2, nullptr,
                                          0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 3);
        geometry = new StrovaGeometry(model, grid, -999.0f);
        model->AddGeometry(geometry);
        // The geometry takes the column's array over.
        float *column = new float[3]{4.5f, 5.5f, 7.25f};
        geometry->SetZValue(0, 0, column);
        geometry->SetCellStatus(1, 1, 1, StrovaGeometry::S_INACTIVE);
        ASSERT_EQ(geometry->SetKLayerID(1, 77), 1);
        modelPath = Path("field.mdl");
    }
    void TearDown() override
    {
        delete model;
        context.SetLoadOnDemand2(1);
        ModelFileTest::TearDown();
    }

    void Save(short binary, int version = 36, const std::string &path = "")
    {
        std::string target = path.empty() ? modelPath : path;
        ASSERT_EQ(model->ArchiveModel(Text(target), binary, version), 1);
    }
    std::string DataPath(const std::string &base = "") const
    {
        return (base.empty() ? modelPath : base) + "." + std::to_string(geometry->Identifier());
    }
    std::unique_ptr<StrovaModel> Reopen(short delayed, const std::string &path = "")
    {
        context.SetLoadOnDemand2(delayed);
        std::string source = path.empty() ? modelPath : path;
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(source)));
    }
    // The values the fixture set, as read from another geometry.
    static void ExpectFixtureData(StrovaGeometry *read)
    {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->VertexIs(0, 0), StrovaGeometry::S_UNEQUAL_AXIS);
        EXPECT_EQ(read->VertexIs(1, 0), StrovaGeometry::S_EQUAL_AXIS);
        EXPECT_EQ(read->ZValue(0, 0, 0), 4.5f);
        EXPECT_EQ(read->ZValue(0, 0, 2), 7.25f);
        EXPECT_EQ(read->ZValue(1, 1, 2), 2.0f);
        EXPECT_EQ(read->CellStatus(1, 1, 1), StrovaGeometry::S_INACTIVE);
        EXPECT_EQ(read->CellStatus(0, 1, 1), StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(read->KLayerID(1), 77);
        EXPECT_EQ(read->MissingValue(), -999.0f);
    }

    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    std::string modelPath;
};

std::string Header(short binary, int counter)
{
    if (binary)
        return std::string(1, '\x03') + "Strova Geometry File" + Int32(counter);
    return "Strova Geometry File Version 3\n" + std::to_string(counter) + "\n";
}

TEST_F(GeometryDataTest, HeaderAndCounterAreExactInBothFormsAndTheCounterRises)
{
    int expected = 1;
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        Save(binary);
        std::string bytes = ReadFileBytes(DataPath());
        EXPECT_EQ(bytes.substr(0, Header(binary, expected).size()), Header(binary, expected));
        EXPECT_TRUE(EndsWith(bytes, binary ? kBinaryEnd : kTextEnd));
        EXPECT_EQ(geometry->Version(0), expected);
        EXPECT_EQ(geometry->Version(1), expected);

        // Unloading a changed geometry writes the file again, one higher.
        ASSERT_EQ(geometry->Unload(), 1);
        expected++;
        EXPECT_EQ(geometry->IsLoaded(), 0);
        EXPECT_EQ(geometry->Version(1), expected);
        bytes = ReadFileBytes(DataPath());
        EXPECT_EQ(bytes.substr(0, Header(binary, expected).size()), Header(binary, expected));
        ASSERT_EQ(geometry->Load(), 1);
        EXPECT_EQ(geometry->HasChanged(), 0);
        ExpectFixtureData(geometry);
        // Nothing is left under the temporary name.
        for (const std::string &entry : Entries())
            EXPECT_EQ(entry.find(".saving"), std::string::npos) << entry;
        // Saved again in the other form, the counter goes on.
        geometry->MarkChanged();
        expected++;
    }
}

TEST_F(GeometryDataTest, SavedGeometryIsFoundAndLoadedEqualWithDelayedLoadingOnAndOff)
{
    for (short binary : {1, 0}) {
        Save(binary);
        for (short delayed : {1, 0}) {
            SCOPED_TRACE(std::string(binary ? "binary" : "text") + (delayed ? ", delayed" : ", at once"));
            std::unique_ptr<StrovaModel> reopened = Reopen(delayed);
            ASSERT_NE(reopened, nullptr);
            StrovaGeometry *read = reopened->GridGeometryIdentifiedBy(geometry->Identifier());
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->IsLoaded(), delayed ? 0 : 1);
            EXPECT_EQ(read->HasChanged(), 0);
            if (delayed) {
                ASSERT_EQ(read->Load(), 1);
            }
            EXPECT_EQ(read->IsLoaded(), 1);
            ExpectFixtureData(read);
            EXPECT_EQ(read->Version(0), geometry->Version(0));
            // Unloading the unchanged copy writes nothing.
            ASSERT_EQ(read->Unload(), 1);
            EXPECT_EQ(read->Version(1), geometry->Version(0));
        }
    }
}

// Saving to another path carries the data of a geometry that was never
// loaded over to a data file beside the new model file.
TEST_F(GeometryDataTest, SaveToANewPathCarriesUnloadedDataOver)
{
    Save(1);
    std::string copyPath = Path("copy.mdl");
    {
        std::unique_ptr<StrovaModel> reopened = Reopen(1);
        ASSERT_NE(reopened, nullptr);
        StrovaGeometry *read = reopened->GridGeometryIdentifiedBy(geometry->Identifier());
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->IsLoaded(), 0);
        ASSERT_EQ(reopened->ArchiveModel(Text(copyPath), 0, 36), 1);
        EXPECT_EQ(read->IsLoaded(), 0);
    }
    ASSERT_TRUE(FileExists(DataPath(copyPath)));
    EXPECT_EQ(ReadFileBytes(DataPath(copyPath)).substr(0, 31), "Strova Geometry File Version 3\n");
    std::unique_ptr<StrovaModel> copy = Reopen(1, copyPath);
    ASSERT_NE(copy, nullptr);
    StrovaGeometry *read = copy->GridGeometryIdentifiedBy(geometry->Identifier());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Load(), 1);
    ExpectFixtureData(read);
}

// Below version 23 a surface-to-grid record stores its IJ surface through the
// surface that owns it. Unloaded and loaded again after a save at such a
// version, the record finds its IJ surface, and the next saves keep the link.
TEST_F(GeometryDataTest, SurfaceToGridKeepsItsSurfaceThroughAnUnloadAtAnOldVersion)
{
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaIJSurface *patch = fault->NthIJSurface(0);
    ASSERT_NE(patch, nullptr);
    geometry->SetSurfaceIntersection(patch, new int[2]{0, 1}, new int[2]{1, 0}, 2);
    const int faultId = fault->Identifier();
    for (short binary : {1, 0}) {
        for (int version : {20, 21, 22}) {
            SCOPED_TRACE(std::string(binary ? "binary" : "text") + " at " + std::to_string(version));
            Save(binary, version);
            geometry->MarkChanged();
            ASSERT_EQ(geometry->Unload(), 1);
            ASSERT_EQ(geometry->Load(), 1);
            ASSERT_EQ(geometry->SurfaceToGridCount(), 1);
            EXPECT_EQ(geometry->NthSurfaceToGrid(0)->Surface(), patch);
            ExpectFixtureData(geometry);

            geometry->MarkChanged();
            ASSERT_EQ(model->ArchiveModel(), 1);
            std::unique_ptr<StrovaModel> reopened = Reopen(1);
            ASSERT_NE(reopened, nullptr);
            StrovaGeometry *read = reopened->GridGeometryIdentifiedBy(geometry->Identifier());
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(read->Load(), 1);
            ASSERT_EQ(read->SurfaceToGridCount(), 1);
            StrovaSurfaceToGrid *record = read->NthSurfaceToGrid(0);
            ASSERT_NE(reopened->SectionIdentifiedBy(faultId), nullptr);
            EXPECT_EQ(record->Surface(), reopened->SectionIdentifiedBy(faultId)->NthIJSurface(0));
            EXPECT_EQ(std::vector<int>(record->IList(), record->IList() + record->ListLength()),
                      (std::vector<int>{0, 1}));
        }
    }
}

// A data file of version 2 has no save counter after its header: its body
// holds it after the cell status. Made here from a file of version 3 by
// moving the counter there; what follows the cell status is a zero count or
// flag each (the colour flag at 20; the surface-to-grid and stair-step
// counts, the map flag, the description count and the two grid flags at 36).
TEST_F(GeometryDataTest, DataFileOfVersion2HoldsItsCounterAfterTheCellStatus)
{
    struct Case
    {
        int version;
        short binary;
        int after;
    };
    const int counter = 41;
    for (const Case &c : {Case{36, 1, 6}, Case{36, 0, 6}, Case{20, 1, 2}, Case{20, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        // Model-level geometries are in model files from 28 on only: the
        // unload of the changed geometry writes its file at every version.
        Save(c.binary, c.version);
        geometry->MarkChanged();
        ASSERT_EQ(geometry->Unload(), 1);
        const std::string good = ReadFileBytes(DataPath());
        const std::string &end = c.binary ? kBinaryEnd : kTextEnd;
        const std::string header = Header(c.binary, geometry->Version(0));
        ASSERT_TRUE(EndsWith(good, end));
        ASSERT_EQ(good.substr(0, header.size()), header);
        const size_t tail = c.binary ? 4 * c.after : 2 * c.after;
        const size_t split = good.size() - end.size() - tail;
        std::string zeros;
        for (int n = 0; n < c.after; n++)
            zeros += c.binary ? Int32(0) : "0\n";
        ASSERT_EQ(good.substr(split), zeros + end);
        std::string old =
            c.binary ? std::string(1, '\x02') + "Strova Geometry File" : "Strova Geometry File Version 2\n";
        old += good.substr(header.size(), split - header.size());
        old += c.binary ? Int32(counter) : std::to_string(counter) + "\n";
        old += good.substr(split);
        WriteFileBytes(DataPath(), old);
        ASSERT_EQ(geometry->Load(), 1);
        EXPECT_EQ(geometry->Version(0), counter);
        ExpectFixtureData(geometry);
    }
}

// Data files Load must refuse; each leaves the geometry unloaded and the
// context's form and read version as they were.
TEST_F(GeometryDataTest, LoadRefusesBadDataFiles)
{
    Save(1);
    const std::string good = ReadFileBytes(DataPath());
    // Header 21 bytes, counter, missing value and I, J, K: column (0, 0) at 41.
    ASSERT_EQ(good.substr(41, 4), Int32(StrovaGeometry::S_UNEQUAL_AXIS));
    struct Case
    {
        const char *name;
        std::string bytes;
    };
    const Case cases[] = {
        {"data-file version 4", std::string(1, '\x04') + good.substr(1)},
        {"data-file version 0", std::string(1, '\x00') + good.substr(1)},
        {"column kind 6", good.substr(0, 41) + Int32(6) + good.substr(45)},
        {"column kind -1", good.substr(0, 41) + Int32(-1) + good.substr(45)},
        {"binary text differs", good.substr(0, 8) + "x" + good.substr(9)},
        {"text-like first byte, rest differs", "Strova Geometrx File Version 3\n1\n"},
        {"text version 9", "Strova Geometry File Version 9\n1\n"},
        {"shorter than the header", "Strova Geo"},
    };
    std::unique_ptr<StrovaModel> reopened = Reopen(1);
    ASSERT_NE(reopened, nullptr);
    StrovaGeometry *read = reopened->GridGeometryIdentifiedBy(geometry->Identifier());
    ASSERT_NE(read, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(DataPath(), c.bytes);
        StrovaTestAccess::SetBinary(context, 0);
        StrovaTestAccess::SetReadVersion(context, 17);
        EXPECT_EQ(read->Load(), 0);
        EXPECT_EQ(read->IsLoaded(), 0);
        EXPECT_EQ(context.BinaryFlag(), 0);
        EXPECT_EQ(context.ReadFileVersion(), 17);
    }
    WriteFileBytes(DataPath(), good);
    ASSERT_EQ(read->Load(), 1);
    ExpectFixtureData(read);
}

TEST_F(GeometryDataTest, ChangedGeometryOfAnUnsavedModelCannotBeUnloadedNorLoaded)
{
    EXPECT_EQ(geometry->Unload(), 0);
    EXPECT_EQ(geometry->IsLoaded(), 1);
    EXPECT_EQ(geometry->HasChanged(), 1);
    ExpectFixtureData(geometry);
    EXPECT_EQ(geometry->Version(1), 0);
    EXPECT_EQ(geometry->Load(), 0);
    EXPECT_EQ(geometry->IsLoaded(), 0);
}

// Loading a loaded geometry reads the file again and drops what changed.
TEST_F(GeometryDataTest, LoadOfALoadedGeometryDiscardsChangesInMemory)
{
    Save(0);
    geometry->SetZValue(0, 0, 0, 100.0f);
    geometry->MarkChanged();
    ASSERT_EQ(geometry->Load(), 1);
    EXPECT_EQ(geometry->HasChanged(), 0);
    ExpectFixtureData(geometry);
}

// The wireframe file of a geometry record written at versions 23 to 27 and
// not at 28: its header carries the model-file version.
TEST_F(GeometryDataTest, WireframeFileOnlyAtTheMiddleVersions)
{
    struct Case
    {
        int version;
        short binary;
        bool written;
        std::string expected;
    };
    const Case cases[] = {
        {25, 1, true,
         std::string(1, '\x19') + "Strova Geometry Wireframe File" + Int32(0) + Int32(0) + Int32(0) + Int32(0) +
             kBinaryEnd},
        {25, 0, true, "Strova Geometry Wireframe File Version 25\n0\n0\n0\n0\n" + kTextEnd},
        {23, 1, true,
         std::string(1, '\x17') + "Strova Geometry Wireframe File" + Int32(0) + Int32(0) + Int32(0) + Int32(0) +
             kBinaryEnd},
        {27, 0, true, "Strova Geometry Wireframe File Version 27\n0\n0\n0\n0\n" + kTextEnd},
        {28, 1, false, ""},
        {22, 0, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        std::string base = Path("v" + std::to_string(c.version) + (c.binary ? "b" : "t") + ".bin");
        Save(c.binary, c.version, base);
        // Model files of these versions hold no model-level geometries, so the
        // record is written on its own, as a block unit would write it.
        StrovaTestAccess::SetFileVersion(context, c.version);
        StrovaTestAccess::SetBinary(context, c.binary);
        std::string recordPath = base + ".record";
        FILE *record = fopen(recordPath.c_str(), c.binary ? "wb" : "w");
        ASSERT_NE(record, nullptr);
        StrovaTestAccess::ArchiveObject(*geometry, record);
        fclose(record);
        EXPECT_TRUE(FileExists(DataPath(base)));
        std::string wireframe = DataPath(base) + ".wireframe";
        ASSERT_EQ(FileExists(wireframe), c.written);
        if (c.written) {
            EXPECT_EQ(ReadFileBytes(wireframe), c.expected);
        }
    }
}

} // namespace

namespace {

// The truncation test looks at the data file itself: whole after a save in
// either form, truncated once its end marker is cut off or it is gone.
TEST_F(GeometryDataTest, FileTruncatedLooksAtTheDataFile)
{
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        Save(binary);
        EXPECT_EQ(geometry->FileTruncated(), 0);
        EXPECT_EQ(geometry->AnyFileTruncated(), 0);
        std::string bytes = ReadFileBytes(DataPath());
        WriteFileBytes(DataPath(), bytes.substr(0, bytes.size() - 8));
        EXPECT_EQ(geometry->FileTruncated(), 1);
        EXPECT_EQ(geometry->AnyFileTruncated(), 1);
        std::remove(DataPath().c_str());
        EXPECT_EQ(geometry->FileTruncated(), 1);
        geometry->MarkChanged();
    }
}

// Dropping a property disposes of its data file and deletes it; dropping
// the geometry's file drops every property the same way.
TEST_F(GeometryDataTest, DroppingPropertiesSchedulesTheirFiles)
{
    Save(1);
    auto property = [this](const char *name) {
        float *values = new float[12]();
        return new StrovaProperty(geometry, Text(name), Text("porosity"), Text("frac"), -999.0f, values,
                                  StrovaProperty::K1_FACE);
    };
    StrovaProperty *first = property("first");
    StrovaProperty *second = property("second");
    StrovaProperty *third = property("third");
    ASSERT_EQ(geometry->PropertyCount(), 3);
    cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
    int before = deleted->Count();

    EXPECT_EQ(geometry->DropStrovaProperty(second), 1);
    EXPECT_EQ(geometry->PropertyCount(), 2);
    EXPECT_EQ(geometry->NthStrovaProperty(0), first);
    EXPECT_EQ(geometry->NthStrovaProperty(1), third);
    EXPECT_EQ(deleted->Count(), before + 1);
    EXPECT_EQ(geometry->DropStrovaProperty(nullptr), 0);
    EXPECT_EQ(geometry->PropertyCount(), 2);

    StrovaTestAccess::ScheduleOwnFile(*geometry);
    EXPECT_EQ(geometry->PropertyCount(), 0);
    // The geometry's data file and one file for each of the two left.
    ASSERT_EQ(deleted->Count(), before + 4);
    bool dataFileListed = false;
    for (int n = 0; n < deleted->Count(); n++)
        dataFileListed = dataFileListed || DataPath() == deleted->NthObject(n)->String();
    EXPECT_TRUE(dataFileListed);
}

// The oldest record holds the data inline: an unloaded geometry reads them
// from its data file for the record and keeps them, since no data file of
// that layout would give them back; loaded or not, the record is the same.
TEST_F(GeometryDataTest, InlineRecordOfAnUnloadedGeometryReadsTheDataFile)
{
    Save(1);
    ASSERT_EQ(geometry->Unload(), 1);
    auto record = [this]() {
        StrovaTestAccess::SetFileVersion(context, 9);
        StrovaTestAccess::SetReadVersion(context, 36);
        StrovaTestAccess::SetBinary(context, 1);
        std::string path = Path("inline.record");
        FILE *file = fopen(path.c_str(), "wb");
        StrovaTestAccess::ArchiveObject(*geometry, file);
        fclose(file);
        return ReadFileBytes(path);
    };
    std::string unloaded = record();
    EXPECT_EQ(geometry->IsLoaded(), 1);
    EXPECT_EQ(unloaded.substr(0, 20),
              Float32(-999.0f) + Int32(2) + Int32(2) + Int32(3) + Int32(StrovaGeometry::S_UNEQUAL_AXIS));
    ASSERT_EQ(geometry->Load(), 1);
    EXPECT_EQ(record(), unloaded);
    ExpectFixtureData(geometry);
}

} // namespace
