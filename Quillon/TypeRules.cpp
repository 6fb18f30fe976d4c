/*
 * Turns declared C++ type texts and member names into the decisions a JNI binding generator needs:
 * the Java and native types, element types, enumeration owners, array hand-over modes and reasons
 * to leave a declaration out. The small text matchers at the top feed the type predicates, and the
 * predicates feed JavaTypeFor and the two SkipRuleFor functions. Everything rests on the spelling
 * of the text, so spacing, a leading const and the order of the tests all count. The dialect
 * argument, or the overload taking a ClassList, selects the validator's variant of a rule. No
 * state is kept between calls beyond constant tables.
 */
#include "TypeRules.h"

#include <cctype>
#include <initializer_list>
#include <vector>

// The count must equal the number of names. A larger one would leave null pointers at the end, and
// IsEnumLikeName compares a string_view with every entry it reaches, which is undefined for null.
const char *const kEnumLikeTypeNames[19] = {
    "AttachmentPoint",   "AppliesToSurface",     "StrovaVertexType",
    "StrovaLapType",     "StrovaGridType",       "StrovaLGRType",
    "StrovaLGRGridType", "StrovaPMLGRArrayName", "StrovaISDArrayName",
    "StrovaCellStatus",  "SurfaceType",          "Orientation",
    "EventType",         "STROVAUINT",           "Role",
    "SurfaceSide",       "StrovaLayerType",      "GridNdx",
    "OctTreeBranches",
};

const char *const kValidatorEnumLikeTypeNames[15] = {
    "AttachmentPoint", "AppliesToSurface", "StrovaVertexType", "StrovaLapType", "StrovaGridType", "StrovaCellStatus",
    "SurfaceType",     "Orientation",      "EventType",        "STROVAUINT",    "Role",           "SurfaceSide",
    "StrovaLayerType", "GridNdx",          "STVERR",
};

