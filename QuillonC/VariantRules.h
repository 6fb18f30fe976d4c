#ifndef QUILLONC_VARIANTRULES_H
#define QUILLONC_VARIANTRULES_H

// The validator variant's type and skip rules. Where a rule is the main generator's, it is
// taken from TypeRules.h unchanged; these are the ones that differ: cSetString pointers and
// library references travel as handles, SKVString references as strings, cMySet<T> types as
// Java arrays of T, STVERR as int, and another set of declarations gets no binding.

#include "ClassDescriptor.h"
#include "TypeRules.h"

#include <string>
#include <string_view>

namespace quillonc {

extern const char *const kEnumLikeTypeNames[15];

using ::IsCharPointer;
using ::IsPrimitivePointer;
using ::IsPrimitivePointerPointer;
using ::IsValueStruct;
using ::ArrayArgumentMode;
using ::JavaMethodName;

bool IsSKVStringPointer(std::string_view type);
bool IsLibraryObjectType(std::string_view type);
// Also true for every cMySet type, which crosses as an array of objects.
bool IsValueStructPointer(std::string_view type);
bool IsEnumType(std::string_view type);
// True for a type of the validator's owning set template ("cMySet<StrovaRule> *").
bool IsSetType(std::string_view type);

std::string JavaTypeFor(std::string_view type, TypeSide side);
std::string PrimitiveElementType(std::string_view type);
std::string CapitalisedElementType(std::string_view type);
std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type);
// The element class of a cMySet type: "StrovaRule" for "cMySet<StrovaRule> *".
std::string SetElementClass(std::string_view type);
// The member that gives the length of a returned primitive array: always name + "Length".
std::string ArrayLengthAccessor(std::string_view memberName);

enum class SkipRule
{
    None,
    ContainerFileArgument,  // a set or bag member that takes a FILE
    ArrayConstructor,       // constructors of StrovaArray
    LookupItemConstructor,  // constructors of StrovaLookupItem
    VersionRuleConstructor, // constructors of the abstract StrovaVersionRule
    BaseDefaultConstructor, // the argument-less constructor of a class with subclasses
    FlavourStringName,      // StrovaFlavour::name taking an SKVString
    StreamArgument,         // an output-stream argument
    Operator,               // an operator other than += and -=: no Java name for it
    UnboundReference,       // a reference argument to anything but a library class
    UnsupportedShape,       // value records, string lists and results with no JNI form here
};

SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position, const ClassList &classes);
bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position, const ClassList &classes);
const char *SkipRuleText(SkipRule rule);

} // namespace quillonc

#endif
