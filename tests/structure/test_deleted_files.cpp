// A unit's DeleteBlockUnit schedules the data files of the block unit's
// geometries while the block unit stays in its block: those files are still
// the model's, and neither a commit nor a save without backups may remove
// them. Files of geometries that are gone are removed as before. The models
// are opened again with delayed loading, so that no save writes the
// geometries' data anew.

#include "structure_fixture.hpp"

#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DeletedFilesTest : public StructureTest
{
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2,
                                        0.0f, 1.0f, 0, 2, -999.0f);
        geometry = blockUnit->GridGeometry(0);
        ASSERT_NE(geometry, nullptr);
    }

    std::string DataFile(const std::string &name) const
    {
        return Path(name) + "." + std::to_string(geometry->Identifier());
    }

    StrovaBlockUnit *blockUnit = nullptr;
    StrovaGeometry *geometry = nullptr;
};

// Committed after the unit let go, the block unit's data stay: the model
// opens again and its geometry loads.
TEST_F(DeletedFilesTest, CommitKeepsTheFilesOfABlockUnitThatStays)
{
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    std::unique_ptr<StrovaModel> opened = Reopen("m.bin");
    ASSERT_NE(opened, nullptr);
    StrovaBlockUnit *read = opened->BlockUnitIdentifiedBy(blockUnit->Identifier());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Unit()->DeleteBlockUnit(read), 1);
    opened->Commit();
    EXPECT_TRUE(FileExists(DataFile("m.bin")));
    opened.reset();

    opened = Reopen("m.bin");
    ASSERT_NE(opened, nullptr);
    StrovaGeometry *again = opened->GeometryIdentifiedBy(geometry->Identifier());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Load(), 1);
}

// Without backups a save removes what was scheduled at once: not the files
// of a block unit that stays, in both forms.
TEST_F(DeletedFilesTest, SaveWithoutBackupsKeepsTheFilesOfABlockUnitThatStays)
{
    for (short binary : {short(1), short(0)}) {
        std::string name = binary ? "m.bin" : "m.txt";
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        StrovaBlockUnit *read = opened->BlockUnitIdentifiedBy(blockUnit->Identifier());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Unit()->DeleteBlockUnit(read), 1);
        EXPECT_EQ(opened->ArchiveModel(), 1);
        EXPECT_TRUE(FileExists(DataFile(name)));
    }
}

// Once the block drops the block unit too, its geometry is gone and the
// scheduled file with it.
TEST_F(DeletedFilesTest, TheFilesGoOnceTheBlockUnitIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    std::string data = DataFile("m.bin");
    ASSERT_TRUE(FileExists(data));
    EXPECT_EQ(unit->DeleteBlockUnit(blockUnit), 1);
    EXPECT_EQ(block->DropBlockUnit(blockUnit), 1);
    EXPECT_EQ(model->ArchiveModel(), 1);
    EXPECT_FALSE(FileExists(data));
}

} // namespace
