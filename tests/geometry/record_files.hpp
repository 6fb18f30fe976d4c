#ifndef RECORD_FILES_HPP
#define RECORD_FILES_HPP

// Expected bytes of geometry records, hand-built from their values, and a
// fixture that writes records to scratch files and reads them back.

#include "big_endian.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "Extra.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// A text file's value lines.
inline std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// The first count values of array; none for a missing one.
template <class T>
std::vector<T> Row(const T *array, int count)
{
    return array != nullptr ? std::vector<T>(array, array + count) : std::vector<T>();
}

// Records written and read at version 36 through scratch files of the
// directory named by stem, each read starting with no failure marked.
class RecordFileTest : public ::testing::Test
{
protected:
    explicit RecordFileTest(const char *stem) : dir(stem) {}

    void SetUp() override
    {
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, 36);
        StrovaTestAccess::SetReadVersion(context, 36);
        myfresetfailure(&context);
    }

    template <class T>
    std::string Written(T &object, short binary)
    {
        StrovaTestAccess::SetBinary(context, binary);
        return WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::ArchiveRecord(object, context, out); });
    }

    // The record read from bytes, the caller's to free; consumed gets how
    // far the reader went.
    template <class T>
    T *ReadRecord(const std::string &bytes, short binary, long *consumed)
    {
        StrovaTestAccess::SetBinary(context, binary);
        T *object = nullptr;
        long used =
            ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { object = StrovaTestAccess::ReadRecord<T>(context, in); });
        if (consumed != nullptr)
            *consumed = used;
        return object;
    }

    StrovaContext context;
    TempDir dir;
};

// A model named name at version 36, binary, for the objects in the node
// columns of its geometry; the geometry, when made, is freed with the model.
class ColumnModelTest : public ::testing::Test
{
protected:
    explicit ColumnModelTest(const char *name) : modelName(name) {}

    void SetUp() override
    {
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, 36);
        StrovaTestAccess::SetReadVersion(context, 36);
        model = new StrovaModel(&context, &modelName[0]);
    }
    void TearDown() override
    {
        delete geometry;
        delete model;
    }

    std::string modelName;
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    TempDir dir;
};

#endif
