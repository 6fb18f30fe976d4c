#include "ModelHeader.hpp"

#include "FileFormat.hpp"
#include "RecordFields.hpp"

#include <climits>
#include <cstring>
#include <string>

namespace {

// Header lines are read into a buffer of this size.
const int kHeaderLineBuffer = 255;

// The digits that follow in the file, read one byte at a time.
bool ReadVersionDigits(FILE *file, int &value)
{
    long long result = 0;
    bool any = false;
    int c;
    while ((c = fgetc(file)) != EOF && c >= '0' && c <= '9') {
        any = true;
        if (result <= INT_MAX)
            result = result * 10 + (c - '0');
    }
    if (!any || result > INT_MAX)
        return false;
    value = static_cast<int>(result);
    return true;
}

bool ReadExactly(FILE *file, const char *expected)
{
    size_t length = strlen(expected);
    std::string got(length, '\0');
    return fread(&got[0], 1, length, file) == length && got == expected;
}

// The rest of a text header whose first character was read: its text and
// version digits, of a version that header is written with; -1 otherwise.
int ProbeTextHeader(FILE *file, int first)
{
    bool old = first == kOldModelFileText[0];
    int v;
    if (!ReadExactly(file, TextHeader(old ? kOldModelFileText : kModelFileText).c_str() + 1) ||
        !ReadVersionDigits(file, v))
        return -1;
    bool written =
        old ? Since(v, kOldestReadVersion) && Before(v, kOldTextHeaderDroppedFrom) : Since(v, kModelHeaderTextFrom);
    return written ? v : -1;
}

// "Strova Model File Version %d", or "File Version %d" for the oldest files;
// -1 when the line is neither.
int ParseTextHeader(const char *line)
{
    int version = -1;
    const char *text = line[0] == kOldModelFileText[0] ? kOldModelFileText : kModelFileText;
    if (sscanf(line, (TextHeader(text) + "%d").c_str(), &version) != 1)
        version = -1;
    return version;
}

} // namespace

int ReadModelHeader(FILE *file, STROVABOOL &binary, ModelHeaderRead read)
{
    bool probe = read == ModelHeaderRead::Probe;
    if (!probe && !binary) {
        char line[kHeaderLineBuffer];
        ReadValueLine(file, line, sizeof line);
        return ParseTextHeader(line);
    }
    int first = getc(file);
    if (first == EOF)
        return -1;
    if (probe) {
        binary = first != kOldModelFileText[0] && first != kModelFileText[0];
        if (!binary)
            return ProbeTextHeader(file, first);
    }
    if (Since(first, kModelHeaderTextFrom)) {
        char text[TextLength(kModelFileText)];
        if (fread(text, 1, sizeof text, file) != sizeof text)
            return -1;
        if (probe && memcmp(text, kModelFileText, sizeof text) != 0)
            return -1;
    } else if (probe && Before(first, kOldestReadVersion)) {
        return -1;
    }
    return first;
}

void WriteModelHeader(FILE *file, STROVABOOL binary, int version)
{
    bool headerText = Since(version, kModelHeaderTextFrom);
    if (binary) {
        putc(version & 0xFF, file);
        if (headerText)
            fwrite(kModelFileText, 1, TextLength(kModelFileText), file);
    } else {
        fprintf(file, "%s%d\n", TextHeader(headerText ? kModelFileText : kOldModelFileText).c_str(), version);
    }
}
