// The native side of every bound declaration: one exported function per constructor,
// destructor and member, appended to the wrapper source while the Java class is written.
//
// Each member function runs in three phases. First every JNI conversion that may call into
// the virtual machine: the object's own handle, object arguments, strings, value records,
// row references of two-dimensional arrays and every array length, with the checks of the
// argument tables (WrapperTables.h). Then the critical section: the primitive arrays are
// pinned, the library is called and the arrays are released, with no other JNI call in
// between. Last what needs the virtual machine again: strings released, filled records
// copied back, the result converted. Guards give back whatever was taken on every way out,
// also when the library throws, before a Java exception is raised.

#include "BindingManifest.h"
#include "WrapperSupportText.h"
#include "NativeKinds.h"
#include "TypeRules.h"
#include "WrapperTables.h"
#include "Writers.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The names one argument is known by in its native function, each unique in the function:
// an argument that happens to be called like another's derived name or like a fixed local
// gets underscores appended instead of hiding it.
struct ArgumentNames
{
    std::string local;       // the library-side value (a plain number's JNI parameter)
    std::string param;       // the JNI parameter
    std::string length;      // the Java array's length
    std::string text;        // the UTF characters of a string
    std::string owned;       // a string object made from it
    std::string rows;        // the rows of a two-dimensional array
    std::string records;     // a value-record array
    std::string recordClass; // a value record's class
    std::string copy;        // a heap copy handed to the library
    // Set by MemberOrConstructorFunction when a length check, a heap copy or the values of a
    // property need the length. AddArgument declares the length local of a one-dimensional array
    // only then, so text that uses the name without setting this flag would refer to an undeclared
    // local.
    bool needsLength = false;
};

// Identifiers that the generated functions use for themselves. A fixed local added to the
// generated text belongs in this list too, otherwise an argument of the same name would collide
// with it.
const char *const kFixedLocals[] = {
    "env",       "obj",         "cls",         "nativeNdx",   "objNdx",      "myObject", "myObj",
    "myReturn",  "myReturnCpp", "myReturnCPP", "myData",      "valuesFit",   "critical", "failureText",
    "errorText", "howMany",     "objClass",    "returnCount", "returnArray",
};

// Gives out the names of one generated function. Names are never returned to the set, so each
// function needs a NameSet of its own, as in NamesFor.
class NameSet
{
public:
    NameSet()
    {
        for (const char *name : kFixedLocals)
            used.push_back(name);
    }
    // Underscores are added until the name is free. "obj" is a fixed local, so the first request
    // for "obj" gets "obj_", and a second one would get "obj__".
    std::string Take(std::string name)
    {
        while (Used(name))
            name += "_";
        used.push_back(name);
        return name;
    }

private:
    bool Used(const std::string &name) const
    {
        for (const std::string &taken : used)
            if (taken == name)
                return true;
        return false;
    }
    std::vector<std::string> used;
};

// The suffix keeps the JNI parameter apart from the library-side local that is made from it. A
// plain number needs no conversion and so has no suffix: its parameter and its local are one and
// the same name.
const char *ParameterSuffix(ArgumentKind kind)
{
    switch (kind) {
    case ArgumentKind::Object:
        return "Ndx";
    case ArgumentKind::String:
    case ArgumentKind::StringObject:
        return "Str";
    case ArgumentKind::Enumeration:
        return "Int";
    case ArgumentKind::YesNo:
        return "Bool";
    case ArgumentKind::UnsignedShort:
    case ArgumentKind::UnsignedChar:
    case ArgumentKind::Record:
    case ArgumentKind::RecordArray:
    case ArgumentKind::Set:
        return "J";
    case ArgumentKind::TwoDimensional:
    case ArgumentKind::OneDimensional:
        return "Array";
    case ArgumentKind::Number:
        return "";
    }
    return "";
}

// Works in two passes, so that an argument's own name goes before any derived one. With the
// arguments "x" and "xLength", the first pass gives both their declared names, and the length of x
// then has to become "xLength_".
std::vector<ArgumentNames> NamesFor(const MethodRecord &record)
{
    NameSet names;
    std::vector<ArgumentNames> result(record.arguments.size());
    for (size_t i = 0; i < result.size(); ++i)
        result[i].local = names.Take(record.arguments[i].name);
    for (size_t i = 0; i < result.size(); ++i) {
        // Derived names start from the declared name and not from the local. An argument "obj" of
        // an object type has the local "obj_", and its parameter is asked for as "objNdx", which
        // is a fixed local as well and so becomes "objNdx_".
        const std::string &n = record.arguments[i].name;
        const ArgumentKind kind = ArgumentKindFor(record.arguments[i].type);
        ArgumentNames &a = result[i];
        // A number must reuse its local here. Asking Take again would give the name with another
        // underscore, and the JNI parameter would no longer be the value that the call passes.
        a.param = kind == ArgumentKind::Number ? a.local : names.Take(n + ParameterSuffix(kind));
        // These names are reserved whatever the kind of the argument, also those that its
        // conversion does not use.
        a.length = names.Take(n + "Length");
        a.text = names.Take(n + "Text");
        a.owned = names.Take(n + "Owned");
        a.rows = names.Take(n + "Rows");
        a.records = names.Take(n + "Records");
        a.recordClass = names.Take(n + "Class");
        a.copy = names.Take(n + "Copy");
    }
    return result;
}

std::string JniParameter(const MethodArgument &argument, const ArgumentNames &names)
{
    const std::string &p = names.param;
    // The kind is worked out from the type again here, as in NamesFor and AddArgument. The three
    // have to agree, because the suffix, the JNI type and the conversion of an argument belong
    // together.
    switch (ArgumentKindFor(argument.type)) {
    case ArgumentKind::Object:
        return "jlong " + p;
    case ArgumentKind::String:
    case ArgumentKind::StringObject:
        return "jstring " + p;
    case ArgumentKind::Enumeration:
        return "jint " + p;
    case ArgumentKind::YesNo:
        return "jboolean " + p;
    case ArgumentKind::UnsignedShort:
        return "jchar " + p;
    case ArgumentKind::UnsignedChar:
        return "jbyte " + p;
    case ArgumentKind::TwoDimensional:
        return "jobjectArray " + p;
    case ArgumentKind::OneDimensional:
        return JniElement(argument.type) + "Array " + p;
    case ArgumentKind::Record:
        return "jobject " + p;
    case ArgumentKind::RecordArray:
    // A set does not come up here: the kind is asked for in the default library dialect, in which
    // ArgumentKindFor has no way to return Set.
    case ArgumentKind::Set:
        return "jobjectArray " + p;
    case ArgumentKind::Number:
        return JniNumberType(argument.type) + " " + p;
    }
    return std::string();
}

