// Up to some version the model file holds the bulk data inline, and before
// 28 the wireframes' objects lie in the model's own files: no data file of
// that layout gives such data back. An unload of them unchanged, which would
// write nothing, is refused and keeps them; loading, saving in place and
// opening again finds every value.

#include "full_model.hpp"

#include "StrovaArrayFloat.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTripletArray.h"
#include "StrovaWireframe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The objects are found by their place: a model file of version 9 stores no
// identifier of a geometry or an array.
StrovaGeometry *GeometryOf(StrovaModel *model)
{
    return model->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0);
}

StrovaArrayFloat *PorosityOf(StrovaModel *model)
{
    return static_cast<StrovaArrayFloat *>(GeometryOf(model)->NthStrovaProperty(0)->Data());
}

StrovaTripletArray *CoordinatesOf(StrovaModel *model)
{
    return model->NthStrovaReferenceSurface(model->ReferenceSurfaceCount() - 1)->NthIJSurface(0)->Geometry();
}

// The block unit's edge sets: a save at an older version leaves them as
// they are.
StrovaWireframe *BlockUnitWireframeOf(StrovaModel *model)
{
    return model->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->Wireframe();
}

// How a kind is loaded, unloaded and checked, and the versions it is tried
// at: saved at each of them, and opened from a file of the first.
struct Kind
{
    const char *name;
    std::vector<int> versions;
    std::function<STROVABOOL(StrovaModel *)> isLoaded, load, unload;
    std::function<void(StrovaModel *)> expectValues;
};

class InlineUnloadTest : public FullModelTest, public ::testing::WithParamInterface<short>
{
protected:
    void SetUp() override
    {
        FullModelTest::SetUp();
        StrovaGeometry *geometry = upper->GridGeometry(0);
        geometry->SetKLayerID(0, 77);
        geometry->SetZValue(0, 0, 0, 12.5f);
        float triplets[12] = {0, 0, 10, 1, 0, 11, 0, 1, 12, 1, 1, 13};
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, triplets,
                                   StrovaSurface::HORIZON);
    }

    short Binary() const { return GetParam(); }
    std::string Name(const std::string &stem) const { return stem + (Binary() ? ".bin" : ".txt"); }

    std::unique_ptr<StrovaModel> Open(const std::string &name)
    {
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
        if (opened != nullptr && !opened->IsWireframeLoaded()) {
            EXPECT_EQ(opened->LoadWireframe(), 1);
        }
        return opened;
    }

    // The kind's data in memory at a version whose layout has no data file
    // for them: the unload is refused, the values stay, and the save in
    // place and the model opened again keep them.
    void ExpectUnloadRefused(const Kind &kind, StrovaModel *at, const std::string &name)
    {
        ASSERT_EQ(kind.isLoaded(at), 1);
        EXPECT_EQ(kind.unload(at), 0);
        EXPECT_EQ(kind.isLoaded(at), 1);
        if (!kind.isLoaded(at)) {
            EXPECT_EQ(kind.load(at), 1);
        }
        ASSERT_NO_FATAL_FAILURE(kind.expectValues(at));
        ASSERT_EQ(at->ArchiveModel(), 1);
        // At the current version the data file holds them.
        EXPECT_EQ(kind.unload(at), 1);

        std::unique_ptr<StrovaModel> reopened = Open(name);
        ASSERT_NE(reopened, nullptr);
        if (!kind.isLoaded(reopened.get())) {
            EXPECT_EQ(kind.load(reopened.get()), 1);
        }
        ASSERT_NO_FATAL_FAILURE(kind.expectValues(reopened.get()));
    }

    const std::vector<Kind> kinds = {
        {"property values",
         {9},
         [](StrovaModel *m) { return PorosityOf(m)->IsLoaded(); },
         [](StrovaModel *m) { return PorosityOf(m)->Load(); },
         [](StrovaModel *m) { return PorosityOf(m)->Unload(); },
         [](StrovaModel *m) {
             StrovaArrayFloat *values = PorosityOf(m);
             ASSERT_EQ(values->IsLoaded(), 1);
             ASSERT_NE(values->Value(), nullptr);
             ASSERT_EQ(values->ValueLength(), 8);
             EXPECT_FLOAT_EQ(values->Value()[0], 0.1f);
             EXPECT_FLOAT_EQ(values->Value()[7], 0.8f);
         }},
        {"geometry",
         {9},
         [](StrovaModel *m) { return GeometryOf(m)->IsLoaded(); },
         [](StrovaModel *m) { return GeometryOf(m)->Load(); },
         [](StrovaModel *m) { return GeometryOf(m)->Unload(); },
         [](StrovaModel *m) {
             ASSERT_EQ(GeometryOf(m)->IsLoaded(), 1);
             EXPECT_EQ(GeometryOf(m)->KLayerID(0), 77);
             EXPECT_FLOAT_EQ(GeometryOf(m)->ZValue(0, 0, 0), 12.5f);
         }},
        {"coordinates",
         {9},
         [](StrovaModel *m) { return CoordinatesOf(m)->IsLoaded(); },
         [](StrovaModel *m) { return CoordinatesOf(m)->Load(); },
         [](StrovaModel *m) { return CoordinatesOf(m)->Unload(); },
         [](StrovaModel *m) {
             ASSERT_EQ(CoordinatesOf(m)->IsLoaded(), 1);
             float x = 0, y = 0, z = 0;
             CoordinatesOf(m)->XYZAt(1, 1, x, y, z);
             EXPECT_FLOAT_EQ(x, 1.0f);
             EXPECT_FLOAT_EQ(z, 13.0f);
         }},
        {"wireframe",
         {9, 27},
         [](StrovaModel *m) { return BlockUnitWireframeOf(m)->IsWireframeLoaded(); },
         [](StrovaModel *m) { return BlockUnitWireframeOf(m)->LoadWireframe(); },
         [](StrovaModel *m) { return BlockUnitWireframeOf(m)->UnloadWireframe(); },
         [](StrovaModel *m) {
             StrovaWireframe *wireframe = BlockUnitWireframeOf(m);
             ASSERT_NE(wireframe, nullptr);
             ASSERT_EQ(wireframe->IsWireframeLoaded(), 1);
             EXPECT_GT(wireframe->EdgeSetCount(), 0);
             EXPECT_NE(wireframe->NthStrovaEdgeSet(0), nullptr);
         }},
    };
};

