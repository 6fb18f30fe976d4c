// The model wireframe file beside the model file: its layout, its counter,
// loading and unloading.

#include "model_files.hpp"
#include "test_access.h"

#include "StrovaSection.h"
#include "StrovaTrimVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWireframe.h"

#include <memory>
#include <vector>

namespace {

const std::string kBinaryMarker = std::string("\x00\x16", 2) + "abracadabra jump jump" + std::string(1, '\0');

} // namespace

TEST_F(ModelFileTest, BinaryWireframeFileOfAnEmptyModelIsExact)
{
    StrovaModel *model = NewNorth();
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    // Counter, no wireframes, no fault intersections, end marker.
    std::string header = std::string("\x24Strova Wireframe File", 22);
    EXPECT_EQ(ReadFileBytes(path + ".wireframe"), header + Int32(1) + Int32(0) + Int32(0) + kBinaryMarker);
    EXPECT_EQ(model->WireframeVersion(0), 1);

    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path + ".wireframe"), header + Int32(2) + Int32(0) + Int32(0) + kBinaryMarker);
    EXPECT_EQ(model->WireframeVersion(0), 2);
    EXPECT_EQ(model->WireframeVersion(1), 2);
    delete model;
}

// Wireframe records from version 28 on, the older polyline and trim-vertex
// lists up to 27, fault intersections from 24 on.
TEST_F(ModelFileTest, TextWireframeFilesAreExactAtTheirVersionGates)
{
    struct Case
    {
        int version;
        std::string body;
    };
    const Case cases[] = {
        {36, "1\n0\n0\n"},
        {28, "1\n0\n0\n"},
        {27, "1\n0\n0\n0\n"},
        {23, "1\n0\n0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path("W" + std::to_string(c.version) + ".txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), 0, c.version), 1);
        EXPECT_EQ(ReadFileBytes(path + ".wireframe"), "Strova Wireframe File Version " + std::to_string(c.version) +
                                                          "\n" + c.body + "abracadabra jump jump\n");
        delete model;
    }
}

TEST_F(ModelFileTest, WireframeVersionReloadReadsTheFilesCounter)
{
    for (short binary = 0; binary <= 1; binary++) {
        SCOPED_TRACE(binary);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path(binary ? "N.bin" : "N.txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        std::string wireframe = path + ".wireframe";
        std::string bytes = ReadFileBytes(wireframe);
        if (binary)
            bytes.replace(22, 4, Int32(5));
        else
            bytes.replace(bytes.find("\n1\n"), 3, "\n5\n");
        WriteFileBytes(wireframe, bytes);
        StrovaTestAccess::WireframeCounter(*model) = 7;

        EXPECT_EQ(model->WireframeVersion(1), 5);
        EXPECT_EQ(model->WireframeVersion(0), 7);
        delete model;
    }
}

// A file whose first byte is that of the kind's text is a text file and
// must go on with the rest of that text; any other is binary and must carry
// the whole text after its version byte.
TEST_F(ModelFileTest, WireframeFileWithAForeignHeaderIsRefused)
{
    const std::string headers[] = {
        "Strova Wireframe Fyle Version 36\n1\n",
        "Sxrova Wireframe File Version 36\n1\n",
        std::string("\x24Strova Wireframe Filf", 22) + Int32(1),
        std::string("\x24strova Wireframe File", 22) + Int32(1),
        std::string("\x24Strova", 7),
        "",
    };
    for (const std::string &header : headers) {
        SCOPED_TRACE(header);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path("F.bin");
        ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
        WriteFileBytes(path + ".wireframe", header + std::string(40, '\0'));
        EXPECT_EQ(model->WireframeVersion(1), 1);
        EXPECT_EQ(model->LoadWireframe(), 0);
        EXPECT_EQ(model->IsWireframeLoaded(), 0);
        delete model;
    }
}

TEST_F(ModelFileTest, OpenedModelLoadsAndUnloadsItsWireframeData)
{
    std::string path = Path("North.bin");
    ASSERT_NO_FATAL_FAILURE(SaveNewNorth(path, 1));

    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->IsWireframeLoaded(), 0);
    EXPECT_EQ(opened->WireframeVersion(0), 0);
    ASSERT_EQ(opened->LoadWireframe(), 1);
    EXPECT_EQ(opened->IsWireframeLoaded(), 1);
    EXPECT_EQ(opened->WireframeHasChanged(), 0);
    EXPECT_EQ(opened->WireframeVersion(0), 1);

    // Unchanged data are dropped without writing.
    std::string before = ReadFileBytes(path + ".wireframe");
    ASSERT_EQ(opened->UnloadWireframe(), 1);
    EXPECT_EQ(opened->IsWireframeLoaded(), 0);
    EXPECT_EQ(ReadFileBytes(path + ".wireframe"), before);

    // Changed data are written first.
    ASSERT_EQ(opened->LoadWireframe(), 1);
    opened->MarkWireframeChanged();
    ASSERT_EQ(opened->UnloadWireframe(), 1);
    EXPECT_EQ(opened->IsWireframeLoaded(), 0);
    EXPECT_EQ(ReadFileBytes(path + ".wireframe").substr(22, 4), Int32(2));
    delete opened;
}

