// Grid axis counts read from a model file: a count whose node or column
// product overflows an int, or that is negative, fails the open; a grid that
// fits opens, and its geometry's data file is then held to its own bytes.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

char *T(const char *text)
{
    return const_cast<char *>(text);
}

std::string Slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Spill(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A text model of one geometry on a 3 x 2 x 2 grid with a K column; gives
// the model file's path.
std::string SaveGeometryModel(TempDir &dir)
{
    StrovaContext context;
    context.SetFileNameManipulation(0);
    context.SetAutoBackup(0);
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, T("Local"), StrovaCoordinateSystem::LUF, nullptr, T("x"), T("m"), T("y"),
                                   T("m"), T("z"), T("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel model(T("North"), system);
    StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 3, nullptr, 0.0f,
                                      1.0f, 0, 2, 0.0f, 1.0f, 0, 2);
    StrovaGeometry *geometry = new StrovaGeometry(&model, grid, -999.0f);
    model.AddGeometry(geometry);
    geometry->SetZValue(1, 1, new float[2]{0.5f, 1.5f});
    std::string path = dir.File("north.mdl");
    EXPECT_TRUE(model.ArchiveModel(&path[0], 0, 36));
    return path;
}

// The text model file with the count of axis `axis` of the (only) grid set to `count`.
std::string WithAxisCount(const std::string &text, int axis, const std::string &count)
{
    std::string edited = text;
    size_t at = 0;
    for (int n = 0; n <= axis; n++) {
        at = edited.find("; Grid Axis\n", at);
        if (at == std::string::npos)
            return std::string();
        at += 12;
    }
    // Related axis, low bound, then the count.
    for (int line = 0; line < 2; line++)
        at = edited.find('\n', at) + 1;
    size_t end = edited.find('\n', at);
    edited.replace(at, end - at, count);
    return edited;
}

struct AxisCountCase
{
    const char *what;
    int axis;
    const char *count;
    bool opens;
};

const AxisCountCase kAxisCountCases[] = {
    {"node product past an int", 0, "1000000000", false},
    {"column product past an int", 1, "2000000000", false},
    {"largest int on one axis", 2, "2147483647", false},
    {"negative count", 1, "-2", false},
    {"most negative count", 0, "-2147483648", false},
    {"large product that fits", 0, "100000000", true},
    {"as saved", 0, "3", true},
};

} // namespace

TEST(StoredCountTest, GridAxisCountsWhoseProductsOverflowFailTheOpen)
{
    TempDir dir("strova_counts_");
    std::string path = SaveGeometryModel(dir);
    std::string text = Slurp(path);
    ASSERT_NE(text.find("; Grid Axis"), std::string::npos);
    for (const AxisCountCase &c : kAxisCountCases) {
        SCOPED_TRACE(c.what);
        std::string edited = WithAxisCount(text, c.axis, c.count);
        ASSERT_FALSE(edited.empty());
        Spill(path, edited);
        StrovaContext context;
        context.SetFileNameManipulation(0);
        StrovaModel *model = StrovaModel::UnarchiveModel(&context, &path[0]);
        if (!c.opens) {
            EXPECT_EQ(model, nullptr);
            delete model;
            continue;
        }
        ASSERT_NE(model, nullptr);
        StrovaGeometry *geometry = model->GridGeometry(0);
        ASSERT_NE(geometry, nullptr);
        StrovaGrid *grid = geometry->Grid();
        EXPECT_GT(grid->NodeCount(0), 0);
        EXPECT_GT(grid->NodeCount(1), 0);
        EXPECT_GT(grid->Vertices(), 0);
        // The data file holds its own counts and is read by them.
        EXPECT_EQ(geometry->Load(), 1);
        delete model;
    }
    Spill(path, text);
}

// Products of counts that built grids hold are taken in 64 bits: one past an
// int gives no node count at all rather than a negative one.
TEST(StoredCountTest, NodeCountsThatOverflowAnIntGiveZero)
{
    StrovaContext context;
    StrovaGrid grid(&context, StrovaCoordinateSystem::LUF, 0, 1000000000, 0, 5, 0, 5);
    EXPECT_EQ(grid.NodeCount(0), 0);
    EXPECT_EQ(grid.NodeCount(1), 0);
    EXPECT_EQ(grid.Vertices(), 0);
    StrovaGrid fits(&context, StrovaCoordinateSystem::LUF, 0, 1000000000, 0, 2, 0, 1);
    EXPECT_EQ(fits.NodeCount(0), 2000000000);
    EXPECT_EQ(fits.NodeCount(1), 999999999);
    EXPECT_EQ(fits.Vertices(), 2000000000);
}
