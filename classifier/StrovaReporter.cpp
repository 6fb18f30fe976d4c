/*
 * Forwards each streamed text to the print overload supplied by the derived class and returns the
 * reporter, so that outputs can be chained.
 */
#include "StrovaReporter.h"

#include "RuleSupport.hpp"

#include <typeinfo>

StrovaReporter::~StrovaReporter() {}

const char *StrovaReporter::ClassName()
{
    return StrovaRules::ClassNameText(typeid(*this));
}

StrovaReporter &StrovaReporter::operator<<(const SKVString &text)
{
    print(text);
    return *this;
}

StrovaReporter &StrovaReporter::operator<<(const char *text)
{
    print(text);
    return *this;
}

StrovaReporter::StrovaReporter() {}
