#ifndef GEOMETRY_FIXTURE_HPP
#define GEOMETRY_FIXTURE_HPP

// A model and the geometries the geometry tests build on it.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "test_access.h"

#include <gtest/gtest.h>

#include <memory>

inline char *GeometryText(const char *text)
{
    return const_cast<char *>(text);
}

class GeometryTest : public testing::Test
{
protected:
    GeometryTest() : model(new StrovaModel(&context, GeometryText("North"))) {}
    ~GeometryTest() override { delete model; }

    // Irregular axes of those node counts.
    StrovaGrid *PlainGrid(int i, int j, int k)
    {
        return new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, i, 0, j, 0, k);
    }
    // Regular axes: node n lies at origin + n * step on every axis.
    StrovaGrid *RegularGrid(int i, int j, int k, float origin = 0.0f, float step = 1.0f,
                            StrovaCoordinateSystem::Orientation orientation = StrovaCoordinateSystem::LUF)
    {
        return new StrovaGrid(&context, orientation, nullptr, origin, step, 0, i, nullptr, origin, step, 0, j, origin,
                              step, 0, k);
    }
    // A root geometry; the test owns it.
    std::unique_ptr<StrovaGeometry> Root(StrovaGrid *grid, float missing = -999.0f)
    {
        return std::unique_ptr<StrovaGeometry>(new StrovaGeometry(model, grid, missing));
    }

    StrovaContext context;
    StrovaModel *model;
};

#endif
