// The native side of the validator's classes: one exported function per bound declaration,
// appended to cjniStrova while the Java class is written.
//
// Each function first refuses what the library would use untested (its own handle of 0,
// a 0 handle for an object argument, a null element of an array handed over as a set),
// before it takes anything from the virtual machine; then it converts the arguments, calls
// the library, gives back the Java arrays and strings, and converts the result. Both handlers
// give back what is still held before the Java exception is raised.

#include "BindingManifest.h"
#include "NativeKinds.h"
#include "VariantRules.h"
#include "VariantWriters.h"
#include "Writers.h"

#include <string>
#include <vector>

namespace quillonc {

namespace {

const char *const kIndent = "        ";

const Dialect kDialect = Dialect::Validator;

std::string JniElement(const std::string &type)
{
    return ::JniElement(type, kDialect);
}

ArgumentKind ArgumentKindFor(const std::string &type)
{
    return ::ArgumentKindFor(type, kDialect);
}

ResultKind ResultKindFor(const std::string &type)
{
    return ::ResultKindFor(type, kDialect);
}

// The type without its pointer or reference marks: "StrovaRule" for "StrovaRule *".
std::string PointeeType(const std::string &type)
{
    size_t cut = type.find_first_of("*&");
    std::string result = type.substr(0, cut);
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

bool IsReference(const std::string &type)
{
    return type.find('&') != std::string::npos;
}

std::string ParameterOf(const MethodArgument &argument)
{
    const std::string &n = argument.name;
    switch (ArgumentKindFor(argument.type)) {
    case ArgumentKind::Object:
        return "jlong " + n + "Ndx";
    case ArgumentKind::String:
    case ArgumentKind::StringObject:
        return "jstring " + n + "Str";
    case ArgumentKind::Enumeration:
        return "jint " + n + "Int";
    case ArgumentKind::YesNo:
        return "jboolean " + n + "Bool";
    case ArgumentKind::UnsignedShort:
        return "jchar " + n + "J";
    case ArgumentKind::UnsignedChar:
        return "jbyte " + n + "J";
    case ArgumentKind::TwoDimensional:
        return "jobjectArray " + n + "Array";
    case ArgumentKind::Set:
        return "jobjectArray " + n + "J";
    case ArgumentKind::OneDimensional:
        return JniElement(argument.type) + "Array " + n + "Array";
    case ArgumentKind::Record: // the library's only
    case ArgumentKind::RecordArray:
    case ArgumentKind::Number:
        return JniNumberType(argument.type) + " " + n;
    }
    return "";
}

std::string Parameters(const MethodRecord &record)
{
    std::string text;
    for (const MethodArgument &argument : record.arguments)
        text += "\n  , " + ParameterOf(argument);
    return text;
}

// Declared before the protected region: what the handlers may have to give back.
std::string HeldLocals(const MethodRecord &record)
{
    std::string text;
    for (const MethodArgument &argument : record.arguments) {
        const std::string &n = argument.name;
        switch (ArgumentKindFor(argument.type)) {
        case ArgumentKind::String:
            text += "    const char *" + n + " = 0;\n";
            break;
        case ArgumentKind::StringObject:
            text += "    const char *" + n + "CCStar = 0;\n";
            break;
        case ArgumentKind::OneDimensional:
            text += "    " + JniElement(argument.type) + " *" + n + " = 0;\n";
            break;
        case ArgumentKind::TwoDimensional:
            text += "    " + JniElement(argument.type) + " **" + n + " = 0;\n";
            text += "    jsize " + n + "Dim1 = 0;\n";
            break;
        default:
            break;
        }
    }
    return text;
}

// Gives back what is still held; each pointer is cleared, so a later handler gives back
// nothing twice.
std::string Releases(const MethodRecord &record, const char *indent)
{
    std::string text;
    const std::string in = indent;
    for (const MethodArgument &argument : record.arguments) {
        const std::string &n = argument.name;
        const std::string e = CapitalisedElementType(argument.type);
        switch (ArgumentKindFor(argument.type)) {
        case ArgumentKind::String:
            text += in + "if (" + n + " != 0)\n" + in + "{\n" + in + "    env->ReleaseStringUTFChars(" + n + "Str, " +
                    n + ");\n" + in + "    " + n + " = 0;\n" + in + "}\n";
            break;
        case ArgumentKind::StringObject:
            text += in + "if (" + n + "CCStar != 0)\n" + in + "{\n" + in + "    env->ReleaseStringUTFChars(" + n +
                    "Str, " + n + "CCStar);\n" + in + "    " + n + "CCStar = 0;\n" + in + "}\n";
            break;
        case ArgumentKind::OneDimensional:
            text += in + "if (" + n + " != 0)\n" + in + "{\n" + in + "    env->Release" + e + "ArrayElements(" + n +
                    "Array, " + n + ", 0);\n" + in + "    " + n + " = 0;\n" + in + "}\n";
            break;
        case ArgumentKind::TwoDimensional:
            text += in + "if (" + n + " != 0)\n" + in + "{\n";
            text += in + "    for (jsize loop = 0; loop < " + n + "Dim1; loop++)\n" + in + "    {\n";
            text += in + "        if (" + n + "[loop] == 0)\n" + in + "            continue;\n";
            text += in + "        " + JniElement(argument.type) + "Array dimArray = (" + JniElement(argument.type) +
                    "Array)env->GetObjectArrayElement(" + n + "Array, loop);\n";
            text += in + "        env->Release" + e + "ArrayElements(dimArray, " + n + "[loop], 0);\n";
            text += in + "        env->DeleteLocalRef(dimArray);\n" + in + "    }\n";
            text += in + "    delete[] " + n + ";\n" + in + "    " + n + " = 0;\n" + in + "}\n";
            break;
        default:
            break;
        }
    }
    return text;
}

// The refusals, taken before anything else: a 0 handle of the object itself (unless static)
// and of every object argument, and a null or unset element of an array handed over as a set.
std::string Checks(const MethodRecord &record, bool ownHandle)
{
    std::string condition;
    if (ownHandle)
        condition = "nativeNdx == 0";
    for (const MethodArgument &argument : record.arguments) {
        if (ArgumentKindFor(argument.type) != ArgumentKind::Object)
            continue;
        if (!condition.empty())
            condition += " || ";
        condition += argument.name + "Ndx == 0";
    }
    std::string text;
    if (!condition.empty())
        text += kIndent + std::string("if (") + condition + ")\n" + kIndent + "    throw cjniRefused();\n";
    return text;
}

// A set argument: the Java array's handles are all read and tested before the set is made,
// so a refused element leaves nothing built and nothing of the caller's owned by a set.
std::string SetArgument(const MethodArgument &argument)
{
    const std::string &n = argument.name;
    const std::string set = PointeeType(argument.type);
    const std::string element = SetElementClass(argument.type);
    const std::string in = kIndent;
    std::string text;
    text += in + set + " *" + n + " = 0;\n";
    text += in + "if (" + n + "J != 0)\n" + in + "{\n";
    text += in + "    jsize " + n + "Length = env->GetArrayLength(" + n + "J);\n";
    text += in + "    if (" + n + "Length > 0)\n" + in + "    {\n";
    text += in + "        jclass " + n + "Class = env->FindClass(\"org/Strova/sjni/" + element + "\");\n";
    text += in + "        if (" + n + "Class == 0)\n" + in + "            throw cjniRefused();\n";
    text += in + "        jfieldID " + n + "ID = env->GetFieldID(" + n + "Class, \"nativeNdx\", \"J\");\n";
    text += in + "        env->DeleteLocalRef(" + n + "Class);\n";
    text += in + "        if (" + n + "ID == 0)\n" + in + "            throw cjniRefused();\n";
    text += in + "        std::vector<" + element + " *> " + n + "Elements;\n";
    text += in + "        for (jsize loop2 = 0; loop2 < " + n + "Length; loop2++)\n" + in + "        {\n";
    text += in + "            jobject element = env->GetObjectArrayElement(" + n + "J, loop2);\n";
    text += in + "            if (element == 0)\n" + in + "                throw cjniRefused();\n";
    text += in + "            jlong handle = env->GetLongField(element, " + n + "ID);\n";
    text += in + "            env->DeleteLocalRef(element);\n";
    text += in + "            if (handle == 0)\n" + in + "                throw cjniRefused();\n";
    text += in + "            " + n + "Elements.push_back(reinterpret_cast<" + element +
            " *>(static_cast<intptr_t>(handle)));\n";
    text += in + "        }\n";
    text += in + "        // Handed over: the library keeps the set, which owns its elements.\n";
    text += in + "        " + n + " = new " + set + "();\n";
    text += in + "        for (" + element + " *each : " + n + "Elements)\n";
    text += in + "            *" + n + " += each;\n";
    text += in + "    }\n" + in + "}\n";
    return text;
}

std::string Conversions(const ClassDescriptor &descriptor, const MethodRecord &record)
{
    std::string text;
    const std::string in = kIndent;
    for (const MethodArgument &argument : record.arguments) {
        const std::string &n = argument.name;
        const std::string &t = argument.type;
        switch (ArgumentKindFor(t)) {
        case ArgumentKind::Object: {
            const std::string pointee = PointeeType(t);
            const std::string pointer = "reinterpret_cast<" + pointee + " *>(static_cast<intptr_t>(" + n + "Ndx))";
            if (IsReference(t))
                text += in + pointee + " &" + n + " = *" + pointer + ";\n";
            else
                text += in + t + " " + n + " = " + pointer + ";\n";
            break;
        }
        case ArgumentKind::String:
            // A null Java string is a null text for the library.
            text += in + "if (" + n + "Str != 0)\n" + in + "{\n";
            text += in + "    jboolean " + n + "Bool;\n";
            text += in + "    " + n + " = env->GetStringUTFChars(" + n + "Str, &" + n + "Bool);\n";
            text += in + "    if (" + n + " == 0)\n" + in + "        throw cjniRefused();\n";
            text += in + "}\n";
            break;
        case ArgumentKind::StringObject:
            text += in + "SKVString *" + n + " = 0;\n";
            text += in + "if (" + n + "Str != 0)\n" + in + "{\n";
            text += in + "    jboolean " + n + "Bool;\n";
            text += in + "    " + n + "CCStar = env->GetStringUTFChars(" + n + "Str, &" + n + "Bool);\n";
            text += in + "    if (" + n + "CCStar == 0)\n" + in + "        throw cjniRefused();\n";
            text += in + "    " + n + " = new SKVString(" + n + "CCStar);\n";
            text += in + "    env->ReleaseStringUTFChars(" + n + "Str, " + n + "CCStar);\n";
            text += in + "    " + n + "CCStar = 0;\n";
            text += in + "}\n";
            break;
        case ArgumentKind::Enumeration: {
            const std::string q = quillonc::QualifiedEnumType(descriptor, t);
            text += in + q + " " + n + " = (" + q + ")" + n + "Int;\n";
            break;
        }
        case ArgumentKind::YesNo:
            text += in + "STROVABOOL " + n + " = (" + n + "Bool == JNI_TRUE) ? TRUE : FALSE;\n";
            break;
        case ArgumentKind::UnsignedShort:
            text += in + "unsigned short " + n + " = (unsigned short)" + n + "J;\n";
            break;
        case ArgumentKind::UnsignedChar:
            text += in + "unsigned char " + n + " = (unsigned char)" + n + "J;\n";
            break;
        case ArgumentKind::OneDimensional: {
            const std::string e = CapitalisedElementType(t);
            text += in + "if (" + n + "Array != 0)\n" + in + "{\n";
            text +=
                in + "    " + n + " = (" + JniElement(t) + " *)env->Get" + e + "ArrayElements(" + n + "Array, 0);\n";
            text += in + "    if (" + n + " == 0)\n" + in + "        throw cjniRefused();\n";
            text += in + "}\n";
            break;
        }
        case ArgumentKind::TwoDimensional: {
            const std::string e = CapitalisedElementType(t);
            const std::string je = JniElement(t);
            text += in + "if (" + n + "Array != 0)\n" + in + "{\n";
            text += in + "    jsize rows = env->GetArrayLength(" + n + "Array);\n";
            text += in + "    " + n + " = new " + je + " *[rows > 0 ? rows : 1]();\n";
            text += in + "    " + n + "Dim1 = rows;\n";
            text += in + "    for (jsize loop = 0; loop < rows; loop++)\n" + in + "    {\n";
            text += in + "        " + je + "Array dimArray = (" + je + "Array)env->GetObjectArrayElement(" + n +
                    "Array, loop);\n";
            text += in + "        if (dimArray == 0)\n" + in + "            throw cjniRefused();\n";
            text += in + "        " + n + "[loop] = env->Get" + e + "ArrayElements(dimArray, 0);\n";
            text += in + "        env->DeleteLocalRef(dimArray);\n";
            text += in + "        if (" + n + "[loop] == 0)\n" + in + "            throw cjniRefused();\n";
            text += in + "    }\n" + in + "}\n";
            break;
        }
        case ArgumentKind::Set:
            text += SetArgument(argument);
            break;
        case ArgumentKind::Record: // the library's only
        case ArgumentKind::RecordArray:
        case ArgumentKind::Number:
            break;
        }
    }
    return text;
}

// The call's argument list: each argument cast to its declared (qualified) type.
std::string CallArguments(const ClassDescriptor &descriptor, const MethodRecord &record, int position)
{
    const int mode = ArrayArgumentMode(descriptor, position);
    std::string text;
    for (int i = 0; i < record.ArgCount(); ++i) {
        const MethodArgument &argument = record.arguments[static_cast<size_t>(i)];
        if (i > 0)
            text += ",\n                ";
        const std::string q = quillonc::QualifiedEnumType(descriptor, argument.type);
        const std::string &n = argument.name;
        std::string value = n;
        const char *copy = CopyHelperFor(argument.type);
        if (copy && mode == kPrimitiveCopiesHandedOver &&
            ArgumentKindFor(argument.type) == ArgumentKind::OneDimensional)
            value = "(" + n + "Array == 0) ? 0 : " + copy + "((" + argument.type + ")" + n +
                    ", (int)env->GetArrayLength(" + n + "Array))";
        if (IsReference(argument.type) && ArgumentKindFor(argument.type) == ArgumentKind::Object)
            text += n;
        else
            text += "(" + q + ")(" + value + ")";
    }
    return text;
}

std::string FunctionName(const ClassDescriptor &descriptor, const std::string &member)
{
    return kJniExportPrefix + descriptor.Name() + "_" + member;
}

std::string Handlers(const MethodRecord &record, const std::string &failureText, bool returnsValue)
{
    const std::string back =
        returnsValue ? "        return 0; // Dummy return prevents compiler warning.\n" : "        return;\n";
    std::string text;
    text += "    catch (const char *errorText)\n    {\n";
    text += Releases(record, kIndent);
    text += "        cjniFail(env, errorText);\n" + back + "    }\n";
    text += "    catch (...)\n    {\n";
    text += Releases(record, kIndent);
    text += "        cjniFail(env, \"" + failureText + "\");\n" + back + "    }\n";
    return text;
}

std::string ConstructorFunction(const ClassDescriptor &descriptor, const MethodRecord &record, int j)
{
    const std::string &cls = descriptor.Name();
    std::string text = "extern \"C\" JNIEXPORT jlong JNICALL " +
                       FunctionName(descriptor, "Create_1" + cls + std::to_string(j)) + "(JNIEnv *env, jobject obj" +
                       Parameters(record) + ")\n{\n    (void)obj;\n";
    text += HeldLocals(record);
    text += "    try\n    {\n";
    text += Checks(record, false);
    text += Conversions(descriptor, record);
    text += kIndent + cls + " *myReturn = new " + cls + "(" + CallArguments(descriptor, record, j) + ");\n";
    text += Releases(record, kIndent);
    text += kIndent + std::string("return static_cast<jlong>(reinterpret_cast<intptr_t>(myReturn));\n");
    text += "    }\n";
    text += Handlers(record, "Unexpected error in " + cls + "_" + cls, true);
    text += "}\n\n";
    return text;
}

std::string DestructorFunction(const ClassDescriptor &descriptor, const MethodRecord &record)
{
    const std::string &cls = descriptor.Name();
    std::string text = "extern \"C\" JNIEXPORT void JNICALL " + FunctionName(descriptor, "Delete_1" + cls) +
                       "(JNIEnv *env, jobject obj, jlong objNdx)\n{\n    (void)obj;\n";
    text += "    try\n    {\n";
    text += "        " + cls + " *myObj = reinterpret_cast<" + cls + " *>(static_cast<intptr_t>(objNdx));\n";
    text += "        delete myObj;\n";
    text += "    }\n";
    text += Handlers(record, "Unexpected error in " + cls + "_" + record.name, false);
    text += "}\n\n";
    return text;
}

std::string ResultConversion(const ClassDescriptor &descriptor, const MethodRecord &record, ResultKind kind)
{
    const std::string in = kIndent;
    const std::string &type = record.returnType;
    switch (kind) {
    case ResultKind::None:
        return in + "return;\n";
    case ResultKind::Object:
        if (IsReference(type))
            return in + "return static_cast<jlong>(reinterpret_cast<intptr_t>(&myReturn));\n";
        return in + "return static_cast<jlong>(reinterpret_cast<intptr_t>(myReturn));\n";
    case ResultKind::YesNo:
        return in + "return (myReturn == FALSE) ? JNI_FALSE : JNI_TRUE;\n";
    case ResultKind::String: {
        // A null text gives a null Java string.
        std::string text =
            IsSKVStringPointer(type) ? "(myReturn == 0) ? (const char *)0 : myReturn->String()" : "myReturn";
        return in + "const char *myText = " + text + ";\n" + in +
               "return (myText == 0) ? (jstring)0 : env->NewStringUTF(myText);\n";
    }
    case ResultKind::Enumeration:
        return in + "return (jint)myReturn;\n";
    case ResultKind::Set: {
        const std::string a = IsReference(type) ? "." : "->";
        const std::string element = SetElementClass(type);
        std::string text = in + "jobjectArray myReturn = 0;\n";
        std::string body;
        std::string bin = IsReference(type) ? in : in + "    ";
        body += bin + "int howMany = myReturnCPP" + a + "Count();\n";
        body += bin + "jclass objClass = env->FindClass(\"org/Strova/sjni/" + element + "\");\n";
        body += bin + "if (objClass == 0)\n" + bin + "    throw cjniRefused();\n";
        body += bin + "jfieldID idID = env->GetFieldID(objClass, \"nativeNdx\", \"J\");\n";
        body += bin + "jobject objInstance = (idID == 0) ? (jobject)0 : env->AllocObject(objClass);\n";
        body += bin + "if (objInstance != 0)\n";
        body += bin + "    myReturn = env->NewObjectArray(howMany, objClass, objInstance);\n";
        body += bin + "if (myReturn == 0)\n" + bin + "{\n";
        body += bin + "    env->DeleteLocalRef(objClass);\n" + bin + "    throw cjniRefused();\n" + bin + "}\n";
        body += bin + "for (int loop = 0; loop < howMany; loop++)\n" + bin + "{\n";
        body += bin + "    if (loop != 0)\n" + bin + "        objInstance = env->AllocObject(objClass);\n";
        body += bin + "    if (objInstance == 0)\n" + bin + "        break;\n";
        body += bin + "    env->SetObjectArrayElement(myReturn, loop, objInstance);\n";
        body += bin +
                "    env->SetLongField(objInstance, idID, static_cast<jlong>(reinterpret_cast<intptr_t>(myReturnCPP" +
                a + "NthObject(loop))));\n";
        body += bin + "    env->DeleteLocalRef(objInstance);\n" + bin + "    objInstance = 0;\n" + bin + "}\n";
        body += bin + "if (objInstance != 0)\n" + bin + "    env->DeleteLocalRef(objInstance);\n";
        body += bin + "env->DeleteLocalRef(objClass);\n";
        body += bin + "if (env->ExceptionCheck())\n" + bin + "    throw cjniRefused();\n";
        if (IsReference(type))
            text += body;
        else
            text += in + "if (myReturnCPP != 0)\n" + in + "{\n" + body + in + "}\n";
        return text + in + "return myReturn;\n";
    }
    case ResultKind::PrimitiveArray: {
        const std::string e = CapitalisedElementType(type);
        const std::string arrayType = JniElement(type) + "Array";
        std::string text = in + "if (myReturnCpp == 0)\n" + in + "    return 0;\n";
        text += in + "jsize howMany = (jsize)myObject->" + ArrayLengthAccessor(record.name) + "();\n";
        text += in + arrayType + " myReturn = env->New" + e + "Array(howMany > 0 ? howMany : 0);\n";
        text += in + "if (myReturn == 0)\n" + in + "    throw cjniRefused();\n";
        text += in + "if (howMany > 0)\n";
        text += in + "    env->Set" + e + "ArrayRegion(myReturn, 0, howMany, myReturnCpp);\n";
        return text + in + "return myReturn;\n";
    }
    case ResultKind::UnsignedShort:
        return in + "return (jchar)myReturn;\n";
    case ResultKind::StringList: // the library's only
    case ResultKind::Record:
    case ResultKind::RecordArray:
    case ResultKind::Number:
        return in + "return (" + JniNumberType(type) + ")myReturn;\n";
    }
    (void)descriptor;
    return "";
}

std::string Holder(const ClassDescriptor &descriptor, const MethodRecord &record, ResultKind kind)
{
    const std::string &type = record.returnType;
    switch (kind) {
    case ResultKind::None:
        return "";
    case ResultKind::Set:
        return type + " myReturnCPP = ";
    case ResultKind::PrimitiveArray: {
        const std::string element = JniElement(type);
        return element + " *myReturnCpp = (" + element + " *)";
    }
    case ResultKind::String:
        if (IsSKVStringPointer(type) && IsReference(type))
            return "SKVString *myReturn = &";
        return quillonc::QualifiedEnumType(descriptor, type) + " myReturn = ";
    default:
        return quillonc::QualifiedEnumType(descriptor, type) + " myReturn = ";
    }
}

std::string MemberFunction(const ClassDescriptor &descriptor, const MethodRecord &record, int j)
{
    const std::string &cls = descriptor.Name();
    const ResultKind kind = ResultKindFor(record.returnType);
    const std::string resultType = JniResultType(kind, record.returnType, kDialect);
    std::string text = "extern \"C\" JNIEXPORT " + resultType + " JNICALL " +
                       FunctionName(descriptor, JavaMethodName(record.name) + std::to_string(j)) + "(JNIEnv *env, " +
                       (record.isStatic ? "jclass cls" : "jobject obj, jlong nativeNdx") + Parameters(record) +
                       ")\n{\n";
    text += record.isStatic ? "    (void)cls;\n" : "    (void)obj;\n";
    text += HeldLocals(record);
    text += "    try\n    {\n";
    text += Checks(record, !record.isStatic);
    text += Conversions(descriptor, record);
    std::string callee;
    if (record.isStatic) {
        callee = cls + "::" + record.name;
    } else {
        text += kIndent + cls + " *myObject = reinterpret_cast<" + cls + " *>(static_cast<intptr_t>(nativeNdx));\n";
        callee = "myObject->" + record.name;
    }
    text += kIndent + Holder(descriptor, record, kind) + callee + "(" + CallArguments(descriptor, record, j) + ");\n";
    text += Releases(record, kIndent);
    text += ResultConversion(descriptor, record, kind);
    text += "    }\n";
    text += Handlers(record, "Unexpected error in " + cls + "_" + record.name, kind != ResultKind::None);
    text += "}\n\n";
    return text;
}

} // namespace

std::string VariantNativeFunctionText(const ClassDescriptor &descriptor, int position)
{
    const MethodRecord *record = descriptor.NthMethod(position);
    if (!record)
        return std::string();
    if (record->IsConstructor())
        return ConstructorFunction(descriptor, *record, position);
    if (record->IsDestructor())
        return DestructorFunction(descriptor, *record);
    return MemberFunction(descriptor, *record, position);
}

std::string NativeMethodName(const ClassDescriptor &descriptor, int position)
{
    return JniEscape(::NativeMethodName(descriptor, position));
}

std::vector<std::string> JniArgumentTypes(const MethodRecord &record)
{
    std::vector<std::string> types;
    for (const MethodArgument &argument : record.arguments) {
        const std::string parameter = ParameterOf(argument);
        types.push_back(parameter.substr(0, parameter.find(' ')));
    }
    return types;
}

std::string JniResultTypeOf(const MethodRecord &record)
{
    if (record.IsConstructor())
        return "jlong";
    if (record.IsDestructor())
        return "void";
    return JniResultType(ResultKindFor(record.returnType), record.returnType, kDialect);
}

std::string VariantSupportFunctionsText()
{
    return SupportHeadText(std::string()) + R"CJNI(
// Heap copies of Java arrays, defined with the library's bindings.
float *copyFloatArray(float *arrayIn, int arrayLength);
int *copyIntArray(int *arrayIn, int arrayLength);
short *copyShortArray(short *arrayIn, int arrayLength);
double *copyDoubleArray(double *arrayIn, int arrayLength);
unsigned char *copyByteArray(unsigned char *arrayIn, int arrayLength);

namespace {

// Thrown by a native function that must not call the library with what it was given; it
// ends in the function's own "Unexpected error in" exception.
struct cjniRefused
{
};

// Raises a RuntimeException with the text, unless a Java exception is already pending (which
// then reaches the caller instead).
void cjniFail(JNIEnv *env, const char *text)
{
    if (!env->ExceptionCheck())
        throwByName(env, "java/lang/RuntimeException", text);
}

} // namespace

)CJNI";
}

} // namespace quillonc
