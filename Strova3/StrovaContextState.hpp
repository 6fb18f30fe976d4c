#ifndef STROVACONTEXTSTATE_HPP
#define STROVACONTEXTSTATE_HPP

// The form (text or binary) and the write and read versions of a context,
// kept while a side file is read or written and put back when the scope
// ends, so that a nested read during a save cannot change how the records
// after it are written.

#include "boolSupport.h"
#include "StrovaContext.h"

class StrovaContextState
{
public:
    explicit StrovaContextState(StrovaContext *contextIn)
        : context(contextIn),
          binary(contextIn->binaryFlag),
          writeVersion(contextIn->fileVersion),
          readVersion(contextIn->readFileVersion)
    {
    }
    ~StrovaContextState()
    {
        context->binaryFlag = binary;
        context->fileVersion = writeVersion;
        context->readFileVersion = readVersion;
    }
    StrovaContextState(const StrovaContextState &) = delete;
    StrovaContextState &operator=(const StrovaContextState &) = delete;

    void SetBinary(STROVABOOL binaryIn) { context->binaryFlag = binaryIn; }
    void SetWriteVersion(int version) { context->fileVersion = version; }
    void SetReadVersion(int version) { context->readFileVersion = version; }

    // The truncation test on a side file's own name; the context's public
    // test normalises names to the model file's.
    static STROVABOOL FileTruncated(StrovaContext *context, char *fileName)
    {
        return context->FileTruncatedPrimitive(fileName);
    }

private:
    StrovaContext *context;
    short binary;
    int writeVersion;
    int readVersion;
};

#endif
