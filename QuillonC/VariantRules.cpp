/*
 * Binds the main generator's rule functions to Dialect::Validator, so that callers in quillonc
 * pass no dialect. Each wrapper forwards its arguments unchanged and returns the global function's
 * result; no state is kept here.
 */
#include "VariantRules.h"

namespace quillonc {

bool IsSKVStringPointer(std::string_view type)
{
    // The leading :: names the global rule, which takes the dialect as its last argument; the
    // wrapper shares its name but has no such parameter.
    return ::IsSKVStringPointer(type, Dialect::Validator);
}

bool IsLibraryObjectType(std::string_view type)
{
    return ::IsLibraryObjectType(type, Dialect::Validator);
}

bool IsValueStructPointer(std::string_view type)
{
    return ::IsValueStructPointer(type, Dialect::Validator);
}

bool IsEnumType(std::string_view type)
{
    return ::IsEnumType(type, Dialect::Validator);
}

std::string JavaTypeFor(std::string_view type, TypeSide side)
{
    return ::JavaTypeFor(type, side, Dialect::Validator);
}

std::string PrimitiveElementType(std::string_view type)
{
    return ::PrimitiveElementType(type, Dialect::Validator);
}

std::string CapitalisedElementType(std::string_view type)
{
    return ::CapitalisedElementType(type, Dialect::Validator);
}

std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type)
{
    return ::QualifiedEnumType(descriptor, type, Dialect::Validator);
}

std::string ArrayLengthAccessor(std::string_view memberName)
{
    return ::ArrayLengthAccessor(memberName, Dialect::Validator);
}

} // namespace quillonc
