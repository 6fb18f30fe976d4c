/*
 * Gives the tests scratch directories that remove themselves and turns parser results into strings
 * that compare directly. Parse runs ParseHeader with two temporary streams, Drain reads these
 * back, and Describe and DescribeAll flatten the records. The file helpers report trouble through
 * their return value instead of failing a test, so the caller has to check it.
 */
#ifndef GENERATOR_TEST_SUPPORT_H
#define GENERATOR_TEST_SUPPORT_H

// Shared helpers of the generator tests: temporary directories, whole-file reads and
// writes, and a parse that captures the log and the console.

#include "ClassDescriptor.h"
#include "HeaderParser.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace gentest {

inline void RemoveTree(const std::string &path)
{
    struct stat info;
    // lstat looks at a symbolic link itself, so a link is unlinked below and the tree it points to
    // stays untouched.
    if (lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        if (DIR *dir = opendir(path.c_str())) {
            while (struct dirent *entry = readdir(dir)) {
                std::string name = entry->d_name;
                // Without this test "." would recurse into the same directory endlessly and ".."
                // would climb out of the tree.
                if (name != "." && name != "..")
                    RemoveTree(path + "/" + name);
            }
            closedir(dir);
        }
        // rmdir takes only an empty directory, so it must come after the children are gone.
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

class TempDir
{
public:
    TempDir()
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/quillon_test_XXXXXX";
        const char *made = mkdtemp(pattern);
        path = made ? made : "";
    }
    ~TempDir()
    {
        if (!path.empty())
            RemoveTree(path);
    }
    // Two copies would own one directory, and the first destroyed would delete it under the other.
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &Path() const { return path; }
    std::string operator/(const std::string &name) const { return path + "/" + name; }

private:
    std::string path;
};

// Makes the directory and every missing parent; true when it exists afterwards.
inline bool MakeDirs(const std::string &path)
{
    // Starting at 1 keeps a leading slash from giving an empty part: "/tmp/a" tries "/tmp", then
    // "/tmp/a".
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '/') {
            std::string part = path.substr(0, at);
            if (mkdir(part.c_str(), 0755) != 0) {
                struct stat info;
                if (stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                    return false;
            }
        }
    }
    return true;
}

inline bool WriteFile(const std::string &path, const std::string &bytes)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed after a short write too, and so that a failed
    // final flush counts as failure.
    return fclose(file) == 0 && ok;
}

inline bool FileExists(const std::string &path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

inline std::string ReadFile(const std::string &path)
{
    std::string bytes;
    FILE *file = fopen(path.c_str(), "rb");
    // A file that cannot be opened gives the same empty string as an empty file.
    if (!file)
        return bytes;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    fclose(file);
    return bytes;
}

// Everything written to a temporary stream.
inline std::string Drain(FILE *stream)
{
    std::string bytes;
    fflush(stream);
    rewind(stream);
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

struct ParsedHeader
{
    ClassDescriptor descriptor;
    ParseOutcome outcome = ParseOutcome::NoClass;
    std::string log;
    std::string console;

    explicit ParsedHeader(const std::string &className) : descriptor(className) {}
};

inline ParsedHeader Parse(const std::string &className, const std::string &text)
{
    ParsedHeader parsed(className);
    FILE *log = tmpfile();
    FILE *console = tmpfile();
    parsed.outcome = ParseHeader(className, text, parsed.descriptor, log, console);
    parsed.log = Drain(log);
    parsed.console = Drain(console);
    fclose(log);
    fclose(console);
    return parsed;
}

// A record as one line: "[static ]<return type>|<name>(<type>:<name>,...)".
inline std::string Describe(const MethodRecord &record)
{
    std::string text = record.isStatic ? "static " : "";
    text += record.returnType + "|" + record.name + "(";
    for (size_t i = 0; i < record.arguments.size(); ++i) {
        if (i)
            text += ",";
        text += record.arguments[i].type + ":" + record.arguments[i].name;
    }
    return text + ")";
}

inline std::vector<std::string> DescribeAll(const ClassDescriptor &descriptor)
{
    std::vector<std::string> lines;
    for (const MethodRecord &record : descriptor.Methods())
        lines.push_back(Describe(record));
    return lines;
}

} // namespace gentest

#endif
