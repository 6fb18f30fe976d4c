// Sequences of saves, opens and unloads over a model whose wireframe data
// are not all in memory: nothing the model had may be lost from the files,
// whatever the order of the calls, the form or the versions saved.

#include "full_model.hpp"

#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaFaultIntersection.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaWireframe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

std::string FormName(short binary)
{
    return binary ? "binary" : "text";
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
        ASSERT_NO_FATAL_FAILURE(Save(name, Binary()));
    }

    // The model at name, reopened with its wireframe data loaded, holds the
    // wireframes the built model had.
    void ExpectEveryWireframe(const std::string &name)
    {
        StrovaContext checking;
        checking.SetAutoBackup(0);
        std::string path = Path(name);
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(path)));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->AnyFileTruncated(), 0);
        ASSERT_EQ(opened->LoadWireframe(), 1);
        EXPECT_EQ(opened->WireframeCount(), wireframes);
        for (int i = 0; i < opened->WireframeCount(); i++)
            EXPECT_EQ(opened->NthStrovaWireframe(i)->LoadWireframe(), 1) << i;
        StrovaFaultIntersection *found = opened->FaultIntersectionIdentifiedBy(intersection->Identifier());
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found->Edges(), nullptr);
    }

    int wireframes = 0;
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
             return new StrovaSection(StrovaCoordinateSystem::LDF, Text("T1"), m, StrovaSurface::OIL_CONTACT,
                                      -999.25f);
         }},
        {"reference",
         [](StrovaModel *m) -> StrovaSurface * {
             return new StrovaReferenceSurface(m, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                               StrovaSurface::HORIZON);
         }},
        {"horizon",
         [](StrovaModel *m) -> StrovaSurface * {
             return new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, m->NthStrovaHorizon(0), 0, 2, 0,
                                                      2, -999.0f, StrovaSurface::HORIZON);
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

INSTANTIATE_TEST_SUITE_P(Forms, WireframeSaveTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<short> &info) { return FormName(info.param); });

} // namespace
