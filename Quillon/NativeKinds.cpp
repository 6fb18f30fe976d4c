/*
 * Sorts the spelling of a C++ type into the kind by which a wrapper writer converts it, and turns
 * a result kind back into the JNI type of the native function. Both classifiers are chains of
 * tests in which the first match wins, so the order of the tests is part of the answer, and a type
 * that no test claims ends as a plain number. The dialect is handed on to the type tests and keeps
 * value records out of the validator.
 */
#include "NativeKinds.h"

#include "TypeRules.h"

ArgumentKind ArgumentKindFor(const std::string &type, Dialect dialect)
{
    if (IsLibraryObjectType(type, dialect))
        return ArgumentKind::Object;
    if (IsCharPointer(type))
        return ArgumentKind::String;
    if (IsSKVStringPointer(type, dialect))
        return ArgumentKind::StringObject;
    if (IsEnumType(type, dialect))
        return ArgumentKind::Enumeration;
    if (type == "STROVABOOL")
        return ArgumentKind::YesNo;
    if (type == "unsigned short")
        return ArgumentKind::UnsignedShort;
    if (type == "unsigned char")
        return ArgumentKind::UnsignedChar;
    // The double pointer is asked about before the single one, so a type that could pass both
    // tests counts as two-dimensional.
    if (IsPrimitivePointerPointer(type))
        return ArgumentKind::TwoDimensional;
    if (IsPrimitivePointer(type))
        return ArgumentKind::OneDimensional;
    // The validator leaves here with a set or a number, so the record tests below are reached for
    // the library only.
    if (dialect == Dialect::Validator)
        return IsSetType(type) ? ArgumentKind::Set : ArgumentKind::Number;
    if (IsValueStruct(type))
        return ArgumentKind::Record;
    if (IsValueStructPointer(type))
        return ArgumentKind::RecordArray;
    return ArgumentKind::Number;
}

ResultKind ResultKindFor(const std::string &type, Dialect dialect)
{
    const bool validator = dialect == Dialect::Validator;
    if (type == "void")
        return ResultKind::None;
    if (IsLibraryObjectType(type, dialect))
        return ResultKind::Object;
    if (type == "STROVABOOL")
        return ResultKind::YesNo;
    // Library only: in the validator this type goes on to the later tests.
    if (type == "char **" && !validator)
        return ResultKind::StringList;
    if (IsCharPointer(type) || IsSKVStringPointer(type, dialect))
        return ResultKind::String;
    if (IsEnumType(type, dialect))
        return ResultKind::Enumeration;
    // Unlike in ArgumentKindFor, the validator does not leave at this point: a type that is no set
    // still goes through the array and unsigned short tests below.
    if (validator) {
        if (IsSetType(type))
            return ResultKind::Set;
    } else if (IsValueStruct(type)) {
        return ResultKind::Record;
    } else if (IsValueStructPointer(type)) {
        return ResultKind::RecordArray;
    }
    if (IsPrimitivePointer(type))
        return ResultKind::PrimitiveArray;
    if (type == "unsigned short")
        return ResultKind::UnsignedShort;
    return ResultKind::Number;
}

const char *CopyHelperFor(const std::string &type)
{
    // The spelling must match exactly, so "const int *" gets null, which AddArgument takes as
    // "pass the pinned array itself".
    if (type == "int *")
        return "copyIntArray";
    if (type == "float *")
        return "copyFloatArray";
    if (type == "short *")
        return "copyShortArray";
    if (type == "double *")
        return "copyDoubleArray";
    if (type == "unsigned char *")
        return "copyByteArray";
    return nullptr;
}

std::string JniNumberType(const std::string &type)
{
    if (type == "unsigned int")
        return "jint";
    return "j" + type;
}

std::string JniElement(const std::string &type, Dialect dialect)
{
    return "j" + PrimitiveElementType(type, dialect);
}

std::string JniResultType(ResultKind kind, const std::string &type, Dialect dialect)
{
    // The switch names each kind; the return behind it serves only a value outside the
    // enumeration.
    switch (kind) {
    case ResultKind::None:
        return "void";
    case ResultKind::Object:
        return "jlong";
    case ResultKind::YesNo:
        return "jboolean";
    case ResultKind::StringList:
    case ResultKind::RecordArray:
    case ResultKind::Set:
        return "jobjectArray";
    case ResultKind::String:
        return "jstring";
    case ResultKind::Enumeration:
        return "jint";
    case ResultKind::Record:
        return "jobject";
    case ResultKind::PrimitiveArray:
        return JniElement(type, dialect) + "Array";
    case ResultKind::UnsignedShort:
        return "jchar";
    case ResultKind::Number:
        return JniNumberType(type);
    }
    return "void";
}
