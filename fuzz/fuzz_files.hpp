// Scratch files of the fuzz targets: one directory a process, and whole-file
// reads and writes that stop the run when the disk refuses them.

#ifndef FUZZ_FILES_HPP
#define FUZZ_FILES_HPP

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// A fresh directory named after the target, made on first use.
inline const std::string &ScratchDirectory(const char *target)
{
    static std::string directory;
    if (directory.empty()) {
        std::string pattern = std::string("/tmp/") + target + "_XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr)
            abort();
        directory = pattern;
    }
    return directory;
}

inline void WriteFile(const std::string &path, const std::string &bytes)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        abort();
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

inline std::string ReadFile(const std::string &path)
{
    std::string bytes;
    FILE *file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        abort();
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    fclose(file);
    return bytes;
}

#endif