// Reading the wireframe file, whole or for its counter, leaves the context's
// form and versions as they were.
TEST_F(ModelFileTest, WireframeReadsLeaveTheContextAsTheyFoundIt)
{
    std::string path = Path("North.bin");
    ASSERT_NO_FATAL_FAILURE(SaveNewNorth(path, 1));
    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    StrovaTestAccess::SetBinary(context, 0);
    StrovaTestAccess::SetReadVersion(context, 17);
    EXPECT_EQ(opened->WireframeVersion(1), 1);
    EXPECT_EQ(context.BinaryFlag(), 0);
    EXPECT_EQ(context.ReadFileVersion(), 17);
    ASSERT_EQ(opened->LoadWireframe(), 1);
    EXPECT_EQ(context.BinaryFlag(), 0);
    EXPECT_EQ(context.ReadFileVersion(), 17);
    delete opened;
}

TEST_F(ModelFileTest, WireframeDataLoadOnOpeningWhenGeometryLoadIsNotDelayed)
{
    std::string path = Path("North.txt");
    ASSERT_NO_FATAL_FAILURE(SaveNewNorth(path, 0));
    context.SetLoadOnDemand2(0);
    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->IsWireframeLoaded(), 1);
    EXPECT_EQ(opened->WireframeVersion(0), 1);
    delete opened;
}

// Unloaded wireframe data stay in their file on a save in place; a save to
// another path carries them over.
TEST_F(ModelFileTest, UnloadedWireframeDataAreCarriedOverToANewPath)
{
    std::string path = Path("North.bin");
    ASSERT_NO_FATAL_FAILURE(SaveNewNorth(path, 1));

    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    std::string before = ReadFileBytes(path + ".wireframe");
    ASSERT_EQ(opened->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path + ".wireframe"), before);

    std::string moved = Path("South.bin");
    ASSERT_EQ(opened->ArchiveModel(Text(moved), 1, 36), 1);
    EXPECT_EQ(ReadFileBytes(moved + ".wireframe").substr(22, 4), Int32(2));
    EXPECT_EQ(opened->IsWireframeLoaded(), 0);
    delete opened;
}

TEST_F(ModelFileTest, ModelWithoutFileCannotLoadOrWriteWireframeData)
{
    StrovaModel *model = NewNorth();
    EXPECT_EQ(model->IsWireframeLoaded(), 1);
    EXPECT_EQ(model->WireframeHasChanged(), 1);
    EXPECT_EQ(model->UnloadWireframe(), 0);
    EXPECT_EQ(model->IsWireframeLoaded(), 1);
    EXPECT_EQ(model->LoadWireframe(), 0);
    EXPECT_EQ(model->IsWireframeLoaded(), 0);
    EXPECT_TRUE(Entries().empty());
    delete model;
}