bool BeginsWith(const std::string &text, const char *prefix)
{
    // compare stops at the end of the text, so a text shorter than the prefix is simply unequal
    // and raises no error. An empty prefix matches any text.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The record type of a value-record argument or result: its first word.
std::string RecordType(const std::string &type)
{
    return PrimitiveElementType(type);
}

// The member name in the exception text: the class for a constructor, "~" and the class for
// the destructor, otherwise as declared (operators as operators).
std::string DeclaredName(const ClassDescriptor &descriptor, const MethodRecord &record)
{
    // The tables are searched with this name too, so a row for a constructor carries the class
    // name as its member. Only the table of owned results is searched with record.name instead.
    if (record.IsConstructor())
        return descriptor.Name();
    return record.name;
}

// Everything one function is built from, gathered argument by argument.
struct FunctionParts
{
    // Has to be set before the first argument is added, since AddArgument and the checks copy it
    // into the text they write.
    std::string refuse;      // statements that raise the failure and return the neutral value
    std::string conversions; // phase one
    std::string lengths;     // the table checks, still in phase one
    std::string pins;        // phase two, before the call
    std::string arguments;   // the call's argument list
    std::string handOver;    // right after the call: what the library now owns
    std::string afterCall;   // phase two, after the call (property values)
    std::string releases;    // phase three
    std::string nullValue;   // a property constructor's null value, for its data array
    std::string valuesGiven; // a property constructor's values: whether Java gave any,
    std::string valuesHeld;  // and how many its array holds
};

// The depth of a statement inside the try block of a generated function.
const char *const kIndent = "        ";

std::string Refusal(const std::string &neutral)
{
    // The block follows directly behind a generated condition, with kIndent written in front by
    // the caller. For a jint function neutral is "return (jint)0;": JNI wants a native function to
    // return in the ordinary way while the Java exception is pending, and Java then ignores the
    // value.
    return "{\n            sjniFail(env, failureText);\n            " + neutral + "\n        }\n";
}

// A property made from Java takes its values after it exists. SetValue reads as many
// values as the new array holds, so the array must hold at least that many: checked
// again here, and if that or SetValue fails, the property is taken back out of its
// parent so that a refused constructor leaves nothing behind.
std::string PropertyValuesCall(const std::string &given, const std::string &held, const std::string &arrayClass,
                               const std::string &nullValue, const std::string &values)
{
    std::string c;
    // Two cases skip the whole step and leave the property as its constructor made it: Java gave
    // no values, or the property has no data array.
    c += kIndent + std::string("if (") + given + " && myData != 0)\n";
    c += kIndent + std::string("{\n");
    // This text runs while the arrays are pinned, where raising a Java exception is not allowed. A
    // short array therefore only clears valuesFit, and the failure is raised after ReleaseAll. A
    // property without a grid counts as reading 0 values, so any length will do; with 1000 nodes,
    // 999 values are too few and 1000 are enough.
    c += kIndent + std::string("    if (") + held +
         " < (myData->Grid() != 0 ? (jlong)myData->Grid()->NodeCount(myData->CellCentered()) : (jlong)0))\n";
    c += kIndent + std::string("        valuesFit = false;\n");
    c += kIndent + std::string("    else\n");
    c += kIndent + std::string("    {\n");
    c += kIndent + std::string("        try\n");
    c += kIndent + std::string("        {\n");
    // The cast is not checked at run time, so arrayClass must be the class of the data array that
    // the constructor makes for this value type (see DataArrayClass).
    c += kIndent + std::string("            ((") + arrayClass + " *)myData)->SetValue(" + nullValue + ", " + values +
         ");\n";
    c += kIndent + std::string("        }\n");
    c += kIndent + std::string("        catch (...)\n");
    c += kIndent + std::string("        {\n");
    // The property is taken back before the exception travels on, because the handlers at the end
    // of the function no longer know myReturn. The bare throw keeps the original exception, so a
    // text thrown by the library still reaches Java.
    c += kIndent + std::string("            StrovaTakeBackNewProperty(myReturn);\n");
    c += kIndent + std::string("            throw;\n");
    c += kIndent + std::string("        }\n");
    c += kIndent + std::string("    }\n");
    c += kIndent + std::string("}\n");
    return c;
}

// Before anything is made: how many values the new property will read, from the
// arguments that place it (its parent, its attachment and, on a surface, its IJ surface).
std::string PropertyValuesCheck(const MethodRecord &record, const std::vector<ArgumentNames> &names,
                                const FunctionParts &parts)
{
    // AddArgument fills valuesGiven, so this has to run after the arguments have been added. An
    // empty text means that no argument brings values for later.
    if (parts.valuesGiven.empty() || record.ArgCount() == 0)
        return "";
    // The first argument is taken as the parent. The other two are found by name and appended in
    // this fixed order, whatever their order in the declaration. A constructor with only
    // "attachedToIn" gives two arguments to the count function, one with both names gives three.
    std::string place = names[0].local;
    for (const char *argument : {"attachedToIn", "parentIJSurface"})
        for (int i = 0; i < record.ArgCount(); ++i)
            if (record.arguments[i].name == argument)
                place += ", " + names[i].local;
    return kIndent + std::string("if (") + parts.valuesGiven + " && " + parts.valuesHeld +
           " < StrovaNewPropertyValueCount(" + place + "))\n" + kIndent + parts.refuse;
}

// The Java length of an array argument, or empty when the argument is no array.
std::string LengthOf(const MethodArgument &argument, const ArgumentNames &names)
{
    // For a one-dimensional array this is a local that exists only if needsLength was set, whereas
    // the other two kinds ask the guard object that AddArgument declares for them.
    switch (ArgumentKindFor(argument.type)) {
    case ArgumentKind::OneDimensional:
        return names.length;
    case ArgumentKind::TwoDimensional:
        return names.rows + ".Length()";
    case ArgumentKind::RecordArray:
        return names.records + ".Length()";
    default:
        return std::string();
    }
}

// The typed array class of a property's data for a value element type.
std::string DataArrayClass(const std::string &type)
{
    // Two element names do not lead straight to a class name. "Char", the Java element for
    // unsigned short, is stored as "Short", and the six letters of "Strova" are dropped so that
    // they do not appear twice: "Strova2dVector" gives "StrovaArray2dVector".
    std::string element = CapitalisedElementType(type);
    if (element == "Char")
        element = "Short";
    if (BeginsWith(element, "Strova"))
        element = element.substr(6);
    return "StrovaArray" + element;
}

// The rows of the table of required lengths that apply to this declaration, each with the
// position of the array argument it checks.
std::vector<std::pair<const RequiredLength *, int>> ApplicableLengths(const ClassDescriptor &descriptor,
                                                                      const MethodRecord &record)
{
    std::vector<std::pair<const RequiredLength *, int>> rows;
    const std::string member = DeclaredName(descriptor, record);
    auto hasArgument = [&](const std::string &name) {
        for (const MethodArgument &argument : record.arguments)
            if (argument.name == name)
                return true;
        return false;
    };
    // A two-dimensional argument listed in the table of columns is checked by Cover at the end of
    // AddLengthChecks, so the ordinary length rules leave it out.
    auto byColumns = [&](const std::string &name) {
        for (const RequiredColumns &row : RequiredColumnLengths())
            if (descriptor.Name() == row.className && MemberMatches(row.member, member, record.ArgCount()) &&
                name == row.rows)
                return true;
        return false;
    };
    for (const RequiredLength &row : RequiredLengths()) {
        if (descriptor.Name() != row.className || !MemberMatches(row.member, member, record.ArgCount()))
            continue;
        // A rule with an offset fits only an overload that has the offset argument, because the
        // check it leads to uses that argument by name.
        if (*row.offset && !hasArgument(row.offset))
            continue;
        for (int i = 0; i < record.ArgCount(); ++i) {
            const ArgumentKind kind = ArgumentKindFor(record.arguments[i].type);
            const bool array = kind == ArgumentKind::OneDimensional ||
                               (kind == ArgumentKind::TwoDimensional && !byColumns(record.arguments[i].name)) ||
                               kind == ArgumentKind::RecordArray;
            // "*" stands for each array argument of the member, so one row can give several
            // entries, and one argument can be checked by several rows. The entry keeps the
            // address of the row, which requires RequiredLengths() to return a lasting table and
            // not a temporary copy.
            if (array && (std::string(row.argument) == "*" || record.arguments[i].name == row.argument))
                rows.emplace_back(&row, i);
        }
    }
    return rows;
}

std::string LocalOf(const MethodRecord &record, const std::vector<ArgumentNames> &names, const std::string &argument)
{
    // Translates a name used in a table into the local of the generated function, which differs
    // when NameSet had to add underscores. A text that names no argument comes back unchanged and
    // goes into the generated code as it stands, so a row can also give a constant such as "3".
    for (int i = 0; i < record.ArgCount(); ++i)
        if (record.arguments[i].name == argument)
            return names[i].local;
    return argument;
}

// The checks read locals and guards that the conversions declare, so their text goes into
// parts.lengths, which is written behind all conversions and in front of the critical section.
// They must not look into an array's contents through its local, which is still null at that
// point.
void AddLengthChecks(FunctionParts &parts, const ClassDescriptor &descriptor, const MethodRecord &record,
                     const std::vector<ArgumentNames> &names)
{
    const std::string member = DeclaredName(descriptor, record);
    // A window of no values is never refused.
    std::string empty;
    // The text ends in "&&" because it is put in front of the sjniFits test, and the last matching
    // row counts. With a count argument "n" it reads "n > 0 && ". It is used only for rules that
    // have an offset; a rule without one is tested regardless.
    for (const EmptyWindow &row : EmptyWindows())
        if (descriptor.Name() == row.className && MemberMatches(row.member, member, record.ArgCount()))
            empty = LocalOf(record, names, row.count) + " > 0 && ";
    for (const auto &entry : ApplicableLengths(descriptor, record)) {
        const RequiredLength &row = *entry.first;
        const MethodArgument &argument = record.arguments[entry.second];
        const ArgumentNames &a = names[entry.second];
        // A window without an offset starts at 0. For an argument "values" with offset "first" and
        // count "n" the test reads "if (valuesArray != 0 && !sjniFits((jlong)first, (jlong)(n),
        // valuesLength))". A null array passes it, as whether null is allowed is settled
        // separately below.
        const std::string offset = *row.offset ? "(jlong)" + LocalOf(record, names, row.offset) : "0";
        parts.lengths += kIndent + std::string("if (") + a.param + " != 0 && " + (*row.offset ? empty : "") +
                         "!sjniFits(" + offset + ", (jlong)(" + row.count + "), " + LengthOf(argument, a) + "))\n" +
                         kIndent + parts.refuse;
    }
    // The other half of the length rule: the tests above let a null array through, and these rows
    // refuse it while their condition holds. The condition is C++ text that is pasted in
    // unchanged.
    for (const RequiredArray &row : RequiredArrays()) {
        if (descriptor.Name() != row.className || !MemberMatches(row.member, member, record.ArgCount()))
            continue;
        for (int i = 0; i < record.ArgCount(); ++i)
            if (record.arguments[i].name == row.argument)
                parts.lengths += kIndent + std::string("if (") + names[i].param + " == 0 && (" + row.condition +
                                 "))\n" + kIndent + parts.refuse;
    }
    // The first bound is included and the end is not: with bounds 0 and 5, index 4 passes while -1
    // and 5 are refused. Both sides are widened to jlong, so that a negative index is not turned
    // into a huge positive one by an unsigned bound.
    for (const IndexRange &row : IndexRanges()) {
        if (descriptor.Name() != row.className || !MemberMatches(row.member, member, record.ArgCount()))
            continue;
        for (int i = 0; i < record.ArgCount(); ++i)
            if (record.arguments[i].name == row.argument)
                parts.lengths += kIndent + std::string("if ((jlong)") + names[i].param + " < (jlong)(" + row.first +
                                 ") || (jlong)" + names[i].param + " >= (jlong)(" + row.end + "))\n" + kIndent +
                                 parts.refuse;
    }
    for (const RequiredRows &row : RequiredRowLengths()) {
        if (descriptor.Name() != row.className || !MemberMatches(row.member, member, record.ArgCount()))
            continue;
        // -1 means not found. Both arguments must be there, so an overload that lacks one of them
        // gets no check from this row.
        int rows = -1, counts = -1;
        for (int i = 0; i < record.ArgCount(); ++i) {
            if (record.arguments[i].name == row.rows)
                rows = i;
            if (record.arguments[i].name == row.counts)
                counts = i;
        }
        if (rows < 0 || counts < 0)
            continue;
        // Fit receives the Java array of the counts and not the local pointer, which is filled
        // only when the arrays are pinned.
        parts.lengths += kIndent + std::string("if (!") + names[rows].rows + ".Fit(" + names[counts].param +
                         ", (jlong)" + LocalOf(record, names, row.parentCount) + "))\n" + kIndent + parts.refuse;
    }
    // The counterpart of byColumns in ApplicableLengths: an argument left out there gets its check
    // here. The two conditions have to stay alike, or such an argument would be checked twice or
    // not at all.
    for (const RequiredColumns &row : RequiredColumnLengths()) {
        if (descriptor.Name() != row.className || !MemberMatches(row.member, member, record.ArgCount()))
            continue;
        for (int i = 0; i < record.ArgCount(); ++i)
            if (record.arguments[i].name == row.rows &&
                ArgumentKindFor(record.arguments[i].type) == ArgumentKind::TwoDimensional)
                parts.lengths += kIndent + std::string("if (!") + names[i].rows + ".Cover(" + row.rowCount +
                                 ", (jlong)" + LocalOf(record, names, row.count) + "))\n" + kIndent + parts.refuse;
    }
}

// The row of the table of arrays handed over that names this argument, if any.
const HandedOverArray *HandOverOf(const ClassDescriptor &descriptor, const MethodRecord &record,
                                  const std::string &argument)
{
    // The first matching row decides. Without a row it is the array mode of the member or, for
    // records, also the "Accept" prefix that tells whether the library keeps the array.
    for (const HandedOverArray &row : HandedOverArrays())
        if (descriptor.Name() == row.className &&
            MemberMatches(row.member, DeclaredName(descriptor, record), record.ArgCount()) && argument == row.argument)
            return &row;
    return nullptr;
}

// What hands an array over once the call has returned: always, or while the row's condition holds.
std::string HandOverStatement(const HandedOverArray *row, const std::string &holder)
{
    // No row means that the copy was made because of the member's mode, which counts as always.
    // With "false" no statement is written and the array stays with its holder. Any other text
    // becomes the condition of a generated if, which is evaluated after the call.
    if (row == nullptr || std::string(row->kept) == "true")
        return kIndent + holder + ".HandOver();\n";
    if (std::string(row->kept) == "false")
        return std::string();
    return kIndent + std::string("if (") + row->kept + ")\n" + kIndent + "    " + holder + ".HandOver();\n";
}

const ZeroAnswer *ZeroAnswerOf(const ClassDescriptor &descriptor, const MethodRecord &record,
                               const std::string &argument)
{
    // Concerns object arguments whose zero handle has a ready answer: AddArgument then writes a
    // return of the row's result in place of a refusal.
    for (const ZeroAnswer &row : ZeroAnswers())
        if (descriptor.Name() == row.className &&
            MemberMatches(row.member, DeclaredName(descriptor, record), record.ArgCount()) && argument == row.argument)
            return &row;
    return nullptr;
}

// The extents an object of the class keeps for its index checks, 0 for none.
int ExtentsOf(const std::string &className)
{
    for (const ExtentKeeper &row : ExtentKeepers())
        if (className == row.className)
            return row.extents;
    return 0;
}

std::string ExtentClass(const std::string &className)
{
    // For a class with 3 extents the text is "SjniExtents<ClassName, 3>". The constructor, the
    // destructor and the hand-over of a float grid's values take the type from here, so that they
    // agree on it.
    return "SjniExtents<" + className + ", " + std::to_string(ExtentsOf(className)) + ">";
}

bool IsRefused(const ClassDescriptor &descriptor, const MethodRecord &record)
{
    // A refused member still gets its exported function, so the Java declaration finds its native
    // side; MemberOrConstructorFunction gives it a body that does nothing but fail.
    for (const RefusedMember &row : RefusedMembers())
        if (descriptor.Name() == row.className &&
            MemberMatches(row.member, DeclaredName(descriptor, record), record.ArgCount()))
            return true;
    return false;
}

// Handles one argument but writes into several parts of the function, which
// MemberOrConstructorFunction later joins in a fixed order. That is how the conversions of all
// arguments come before the first pin, although the arguments are dealt with one after the other.
void AddArgument(FunctionParts &parts, const ClassDescriptor &descriptor, const MethodRecord &record,
                 const MethodArgument &argument, const ArgumentNames &a, int mode, bool first)
{
    const std::string &n = a.local;
    const std::string &p = a.param;
    const std::string &t = argument.type;
    const std::string q = QualifiedEnumType(descriptor, t);
    const bool nullable = MayBeNull(descriptor.Name(), DeclaredName(descriptor, record), argument.name);
    std::string &c = parts.conversions;
    // What the call passes for this argument. It stays the local unless a heap copy takes its
    // place or the values follow after the call, in which case it is "0".
    std::string value = n;

    switch (ArgumentKindFor(t)) {
    case ArgumentKind::Object: {
        // A zero handle is treated in one of three ways. A row of the table returns its answer at
        // once, without an exception; otherwise an argument that may not be null is refused; and a
        // pointer that may be null goes on as a null pointer.
        const ZeroAnswer *answer = ZeroAnswerOf(descriptor, record, argument.name);
        if (answer != nullptr)
            c += kIndent + std::string("if (") + p + " == 0)\n" + kIndent + "    return " + answer->result + ";\n";
        else if (!nullable)
            c += kIndent + std::string("if (") + p + " == 0)\n" + kIndent + parts.refuse;
        // For a type "T &" the target is "T", and the local becomes a reference to the object
        // behind the handle, so that the call works on that object and not on a copy. Any other
        // type is already a pointer and is cast as a whole.
        const size_t reference = t.find(" &");
        if (reference != std::string::npos) {
            const std::string target = t.substr(0, reference);
            c += kIndent + target + " &" + n + " = *reinterpret_cast<" + target + " *>(static_cast<intptr_t>(" + p +
                 "));\n";
        } else {
            c += kIndent + t + " " + n + " = reinterpret_cast<" + t + ">(static_cast<intptr_t>(" + p + "));\n";
        }
        break;
    }
    case ArgumentKind::String:
    case ArgumentKind::StringObject: {
        if (!nullable)
            c += kIndent + std::string("if (") + p + " == 0)\n" + kIndent + parts.refuse;
        c += kIndent + std::string("SjniUtfText ") + a.text + "(env, " + p + ");\n";
        c += kIndent + std::string("if (") + a.text + ".Failed())\n" + kIndent + parts.refuse;
        if (ArgumentKindFor(t) == ArgumentKind::String) {
            c += kIndent + std::string("const char *") + n + " = " + a.text + ".Chars();\n";
            // The library reads these characters during the call, so they are given back only with
            // the releases, once the critical section is over.
            parts.releases += kIndent + a.text + ".Release();\n";
        } else {
            // The string set keeps what it is given; every other member only reads it.
            const bool kept = record.name == "operator+=";
            c += kIndent + std::string("SjniOwnedString ") + a.owned + "(" + a.text + ".Chars(), " +
                 (kept ? "false" : "true") + ");\n";
            // Unlike those of a plain string, these characters are given back even before the
            // critical section, because the call is passed the string object that was made from
            // them.
            c += kIndent + a.text + ".Release();\n";
            c += kIndent + std::string("SKVString *") + n + " = " + a.owned + ".String();\n";
        }
        break;
    }
    case ArgumentKind::Enumeration:
        c += kIndent + q + " " + n + " = (" + q + ")" + p + ";\n";
        break;
    case ArgumentKind::YesNo:
        // Only JNI_TRUE itself becomes TRUE; any other value counts as FALSE.
        c += kIndent + std::string("STROVABOOL ") + n + " = (" + p + " == JNI_TRUE) ? TRUE : FALSE;\n";
        break;
    case ArgumentKind::UnsignedShort:
        c += kIndent + std::string("unsigned short ") + n + " = (unsigned short)" + p + ";\n";
        break;
    case ArgumentKind::UnsignedChar:
        // jbyte is signed, so the cast restores the library's range: a Java byte of -1 arrives as
        // 255.
        c += kIndent + std::string("unsigned char ") + n + " = (unsigned char)" + p + ";\n";
        break;
    case ArgumentKind::TwoDimensional: {
        const std::string element = JniElement(t);
        c += kIndent + std::string("SjniRows ") + a.rows + "(env, " + p + ");\n";
        c += kIndent + std::string("if (!") + a.rows + ".Fetch())\n" + kIndent + parts.refuse;
        // The pointer is declared as null among the conversions and filled among the pins. It has
        // to be declared outside the pinning text so that the call and the checks see one and the
        // same name.
        c += kIndent + element + " **" + n + " = 0;\n";
        parts.pins += kIndent + n + " = (" + element + " **)" + a.rows + ".Pin(critical);\n";
        break;
    }
    case ArgumentKind::OneDimensional: {
        const std::string element = JniElement(t);
        // GetArrayLength must not be given a null array, so a null array is taken to have length
        // 0. The length is read here because this JNI call is not allowed once the first array is
        // pinned.
        if (a.needsLength)
            c += kIndent + std::string("jsize ") + a.length + " = (" + p + " != 0) ? env->GetArrayLength(" + p +
                 ") : 0;\n";
        c += kIndent + element + " *" + n + " = 0;\n";
        parts.pins += kIndent + n + " = (" + element + " *)critical.Pin(" + p + ");\n";
        // The argument's name decides. An array whose name begins with "value" or "table" is
        // passed to the constructor as null, and its contents follow through SetValue once the
        // property exists.
        if (mode == kPropertyValuesAfterwards &&
            (BeginsWith(argument.name, "value") || BeginsWith(argument.name, "table"))) {
            value = "0";
        } else if (CopyHelperFor(t) &&
                   (mode == kPrimitiveCopiesHandedOver || HandOverOf(descriptor, record, argument.name))) {
            // The copy is the native method's until the library has taken it.
            const std::string source = t == "float *" ? n : "(" + t + ")" + n;
            // Cutting off the last two characters, the blank and the star, turns "float *" into
            // SjniHeapCopy<float>. The holder is declared before the pins but filled only inside
            // the argument list of the call, when the pinned data can be read.
            c += kIndent + std::string("SjniHeapCopy<") + t.substr(0, t.size() - 2) + "> " + a.copy + ";\n";
            // The generated argument reads, for instance, "valuesCopy.Hold((valuesArray == 0) ? 0
            // : copyFloatArray(values, (int)valuesLength))", so a null Java array stays null and
            // does not become an empty copy. Elements other than float are cast first, as their
            // JNI types may differ from the library's: jbyte is signed, and jint is a long on
            // Windows.
            value = a.copy + ".Hold((" + p + " == 0) ? 0 : " + CopyHelperFor(t) + "(" + source + ", (int)" + a.length +
                    "))";
            if (record.IsConstructor() && ExtentsOf(descriptor.Name()) > 0 && t == "float *") {
                // The float grids do not own the values they are made with: the Java-made
                // object keeps the copy and frees it with itself.
                parts.handOver += std::string(kIndent) + "static_cast<" + ExtentClass(descriptor.Name()) +
                                  " *>(myReturn)->heldValues = " + a.copy + ".Release();\n";
            } else {
                parts.handOver += HandOverStatement(HandOverOf(descriptor, record, argument.name), a.copy);
            }
        }
        if (mode == kPropertyValuesAfterwards) {
            // The property's data array takes the values once the property exists; a short
            // Java array is refused before the property is made (see PropertyValuesCheck).
            parts.valuesGiven = p + " != 0";
            parts.valuesHeld = "(jlong)" + a.length;
            // parts.nullValue was looked up before the first argument was added, so the null value
            // may stand before or behind the values in the declaration.
            parts.afterCall += PropertyValuesCall(p + " != 0", "(jlong)" + a.length, DataArrayClass(t), parts.nullValue,
                                                  "(" + t + ")" + n);
        }
        break;
    }
    case ArgumentKind::Record: {
        const std::string r = RecordType(t);
        if (!nullable)
            c += kIndent + std::string("if (") + p + " == 0)\n" + kIndent + parts.refuse;
        c += kIndent + std::string("SjniRecordClass<") + r + "> " + a.recordClass + "(env);\n";
        c += kIndent + std::string("if (!") + a.recordClass + ".Open())\n" + kIndent + parts.refuse;
        c += kIndent + r + " " + n + " = " + r + "();\n";
        // A single record is only read: nothing is copied back into the Java object after the
        // call, in contrast to a record array.
        c += kIndent + a.recordClass + ".Read(" + p + ", " + n + ");\n";
        break;
    }
    case ArgumentKind::RecordArray: {
        const std::string r = RecordType(t);
        // Who owns the converted records is settled in this order: values that a property takes
        // afterwards, then a row of the table, then the "Accept" prefix or the mode. In the
        // remaining case they stay with the guard and are copied back to Java.
        const HandedOverArray *row = HandOverOf(descriptor, record, argument.name);
        // A property takes its records afterwards, once its array can say how many it reads.
        const bool valuesAfterwards =
            mode == kValueRecordsHandedOver && record.IsConstructor() && BeginsWith(argument.name, "value");
        const bool handedOver = BeginsWith(record.name, "Accept") || mode == kValueRecordsHandedOver;
        c += kIndent + std::string("SjniRecordArray<") + r + "> " + a.records + "(env, " + p + ");\n";
        c += kIndent + std::string("if (!") + a.records + ".Read())\n" + kIndent + parts.refuse;
        if (valuesAfterwards) {
            c += kIndent + r + " *" + n + " = " + a.records + ".Values();\n";
            value = "0";
            parts.valuesGiven = n + " != 0";
            parts.valuesHeld = "(jlong)" + a.records + ".Length()";
            parts.afterCall += PropertyValuesCall(n + " != 0", "(jlong)" + a.records + ".Length()", DataArrayClass(t),
                                                  parts.nullValue, n);
        } else if (row != nullptr) {
            c += kIndent + r + " *" + n + " = " + a.records + ".Values();\n";
            parts.handOver += HandOverStatement(row, a.records);
        } else if (handedOver) {
            // The library keeps the records; if the call fails, they are not freed twice.
            c += kIndent + r + " *" + n + " = " + a.records + ".HandOver();\n";
        } else {
            c += kIndent + r + " *" + n + " = " + a.records + ".Values();\n";
            // Copying back calls into the virtual machine and so has to wait for the releases. If
            // it fails, the caller gets an exception although the library has already done its
            // work.
            parts.releases += kIndent + std::string("if (!") + a.records + ".WriteBack())\n" + kIndent + parts.refuse;
        }
        break;
    }
    case ArgumentKind::Set: // the validator's only
    // Nothing to convert: parameter and local share one name, and the cast in the argument list
    // below does the rest.
    case ArgumentKind::Number:
        break;
    }

    if (!first)
        parts.arguments += ",\n                ";
    // Each argument is cast to its declared type, for example a jint to unsigned int. A
    // replacement value is put in brackets so that the cast covers the whole of it, as in "(float
    // *)(0)".
    parts.arguments += "(" + q + ")" + (value == n ? n : "(" + value + ")");
}

std::string FunctionHead(const std::string &resultType, const std::string &exportName,
                         const std::string &fixedParameters, const MethodRecord &record,
                         const std::vector<ArgumentNames> &names)
{
    // extern "C" keeps the exported name unmangled, since the virtual machine looks a native
    // function up by that name. Each declared argument then brings its own leading comma, so a
    // member without arguments needs no special case.
    std::string text =
        "extern \"C\" JNIEXPORT " + resultType + " JNICALL " + exportName + "(JNIEnv *env, " + fixedParameters;
    for (int i = 0; i < record.ArgCount(); ++i)
        text += "\n  , " + JniParameter(record.arguments[i], names[i]);
    return text + ")\n{\n";
}

// A thrown text is caught first, so that the library's own message reaches Java; anything else is
// reported with failureText. The guards are declared inside the try block and are destroyed before
// a handler runs, so sjniFail is not called while arrays are pinned. A void function needs no
// return, as it ends right behind the handlers.
std::string Handlers(const std::string &neutral)
{
    const std::string dummy = neutral == "return;" ? "" : " // Dummy return prevents compiler warning.";
    std::string text = "    catch (const char *errorText)\n"
                       "    {\n"
                       "        sjniFail(env, errorText);\n";
    if (neutral != "return;")
        text += "        " + neutral + dummy + "\n";
    text += "    }\n"
            "    catch (...)\n"
            "    {\n"
            "        sjniFail(env, failureText);\n";
    if (neutral != "return;")
        text += "        " + neutral + dummy + "\n";
    text += "    }\n";
    return text;
}

std::string DestructorFunction(const ClassDescriptor &descriptor, int position)
{
    const std::string &cls = descriptor.Name();
    std::string text = "extern \"C\" JNIEXPORT void JNICALL " + ExportedNativeName(descriptor, position) +
                       "(JNIEnv *env, jobject obj, jlong objNdx)\n{\n";
    text += "    (void)obj;\n";
    text += "    const char *const failureText = \"Unexpected error in " + cls + "_~" + cls + "\";\n";
    // A zero handle is passed over in silence, just as delete accepts a null pointer, whereas a
    // member called with a zero handle is refused.
    text += "    if (objNdx == 0)\n"
            "        return;\n";
    // This way out is taken before the try block is opened, so the text closes only the function
    // itself.
    for (const std::string &owned : OwnedOnlyClasses())
        if (owned == cls)
            return text + "    // Only its owner deletes it.\n    sjniFail(env, failureText);\n}\n\n";
    text += "    try\n"
            "    {\n";
    text += "        " + cls + " *myObj = reinterpret_cast<" + cls + " *>(static_cast<intptr_t>(objNdx));\n";
    // Freeing what an owner still holds would leave the owner a dangling pointer.
    const std::string held = HeldTest(cls);
    // The test is C++ text and stands behind the declaration of myObj, so that it can refer to it.
    // An empty text means that objects of this class have no such condition, and the delete
    // follows directly.
    if (!held.empty())
        text += "        if (" + held +
                ")\n"
                "        {\n"
                "            sjniFail(env, \"" +
                cls +
                " is held by its owner; it is freed with it\");\n"
                "            return;\n"
                "        }\n";
    // Deleting through the wrapper type also destroys what that type adds to the class, such as
    // the heldValues that a float grid's constructor stored in it.
    if (ExtentsOf(cls) > 0)
        text += "        delete static_cast<" + ExtentClass(cls) + " *>(myObj);\n";
    else
        text += "        delete myObj;\n";
    text += "    }\n";
    text += Handlers("return;");
    return text + "}\n\n";
}

// The statements after the releases that turn the result into the Java value.
std::string ResultConversion(ResultKind kind, const MethodRecord &record, const std::string &refuse, bool cellPair,
                             const char *release)
{
    const std::string &type = record.returnType;
    std::string text;
    // A result handed to the caller is freed once copied, also when the copy fails.
    const std::string freed = release == nullptr               ? std::string()
                              : std::string(release) == "free" ? "free(myReturn);\n"
                                                               : "delete[] myReturnCpp;\n";
    // The release written above has to suit the kind of the result: "free" names myReturn, the
    // holder of a string, and the other form names myReturnCpp, the holder of a primitive array.
    // Both names come from ResultHolder.
    switch (kind) {
    case ResultKind::None:
        break;
    case ResultKind::Object:
        // The reverse of the cast that AddArgument writes for a handle: the pointer becomes an
        // integer of its own width and is then widened to 64 bits. A null pointer reaches Java as
        // 0.
        text += kIndent + std::string("return static_cast<jlong>(reinterpret_cast<intptr_t>(myReturn));\n");
        break;
    case ResultKind::YesNo:
        // Here anything but FALSE counts as true, whereas on the way in only JNI_TRUE does.
        text += kIndent + std::string("return (myReturn == FALSE) ? JNI_FALSE : JNI_TRUE;\n");
        break;
    case ResultKind::StringList:
        // A list that has no array of texts yet names none: an empty Java array, not null.
        text += kIndent + std::string("int returnCount = myObject->TypeCount();\n");
        // The count is asked of myObject, so a member that returns a list cannot be static. The
        // same goes for record arrays and primitive arrays below.
        text += kIndent + std::string("jobjectArray returnArray = sjniStringList(env, myReturn, returnCount);\n");
        text += kIndent + std::string("if (returnArray == 0)\n") + kIndent + refuse;
        text += kIndent + std::string("return returnArray;\n");
        break;
    case ResultKind::String:
        // A string object is tested twice, for the object and for its characters, and Java gets
        // null if either is missing. A string that has to be freed is first turned into myText,
        // because the release must stand between the copying and the return; it is then freed even
        // if NewStringUTF gave null.
        if (IsSKVStringPointer(type))
            text += kIndent + std::string("if (myReturn == 0 || myReturn->String() == 0)\n") + kIndent +
                    "    return 0;\n" + kIndent + "return env->NewStringUTF(myReturn->String());\n";
        else if (!freed.empty())
            text += kIndent + std::string("if (myReturn == 0)\n") + kIndent + "    return 0;\n" + kIndent +
                    "jstring myText = env->NewStringUTF(myReturn);\n" + kIndent + freed + kIndent + "return myText;\n";
        else
            text += kIndent + std::string("if (myReturn == 0)\n") + kIndent + "    return 0;\n" + kIndent +
                    "return env->NewStringUTF(myReturn);\n";
        break;
    case ResultKind::Enumeration:
        text += kIndent + std::string("return (jint)myReturn;\n");
        break;
    case ResultKind::Record: {
        const std::string r = RecordType(type);
        // Only this member hands its record back through a pointer, so only here can the result be
        // null, and only here does Make need the star.
        if (cellPair)
            text += kIndent + std::string("if (myReturnCPP == 0)\n") + kIndent + "    return 0;\n";
        text += kIndent + std::string("SjniRecordClass<") + r + "> objClass(env);\n";
        text += kIndent + std::string("if (!objClass.Open())\n") + kIndent + refuse;
        text += kIndent + std::string("jobject myReturn = objClass.Make(") + (cellPair ? "*" : "") + "myReturnCPP);\n";
        text += kIndent + std::string("if (myReturn == 0)\n") + kIndent + refuse;
        text += kIndent + std::string("return myReturn;\n");
        break;
    }
    case ResultKind::RecordArray: {
        const std::string r = RecordType(type);
        // A null result becomes a null Java array, not an empty one. The test also comes before
        // the length is asked for.
        text += kIndent + std::string("if (myReturnCPP == 0)\n") + kIndent + "    return 0;\n";
        text += kIndent + std::string("jint howMany = myObject->ValueLength();\n");
        text += kIndent + std::string("SjniRecordClass<") + r + "> objClass(env);\n";
        text += kIndent + std::string("if (!objClass.Open())\n") + kIndent + refuse;
        text += kIndent + std::string("jobjectArray myReturn = objClass.MakeArray(myReturnCPP, howMany);\n");
        text += kIndent + std::string("if (myReturn == 0)\n") + kIndent + refuse;
        text += kIndent + std::string("return myReturn;\n");
        break;
    }
    case ResultKind::PrimitiveArray: {
        const std::string element = CapitalisedElementType(type);
        text += kIndent + std::string("if (myReturnCpp == 0)\n") + kIndent + "    return 0;\n";
        text += kIndent + std::string("jint howMany = myObject->") + ArrayLengthAccessor(record.name) + "();\n";
        // New...Array does not accept a negative length, so an accessor that answers with less
        // than 0 leads to an empty array.
        text += kIndent + std::string("if (howMany < 0)\n") + kIndent + "    howMany = 0;\n";
        text += kIndent + JniElement(type) + "Array myReturn = env->New" + element + "Array(howMany);\n";
        // The usual refusal would return without giving back the array that the library handed
        // over, so this block is written out with the release in front.
        if (!freed.empty())
            text += kIndent + std::string("if (myReturn == 0)\n") + kIndent + "{\n" + kIndent + "    " + freed +
                    kIndent + "    sjniFail(env, failureText);\n" + kIndent + "    return 0;\n" + kIndent + "}\n";
        else
            text += kIndent + std::string("if (myReturn == 0)\n") + kIndent + refuse;
        // The elements are copied before the release in the next statement, as that frees the
        // memory they are read from.
        text += kIndent + std::string("env->Set") + element + "ArrayRegion(myReturn, 0, howMany, myReturnCpp);\n";
        text += freed.empty() ? std::string() : kIndent + freed;
        text += kIndent + std::string("return myReturn;\n");
        break;
    }
    case ResultKind::UnsignedShort:
        text += kIndent + std::string("return (jchar)myReturn;\n");
        break;
    case ResultKind::Set: // the validator's only
    case ResultKind::Number:
        // An unsigned int keeps its bits but not its sign: 4294967295 reaches Java as -1.
        text += kIndent + std::string("return (") + JniNumberType(type) + ")myReturn;\n";
        break;
    }
    return text;
}

// The holder that receives the call's result, written in front of the call.
std::string ResultHolder(ResultKind kind, const ClassDescriptor &descriptor, const MethodRecord &record, bool cellPair)
{
    // The text ends exactly where the call begins: a declaration with "=", or nothing for a void
    // member. Records and arrays use other names than myReturn, because ResultConversion gives
    // that name to the Java object it makes from them.
    const std::string &type = record.returnType;
    const std::string q = QualifiedEnumType(descriptor, type);
    switch (kind) {
    case ResultKind::None:
        return std::string();
    case ResultKind::PrimitiveArray:
        // The cast gives the library's pointer the element type that the JNI function for copying
        // into the Java array expects.
        return JniElement(type) + " *myReturnCpp = (" + JniElement(type) + " *)";
    case ResultKind::Record:
        if (cellPair)
            return "StrovaIJKCellPair *myReturnCPP = ";
        return q + " myReturnCPP = ";
    case ResultKind::RecordArray:
        return q + " myReturnCPP = ";
    default:
        return q + " myReturn = ";
    }
}

std::string Neutral(const std::string &resultType)
{
    // Handlers compares its argument with exactly "return;" to recognise a void function, so the
    // two texts must stay the same. For object types the cast zero is a null reference.
    if (resultType == "void")
        return "return;";
    return "return (" + resultType + ")0;";
}

std::string MemberOrConstructorFunction(const ClassDescriptor &descriptor, int position)
{
    // The position is not tested here: NativeFunctionText calls this only after NthMethod has
    // found a record for it.
    const MethodRecord &record = *descriptor.NthMethod(position);
    const std::string &cls = descriptor.Name();
    const bool constructor = record.IsConstructor();
    const bool cellPair = cls == "StrovaStairSteppedFault" && record.name == "NthCellPair";
    // A constructor is treated as returning an object: Java receives the handle of what was made,
    // as a jlong.
    const ResultKind kind = constructor ? ResultKind::Object : ResultKindFor(record.returnType);
    const std::string resultType = constructor ? "jlong" : JniResultType(kind, record.returnType);
    const std::string neutral = Neutral(resultType);
    const int mode = ArrayArgumentMode(descriptor, position);

    FunctionParts parts;
    parts.refuse = Refusal(neutral);

    // What JNI passes ahead of the declared arguments: the class for a static member, the Java
    // object otherwise. A constructor gets no handle, as there is no library object yet.
    std::string fixed;
    if (constructor)
        fixed = "jobject obj";
    else if (record.isStatic)
        fixed = "jclass cls";
    else
        fixed = "jobject obj, jlong nativeNdx";

    // needsLength has to be settled for all arguments before the first AddArgument, which decides
    // by it whether to declare the length. The same rows are looked up again in AddLengthChecks,
    // which relies on those declarations.
    std::vector<ArgumentNames> names = NamesFor(record);
    for (const auto &entry : ApplicableLengths(descriptor, record))
        names[entry.second].needsLength = true;
    // The copy condition repeats the one in AddArgument, because the copy helper is given the
    // length. If one changes, the other has to follow, or the generated code would use a length
    // that was not declared.
    for (int i = 0; i < record.ArgCount(); ++i)
        if (mode == kPropertyValuesAfterwards ||
            (CopyHelperFor(record.arguments[i].type) &&
             (mode == kPrimitiveCopiesHandedOver || HandOverOf(descriptor, record, record.arguments[i].name))))
            names[i].needsLength = true;
    parts.nullValue = LocalOf(record, names, "nullValue");

    std::string text = FunctionHead(resultType, ExportedNativeName(descriptor, position), fixed, record, names);
    text += record.isStatic && !constructor ? "    (void)cls;\n" : "    (void)obj;\n";
    text += "    const char *const failureText = \"Unexpected error in " + cls + "_" +
            DeclaredName(descriptor, record) + "\";\n";
    // The body of a refused member uses none of its parameters, so each is cast to void to avoid
    // warnings about unused ones. It has no try block, as it makes no library call.
    if (IsRefused(descriptor, record)) {
        if (!constructor && !record.isStatic)
            text += "    (void)nativeNdx;\n";
        for (const ArgumentNames &a : names)
            text += "    (void)" + a.param + ";\n";
        text += "    sjniFail(env, failureText);\n";
        return text + "    " + neutral + "\n}\n\n";
    }
    text += "    try\n"
            "    {\n";
    if (!constructor && !record.isStatic) {
        text += std::string(kIndent) + "if (nativeNdx == 0)\n" + kIndent + parts.refuse;
        text += std::string(kIndent) + cls + " *myObject = reinterpret_cast<" + cls +
                " *>(static_cast<intptr_t>(nativeNdx));\n";
    }
    for (int i = 0; i < record.ArgCount(); ++i)
        AddArgument(parts, descriptor, record, record.arguments[i], names[i], mode, i == 0);
    AddLengthChecks(parts, descriptor, record, names);
    // All conversions stand in front of all checks, so a check on one array can use an argument
    // that is declared later, such as a count that follows its array.
    text += parts.conversions + parts.lengths + PropertyValuesCheck(record, names, parts);

    // The critical section: pins, the call, the property values, the releases.
    text += std::string(kIndent) + "SjniCritical critical(env);\n";
    // critical is declared behind the guards of phase one. C++ destroys locals in reverse order,
    // so when the library throws, the arrays are released before the strings and row references.
    text += parts.pins;
    // One test after the last pin covers all of them. ReleaseAll has to come before sjniFail,
    // which is a JNI call and not allowed while other arrays are still pinned.
    text += std::string(kIndent) + "if (critical.Failed())\n";
    text += std::string(kIndent) + "{\n";
    text += std::string(kIndent) + "    critical.ReleaseAll();\n";
    text += std::string(kIndent) + "    sjniFail(env, failureText);\n";
    text += std::string(kIndent) + "    " + neutral + "\n";
    text += std::string(kIndent) + "}\n";
    if (constructor) {
        const int extents = ExtentsOf(cls);
        // The extents are the leading arguments of the constructor and are passed twice: once as
        // the list that the object keeps, and once in the ordinary argument list. For 2 extents
        // "ni" and "nj" the text begins "new SjniExtents<ClassName, 2>({(jlong)ni, (jlong)nj}".
        if (extents > 0 && extents <= record.ArgCount()) {
            std::string kept;
            for (int i = 0; i < extents; ++i)
                kept += (i == 0 ? "(jlong)" : ", (jlong)") + names[i].param;
            text += std::string(kIndent) + cls + " *myReturn = new " + ExtentClass(cls) + "({" + kept +
                    "},\n                " + parts.arguments + ");\n";
        } else {
            text += std::string(kIndent) + cls + " *myReturn = new " + cls + "(" + parts.arguments + ");\n";
        }
    } else {
        text += std::string(kIndent) + ResultHolder(kind, descriptor, record, cellPair);
        text += record.isStatic ? cls + "::" + record.name : "myObject->" + record.name;
        text += "(" + parts.arguments + ");\n";
    }
    // Comes directly behind the call. If the call throws, these statements are not reached and the
    // copies stay with their holders, which free them; once it has returned, ownership must change
    // before anything else can fail.
    text += parts.handOver;
    if (!parts.afterCall.empty()) {
        // Written only when values are still to be set. myData and valuesFit are the names that
        // the text from PropertyValuesCall refers to, so they have to be declared in front of it.
        text += std::string(kIndent) + "StrovaArray *myData = myReturn->Data();\n";
        text += std::string(kIndent) + "bool valuesFit = true;\n";
        text += parts.afterCall;
    }
    text += std::string(kIndent) + "critical.ReleaseAll();\n";
    // The virtual machine may be called again from here, so the misfit noted inside the critical
    // section can now become an exception. The property is removed from its parent first, since
    // Java never receives a handle to it.
    if (!parts.afterCall.empty())
        text += std::string(kIndent) + "if (!valuesFit)\n" + kIndent + "{\n" + kIndent +
                "    StrovaTakeBackNewProperty(myReturn);\n" + kIndent + "    sjniFail(env, failureText);\n" + kIndent +
                "    " + neutral + "\n" + kIndent + "}\n";
    text += parts.releases;
    // Null means that the result still belongs to the library and is only copied for Java. If
    // several rows match, the last one counts.
    const char *release = nullptr;
    for (const OwnedResult &row : OwnedResults())
        if (cls == row.className && MemberMatches(row.member, record.name, record.ArgCount()))
            release = row.release;
    text += ResultConversion(kind, record, parts.refuse, cellPair, release);
    text += "    }\n";
    text += Handlers(neutral);
    return text + "}\n\n";
}

} // namespace

