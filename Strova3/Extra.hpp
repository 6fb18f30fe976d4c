#ifndef EXTRA_H
#define EXTRA_H

// Value encoding of every data file: one value or one array at a time, in
// the text or binary form that the context selects.

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;

void myfprintf(StrovaContext *context, FILE *stream, unsigned int output);
void myfprintf(StrovaContext *context, FILE *stream, unsigned int *output, int arraySize);
void myfprintf(StrovaContext *context, FILE *stream, int *output, int arraySize);
void myfprintf(StrovaContext *context, FILE *stream, unsigned short output);
void myfprintf(StrovaContext *context, FILE *stream, unsigned short *output, int arraySize);
void myfprintf(StrovaContext *context, FILE *stream, unsigned char output);
void myfprintf(StrovaContext *context, FILE *stream, unsigned char *output, int arraySize);
void myfprintf(StrovaContext *context, FILE *stream, float *output, int arraySize, short compress);
void myfprintf(StrovaContext *context, FILE *stream, float output);
void myfprintf(StrovaContext *context, FILE *stream, double *output, int arraySize, short compress);
void myfprintf(StrovaContext *context, FILE *stream, int *output, int arraySize, short compress);
void myfprintf(StrovaContext *context, FILE *stream, double output);
void myfprintf(StrovaContext *context, FILE *stream, int output);
void myfprintf(StrovaContext *context, FILE *stream, const char *output);
void myfprintf(StrovaContext *context, FILE *stream, short output);

void myfscanf(StrovaContext *context, FILE *stream, unsigned char *output);
void myfscanf(StrovaContext *context, FILE *stream, unsigned char *output, int arraySize);
void myfscanf(StrovaContext *context, FILE *stream, unsigned int *output);
void myfscanf(StrovaContext *context, FILE *stream, unsigned int *output, int arraySize);
void myfscanf(StrovaContext *context, FILE *stream, int *output, int arraySize);
void myfscanf(StrovaContext *context, FILE *stream, unsigned short *output);
void myfscanf(StrovaContext *context, FILE *stream, unsigned short *output, int arraySize);
void myfscanf(StrovaContext *context, FILE *stream, double *output, int arraySize, short compress);
void myfscanf(StrovaContext *context, FILE *stream, double *output);
void myfscanf(StrovaContext *context, FILE *stream, float *output, int arraySize, short compress);
void myfscanf(StrovaContext *context, FILE *stream, int *output, int arraySize, short compress);
void myfscanf(StrovaContext *context, FILE *stream, float *output);
void myfscanf(StrovaContext *context, FILE *stream, short *output);
void myfscanf(StrovaContext *context, FILE *stream, int *output);

char *myfgets(StrovaContext *context, char *buffer, int maxBytes, FILE *stream);

// A comment line opening a record ("; Block"): text files only.
void myfcomment(StrovaContext *context, FILE *stream, const char *comment);

// The end marker every data file closes with: kEndMarker of FileFormat.hpp.
extern const char *const StrovaEndMarker;
void myfendmarker(StrovaContext *context, FILE *stream);

// Bytes between the stream's position and the end of its file (a large
// value when the stream is not a regular file); lets readers refuse
// stored counts that the file cannot hold before they allocate for them.
long myfbytesleft(FILE *stream);
// True when count items fit in what is left of the file, an item taking
// binaryBytes in a binary file and at least textBytes (a digit and a line end
// per value) in a text file; false for a negative count.
STROVABOOL myfcountfits(StrovaContext *context, FILE *stream, long long count, long binaryBytes, long textBytes);

// A large buffer for a data file's stream, given before its first read or
// write: stdio's own takes a system call for every few kilobytes. It must
// outlive the stream, so it is made right after the stream is opened and
// goes at the end of the scope that closes the stream.
class StreamBuffer
{
public:
    explicit StreamBuffer(FILE *stream);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer &) = delete;
    StreamBuffer &operator=(const StreamBuffer &) = delete;

private:
    char *bytes;
};

// A reader that refuses a stored count marks the context, and so does every
// value read above that meets the end of the file or an error (a text value
// whose line the end of the file cuts short included); whoever reads a whole
// file clears the mark first and fails the load when it is set after.
void myfreadfailure(StrovaContext *context);
STROVABOOL myfreadfailed(StrovaContext *context);
void myfresetfailure(StrovaContext *context);

#endif
