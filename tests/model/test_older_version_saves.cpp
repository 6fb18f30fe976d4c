// Saves at a version that holds less than the model in memory: what that
// version's files cannot hold stays in memory, survives an unload before the
// next save, and the next save at a version that holds it writes it.

#include "model_files.hpp"

#include "StrovaArrayFloat.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaProperty.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaWellbore.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class OlderVersionSaveTest : public ModelFileTest
{
protected:
    void TearDown() override
    {
        opened.reset();
        ModelFileTest::TearDown();
    }

    // The model at path, opened in a context of its own.
    StrovaModel *Open(const std::string &path, bool delayed)
    {
        contexts.push_back(std::make_unique<StrovaContext>());
        StrovaContext *local = contexts.back().get();
        local->SetAutoBackup(0);
        local->SetLoadOnDemand(delayed ? 1 : 0);
        local->SetLoadOnDemand2(delayed ? 1 : 0);
        std::string name = path;
        opened.reset(StrovaModel::UnarchiveModel(local, Text(name)));
        return opened.get();
    }

    std::vector<std::unique_ptr<StrovaContext>> contexts;
    std::unique_ptr<StrovaModel> opened;
};

std::vector<float> Values(StrovaArrayFloat *array)
{
    if (array->Value() == nullptr)
        return {};
    return std::vector<float>(array->Value(), array->Value() + array->ValueLength());
}

std::vector<float> Depths(StrovaQuadrupletArray *trajectory)
{
    if (trajectory->MDValue() == nullptr)
        return {};
    return std::vector<float>(trajectory->MDValue(), trajectory->MDValue() + trajectory->MDValueLength());
}

// Measured depths came with version 30: a save at 22 of a trajectory still in
// its side file reads it and keeps it, depths and all, for the saves to come.
TEST_F(OlderVersionSaveTest, MeasuredDepthsOutliveASaveAtAVersionWithoutThem)
{
    StrovaModel *model = NewNorth();
    float quadruplets[12] = {0, 1, 2, 10, 11, 12, 1000, 1010, 1020, 1000.5f, 1011, 1022};
    StrovaWellbore *well =
        new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("W"), -999.0f, quadruplets, 0, 3);
    int id = well->Identifier();
    std::string first = Path("first.bin"), older = Path("older.bin");
    ASSERT_EQ(model->ArchiveModel(Text(first), 1, 36), 1);
    delete model;

    model = Open(first, true);
    ASSERT_NE(model, nullptr);
    StrovaQuadrupletArray *trajectory = model->WellboreIdentifiedBy(id)->WellboreGeometry();
    ASSERT_EQ(trajectory->IsLoaded(), 0);
    ASSERT_EQ(model->ArchiveModel(Text(older), 1, 22), 1);
    ASSERT_EQ(trajectory->IsLoaded(), 1);
    const std::vector<float> depths = {1000.5f, 1011, 1022};
    EXPECT_EQ(Depths(trajectory), depths);

    ASSERT_EQ(model->ArchiveModel(), 1);
    StrovaModel *again = Open(older, true);
    ASSERT_NE(again, nullptr);
    StrovaQuadrupletArray *read = again->WellboreIdentifiedBy(id)->WellboreGeometry();
    ASSERT_EQ(read->Load(), 1);
    EXPECT_EQ(Depths(read), depths);
}

// Model-level geometries and their properties came with version 28. After a
// save at 26 their data lie in no file beside the model's: an unload writes
// them there (they count as changed) instead of dropping them, whether they
// were loaded at the opening or by the save.
TEST_F(OlderVersionSaveTest, GeometriesAVersionCannotHoldSurviveAnUnloadBeforeTheNextSave)
{
    for (bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "loaded by the save" : "loaded at the opening");
        StrovaModel *model = NewNorth();
        StrovaGrid *cube = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, 2, nullptr,
                                          0.0f, 10.0f, 0, 2, 1000.0f, 5.0f, 0, 2);
        StrovaGeometry *geometry = new StrovaGeometry(model, cube, -999.0f);
        model->AddGeometry(geometry);
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                geometry->SetZValue(i, j, new float[2]{1000.0f + i + 2 * j, 1010.0f + i + 2 * j});
        const std::vector<float> values = {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2};
        StrovaProperty *property = new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), -999.0f,
                                                      new float[8]{0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2},
                                                      StrovaProperty::NODE_CENTERED);
        int geometryId = geometry->Identifier(), propertyId = property->Identifier();
        std::string first = Path(delayed ? "delayed36.bin" : "immediate36.bin");
        std::string older = Path(delayed ? "delayed26.bin" : "immediate26.bin");
        ASSERT_EQ(model->ArchiveModel(Text(first), 1, 36), 1);
        delete model;

        model = Open(first, delayed);
        ASSERT_NE(model, nullptr);
        geometry = model->GridGeometryIdentifiedBy(geometryId);
        ASSERT_NE(geometry, nullptr);
        StrovaArrayFloat *array = static_cast<StrovaArrayFloat *>(geometry->PropertyIdentifiedBy(propertyId)->Data());
        ASSERT_EQ(model->ArchiveModel(Text(older), 1, 26), 1);
        ASSERT_EQ(geometry->IsLoaded(), 1);
        ASSERT_EQ(array->IsLoaded(), 1);

        ASSERT_EQ(geometry->Unload(), 1);
        ASSERT_EQ(geometry->Load(), 1);
        EXPECT_EQ(geometry->ZValue(1, 1, 1), 1013.0f);
        ASSERT_EQ(array->Unload(), 1);
        ASSERT_EQ(array->Load(), 1);
        EXPECT_EQ(Values(array), values);

        ASSERT_EQ(model->ArchiveModel(), 1);
        StrovaModel *again = Open(older, true);
        ASSERT_NE(again, nullptr);
        StrovaGeometry *read = again->GridGeometryIdentifiedBy(geometryId);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->Load(), 1);
        EXPECT_EQ(read->ZValue(1, 1, 1), 1013.0f);
        StrovaArrayFloat *readArray = static_cast<StrovaArrayFloat *>(read->PropertyIdentifiedBy(propertyId)->Data());
        ASSERT_EQ(readArray->Load(), 1);
        EXPECT_EQ(Values(readArray), values);
    }
}

} // namespace