namespace {

// A plain prefix test with no word boundary: "int" matches "int *" but would also match "interval
// *", and "const int *" does not match because of its first word.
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

bool IsAny(std::string_view text, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        if (text == name)
            return true;
    return false;
}

// Named lists at namespace scope keep their backing arrays for the whole run, so they can be
// passed around freely. There is no "unsigned int" entry, so a pointer to one is not treated as a
// primitive array.
const std::initializer_list<std::string_view> kPrimitivePrefixes = {"float", "int", "double", "unsigned short",
                                                                    "unsigned char"};
const std::initializer_list<std::string_view> kValueStructs = {"Strova2dVector", "Strova3dVector", "StrovaIJKCellPair"};

// "float[][]" for a pointer to pointers, else "float[]".
std::string ArrayOf(std::string_view element, std::string_view type)
{
    // The element is the Java name to use, while type is searched only for its stars: "int" with
    // "int **" gives "int[][]".
    std::string result(element);
    result += Contains(type, "**") ? "[][]" : "[]";
    return result;
}

// The type cut at the first cut character, with a blank just before the cut removed.
std::string CutAt(std::string_view type, size_t cut)
{
    // For "Strova3dVector *" the star is at index 15, so the cut leaves "Strova3dVector " and the
    // blank is then dropped. Just one blank goes; an empty result is guarded because back() needs
    // a character.
    std::string result(type.substr(0, cut));
    if (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

// Compares the whole text, so "Orientation" matches and "Orientation *" does not.
bool IsEnumLikeName(std::string_view type, Dialect dialect)
{
    if (dialect == Dialect::Validator) {
        for (const char *name : kValidatorEnumLikeTypeNames)
            if (type == name)
                return true;
        return false;
    }
    for (const char *name : kEnumLikeTypeNames)
        if (type == name)
            return true;
    return false;
}

bool TakesArgumentContaining(const MethodRecord &record, std::string_view part)
{
    for (const MethodArgument &argument : record.arguments)
        if (Contains(argument.type, part))
            return true;
    return false;
}

// Both bindings leave out the constructors of StrovaArray and StrovaLookupItem.
SkipRule UnboundConstructorRule(const std::string &cls, const std::string &name)
{
    // A constructor is recorded under its class's name, so equal class and member names pick out
    // every overload of it.
    if (cls == "StrovaArray" && name == "StrovaArray")
        return SkipRule::ArrayConstructor;
    if (cls == "StrovaLookupItem" && name == "StrovaLookupItem")
        return SkipRule::LookupItemConstructor;
    return SkipRule::None;
}

} // namespace

// "unsigned char *" fails both prefixes and so stays a byte array, while "char **" passes, as one
// star is enough.
bool IsCharPointer(std::string_view type)
{
    return (BeginsWith(type, "char") || BeginsWith(type, "const char")) && Contains(type, "*");
}

bool IsSKVStringPointer(std::string_view type, Dialect dialect)
{
    // The validator takes an SKVString reference as a string too.
    return BeginsWith(type, "SKVString") &&
           (Contains(type, "*") || (dialect == Dialect::Validator && Contains(type, "&")));
}

bool IsPrimitivePointerPointer(std::string_view type)
{
    return BeginsWithAny(type, kPrimitivePrefixes) && Contains(type, "**");
}

bool IsPrimitivePointer(std::string_view type)
{
    return BeginsWithAny(type, kPrimitivePrefixes) && Contains(type, "*");
}

bool IsLibraryObjectType(std::string_view type, Dialect dialect)
{
    // The value records begin with "Strova" as well, so they are excluded at the end; otherwise
    // "Strova3dVector *" would count as an object handle. An object passed by value has neither
    // mark and is not a handle either.
    const bool libraryClass = BeginsWithAny(type, {"Strova", "cSetStrova", "cBagStrova", "cNameValuePair"}) ||
                              (dialect == Dialect::Validator && BeginsWith(type, "cSetString"));
    return libraryClass && (Contains(type, "*") || Contains(type, "&")) && !BeginsWithAny(type, kValueStructs);
}

bool IsSetType(std::string_view type)
{
    return BeginsWith(type, "cMySet");
}

std::string SetElementClass(std::string_view type)
{
    // In "cMySet<StrovaRule> *" the brackets are at 6 and 17, so 17 - 6 - 1 = 10 characters are
    // taken. Without a '<' the result is empty; without a '>' the rest of the text is taken.
    size_t open = type.find('<');
    if (open == std::string_view::npos)
        return std::string();
    size_t close = type.find('>', open);
    return std::string(type.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
}

bool IsValueStruct(std::string_view type)
{
    return IsAny(type, kValueStructs);
}

bool IsValueStructPointer(std::string_view type, Dialect dialect)
{
    // A set of the validator crosses as an array of objects.
    return (BeginsWithAny(type, kValueStructs) && Contains(type, "*")) ||
           (dialect == Dialect::Validator && IsSetType(type));
}

bool IsEnumType(std::string_view type, Dialect dialect)
{
    // Catches enumerations written with their owner, such as "StrovaGeometry::StrovaLapType",
    // which the lists of bare names would miss.
    if (BeginsWith(type, "Strova") && Contains(type, "::"))
        return true;
    if (BeginsWith(type, "_Strova"))
        return true;
    return IsEnumLikeName(type, dialect);
}

// The first matching test wins, so special cases stand before general ones. Text that no test
// claims comes back unchanged apart from a leading const, which is how "int", "float" and "void"
// pass through.
std::string JavaTypeFor(std::string_view type, TypeSide side, Dialect dialect)
{
    // Removes the six characters of "const ", so "const char *" goes on as "char *". The view is a
    // local copy, so the caller's text is untouched.
    if (BeginsWith(type, "const "))
        type.remove_prefix(6);

    if (type == "STROVABOOL")
        return "boolean";
    // Must come before the handle and class branches, which would otherwise treat a name beginning
    // with "Strova" as a class.
    if (IsEnumType(type, dialect))
        return "int";
    if (BeginsWith(type, "char") && Contains(type, "*"))
        return Contains(type, "**") ? "java.lang.String[]" : "java.lang.String";
    if (BeginsWith(type, "SKVString"))
        return "java.lang.String";
    const bool pointer = Contains(type, "*");
    // The two StrovaArray types are listed here so that their pointers become arrays on both
    // sides; further down, the native side would turn them into long.
    for (std::string_view element : {"int", "float", "double", "StrovaArray2dVector", "StrovaArray3dVector"}) {
        if (BeginsWith(type, element) && pointer)
            return ArrayOf(element, type);
    }
    if (BeginsWith(type, "unsigned char"))
        return pointer ? "byte[]" : "byte";
    if (BeginsWith(type, "unsigned short"))
        return pointer ? "char[]" : "char";
    // Placed before the split by side, so "cMySet<StrovaRule> *" is "StrovaRule[]" in both
    // declarations rather than a handle in the native one.
    if (dialect == Dialect::Validator && IsSetType(type))
        return SetElementClass(type) + "[]";
    // The only other unsigned type of the interface crosses as the Java int of its bits.
    if (type == "unsigned int")
        return "int";

    // The public method names the class itself: "StrovaGeometry *" becomes "StrovaGeometry", and
    // "Strova3dVector *" becomes "Strova3dVector[]" because a pointer to value records stands for
    // an array.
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
    // Value records cross as Java objects, so they have to be taken out before the next test makes
    // every remaining pointer a long.
    if (BeginsWithAny(type, kValueStructs)) {
        size_t cut = type.find('*');
        if (cut == std::string_view::npos)
            return std::string(type);
        return CutAt(type, cut) + "[]";
    }
    // What is left with a star or an ampersand is an object handle, a native address held in a
    // Java long.
    if (pointer || Contains(type, "&"))
        return "long";
    return std::string(type);
}

std::string PrimitiveElementType(std::string_view type, Dialect dialect)
{
    for (std::string_view element : {"float", "int", "double"})
        if (BeginsWith(type, element))
            return std::string(element);
    // Takes the text up to the first blank, so "StrovaArray2dVector *" gives
    // "StrovaArray2dVector"; with no blank the whole text is kept. A leading const is not removed
    // in this function, so "const float *" gives an empty string.
    if (BeginsWith(type, "Strova"))
        return std::string(type.substr(0, type.find(' ')));
    if (BeginsWith(type, "unsigned short"))
        return "char";
    if (BeginsWith(type, "unsigned char"))
        return "byte";
    if (dialect == Dialect::Validator) {
        if (BeginsWith(type, "STVERR"))
            return "int";
        // Kept whole, however long the element class's name.
        if (IsSetType(type))
            return std::string(type);
    }
    return std::string();
}

std::string CapitalisedElementType(std::string_view type, Dialect dialect)
{
    std::string element = PrimitiveElementType(type, dialect);
    // "unsigned char *" becomes "byte" and then "Byte", the spelling used in JNI names such as
    // GetByteArrayElements. The empty result is left alone, and the cast is needed because toupper
    // is undefined for negative char values.
    if (!element.empty())
        element[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(element[0])));
    return element;
}

std::string JavaMethodName(std::string_view memberName)
{
    // An operator's name is not a legal Java identifier. The validator's Operator skip rule lets
    // exactly these two through, so the two places must change together.
    if (memberName == "operator+=")
        return "AddTo";
    if (memberName == "operator-=")
        return "RemoveFrom";
    return std::string(memberName);
}

std::string QualifiedEnumType(const ClassDescriptor &descriptor, std::string_view type, Dialect dialect)
{
    // The validator knows fewer of the library's enumerations; the others stay as written.
    if (!IsEnumLikeName(type, dialect))
        return std::string(type);
    // Two classes own a Role, so the type name alone cannot decide; the name of the class being
    // bound does. That is why Role has no entry in the table below.
    if (type == "Role")
        return Contains(descriptor.Name(), "Color") ? "StrovaColorTable::Role" : "StrovaGeobodySurface::Role";
    struct Owner
    {
        std::string_view owner;
        std::vector<std::string_view> types;
    };
    // Built once, on the first call that gets this far. The views point at string literals and so
    // stay valid.
    static const Owner owners[] = {
        {"StrovaCoordinateSystem", {"Orientation"}},
        {"StrovaEventDescr", {"EventType"}},
        {"StrovaGeometry",
         {"StrovaLapType", "StrovaVertexType", "StrovaGridType", "StrovaLGRType", "StrovaLGRGridType",
          "StrovaCellStatus"}},
        {"StrovaParametricLGRMap", {"StrovaPMLGRArrayName"}},
        {"StrovaInterfaceSurfaceDesc", {"StrovaISDArrayName"}},
        {"StrovaGridAxis", {"GridNdx"}},
        {"StrovaSOctTreeNode", {"OctTreeBranches"}},
        {"StrovaPolyLineNode", {"StrovaLayerType"}},
        {"StrovaProperty", {"AppliesToSurface", "AttachmentPoint"}},
        {"StrovaSurface", {"SurfaceType"}},
        {"StrovaSurfaceCell", {"SurfaceSide"}},
    };
    for (const Owner &entry : owners)
        for (std::string_view owned : entry.types)
            if (type == owned)
                return std::string(entry.owner) + "::" + std::string(type);
    // Reached by listed names without an owner in the table, STROVAUINT and STVERR, which are used
    // unqualified.
    return std::string(type);
}

std::string ArrayLengthAccessor(std::string_view memberName, Dialect dialect)
{
    if (dialect == Dialect::Validator)
        return std::string(memberName) + "Length";
    // Several parallel arrays share one count. Mind the near-identical names: LGRIndx goes with
    // CellToCellMapCount but LGRNdx with ParentMapCount, and CellNdx with FaceCount but CellIndx
    // with CellMapCount.
    if (IsAny(memberName, {"LGRIndx", "LGRJndx", "LGRKndx", "ParentNdx", "ParentCount"}))
        return "CellToCellMapCount";
    if (IsAny(memberName, {"ParentINdx", "ParentJNdx", "ParentKNdx", "LGRNdx"}))
        return "ParentMapCount";
    if (IsAny(memberName, {"FaceIndx", "FaceJndx", "FaceKndx", "FaceNdx", "CellNdx", "CellCount"}))
        return "FaceCount";
    if (IsAny(memberName, {"CellRef", "CellIndx", "CellJndx", "CellKndx", "FaceRowNdx"}))
        return "CellMapCount";
    return std::string(memberName) + "Length";
}

int ArrayArgumentMode(const ClassDescriptor &descriptor, int position)
{
    // A position without a record gets the default mode, so callers need not check it first.
    const MethodRecord *record = descriptor.NthMethod(position);
    if (!record)
        return kArraysLent;
    const std::string &cls = descriptor.Name();
    const std::string &name = record->name;

    // Compares whole type texts, so "float *" must be spelled with its blank, and "const float *"
    // does not count.
    auto hasArgumentOfType = [&](std::initializer_list<std::string_view> types) {
        for (const MethodArgument &argument : record->arguments)
            if (IsAny(argument.type, types))
                return true;
        return false;
    };

    // A property constructor with a vector argument hands its records over; every other
    // constructor of these classes gets its values after construction.
    if (IsAny(cls, {"StrovaProperty", "StrovaWellboreProperty"}) && record->IsConstructor())
        return hasArgumentOfType({"Strova2dVector", "Strova3dVector"}) ? kValueRecordsHandedOver
                                                                       : kPropertyValuesAfterwards;
    if (cls == "StrovaGeometry") {
        if (name == "SetStairSteppedSurface")
            return kValueRecordsHandedOver;
        if (IsAny(name, {"SetCoordinateLine", "SetCoordinatePolyLine", "SetSurfaceIntersection"}))
            return kPrimitiveCopiesHandedOver;
    }
    if (IsAny(cls, {"StrovaQuadrupletArray", "StrovaTripletArray"}) && BeginsWith(name, "Assign") &&
        Contains(name, "Value") && hasArgumentOfType({"float *"}))
        return kPrimitiveCopiesHandedOver;
    if (IsAny(cls, {"StrovaLookupTable", "SKV2DArray", "SKV3DArray", "StrovaWellboreSampling"}) &&
        record->IsConstructor())
        return kPrimitiveCopiesHandedOver;
    if (IsAny(cls,
              {"StrovaArrayByte", "StrovaArrayShort", "StrovaArrayInt", "StrovaArrayFloat", "StrovaArrayDouble"}) &&
        name == "AcceptValue")
        return kPrimitiveCopiesHandedOver;
    return kArraysLent;
}

// Returns the first rule that applies, so the order decides which reason is reported when several
// fit.
SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position)
{
    const MethodRecord *record = descriptor.NthMethod(position);
    if (!record)
        return SkipRule::None;
    const std::string &cls = descriptor.Name();
    const std::string &name = record->name;

    if ((BeginsWith(cls, "cSet") || BeginsWith(cls, "cBag")) && TakesArgumentContaining(*record, "FILE"))
        return SkipRule::ContainerFileArgument;
    // References whose text begins with "Strova" pass; "int &" is refused, and so is a reference
    // text that begins with const.
    for (const MethodArgument &argument : record->arguments)
        if (Contains(argument.type, "&") && !BeginsWith(argument.type, "Strova"))
            return SkipRule::PlainReferenceArgument;
    // Any reference that gets this far begins with "Strova", since the loop above has returned for
    // the others. The count is tested before the first argument is read.
    if (name == "SetColor" && record->ArgCount() == 1 && Contains(record->arguments[0].type, "&"))
        return SkipRule::SetColorByReference;
    if (SkipRule rule = UnboundConstructorRule(cls, name); rule != SkipRule::None)
        return rule;
    if (cls == "StrovaGeometry" && name == "Weight")
        return SkipRule::GeometryWeight;
    if (BeginsWith(name, "Accept")) {
        // Drops the six letters of "Accept": "AcceptValue" looks for "SetValue" in the same class.
        // Only names are compared, so any overload of the setter is enough.
        const std::string setter = "Set" + name.substr(6);
        for (const MethodRecord &other : descriptor.Methods())
            if (other.name == setter)
                return SkipRule::AcceptBesideSet;
    }
    return SkipRule::None;
}

bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position)
{
    return SkipRuleFor(descriptor, position) != SkipRule::None;
}

