#include "RecordFields.hpp"
#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaContext.h"

#include <cstring>
#include <string>

namespace {

inline bool IsLineEnd(int c) { return c == '\n' || c == '\r' || c == '\0'; }

// The line-end rule of the text reader: a run of line-end characters, each
// differing from the one before, ends one line; a repeated one begins the
// next line and goes back to the stream.
void SkipLineEndRun(FILE *stream, int first)
{
    int previous = first;
    for (;;) {
        int c = getc(stream);
        if (c == EOF)
            return;
        if (!IsLineEnd(c) || c == previous) {
            ungetc(c, stream);
            return;
        }
        previous = c;
    }
}

// One value line as the text reader sees it (comment lines skipped), of which
// the first size - 1 characters are kept and the rest dropped.
void ReadWholeLine(FILE *stream, char *buffer, int size)
{
    const int room = size - 1;
    int n = 0;
    bool lineStarted = false;
    bool inComment = false;
    for (;;) {
        int c = getc(stream);
        if (c == EOF)
            break;
        if (IsLineEnd(c)) {
            SkipLineEndRun(stream, c);
            if (!inComment)
                break;
            inComment = false;
            lineStarted = false;
            continue;
        }
        if (!lineStarted) {
            lineStarted = true;
            if (c == ';') {
                inComment = true;
                continue;
            }
        }
        if (!inComment && n < room)
            buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
}

bool TravelsRawInText(const char *text)
{
    return text[0] != ';' && std::strpbrk(text, "\r\n") == nullptr;
}

} // namespace

void WriteRecordName(StrovaContext *context, FILE *stream, const char *text)
{
    if (text == nullptr)
        text = "";
    if (context->BinaryFlag() || TravelsRawInText(text)) {
        myfprintf(context, stream, text);
        return;
    }
    std::string line;
    if (text[0] == ';')
        line.push_back(' ');
    for (const char *p = text; *p != '\0'; p++)
        line.push_back(*p == '\r' || *p == '\n' ? ' ' : *p);
    myfprintf(context, stream, line.c_str());
}

void ReadRecordName(StrovaContext *context, FILE *stream, SKVString *name)
{
    char buffer[kRecordNameBuffer];
    if (context->BinaryFlag())
        myfgets(context, buffer, kRecordNameBuffer, stream);
    else
        ReadWholeLine(stream, buffer, kRecordNameBuffer);
    name->Replace(buffer);
}

bool RecordEndedBefore(FILE *stream)
{
    return feof(stream) != 0 || ferror(stream) != 0;
}

void CheckRecordEnd(StrovaContext *context, FILE *stream, bool endedBefore)
{
    // Binary values are read without looking ahead: an end met now means the
    // last value itself was cut.
    if (endedBefore || ferror(stream) != 0 || (context->BinaryFlag() && feof(stream) != 0))
        myfreadfailure(context);
}
