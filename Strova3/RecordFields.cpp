/*
 * Reads and writes the names, texts and headers that records and side files share, and finishes
 * written files. A value in text form is one line, so the writer turns a name into something
 * ReadValueLine takes as one value; binary text passes unchanged. Record readers report a cut
 * value through the context's read failure, not a result. A side file is probed for its form,
 * opened, then read for its version; a written one is flushed, synced and closed before it gets
 * its final name.
 */
#include "RecordFields.hpp"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaObject.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

inline bool IsLineEnd(int c)
{
    return c == '\n' || c == '\r' || c == '\0';
}

// The line-end rule of the text reader: a run of line-end characters, each
// differing from the one before, ends one line; a repeated one begins the
// next line and goes back to the stream.
void SkipLineEndRun(FILE *stream, int first)
{
    int previous = first;
    for (;;) {
        int c = getc_unlocked(stream);
        if (c == EOF)
            return;
        // After a CR, an LF is swallowed with it; after an LF, a second LF is put back and reads
        // as an empty line.
        if (!IsLineEnd(c) || c == previous) {
            ungetc(c, stream);
            return;
        }
        previous = c;
    }
}

// A name's text for progress reports: the empty text for none.
const char *NameText(SKVString *name)
{
    const char *text = name != nullptr ? name->String() : nullptr;
    return text != nullptr ? text : "";
}

bool TravelsRawInText(const char *text)
{
    return text[0] != ';' && std::strpbrk(text, "\r\n") == nullptr;
}

} // namespace

std::string RecordNameText(StrovaContext *context, const char *text)
{
    if (text == nullptr)
        text = "";
    if (context->BinaryFlag() || TravelsRawInText(text))
        return text;
    // A text of ;a, a line end and b becomes " ;a b", one character longer than it was.
    std::string line;
    if (text[0] == ';')
        line.push_back(' ');
    for (const char *p = text; *p != '\0'; p++)
        line.push_back(*p == '\r' || *p == '\n' ? ' ' : *p);
    return line;
}

void WriteRecordName(StrovaContext *context, FILE *stream, const char *text)
{
    myfprintf(context, stream, RecordNameText(context, text).c_str());
}

