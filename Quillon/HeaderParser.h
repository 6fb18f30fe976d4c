#ifndef QUILLON_HEADERPARSER_H
#define QUILLON_HEADERPARSER_H

// Turns one library header into a class descriptor. Not a C++ parser: a tokenizer and a
// small state machine recognise the declaration shapes the library's headers use and drop
// the rest. A record's position in the descriptor is its native method's number, so these
// rules fix the native names of the whole Java layer.

#include "ClassDescriptor.h"
#include "Dialect.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Reads the token that follows position pos of text and moves pos past it; false at the end
// of the text. Skips blanks, tabs, line ends, comments and, for the library, the
// "//<--" ... "//-->" regions that keep declarations out of the bindings (the validator
// reads them as ordinary line comments). A token is a run of letters, digits and
// "_", ":", "~", "*", or any other single character.
bool NextToken(std::string_view text, size_t &pos, std::string &token, Dialect dialect = Dialect::Library);

enum class ParseOutcome
{
    Parsed,   // class head and public section found
    NoClass,  // "%s - failed to find class" printed; descriptor left empty
    NoPublic, // "%s - failed to find public" printed; descriptor holds its base only
};

// Parses text (line ends already LF) into descriptor. Every completed record is dumped to
// log (none when null); the two failure lines go to console. The text ends at its first
// NUL byte, as it does for the C string the header is read into. The library's public
// section is the first "\npublic:"; the validator's the first "public:" after the class
// head, taken only when nothing but blanks and tabs stands before it on its line.
ParseOutcome ParseHeader(const std::string &className, std::string_view text, ClassDescriptor &descriptor, FILE *log,
                         FILE *console = stdout, Dialect dialect = Dialect::Library);

#endif
