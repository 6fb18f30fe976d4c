#ifndef QUILLON_NATIVEKINDS_H
#define QUILLON_NATIVEKINDS_H

// How a native function takes each argument from Java and gives its result back: the kinds
// that the native wrapper writers of the library and of the validator switch on, and the
// JNI types they give. The validator passes cMySet types as sets and has no value records
// or string lists.

#include "Dialect.h"

#include <string>

enum class ArgumentKind
{
    Object,
    String,
    StringObject,
    Enumeration,
    YesNo,
    UnsignedShort,
    UnsignedChar,
    TwoDimensional,
    OneDimensional,
    Record,
    RecordArray,
    Set,
    Number,
};

ArgumentKind ArgumentKindFor(const std::string &type, Dialect dialect = Dialect::Library);

enum class ResultKind
{
    None,
    Object,
    YesNo,
    StringList,
    String,
    Enumeration,
    Record,
    RecordArray,
    Set,
    PrimitiveArray,
    UnsignedShort,
    Number,
};

ResultKind ResultKindFor(const std::string &type, Dialect dialect = Dialect::Library);

// The support function that makes the heap copy of an array of type that the library keeps
// ("copyIntArray" for "int *"); null for a type without one.
const char *CopyHelperFor(const std::string &type);

// The JNI type of a plain number: "j" followed by the type, an unsigned int as jint.
std::string JniNumberType(const std::string &type);
// jfloat, jint, jdouble, jchar, jbyte.
std::string JniElement(const std::string &type, Dialect dialect = Dialect::Library);
std::string JniResultType(ResultKind kind, const std::string &type, Dialect dialect = Dialect::Library);

#endif
