#ifndef QUILLON_TYPERULES_H
#define QUILLON_TYPERULES_H

// What the generator knows about the library's types and members: how a declared type text
// is recognised, its Java forms, qualified enumeration names, array hand-over modes, the
// declarations that get no binding and the members that give returned arrays' lengths.
// All comparisons are case-sensitive; results are returned as new strings.

#include "ClassDescriptor.h"

#include <string>
#include <string_view>

// The enumeration-like type names that reach Java as int, in the generator's order.
extern const char *const kEnumLikeTypeNames[19];

bool IsCharPointer(std::string_view type);
bool IsSKVStringPointer(std::string_view type);
bool IsPrimitivePointerPointer(std::string_view type);
// Also true for pointers to pointers; callers test IsPrimitivePointerPointer first.
bool IsPrimitivePointer(std::string_view type);
bool IsLibraryObjectType(std::string_view type);
bool IsValueStruct(std::string_view type);
bool IsValueStructPointer(std::string_view type);
bool IsEnumType(std::string_view type);

enum class TypeSide
{
    Java,   // the type of the public Java method
    Native, // the type in the private native declaration (handles as long)
};

std::string JavaTypeFor(std::string_view type, TypeSide side);
// "float", "int", "double", the first word of a Strova type, "char" for unsigned short,
// "byte" for unsigned char; empty otherwise.
std::string PrimitiveElementType(std::string_view type);
std::string CapitalisedElementType(std::string_view type);
// "AddTo" for operator+=, "RemoveFrom" for operator-=, otherwise the name.
std::string JavaMethodName(std::string_view memberName);
// An enumeration type with its owning class, as native code must name it.
std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type);
// The member without arguments that gives the length of the array that memberName returns.
std::string ArrayLengthAccessor(std::string_view memberName);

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
    ContainerFileArgument,   // a set or bag member that takes a FILE
    PlainReferenceArgument,  // a reference argument to anything but a library class
    SetColorByReference,     // one-argument SetColor taking its colour by reference
    ArrayConstructor,        // constructors of StrovaArray
    LookupItemConstructor,   // constructors of StrovaLookupItem
    GeometryWeight,          // StrovaGeometry::Weight
    AcceptBesideSet,         // AcceptX where the class also has SetX
};

SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position);
bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position);
// A short description of the rule, for reports ("" for SkipRule::None).
const char *SkipRuleText(SkipRule rule);

#endif
