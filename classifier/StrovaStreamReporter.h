#ifndef STROVASTREAMREPORTER_H
#define STROVASTREAMREPORTER_H

#include "StrovaReporter.h"
#include <ostream>

// A reporter writing to a character stream the caller keeps alive, or to standard error.
class StrovaStreamReporter : public StrovaReporter
{
public:
    StrovaStreamReporter(std::ostream &os);
    StrovaStreamReporter();

protected:
    virtual void print(const SKVString &text);
    virtual void print(const char *text);

private:
    std::ostream &_os;
};

#endif