// Every wireframe's record lies in the model's wireframe file. Unloading the
// model's wireframe data writes that file whenever a wireframe changed, also
// once the wireframes have written their own data (a trim vertex added on a
// section makes its wireframe, or adds to the one it has).
TEST_F(ModelFileTest, UnloadAfterAWireframeChangedWritesTheWireframeFile)
{
    struct Case
    {
        int version;
        bool wireframeSavedBefore;
    };
    for (const Case &c : {Case{28, false}, Case{33, false}, Case{36, false}, Case{33, true}}) {
        SCOPED_TRACE(std::to_string(c.version) + (c.wireframeSavedBefore ? ", wireframe saved before" : ""));
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        float xyz[12] = {0, 10, 0, 10, 0, 0, 10, 10, 1000, 1001, 1002, 1003};
        StrovaSection *section = new StrovaSection(StrovaCoordinateSystem::LUF, Text("S"), model, StrovaSurface::FAULT,
                                                   0, 2, 0, 2, -999.0f, xyz);
        std::vector<int> vertices;
        if (c.wireframeSavedBefore)
            vertices.push_back((new StrovaTrimVertex(section, 1.0, 2.0, 1000.5))->Identifier());
        std::string path = Path("W" + std::to_string(c.version) + (c.wireframeSavedBefore ? "b.bin" : ".bin"));
        ASSERT_EQ(model->ArchiveModel(Text(path), 1, c.version), 1);
        int wireframes = model->WireframeCount();
        vertices.push_back((new StrovaTrimVertex(section, 3.0, 4.0, 1001.5))->Identifier());
        EXPECT_EQ(model->WireframeCount(), 1);
        EXPECT_EQ(model->WireframeHasChanged(), 1);
        ASSERT_EQ(model->UnloadWireframe(), 1);
        EXPECT_EQ(model->IsWireframeLoaded(), 0);
        EXPECT_EQ(wireframes, c.wireframeSavedBefore ? 1 : 0);
        int sectionId = section->Identifier();
        delete model;

        StrovaContext checking;
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(path)));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->LoadWireframe(), 1);
        ASSERT_EQ(opened->WireframeCount(), 1);
        StrovaWireframe *wireframe = opened->NthStrovaWireframe(0);
        ASSERT_NE(wireframe->Owner(), nullptr);
        EXPECT_EQ(wireframe->Owner()->Identifier(), sectionId);
        ASSERT_EQ(wireframe->LoadWireframe(), 1);
        ASSERT_EQ(wireframe->VertexCount(), static_cast<int>(vertices.size()));
        for (int id : vertices)
            EXPECT_NE(wireframe->TrimVertexIdentifiedBy(id), nullptr) << id;
    }
}

// The wireframes' identifiers lie in the wireframe file, which an opening
// with delayed loading leaves unread, and name their data files. Objects made
// before the wireframe data are loaded take identifiers past them: a new
// trajectory's file no longer replaces a wireframe's. The wireframes of a
// file of the older layout are made as it is read, after every object of the
// model file, and keep those identifiers once saved at 36.
TEST_F(ModelFileTest, ObjectsMadeBeforeTheWireframeDataAreLoadedTakeNoWireframesIdentifier)
{
    for (int older : {9, 27}) {
        SCOPED_TRACE(older);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        float xyz[12] = {0, 10, 0, 10, 0, 0, 10, 10, 1000, 1001, 1002, 1003};
        StrovaSection *section = new StrovaSection(StrovaCoordinateSystem::LUF, Text("S"), model, StrovaSurface::FAULT,
                                                   0, 2, 0, 2, -999.0f, xyz);
        new StrovaTrimVertex(section, 3.0, 4.0, 1001.5);
        int sectionId = section->Identifier();
        std::string old = Path("N" + std::to_string(older) + ".txt");
        std::string path = Path("N" + std::to_string(older) + ".bin");
        ASSERT_EQ(model->ArchiveModel(Text(old), 0, older), 1);
        delete model;

        StrovaContext upgrading;
        upgrading.SetLoadOnDemand2(0);
        model = StrovaModel::UnarchiveModel(&upgrading, Text(old));
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->WireframeCount(), 1);
        int wireframe = model->NthStrovaWireframe(0)->Identifier();
        ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
        delete model;

        StrovaContext reopening;
        model = StrovaModel::UnarchiveModel(&reopening, Text(path));
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->IsWireframeLoaded(), 0);
        float quadruplets[8] = {0, 1, 10, 11, 1000, 1010, 1000, 1010};
        StrovaWellbore *well =
            new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("W"), -999.0f, quadruplets, 0, 2);
        EXPECT_GT(well->Identifier(), wireframe);
        EXPECT_GT(well->WellboreGeometry()->Identifier(), wireframe);
        ASSERT_EQ(model->ArchiveModel(), 1);
        delete model;

        StrovaContext checking;
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(path)));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->LoadWireframe(), 1);
        StrovaWireframe *read = opened->WireframeIdentifiedBy(wireframe);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->LoadWireframe(), 1);
        EXPECT_EQ(read->VertexCount(), 1);
        ASSERT_NE(read->Owner(), nullptr);
        EXPECT_EQ(read->Owner()->Identifier(), sectionId);
    }
}
