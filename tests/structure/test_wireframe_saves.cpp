// Sequences of saves, opens and unloads over a model whose wireframe data
// are not all in memory: nothing the model had may be lost from the files,
// whatever the order of the calls, the form or the versions saved.

#include "test_files.hpp"
#include "full_model.hpp"

#include "StrovaArray.h"
#include "StrovaEdgeSet.h"
#include "StrovaProperty.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaWellbore.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaFaultIntersection.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaWireframe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

// The endings of the files beside the model file name (".wireframe",
// ".17", ...), the model file itself as "".
std::set<std::string> FilesOf(const std::string &path)
{
    std::set<std::string> endings;
    std::filesystem::path model(path);
    for (const auto &entry : std::filesystem::directory_iterator(model.parent_path())) {
        std::string name = entry.path().filename().string();
        std::string stem = model.filename().string();
        if (name.compare(0, stem.size(), stem) == 0)
            endings.insert(name.substr(stem.size()));
    }
    return endings;
}

class WireframeSaveTest : public FullModelTest, public ::testing::WithParamInterface<short>
{
protected:
    short Binary() const { return GetParam(); }
    std::string Name(const std::string &stem) const { return stem + (Binary() ? ".bin" : ".txt"); }

    // The wireframes of the built model, saved once so that they lie in files.
    void SaveBuilt(const std::string &name)
    {
        wireframes = model->WireframeCount();
        ASSERT_GT(wireframes, 0);
        geometryId = upper->GridGeometry(0)->Identifier();
        wireframeIds.clear();
        for (int i = 0; i < wireframes; i++)
            wireframeIds.insert(model->NthStrovaWireframe(i)->Identifier());
        ASSERT_NO_FATAL_FAILURE(Save(name, Binary()));
    }

    // The model at name, reopened with its wireframe data loaded, holds the
    // wireframes the built model had (a save in the older layout may have
    // given an outline to a surface that had none).
    void ExpectEveryWireframe(const std::string &name)
    {
        StrovaContext checking;
        checking.SetAutoBackup(0);
        std::string path = Path(name);
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(path)));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->AnyFileTruncated(), 0);
        ASSERT_EQ(opened->LoadWireframe(), 1);
        for (int id : wireframeIds)
            EXPECT_NE(opened->WireframeIdentifiedBy(id), nullptr) << id;
        for (int i = 0; i < opened->WireframeCount(); i++)
            EXPECT_EQ(opened->NthStrovaWireframe(i)->LoadWireframe(), 1) << i;
        // The property values came along.
        StrovaGeometry *geometry = opened->GeometryIdentifiedBy(geometryId);
        ASSERT_NE(geometry, nullptr);
        ASSERT_EQ(geometry->PropertyCount(), 1);
        StrovaArray *values = geometry->NthStrovaProperty(0)->Data();
        if (!values->IsLoaded()) {
            EXPECT_EQ(values->Load(), 1);
        }
        EXPECT_EQ(values->IsLoaded(), 1);
        StrovaFaultIntersection *found = opened->FaultIntersectionIdentifiedBy(intersection->Identifier());
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found->Edges(), nullptr);
    }

    int wireframes = 0;
    int geometryId = 0;
    std::set<int> wireframeIds;
};

// A surface made while the wireframe data are not loaded comes after every
// surface the wireframe file holds a share for: the file is read before the
// surface joins, so that the save writes the shares of all (the inspector's
// "make trisect" adds a section to a model opened so).
TEST_P(WireframeSaveTest, ASurfaceAddedWhileTheWireframeDataAreNotLoadedKeepsEveryWireframe)
{
    using Add = StrovaSurface *(*)(StrovaModel *);
    const std::pair<const char *, Add> kinds[] = {
        {"section",
         [](StrovaModel *m) -> StrovaSurface * {
             return new StrovaSection(StrovaCoordinateSystem::LDF, Text("T1"), m, StrovaSurface::OIL_CONTACT, -999.25f);
         }},
        {"reference",
         [](StrovaModel *m) -> StrovaSurface * {
             return new StrovaReferenceSurface(m, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                               StrovaSurface::HORIZON);
         }},
        {"horizon",
         [](StrovaModel *m) -> StrovaSurface * {
             return new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, m->NthStrovaHorizon(0), 0, 2, 0, 2,
                                                      -999.0f, StrovaSurface::HORIZON);
         }},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.first);
        std::string name = Name(std::string("m_") + kind.first);
        ASSERT_NO_FATAL_FAILURE(SaveBuilt(name));
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->IsWireframeLoaded(), 0);
        StrovaSurface *added = kind.second(opened.get());
        ASSERT_EQ(opened->ArchiveModel(), 1);
        // Loading them again finds the new surface beside the others.
        ASSERT_EQ(opened->LoadWireframe(), 1);
        EXPECT_EQ(opened->WireframeCount(), wireframes);
        EXPECT_EQ(added->Edges() != nullptr, true);
        opened.reset();
        ASSERT_NO_FATAL_FAILURE(ExpectEveryWireframe(name));
    }
}

// A save at a version that holds less than the model (9 keeps every side
// data inline, 19 has no geobodies, colour tables or wireframe records) takes
// nothing from the model in memory: the next save at the current version
// writes every file the model had.
TEST_P(WireframeSaveTest, ASaveAtAnOlderVersionLeavesTheNextSaveComplete)
{
    for (int old : {9, 19, 23, 27}) {
        SCOPED_TRACE(old);
        std::string stem = "v" + std::to_string(old);
        ASSERT_NO_FATAL_FAILURE(SaveBuilt(Name(stem + "_first")));
        std::set<std::string> before = FilesOf(Path(Name(stem + "_first")));
        std::unique_ptr<StrovaModel> opened = Reopen(Name(stem + "_first"), true, false);
        ASSERT_NE(opened, nullptr);
        std::string oldPath = Path(Name(stem + "_old"));
        std::string newPath = Path(Name(stem + "_new"));
        ASSERT_EQ(opened->ArchiveModel(Text(oldPath), Binary(), old), 1);
        ASSERT_EQ(opened->ArchiveModel(Text(newPath), Binary(), 36), 1);
        opened.reset();
        std::set<std::string> after = FilesOf(newPath);
        for (const std::string &ending : before)
            EXPECT_EQ(after.count(ending), 1u) << ending;
        EXPECT_NO_FATAL_FAILURE(ExpectEveryWireframe(Name(stem + "_new")));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, WireframeSaveTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<short> &info) { return FormName(info.param); });

} // namespace
