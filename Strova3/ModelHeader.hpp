#ifndef MODEL_HEADER_HPP
#define MODEL_HEADER_HPP

// The model file's header, read and written in one place: the context's probe
// of a file's form and version and the model's own reads use one reader.
//
// The probe is strict: it tells the form from the first byte and takes only
// a header text and version that file of that form is written with. A read
// in a known form is lenient, as it always was: in binary it takes any
// version byte and skips the header text unread; in text it consumes the
// whole line and takes what scanf's "%d" takes after the header text.

#include "boolSupport.h"

#include <cstdio>

enum class ModelHeaderRead
{
    Probe,
    KnownForm
};

// The model file's version from its header; -1 when the header is not one.
// With Probe, binary is set to the form the first byte tells (left as it is
// for an empty file); with KnownForm, binary is the form read in.
int ReadModelHeader(FILE *file, STROVABOOL &binary, ModelHeaderRead read);

// Of the versions below kModelHeaderTextFrom only the old layout is written.
void WriteModelHeader(FILE *file, STROVABOOL binary, int version);

#endif
