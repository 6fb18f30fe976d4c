#ifndef MODEL_FILES_HPP
#define MODEL_FILES_HPP

// A scratch directory per test, file helpers, and the small model that the
// model-file tests save: "North" with a coordinate system and nothing else.

#include "big_endian.hpp"

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <cstdlib>

inline char *Text(const char *text)
{
    return const_cast<char *>(text);
}

inline char *Text(std::string &text)
{
    return &text[0];
}

inline std::string ReadFileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool FileExists(const std::string &path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

inline std::string Bytes(const char *data, size_t size)
{
    return std::string(data, size);
}

// Text lines and decimal numbers as the records hold them (binary values: big_endian.hpp).
inline std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

inline std::string N(int value)
{
    return std::to_string(value);
}

// "Local": RDF, axes x, y, z in m, no origin vertex, projection 1 2 3 4 and
// 6378137, 0.5, 45, 0, -3.5, 0, 500000, 0.
inline StrovaCoordinateSystem *NewLocalSystem(StrovaContext *context)
{
    return new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::RDF, nullptr, Text("x"),
                                      Text("m"), Text("y"), Text("m"), Text("z"), Text("m"), 1, 2, 3, 4, 6378137.0, 0.5,
                                      45.0, 0.0, -3.5, 0.0, 500000.0, 0.0);
}

// A new model "North" of the given context, owning its "Local" system.
inline StrovaModel *NewNorthIn(StrovaContext *context)
{
    return new StrovaModel(Text("North"), NewLocalSystem(context));
}

// A model-level geometry of the model on 4 x 3 x 3 nodes (3 x 2 x 2 cells),
// 10 apart in I and J and 5 in K from a depth of 1000.
inline StrovaGeometry *AddSmallGeometry(StrovaContext *context, StrovaModel *model)
{
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, 4, nullptr, 0.0f,
                                      10.0f, 0, 3, 1000.0f, 5.0f, 0, 3);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    return geometry;
}

class ModelFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/model_tests_XXXXXX";
        char *made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string Path(const std::string &name) const { return dir + "/" + name; }

    // Every entry of the scratch directory, by name.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    // A new model "North" in the test's context, owning its coordinate system.
    StrovaModel *NewNorth(const char *name = "North") { return new StrovaModel(Text(name), NewLocalSystem(&context)); }

    // Saves a new "North" of the test's context to path at version 36 in the
    // given form, and deletes it. Call it within ASSERT_NO_FATAL_FAILURE.
    void SaveNewNorth(const std::string &path, short binary)
    {
        StrovaModel *model = NewNorth();
        std::string name = path;
        STROVABOOL saved = model->ArchiveModel(Text(name), binary, 36);
        delete model;
        ASSERT_EQ(saved, 1);
    }

    StrovaContext context;
    std::string dir;
};

// The scratch directory with a new "North" model, deleted after each test.
class NorthModelTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
    }
    void TearDown() override
    {
        delete model;
        model = nullptr;
        ModelFileTest::TearDown();
    }

    StrovaModel *model = nullptr;
};

#endif
