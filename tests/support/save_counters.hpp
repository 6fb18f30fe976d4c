#ifndef SAVE_COUNTERS_HPP
#define SAVE_COUNTERS_HPP

// Masks the save counter of a model file or side file, so that two saves of
// the same model compare byte for byte.

#include "FileFormat.hpp"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace save_counters {

// The side files by the text of their header, and the header version from
// which the save counter is the first value after the header (INT_MAX: the
// kind has none).
struct SideKind
{
    const char *text;
    int counterFrom;
};
inline const SideKind kSideKinds[] = {
    {"Strova Wireframe File", 0},
    {"Strova Geometry Wireframe File", INT_MAX},
    {"Strova Geometry File", kGeometryFileCounterFrom},
    {"Strova Property File", kPropertyFileCounterFrom},
    {"Strova Triplet File", kOldestSideFileVersion},
    {"Strova Color Table File", kOldestSideFileVersion},
};

// The file with its save counter overwritten in place, so that offsets and
// line numbers stay those of the file: in binary its four bytes become zeros,
// in text its line becomes "#". Empty `problem` when the file's kind is known
// and the counter is where that kind keeps it.
struct Masked
{
    std::string bytes;
    std::string problem;
    // Where the counter was, in bytes; npos when the file has none.
    size_t counterAt = std::string::npos;
    size_t counterLength = 0;
};

inline Masked MaskCounter(const std::string &bytes, bool modelFile, short binary)
{
    Masked out{bytes, ""};
    int headerVersion = -1;
    size_t counterAt = 0;
    bool hasCounter = false;
    if (binary) {
        if (bytes.empty()) {
            out.problem = "empty file";
            return out;
        }
        headerVersion = static_cast<unsigned char>(bytes[0]);
        if (modelFile) {
            // The old layout has neither the kind's text nor a counter.
            const std::string text = "Strova Model File";
            if (IsOldestWritten(headerVersion))
                return out;
            if (bytes.compare(1, text.size(), text) != 0) {
                out.problem = "no model file header";
                return out;
            }
            counterAt = 1 + text.size();
            hasCounter = true;
        } else {
            const SideKind *kind = nullptr;
            for (const SideKind &k : kSideKinds)
                if (bytes.compare(1, strlen(k.text), k.text) == 0)
                    kind = &k;
            if (kind == nullptr) {
                out.problem = "side file of a kind this test does not know";
                return out;
            }
            counterAt = 1 + strlen(kind->text);
            hasCounter = Since(headerVersion, kind->counterFrom);
        }
        if (hasCounter) {
            if (bytes.size() < counterAt + 4) {
                out.problem = "file ends before its save counter";
                return out;
            }
            out.bytes.replace(counterAt, 4, std::string(4, '\0'));
            out.counterAt = counterAt;
            out.counterLength = 4;
        }
        return out;
    }

    size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string::npos) {
        out.problem = "no header line";
        return out;
    }
    std::string header = bytes.substr(0, headerEnd);
    std::string kindText;
    if (modelFile) {
        if (header == TextHeader(kOldModelFileText) + std::to_string(kOldLayoutVersion))
            return out;
        kindText = "Strova Model File";
        hasCounter = true;
    } else {
        for (const SideKind &k : kSideKinds)
            if (header.compare(0, strlen(k.text) + 1, std::string(k.text) + " ") == 0)
                kindText = k.text;
    }
    const std::string prefix = kindText + " Version ";
    if (kindText.empty() || header.compare(0, prefix.size(), prefix) != 0) {
        out.problem = "header line \"" + header + "\" of a kind this test does not know";
        return out;
    }
    headerVersion = std::atoi(header.c_str() + prefix.size());
    if (!modelFile)
        for (const SideKind &k : kSideKinds)
            if (kindText == k.text)
                hasCounter = Since(headerVersion, k.counterFrom);
    if (!hasCounter)
        return out;
    size_t lineEnd = bytes.find('\n', headerEnd + 1);
    std::string line =
        bytes.substr(headerEnd + 1, lineEnd == std::string::npos ? std::string::npos : lineEnd - headerEnd - 1);
    bool digits = !line.empty();
    for (char c : line)
        digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (lineEnd == std::string::npos || !digits) {
        out.problem = "line 2 (\"" + line + "\") is not a save counter";
        return out;
    }
    out.bytes.replace(headerEnd + 1, line.size(), "#");
    out.counterAt = headerEnd + 1;
    out.counterLength = line.size();
    return out;
}

} // namespace save_counters

using save_counters::MaskCounter;
using save_counters::Masked;

#endif
