/*
 * Declares a text sink whose insertion operators return a reporter reference for chaining and
 * whose protected constructor requires derivation.
 */
#ifndef FIXTURE_STROVAREPORTER_H
#define FIXTURE_STROVAREPORTER_H

class SKVString;

class StrovaReporter
{
public:
    virtual ~StrovaReporter();
    const char *ClassName();
    StrovaReporter &operator<<(const SKVString &text);
    StrovaReporter &operator<<(const char *text);

protected:
    StrovaReporter();
};

#endif
