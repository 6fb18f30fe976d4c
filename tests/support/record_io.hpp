#ifndef RECORD_IO_HPP
#define RECORD_IO_HPP

// Records written to and read from scratch files in a chosen form and
// version, for the byte-for-byte tests of the record layouts.

#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The form the context writes and reads in, at that version, with no read failure.
inline void UseRecordForm(StrovaContext &context, short binary, int version)
{
    StrovaTestAccess::SetBinary(context, binary);
    StrovaTestAccess::SetFileVersion(context, version);
    StrovaTestAccess::SetReadVersion(context, version);
    myfresetfailure(&context);
}

// What write puts into a scratch file.
template <class Write>
std::string BytesWrittenBy(Write write)
{
    FILE *file = tmpfile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return std::string();
    write(file);
    std::string bytes = StreamBytes(file);
    fclose(file);
    return bytes;
}

// Runs read on a scratch file holding bytes, from its start; gives how far it
// read, -1 when no file could be made.
template <class Read>
long ReadFromBytes(const std::string &bytes, Read read)
{
    FILE *file = tmpfile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return -1;
    fwrite(bytes.data(), 1, bytes.size(), file);
    rewind(file);
    read(file);
    long consumed = ftell(file);
    fclose(file);
    return consumed;
}

#endif
