#ifndef STROVAPROGRESSREPORTER_H
#define STROVAPROGRESSREPORTER_H

// Implemented by callers; the context passes every progress text to the
// registered one.
class StrovaProgressReporter
{
public:
    virtual void ReportProgress(const char *phaseDescription) = 0;

protected:
    virtual ~StrovaProgressReporter() {}
};

#endif
