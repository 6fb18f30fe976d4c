#ifndef RECORDING_REPORTER_HPP
#define RECORDING_REPORTER_HPP

// A reporter that keeps every text it is given as one write, so tests can check both the
// report and how it was cut into writes.

#include "SKVString.h"
#include "StrovaReporter.h"

#include <string>
#include <vector>

class RecordingReporter : public StrovaReporter
{
public:
    std::vector<std::string> writes;

    std::string Text() const
    {
        std::string all;
        for (const std::string &write : writes)
            all += write;
        return all;
    }

    void Clear() { writes.clear(); }

protected:
    void print(const SKVString &text) override
    {
        const char *chars = const_cast<SKVString &>(text).String();
        writes.push_back(chars ? chars : "");
    }

    void print(const char *text) override { writes.push_back(text ? text : ""); }
};

#endif
