#ifndef QUILLON_TYPERULES_H
#define QUILLON_TYPERULES_H

// What the generator knows about the library's types and members: how a declared type text
// is recognised, its Java forms, qualified enumeration names, array hand-over modes, the
// declarations that get no binding and the members that give returned arrays' lengths.
// All comparisons are case-sensitive; results are returned as new strings.

#include "ClassDescriptor.h"
#include "Dialect.h"

#include <string>
#include <string_view>

// The enumeration-like type names that reach Java as int, in the generator's order; the
// validator's list has STVERR and lacks the refinement and octree names.
extern const char *const kEnumLikeTypeNames[19];
extern const char *const kValidatorEnumLikeTypeNames[15];

// Where the validator's rules differ, the functions take the dialect; the library's is the
// default.

bool IsCharPointer(std::string_view type);
// The validator's SKVString references are strings too.
bool IsSKVStringPointer(std::string_view type, Dialect dialect = Dialect::Library);
bool IsPrimitivePointerPointer(std::string_view type);
// Also true for pointers to pointers; callers test IsPrimitivePointerPointer first.
bool IsPrimitivePointer(std::string_view type);
// The validator's cSetString pointers are handles too.
bool IsLibraryObjectType(std::string_view type, Dialect dialect = Dialect::Library);
bool IsValueStruct(std::string_view type);
// For the validator also every cMySet type, which crosses as an array of objects.
bool IsValueStructPointer(std::string_view type, Dialect dialect = Dialect::Library);
bool IsEnumType(std::string_view type, Dialect dialect = Dialect::Library);
// True for a type of the validator's owning set template ("cMySet<StrovaRule> *").
bool IsSetType(std::string_view type);
// The element class of a cMySet type: "StrovaRule" for "cMySet<StrovaRule> *".
std::string SetElementClass(std::string_view type);

enum class TypeSide
{
    Java,   // the type of the public Java method
    Native, // the type in the private native declaration (handles as long)
};

// The validator's cMySet<T> types become T[].
std::string JavaTypeFor(std::string_view type, TypeSide side, Dialect dialect = Dialect::Library);
// "float", "int", "double", the first word of a Strova type, "char" for unsigned short,
// "byte" for unsigned char; for the validator also "int" for STVERR and a cMySet type whole;
// empty otherwise.
std::string PrimitiveElementType(std::string_view type, Dialect dialect = Dialect::Library);
std::string CapitalisedElementType(std::string_view type, Dialect dialect = Dialect::Library);
// "AddTo" for operator+=, "RemoveFrom" for operator-=, otherwise the name.
std::string JavaMethodName(std::string_view memberName);
// An enumeration type with its owning class, as native code must name it.
std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type,
                              Dialect dialect = Dialect::Library);
// The member without arguments that gives the length of the array that memberName returns;
// for the validator always memberName + "Length".
std::string ArrayLengthAccessor(std::string_view memberName, Dialect dialect = Dialect::Library);

// How a native function passes a declaration's array arguments to the library.
enum ArrayArgumentModes
{
    kArraysLent = 0,               // arrays are lent for the call
    kPropertyValuesAfterwards = 1, // property constructors take their values after construction
    kValueRecordsHandedOver = 2,   // arrays of value records are kept by the library
    kPrimitiveCopiesHandedOver = 3 // primitive arrays are handed over as heap copies
};
int ArrayArgumentMode(const ClassDescriptor &descriptor, int position);

// Why a declaration gets no binding (it keeps its number all the same); rules in test order.
enum class SkipRule
{
    None,
    ContainerFileArgument,  // a set or bag member that takes a FILE
    PlainReferenceArgument, // a reference argument to anything but a library class
    SetColorByReference,    // one-argument SetColor taking its colour by reference
    ArrayConstructor,       // constructors of StrovaArray
    LookupItemConstructor,  // constructors of StrovaLookupItem
    GeometryWeight,         // StrovaGeometry::Weight
    AcceptBesideSet,        // AcceptX where the class also has SetX
    // The validator's own rules.
    VersionRuleConstructor, // constructors of the abstract StrovaVersionRule
    BaseDefaultConstructor, // the argument-less constructor of a class with subclasses
    FlavourStringName,      // StrovaFlavour::name taking an SKVString
    StreamArgument,         // an output-stream argument
    Operator,               // an operator other than += and -=: no Java name for it
    UnboundReference,       // a reference argument to anything but a library class
    UnsupportedShape,       // value records, string lists and results with no JNI form there
};

SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position);
bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position);
// The validator's rules, one of which needs the class list.
SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position, const ClassList &classes);
bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position, const ClassList &classes);
// A short description of the rule, for reports ("" for SkipRule::None).
const char *SkipRuleText(SkipRule rule);

#endif
