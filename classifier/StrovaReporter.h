#ifndef STROVAREPORTER_H
#define STROVAREPORTER_H

class SKVString;

// Where the validator's report goes, text by text, exactly as written: no separators or
// line ends of its own.
class StrovaReporter
{
public:
    virtual ~StrovaReporter();
    const char *ClassName();
    StrovaReporter &operator<<(const SKVString &text);
    StrovaReporter &operator<<(const char *text);

protected:
    StrovaReporter();
    virtual void print(const SKVString &text) = 0;
    virtual void print(const char *text) = 0;
};

#endif
