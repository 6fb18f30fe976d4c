#ifndef QUILLONC_VARIANTPARSER_H
#define QUILLONC_VARIANTPARSER_H

// The validator variant's header parser: the main parser's records and numbering, with
// "//<--" regions read like any comment, an indented public section, and the shapes the
// validator's headers use (const and reference results, cMySet<...> types, ArgNotUsed(...)).

#include "ClassDescriptor.h"
#include "HeaderParser.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace quillonc {

// As the main tokenizer, but "//<--" and "//-->" are ordinary line comments.
bool NextToken(std::string_view text, size_t &pos, std::string &token);

// Parses text (line ends already LF) into descriptor; dumps records to log, failure lines to
// console. The public section is the first "public:" after the class head, taken only when
// nothing but blanks and tabs stands before it on its line.
ParseOutcome ParseVariantHeader(const std::string &className, std::string_view text, ClassDescriptor &descriptor,
                                FILE *log, FILE *console = stdout);

} // namespace quillonc

#endif