SkipRule SkipRuleFor(const ClassDescriptor &descriptor, int position, const ClassList &classes)
{
    const MethodRecord *record = descriptor.NthMethod(position);
    if (!record)
        return SkipRule::None;
    const std::string &cls = descriptor.Name();
    const std::string &name = record->name;
    const Dialect validator = Dialect::Validator;

    if ((BeginsWith(cls, "cSet") || BeginsWith(cls, "cBag")) && TakesArgumentContaining(*record, "FILE"))
        return SkipRule::ContainerFileArgument;
    if (SkipRule rule = UnboundConstructorRule(cls, name); rule != SkipRule::None)
        return rule;
    if (cls == "StrovaVersionRule" && name == "StrovaVersionRule")
        return SkipRule::VersionRuleConstructor;
    // Constructors with arguments stay bound; only the argument-less one of a class that has
    // subclasses in the list is left out.
    if (name == cls && record->ArgCount() == 0 && classes.HasSubclasses(cls))
        return SkipRule::BaseDefaultConstructor;
    if (cls == "StrovaFlavour" && name == "name" && record->ArgCount() > 0 &&
        BeginsWith(record->arguments[0].type, "SKVString"))
        return SkipRule::FlavourStringName;
    // Tested before the general reference rule, so that "ostream &" is reported as a stream and
    // not as an unbound reference.
    if (TakesArgumentContaining(*record, "ostream"))
        return SkipRule::StreamArgument;
    if (BeginsWith(name, "operator") && name != "operator+=" && name != "operator-=")
        return SkipRule::Operator;
    // Wider than the library's rule in that references to cSetStrova, cBagStrova, cNameValuePair
    // and cSetString types pass, but narrower for value records: "Strova3dVector &" is refused
    // here.
    for (const MethodArgument &argument : record->arguments)
        if (Contains(argument.type, "&") && !IsLibraryObjectType(argument.type, validator))
            return SkipRule::UnboundReference;
    // Shapes the validator's headers do not use and its writer gives no valid code for.
    auto unsupported = [&](const std::string &type) {
        // IsValueStructPointer is also true for the validator's sets, so they are exempted
        // explicitly; without that, every member using a cMySet would be left out.
        return IsValueStruct(type) || (IsValueStructPointer(type, validator) && !IsSetType(type)) || type == "char **";
    };
    for (const MethodArgument &argument : record->arguments)
        if (unsupported(argument.type))
            return SkipRule::UnsupportedShape;
    const std::string &result = record->returnType;
    // Results have stricter limits than arguments: a plain unsigned char is refused, and a
    // primitive pointer is refused when the member is static.
    if (unsupported(result) || result == "unsigned char" ||
        (record->isStatic && IsPrimitivePointer(result) && !IsLibraryObjectType(result, validator)))
        return SkipRule::UnsupportedShape;
    return SkipRule::None;
}

bool ShouldSkipMethod(const ClassDescriptor &descriptor, int position, const ClassList &classes)
{
    return SkipRuleFor(descriptor, position, classes) != SkipRule::None;
}

const char *SkipRuleText(SkipRule rule)
{
    // There is no default label, so a compiler can warn when a new rule lacks its text. The
    // results are string literals that the caller must not free.
    switch (rule) {
    case SkipRule::None:
        return "";
    case SkipRule::ContainerFileArgument:
        return "container member taking a FILE";
    case SkipRule::PlainReferenceArgument:
        return "reference argument to a non-library type";
    case SkipRule::SetColorByReference:
        return "SetColor taking its colour by reference";
    case SkipRule::ArrayConstructor:
        return "StrovaArray constructor";
    case SkipRule::LookupItemConstructor:
        return "StrovaLookupItem constructor";
    case SkipRule::GeometryWeight:
        return "StrovaGeometry::Weight";
    case SkipRule::AcceptBesideSet:
        return "Accept member beside its Set member";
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
    // Reached only for a value that is none of the enumerators; it gives the same empty text as
    // None.
    return "";
}
