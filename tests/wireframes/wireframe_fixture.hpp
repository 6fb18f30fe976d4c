#ifndef WIREFRAME_FIXTURE_HPP
#define WIREFRAME_FIXTURE_HPP

// A model "North" in a scratch directory with two reference surfaces, each a
// wireframe owner; the model's wireframe data are in memory (a new model
// starts so), so both owners hand out wireframes.

#include "model_files.hpp"
#include "test_files.hpp"
#include "test_access.h"

#include "StrovaReferenceSurface.h"
#include "StrovaWireframe.h"

class WireframeTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        first = NewSurface();
        second = NewSurface();
    }

    void TearDown() override
    {
        delete model;
        ModelFileTest::TearDown();
    }

    StrovaReferenceSurface *NewSurface()
    {
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                          StrovaSurface::HORIZON);
    }

    // Saves the model in place (at the given path the first time) at that
    // version and form. Call it within ASSERT_NO_FATAL_FAILURE.
    void Save(const std::string &name, short binary, int version = 36)
    {
        std::string path = Path(name);
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
    }

    StrovaModel *model = nullptr;
    StrovaReferenceSurface *first = nullptr;
    StrovaReferenceSurface *second = nullptr;
};

#endif
