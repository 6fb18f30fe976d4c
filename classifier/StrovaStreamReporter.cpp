/*
 * Writes report text unchanged to the stream bound at construction and skips null text, which must
 * not reach the stream's char pointer inserter.
 */
#include "StrovaStreamReporter.h"

#include "SKVString.h"

#include <iostream>

StrovaStreamReporter::StrovaStreamReporter(std::ostream &os) : _os(os) {}

StrovaStreamReporter::StrovaStreamReporter() : _os(std::cerr) {}

void StrovaStreamReporter::print(const SKVString &text)
{
    const char *chars = const_cast<SKVString &>(text).String();
    if (chars != nullptr)
        _os << chars;
}

void StrovaStreamReporter::print(const char *text)
{
    if (text != nullptr)
        _os << text;
}
