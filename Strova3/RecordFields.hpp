#ifndef RECORDFIELDS_HPP
#define RECORDFIELDS_HPP

// Fields shared by the small records that nest inside others (coordinate
// systems, their axes, vertices, colours): names stored as plain string
// values and read back into a 255-byte buffer, and the test for a record
// cut short by the end of its file.

#include <cstdio>

class StrovaContext;
class SKVString;

// Room of the buffer a name is read into, its zero byte included.
const int kRecordNameBuffer = 255;

// Writes text (null as the empty text) as a string value. A text-file value
// line must not hold a line end nor begin with ";" (the reader would skip it
// as a comment and every later field would shift): there, line ends are
// written as blanks and a leading ";" gets a blank before it.
void WriteRecordName(StrovaContext *context, FILE *stream, const char *text);

// Replaces name's text with the next string value, of which at most 254
// characters are kept. In a text file the whole line is consumed, so that a
// longer name does not shift the fields after it.
void ReadRecordName(StrovaContext *context, FILE *stream, SKVString *name);

// A text reader looks one character past each value's line end, so a file
// that ends right after a value already shows its end then. Hence: take
// RecordEndedBefore just before reading the record's last value and hand it
// to CheckRecordEnd just after; a record cut short marks the context's read
// failure (myfreadfailure).
bool RecordEndedBefore(FILE *stream);
void CheckRecordEnd(StrovaContext *context, FILE *stream, bool endedBefore);

#endif