std::string NativeFunctionText(const ClassDescriptor &descriptor, int position)
{
    const MethodRecord *record = descriptor.NthMethod(position);
    // An unknown position gives an empty text, so a caller can append the result without testing
    // it.
    if (!record)
        return std::string();
    if (record->IsDestructor())
        return DestructorFunction(descriptor, position);
    return MemberOrConstructorFunction(descriptor, position);
}

std::string SupportHeadText(const std::string &moreIncludes)
{
    // moreIncludes is pasted between the fixed includes and the helper function, so it has to
    // consist of whole include lines.
    return R"SJNI(
#include <jni.h>
#include <stdint.h>
#include <vector>
#include "SKVString.h"
)SJNI" + moreIncludes +
           R"SJNI(
// Raises a Java exception of the named class with the text msg.
static void throwByName(JNIEnv *env, const char *name, const char *msg)
{
    jclass cls = env->FindClass(name);
    if (cls != 0)
        env->ThrowNew(cls, msg);
    env->DeleteLocalRef(cls);
}
)SJNI";
}

std::string SupportFunctionsText()
{
    // The support text is appended last, so that it can use both the types from these headers and
    // throwByName from the head.
    return SupportHeadText("#include \"Strova2dVector.hpp\"\n"
                           "#include \"Strova3dVector.hpp\"\n"
                           "#include \"StrovaIJKCellPair.hpp\"\n"
                           "#include \"NewPropertyValues.hpp\"\n") +
           kWrapperSupport;
}
