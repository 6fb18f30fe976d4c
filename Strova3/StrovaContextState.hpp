#ifndef STROVACONTEXTSTATE_HPP
#define STROVACONTEXTSTATE_HPP

// The form (text or binary) and the write and read versions of a context,
// kept while a side file is read or written and put back when the scope
// ends, so that a nested read during a save cannot change how the records
// after it are written.

#include "boolSupport.h"
#include "StrovaContext.h"

#include <climits>
#include <cstdio>
#include <sys/stat.h>

class StrovaContextState
{
public:
    explicit StrovaContextState(StrovaContext *contextIn)
        : context(contextIn), binary(contextIn->binaryFlag), writeVersion(contextIn->fileVersion),
          readVersion(contextIn->readFileVersion), readFailed(contextIn->readFailed), keepsReadFailure(false),
          countedFile(contextIn->countedFile), countedLeft(contextIn->countedLeft)
    {
    }
    ~StrovaContextState()
    {
        context->binaryFlag = binary;
        context->fileVersion = writeVersion;
        context->readFileVersion = readVersion;
        if (keepsReadFailure)
            context->readFailed = readFailed;
        context->countedFile = countedFile;
        context->countedLeft = countedLeft;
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

    // From here on the value readers count what they consume of stream, and
    // the count checks on it take what is left from its size, asked once
    // here, instead of asking the system at every count. Reads past the
    // value readers go uncounted, which only makes the checks looser. A
    // stream that is no regular file is not counted.
    void CountReads(FILE *stream)
    {
        struct stat status;
        long position = stream != nullptr ? ftell(stream) : -1;
        if (position < 0 || fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode))
            return;
        off_t left = status.st_size > position ? status.st_size - position : 0;
        context->countedFile = stream;
        context->countedLeft = left > static_cast<off_t>(LONG_MAX) ? LONG_MAX : static_cast<long>(left);
    }
    // What a value reader consumed of stream.
    static void Consumed(StrovaContext *context, FILE *stream, size_t bytes)
    {
        if (stream != context->countedFile || stream == nullptr)
            return;
        context->countedLeft = bytes < static_cast<unsigned long>(context->countedLeft)
                                   ? context->countedLeft - static_cast<long>(bytes)
                                   : 0;
    }
    // Bytes left in stream when its reads are counted, else -1.
    static long CountedLeft(StrovaContext *context, FILE *stream)
    {
        return stream != nullptr && stream == context->countedFile ? context->countedLeft : -1;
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
    FILE *countedFile;
    long countedLeft;
};

#endif