// Reads on past a full buffer: with size 4, the line abcdef leaves abc and the stream at the next
// line. An ab cut by the end of the file is still stored, but the result is false. size must be at
// least 1.
bool ReadValueLine(FILE *stream, char *buffer, int size)
{
    const int room = size - 1;
    int n = 0;
    bool lineStarted = false;
    bool inComment = false;
    bool ended = false;
    for (;;) {
        int c = getc_unlocked(stream);
        if (c == EOF) {
            ended = true;
            break;
        }
        if (IsLineEnd(c)) {
            SkipLineEndRun(stream, c);
            if (!inComment)
                break;
            // The end of a comment line does not end the value; the next line may be a comment
            // again.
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
    return !ended;
}

void ReadRecordText(StrovaContext *context, FILE *stream, char *buffer, int size)
{
    // Gives the empty text if the binary read stores nothing.
    buffer[0] = '\0';
    if (context->BinaryFlag())
        myfgets(context, buffer, size, stream);
    else if (!ReadValueLine(stream, buffer, size))
        myfreadfailure(context);
    buffer[size - 1] = '\0';
}

void ReadRecordName(StrovaContext *context, FILE *stream, SKVString *name)
{
    char buffer[kRecordNameBuffer];
    ReadRecordText(context, stream, buffer, kRecordNameBuffer);
    name->Replace(buffer);
}

// name must not be null, but its text may be: it is then written and reported as empty.
void WriteNamedRecordHead(StrovaContext *context, FILE *stream, const char *comment, int identifier, SKVString *name)
{
    context->StrovaProgress(NameText(name));
    myfcomment(context, stream, comment);
    myfprintf(context, stream, identifier);
    WriteRecordName(context, stream, name->String());
}

void ReadNamedRecordName(StrovaContext *context, FILE *stream, SKVString *name)
{
    ReadRecordName(context, stream, name);
    context->StrovaProgress(NameText(name));
}

void ReadNamedRecordNameFitted(StrovaContext *context, FILE *stream, SKVString *&name)
{
    char buffer[kRecordNameBuffer];
    ReadRecordText(context, stream, buffer, kRecordNameBuffer);
    // Made before the old string goes, so name stays valid if this throws. Nobody else may keep a
    // pointer to the old string.
    SKVString *fitted = new SKVString(buffer);
    delete name;
    name = fitted;
    context->StrovaProgress(NameText(name));
}

int IdentifierOf(StrovaObject *object)
{
    return object != nullptr ? object->Identifier() : 0;
}

// feof is true only after a read has met the end; a stream merely standing there gives false.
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

// With kind text ABC, a first byte A means text, and BC must follow; any other first byte is a
// binary version, and ABC must follow. So a binary version must not equal the code of the first
// character, and length must be at least 1.
int SideFileForm(const char *path, const char *kindText, size_t length)
{
    FILE *file = fopen(ReadablePath(path).c_str(), "rb");
    if (file == nullptr)
        return -1;
    int first = fgetc(file);
    std::string header(length, '\0');
    bool read = first != EOF && fread(&header[0], 1, length, file) == length;
    fclose(file);
    if (!read)
        return -1;
    int binary = first == kindText[0] ? 0 : 1;
    bool matches =
        binary ? memcmp(header.data(), kindText, length) == 0 : memcmp(header.data(), kindText + 1, length - 1) == 0;
    return matches ? binary : -1;
}

std::string SideFileName(const char *basePath, int identifier)
{
    return std::string(basePath) + "." + std::to_string(identifier);
}

FILE *OpenSideFile(const std::string &name, const char *kindText, bool *text)
{
    int form = SideFileForm(name.c_str(), kindText, strlen(kindText));
    if (form < 0)
        return nullptr;
    *text = form == 0;
    // Opened afresh, since the probe closed its own stream; the caller's stands before the header.
    return fopen(ReadablePath(name).c_str(), *text ? "r" : "rb");
}

int ReadSideFileVersion(StrovaContext *context, FILE *stream, bool text, const char *kindText)
{
    int version = 0;
    if (text) {
        // A header line is at most 254 characters.
        char line[255];
        if (myfgets(context, line, sizeof line, stream) == nullptr ||
            sscanf(line, (TextHeader(kindText) + "%d").c_str(), &version) != 1)
            return 0;
        return version;
    }
    version = getc(stream);
    // The text is only stepped over; OpenSideFile has compared it.
    std::string head(strlen(kindText), '\0');
    if (version == EOF || fread(&head[0], 1, head.size(), stream) != head.size())
        return 0;
    return version;
}

bool FinishWrittenFile(FILE *stream)
{
    bool written = ferror(stream) == 0;
    bool ok = true;
    // The flush meets again what a write met before it.
    if (fflush(stream) != 0)
        ok = NoteFailure(false);
    // Comes after the flush, as it covers only what has left the stream's buffer. EINVAL and EROFS
    // tell that the file cannot be synced, not that data was lost.
    if (fsync(fileno(stream)) != 0 && errno != EINVAL && errno != EROFS)
        ok = NoteFailure(false);
    if (fclose(stream) != 0)
        ok = NoteFailure(false);
    // An earlier write failed but the closing steps went well, so errno may be stale; it is set
    // before NoteFailure runs.
    if (!written && ok) {
        errno = EIO;
        ok = NoteFailure(false);
    }
    return ok;
}

bool PutFileInPlace(FILE *stream, const std::string &writing, const std::string &finalName, SaveBatch *batch,
                    std::function<void()> undo)
{
    bool ok = FinishWrittenFile(stream);
    if (ok && batch != nullptr) {
        batch->Add(finalName, std::move(undo));
        return true;
    }
    // The rename waits for a good finish, so an incomplete file does not replace the old one.
    // NoteFailure precedes remove, which may change errno.
    ok = ok && (rename(writing.c_str(), finalName.c_str()) == 0 || NoteFailure(false));
    if (!ok)
        remove(writing.c_str());
    return ok;
}

void WriteSideFileHeader(FILE *stream, short binary, const char *kindText, int version)
{
    // Binary keeps only the low byte, so versions must lie in 1 to 255: 300 would be stored as 44,
    // and 0 reads as none.
    if (binary) {
        putc(version & 0xFF, stream);
        fwrite(kindText, 1, strlen(kindText), stream);
    } else {
        fprintf(stream, "%s%s%d\n", kindText, kTextVersionWord, version);
    }
}
