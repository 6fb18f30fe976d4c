#include "VariantRules.h"

#include <cctype>
#include <initializer_list>
#include <vector>

namespace quillonc {

const char *const kEnumLikeTypeNames[15] = {
    "AttachmentPoint", "AppliesToSurface", "StrovaVertexType", "StrovaLapType",
    "StrovaGridType",  "StrovaCellStatus", "SurfaceType",      "Orientation",
    "EventType",       "STROVAUINT",       "Role",             "SurfaceSide",
    "StrovaLayerType", "GridNdx",          "STVERR",
};

namespace {

bool BeginsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool BeginsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes)
{
    for (std::string_view prefix : prefixes)
        if (BeginsWith(text, prefix))
            return true;
    return false;
}

const std::initializer_list<std::string_view> kValueStructs = {
    "Strova2dVector", "Strova3dVector", "StrovaIJKCellPair"};

std::string ArrayOf(std::string_view element, std::string_view type)
{
    std::string result(element);
    result += Contains(type, "**") ? "[][]" : "[]";
    return result;
}

std::string CutAt(std::string_view type, size_t cut)
{
    std::string result(type.substr(0, cut));
    if (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

} // namespace

bool IsSKVStringPointer(std::string_view type)
{
    return BeginsWith(type, "SKVString") && (Contains(type, "*") || Contains(type, "&"));
}

bool IsLibraryObjectType(std::string_view type)
{
    return BeginsWithAny(type, {"Strova", "cSetStrova", "cBagStrova", "cNameValuePair", "cSetString"}) &&
           (Contains(type, "*") || Contains(type, "&")) && !BeginsWithAny(type, kValueStructs);
}

bool IsSetType(std::string_view type)
{
    return BeginsWith(type, "cMySet");
}

bool IsValueStructPointer(std::string_view type)
{
    return (BeginsWithAny(type, kValueStructs) && Contains(type, "*")) || IsSetType(type);
}

bool IsEnumType(std::string_view type)
{
    if (BeginsWith(type, "Strova") && Contains(type, "::"))
        return true;
    if (BeginsWith(type, "_Strova"))
        return true;
    for (const char *name : kEnumLikeTypeNames)
        if (type == name)
            return true;
    return false;
}

std::string SetElementClass(std::string_view type)
{
    size_t open = type.find('<');
    if (open == std::string_view::npos)
        return std::string();
    size_t close = type.find('>', open);
    return std::string(type.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
}

std::string JavaTypeFor(std::string_view type, TypeSide side)
{
    if (BeginsWith(type, "const "))
        type.remove_prefix(6);

    if (type == "STROVABOOL")
        return "boolean";
    if (IsEnumType(type))
        return "int";
    if (BeginsWith(type, "char") && Contains(type, "*"))
        return Contains(type, "**") ? "java.lang.String[]" : "java.lang.String";
    if (BeginsWith(type, "SKVString"))
        return "java.lang.String";
    const bool pointer = Contains(type, "*");
    for (std::string_view element :
         {"int", "float", "double", "StrovaArray2dVector", "StrovaArray3dVector"}) {
        if (BeginsWith(type, element) && pointer)
            return ArrayOf(element, type);
    }
    if (BeginsWith(type, "unsigned char"))
        return pointer ? "byte[]" : "byte";
    if (BeginsWith(type, "unsigned short"))
        return pointer ? "char[]" : "char";
    if (IsSetType(type))
        return SetElementClass(type) + "[]";
    if (type == "unsigned int")
        return "int";

    if (side == TypeSide::Java) {
        size_t cut = type.find('*');
        if (cut == std::string_view::npos)
            cut = type.find('&');
        if (cut == std::string_view::npos)
            return std::string(type);
        std::string result = CutAt(type, cut);
        if (IsValueStruct(result))
            result += "[]";
        return result;
    }
    if (BeginsWithAny(type, kValueStructs)) {
        size_t cut = type.find('*');
        if (cut == std::string_view::npos)
            return std::string(type);
        return CutAt(type, cut) + "[]";
    }
    if (pointer || Contains(type, "&"))
        return "long";
    return std::string(type);
}

std::string PrimitiveElementType(std::string_view type)
{
    for (std::string_view element : {"float", "int", "double"})
        if (BeginsWith(type, element))
            return std::string(element);
    if (BeginsWith(type, "Strova"))
        return std::string(type.substr(0, type.find(' ')));
    if (BeginsWith(type, "unsigned short"))
        return "char";
    if (BeginsWith(type, "unsigned char"))
        return "byte";
    if (BeginsWith(type, "STVERR"))
        return "int";
    // Kept whole, however long the element class's name.
    if (IsSetType(type))
        return std::string(type);
    return std::string();
}

std::string CapitalisedElementType(std::string_view type)
{
    std::string element = PrimitiveElementType(type);
    if (!element.empty())
        element[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(element[0])));
    return element;
}

std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type)
{
    if (type == "Role")
        return Contains(descriptor.Name(), "Color") ? "StrovaColorTable::Role"
                                                    : "StrovaGeobodySurface::Role";
    struct Owner
    {
        std::string_view owner;
        std::vector<std::string_view> types;
    };
    static const Owner owners[] = {
        {"StrovaCoordinateSystem", {"Orientation"}},
        {"StrovaEventDescr", {"EventType"}},
        {"StrovaGeometry", {"StrovaLapType", "StrovaVertexType", "StrovaGridType", "StrovaCellStatus"}},
        {"StrovaGridAxis", {"GridNdx"}},
        {"StrovaPolyLineNode", {"StrovaLayerType"}},
        {"StrovaProperty", {"AppliesToSurface", "AttachmentPoint"}},
        {"StrovaSurface", {"SurfaceType"}},
        {"StrovaSurfaceCell", {"SurfaceSide"}},
    };
    for (const Owner &entry : owners)
        for (std::string_view owned : entry.types)
            if (type == owned)
                return std::string(entry.owner) + "::" + std::string(type);
    return std::string(type);
}

std::string ArrayLengthAccessor(std::string_view memberName)
{
    return std::string(memberName) + "Length";
}

SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position, const ClassList &classes)
{
    const MethodRecord *record = descriptor.NthMethod(position);
    if (!record)
        return SkipRule::None;
    const std::string &cls = descriptor.Name();
    const std::string &name = record->name;

    if (BeginsWith(cls, "cSet") || BeginsWith(cls, "cBag"))
        for (const MethodArgument &argument : record->arguments)
            if (Contains(argument.type, "FILE"))
                return SkipRule::ContainerFileArgument;
    if (cls == "StrovaArray" && name == "StrovaArray")
        return SkipRule::ArrayConstructor;
    if (cls == "StrovaLookupItem" && name == "StrovaLookupItem")
        return SkipRule::LookupItemConstructor;
    if (cls == "StrovaVersionRule" && name == "StrovaVersionRule")
        return SkipRule::VersionRuleConstructor;
    if (name == cls && record->ArgCount() == 0 && classes.HasSubclasses(cls))
        return SkipRule::BaseDefaultConstructor;
    if (cls == "StrovaFlavour" && name == "name" && record->ArgCount() > 0 &&
        BeginsWith(record->arguments[0].type, "SKVString"))
        return SkipRule::FlavourStringName;
    for (const MethodArgument &argument : record->arguments)
        if (Contains(argument.type, "ostream"))
            return SkipRule::StreamArgument;
    if (BeginsWith(name, "operator") && name != "operator+=" && name != "operator-=")
        return SkipRule::Operator;
    for (const MethodArgument &argument : record->arguments)
        if (Contains(argument.type, "&") && !IsLibraryObjectType(argument.type))
            return SkipRule::UnboundReference;
    // Shapes the validator's headers do not use and this writer gives no valid code for.
    auto unsupported = [](const std::string &type) {
        return IsValueStruct(type) || (IsValueStructPointer(type) && !IsSetType(type)) ||
               type == "char **";
    };
    for (const MethodArgument &argument : record->arguments)
        if (unsupported(argument.type))
            return SkipRule::UnsupportedShape;
    const std::string &result = record->returnType;
    if (unsupported(result) || result == "unsigned char" ||
        (record->isStatic && IsPrimitivePointer(result) && !IsLibraryObjectType(result)))
        return SkipRule::UnsupportedShape;
    return SkipRule::None;
}

bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position, const ClassList &classes)
{
    return SkipRuleFor(descriptor, position, classes) != SkipRule::None;
}

const char *SkipRuleText(SkipRule rule)
{
    switch (rule) {
    case SkipRule::None:
        return "";
    case SkipRule::ContainerFileArgument:
        return "container member taking a FILE";
    case SkipRule::ArrayConstructor:
        return "StrovaArray constructor";
    case SkipRule::LookupItemConstructor:
        return "StrovaLookupItem constructor";
    case SkipRule::VersionRuleConstructor:
        return "StrovaVersionRule constructor";
    case SkipRule::BaseDefaultConstructor:
        return "argument-less constructor of a class with subclasses";
    case SkipRule::FlavourStringName:
        return "StrovaFlavour::name taking an SKVString";
    case SkipRule::StreamArgument:
        return "output-stream argument";
    case SkipRule::Operator:
        return "operator without a Java name";
    case SkipRule::UnboundReference:
        return "reference argument to anything but a library class";
    case SkipRule::UnsupportedShape:
        return "value record, string list or result without a JNI form";
    }
    return "";
}

} // namespace quillonc
