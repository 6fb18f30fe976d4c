#ifndef QUILLONC_VARIANTRULES_H
#define QUILLONC_VARIANTRULES_H

// The validator variant's type and skip rules: the main generator's rule tables read with
// the validator's dialect (TypeRules.h), under the names the variant's callers use.

#include "ClassDescriptor.h"
#include "TypeRules.h"

#include <string>
#include <string_view>

namespace quillonc {

using ::ArrayArgumentMode;
using ::IsCharPointer;
using ::IsPrimitivePointer;
using ::IsPrimitivePointerPointer;
using ::IsSetType;
using ::IsValueStruct;
using ::JavaMethodName;
using ::SetElementClass;
using ::ShouldSkipMethod;
using ::SkipRule;
using ::SkipRuleFor;
using ::SkipRuleText;

bool IsSKVStringPointer(std::string_view type);
bool IsLibraryObjectType(std::string_view type);
bool IsValueStructPointer(std::string_view type);
bool IsEnumType(std::string_view type);
std::string JavaTypeFor(std::string_view type, TypeSide side);
std::string PrimitiveElementType(std::string_view type);
std::string CapitalisedElementType(std::string_view type);
std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type);
std::string ArrayLengthAccessor(std::string_view memberName);

} // namespace quillonc

#endif
