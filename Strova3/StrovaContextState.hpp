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
          readVersion(contextIn->readFileVersion),
          readFailed(contextIn->readFailed),
          keepsReadFailure(false)
    {
    }
    ~StrovaContextState()
    {
        context->binaryFlag = binary;
        context->fileVersion = writeVersion;
        context->readFileVersion = readVersion;
        if (keepsReadFailure)
            context->readFailed = readFailed;
    }
    StrovaContextState(const StrovaContextState &) = delete;
    StrovaContextState &operator=(const StrovaContextState &) = delete;

    void SetBinary(STROVABOOL binaryIn) { context->binaryFlag = binaryIn; }
    void SetWriteVersion(int version) { context->fileVersion = version; }
    void SetReadVersion(int version) { context->readFileVersion = version; }
    // A side file read nested in a model read starts without a failure mark
    // and leaves the model read's mark as it found it.
    void KeepReadFailure()
    {
        readFailed = context->readFailed;
        keepsReadFailure = true;
        context->readFailed = 0;
    }

    // The truncation test on a side file's own name; the context's public
    // test normalises names to the model file's.
    static STROVABOOL FileTruncated(StrovaContext *context, char *fileName)
    {
        return context->FileTruncatedPrimitive(fileName);
    }

    // A side file's size in bytes, 0 when it cannot be examined.
    static unsigned int FileSize(StrovaContext *context, char *fileName)
    {
        return context->FileSizePrimitive(fileName);
    }

private:
    StrovaContext *context;
    short binary;
    int writeVersion;
    int readVersion;
    short readFailed;
    bool keepsReadFailure;
};

#endif
