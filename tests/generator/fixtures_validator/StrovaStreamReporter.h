/*
 * Declares a reporter that can be constructed with or without a standard output stream.
 */
#ifndef FIXTURE_STROVASTREAMREPORTER_H
#define FIXTURE_STROVASTREAMREPORTER_H

#include "StrovaReporter.h"
#include <ostream>

class StrovaStreamReporter : public StrovaReporter
{
public:
    StrovaStreamReporter(std::ostream &os);
    StrovaStreamReporter();
};

#endif
