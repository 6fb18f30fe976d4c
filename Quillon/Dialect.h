#ifndef QUILLON_DIALECT_H
#define QUILLON_DIALECT_H

// The two bindings the generator writes: the library's (Quillon) and the validator's
// (QuillonC), whose headers are read, whose types are mapped and whose outputs are written
// by the same units with a few rules of their own.
enum class Dialect
{
    Library,
    Validator,
};

#endif
