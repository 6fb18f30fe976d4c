#ifndef RECORDFIELDS_HPP
#define RECORDFIELDS_HPP

// Fields shared by the small records that nest inside others (coordinate
// systems, their axes, vertices, colours): names stored as plain string
// values and read back into a 255-byte buffer, and the test for a record
// cut short by the end of its file.

#include "SaveBatch.hpp"

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

class StrovaContext;
class SKVString;
class StrovaObject;

// Room of the buffer a name is read into, its zero byte included.
const int kRecordNameBuffer = 255;

// Writes text (null as the empty text) as a string value. A text-file value
// line must not hold a line end nor begin with ";" (the reader would skip it
// as a comment and every later field would shift): there, line ends are
// written as blanks and a leading ";" gets a blank before it.
void WriteRecordName(StrovaContext *context, FILE *stream, const char *text);

// The text WriteRecordName writes for text in the context's form, for records
// that store its length before it.
std::string RecordNameText(StrovaContext *context, const char *text);

// Replaces name's text with the next string value, of which at most 254
// characters are kept. In a text file the whole line is consumed, so that a
// longer name does not shift the fields after it. A value the end of the
// file cuts short marks the context's read failure.
void ReadRecordName(StrovaContext *context, FILE *stream, SKVString *name);

// The next string value into a buffer of size bytes, of which at most
// size - 1 characters are kept, read as ReadRecordName reads it.
void ReadRecordText(StrovaContext *context, FILE *stream, char *buffer, int size);

// One line as the text reader sees it, comment lines skipped: the whole line
// is consumed and its first size - 1 characters are kept. False when the end
// of the file (or an error), not a line end, ended it.
bool ReadValueLine(FILE *stream, char *buffer, int size);

// An object's identifier as a record stores a link: 0 for none.
int IdentifierOf(StrovaObject *object);

// A text reader looks one character past each value's line end, so a file
// that ends right after a value already shows its end then. Hence: take
// RecordEndedBefore just before reading the record's last value and hand it
// to CheckRecordEnd just after; a record cut short marks the context's read
// failure (myfreadfailure).
bool RecordEndedBefore(FILE *stream);
void CheckRecordEnd(StrovaContext *context, FILE *stream, bool endedBefore);

// A set whose records close the enclosing record, read with that test
// around it.
template <class Set>
void ReadClosingSet(StrovaContext *context, FILE *stream, Set *set)
{
    bool endedBefore = RecordEndedBefore(stream);
    set->UnArchive(context, stream);
    CheckRecordEnd(context, stream, endedBefore);
}

// The head of a named structure record (block, unit, horizon): its comment
// line, identifier and name, with the name as the progress text.
void WriteNamedRecordHead(StrovaContext *context, FILE *stream, const char *comment, int identifier, SKVString *name);

// The name of such a record, its identifier read already; the name is the
// progress text.
void ReadNamedRecordName(StrovaContext *context, FILE *stream, SKVString *name);

// The same, into a new string of the name's own size that takes the place of
// name (a reader's fresh string, or null): a string filled by appending keeps
// some 255 bytes of slack, and a large model holds a name per object.
void ReadNamedRecordNameFitted(StrovaContext *context, FILE *stream, SKVString *&name);

// Flushes, syncs and closes a file written under its temporary name, before
// it is renamed into place; false when any write failed.
bool FinishWrittenFile(FILE *stream);

// Finishes a file written under `writing` and renames it over `finalName`;
// during a save (a batch given) it is left complete under `writing` for the
// batch to put in place with the other files, and `undo` is what the batch
// runs should the save fail. On any failure the temporary file is removed,
// the old file stays, and the result is false.
bool PutFileInPlace(FILE *stream, const std::string &writing, const std::string &finalName, SaveBatch *batch = nullptr,
                    std::function<void()> undo = {});

// The header of a side file of that kind: in binary the version byte and the
// kind's text, in text the text and " Version " with the version on a line.
void WriteSideFileHeader(FILE *stream, short binary, const char *kindText, int version);

// The save counter a file gets next. A counter read from a damaged file may
// already be the largest int; the next one is then 1 again.
inline int NextSaveCounter(int counter)
{
    return counter < INT_MAX ? counter + 1 : 1;
}

// The form of a side file whose header is the kind's text (length bytes): a
// text file begins with that text, a binary one with a version byte and then
// the text. 1 for binary, 0 for text, -1 when the file cannot be read or
// holds another kind.
int SideFileForm(const char *path, const char *kindText, size_t length);

// The side file of the object with that identifier beside a model file.
std::string SideFileName(const char *basePath, int identifier);

// Opens a side file of that kind for reading in its form (`text` tells which);
// null when it cannot be read or holds another kind.
FILE *OpenSideFile(const std::string &name, const char *kindText, bool *text);

// Reads the header of a side file of that kind opened in its form (text when
// `text`) and gives the version it names, 0 when the header is cut short or
// names none.
int ReadSideFileVersion(StrovaContext *context, FILE *stream, bool text, const char *kindText);

#endif