// Saved at the version from a model whose data files hold the values: the
// save reads them into memory for the inline records, and they stay there.
TEST_P(InlineUnloadTest, AnUnloadAfterASaveAtAVersionWithoutDataFilesIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Save(Name("source"), Binary()));
    for (const Kind &kind : kinds) {
        for (int v : kind.versions) {
            SCOPED_TRACE(std::string(kind.name) + " saved at " + std::to_string(v));
            std::unique_ptr<StrovaModel> opened = Open(Name("source"));
            ASSERT_NE(opened, nullptr);
            if (!kind.isLoaded(opened.get())) {
                ASSERT_EQ(kind.load(opened.get()), 1);
            }
            std::string name = Name(std::string("saved_") + std::to_string(v) + "_" + kind.name);
            std::string path = Path(name);
            ASSERT_EQ(opened->ArchiveModel(Text(path), Binary(), v), 1);
            ExpectUnloadRefused(kind, opened.get(), name);
        }
    }
}

// Opened from a file of the version: the values were read inline.
TEST_P(InlineUnloadTest, AnUnloadOfValuesReadInlineIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Save(Name("old"), Binary(), 9));
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(std::string(kind.name) + " opened at 9");
        std::string name = Name(std::string("opened_") + kind.name);
        std::filesystem::copy_file(Path(Name("old")), Path(name), std::filesystem::copy_options::overwrite_existing);
        std::unique_ptr<StrovaModel> opened = Open(name);
        ASSERT_NE(opened, nullptr);
        ExpectUnloadRefused(kind, opened.get(), name);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, InlineUnloadTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<short> &info) {
                             return std::string(info.param ? "binary" : "text");
                         });

} // namespace
