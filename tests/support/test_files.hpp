#ifndef TEST_FILES_HPP
#define TEST_FILES_HPP

// Scratch files and byte strings for the tests that write records and read
// them back.

#include "big_endian.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// The name of a file form in test names and traces.
inline std::string FormName(bool binary)
{
    return binary ? "binary" : "text";
}

// A fresh directory below /tmp, removed with everything in it when the
// holder goes, so that side files the library writes go too.
class TempDir
{
public:
    explicit TempDir(const char *stem = "strova_test_")
    {
        std::string pattern = std::string("/tmp/") + stem + "XXXXXX";
        if (mkdtemp(&pattern[0]) != nullptr)
            path = pattern;
        else
            ADD_FAILURE() << "no scratch directory from " << pattern;
    }
    ~TempDir()
    {
        if (!path.empty())
            nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    std::string File(const std::string &name) const { return path + "/" + name; }
    // A name not given out before: "f0", "f1", ...
    std::string NewFile() { return File("f" + std::to_string(made++)); }

    std::string path;

private:
    static int RemoveEntry(const char *entry, const struct stat *, int, struct FTW *) { return remove(entry); }

    int made = 0;
};

// Everything from the stream's start to its end; the stream is left at its end.
inline std::string StreamBytes(FILE *stream)
{
    std::string bytes;
    fflush(stream);
    rewind(stream);
    int c;
    while ((c = fgetc(stream)) != EOF)
        bytes.push_back(static_cast<char>(c));
    return bytes;
}

// The file's bytes; none for a file that cannot be opened.
inline std::string ReadAll(const std::string &path)
{
    FILE *in = fopen(path.c_str(), "rb");
    if (in == nullptr)
        return std::string();
    std::string bytes = StreamBytes(in);
    fclose(in);
    return bytes;
}

inline bool WriteFile(const std::string &path, const std::string &bytes)
{
    FILE *out = fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    bool written = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return fclose(out) == 0 && written;
}

// WriteFile for tests that cannot go on without the file.
inline void WriteAll(const std::string &path, const std::string &bytes)
{
    ASSERT_TRUE(WriteFile(path, bytes)) << path;
}

// The file made to hold bytes, opened for reading at its start; null (and a
// failure) when it cannot be made.
inline FILE *OpenWith(const std::string &path, const std::string &bytes)
{
    FILE *in = WriteFile(path, bytes) ? fopen(path.c_str(), "rb") : nullptr;
    if (in == nullptr)
        ADD_FAILURE() << "cannot make " << path;
    return in;
}

// The bytes write puts into a new file at path.
template <class Writer>
std::string WrittenBy(const std::string &path, Writer write)
{
    FILE *out = fopen(path.c_str(), "wb");
    if (out == nullptr) {
        ADD_FAILURE() << "cannot write " << path;
        return std::string();
    }
    write(out);
    fclose(out);
    return ReadAll(path);
}

// Runs read on a file at path holding bytes; gives how far it read, or -1
// when the file cannot be made (read does not run then).
template <class Reader>
long ReadFrom(const std::string &path, const std::string &bytes, Reader read)
{
    FILE *in = OpenWith(path, bytes);
    if (in == nullptr)
        return -1;
    read(in);
    long consumed = ftell(in);
    fclose(in);
    return consumed;
}

// Bytes as spaced hexadecimal pairs, for readable comparison failures.
inline std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
        out.push_back(' ');
    }
    return out;
}

#endif
