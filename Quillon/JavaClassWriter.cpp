// The Java side of every bound class: the class text with its constants, constructors,
// one public method per bound declaration (turning returned handles into objects, with the
// downcast to a direct subclass), dispose(), and the private native declarations. The
// validator's classes are written by the same code with the validator's type and skip rules,
// their own native functions, no library loading and a downcast by ClassName().

#include "Generator.h"
#include "TypeRules.h"
#include "Writers.h"

#include <cstdio>
#include <string>

namespace {

const char *const kJavaSubdirectory = "org/Strova/sjni";

std::string Blanks(size_t count)
{
    return std::string(count, ' ');
}

std::string JavaType(const std::string &type, Dialect dialect)
{
    return JavaTypeFor(type, TypeSide::Java, dialect);
}

std::string NativeType(const std::string &type, Dialect dialect)
{
    return JavaTypeFor(type, TypeSide::Native, dialect);
}

// The Java expression that passes an argument to its native method: the handle of an
// object argument (0 for null), otherwise the argument itself.
std::string PassedArgument(const MethodArgument &argument, Dialect dialect)
{
    if (IsLibraryObjectType(argument.type, dialect))
        return "(" + argument.name + " == null) ? 0 : " + argument.name + ".nativeNdx";
    return argument.name;
}

// The argument list of a public method or constructor: Java types and names, every
// argument after the first on its own line behind indent blanks.
std::string JavaParameters(const MethodRecord &record, size_t indent, Dialect dialect)
{
    std::string text;
    for (int i = 0; i < record.ArgCount(); ++i) {
        if (i > 0)
            text += ",\n" + Blanks(indent);
        text += JavaType(record.arguments[i].type, dialect) + " " + record.arguments[i].name;
    }
    return text;
}

void AppendSkipLine(FILE *log, const ClassDescriptor &descriptor, const MethodRecord &record)
{
    if (!log)
        return;
    fprintf(log, "Skipping %s %s::%s(", record.returnType.c_str(), descriptor.Name().c_str(), record.name.c_str());
    for (int i = 0; i < record.ArgCount(); ++i)
        fprintf(log, "%s%s %s", i > 0 ? ", " : "", record.arguments[i].type.c_str(), record.arguments[i].name.c_str());
    fprintf(log, ")\n");
}

std::string ConstructorText(const ClassDescriptor &descriptor, const MethodRecord &record, int j, Dialect dialect)
{
    const std::string &cls = descriptor.Name();
    std::string text = "  public " + cls + "(" + JavaParameters(record, cls.size() + 10, dialect) + ")\n";
    text += "  {\n";
    text += "    nativeNdx = Create_" + cls + std::to_string(j) + "(";
    const size_t indent = cls.size() + 25 + (j > 9 ? 1 : 0);
    for (int i = 0; i < record.ArgCount(); ++i) {
        if (i > 0)
            text += ",\n" + Blanks(indent);
        text += PassedArgument(record.arguments[i], dialect);
    }
    text += ");\n";
    text += "  }\n\n";
    return text;
}

// A dispose() that forgets the handle, so that a second call deletes nothing.
std::string DestructorText(const ClassDescriptor &descriptor)
{
    return "  public void dispose()\n"
           "  {\n"
           "    if (nativeNdx != 0)\n"
           "    {\n"
           "      Delete_" +
           descriptor.Name() +
           "(nativeNdx);\n"
           "      nativeNdx = 0;\n"
           "    }\n"
           "  }\n\n";
}

// The validator's objects have no type code: the text of ClassName() names the class.
std::string ClassNameDowncastText(const std::string &resultClass, const ClassList &classes)
{
    std::string text = "      String className = myReturn.ClassName();\n";
    bool first = true;
    for (int i = 0; i < classes.Count(); ++i) {
        const ClassDescriptor *candidate = classes.NthClass(i);
        if (candidate->Base() != resultClass)
            continue;
        text += first ? "      if" : "      else if";
        text += " (className.equals(\"class " + candidate->Name() + "\"))\n";
        text += "      {\n";
        text += "        myReturn = new " + candidate->Name() + "(returnNdx);\n";
        text += "      }\n";
        first = false;
    }
    return text;
}

// The switch that gives a returned object the class of its direct subclass, when the
// declared class has subclasses and itself derives from a library class.
std::string DowncastText(const std::string &resultClass, const ClassList &classes, Dialect dialect)
{
    const ClassDescriptor *declared = classes.ClassNamed(resultClass);
    if (!declared || !classes.HasSubclasses(resultClass) || declared->Base() == kDefaultJavaBase)
        return std::string();
    if (dialect == Dialect::Validator)
        return ClassNameDowncastText(resultClass, classes);
    std::string text = "      int isA = myReturn.IsA();\n"
                       "      switch(isA)\n"
                       "      {\n";
    for (int i = 0; i < classes.Count(); ++i) {
        const ClassDescriptor *candidate = classes.NthClass(i);
        if (candidate->Base() != resultClass)
            continue;
        text += "      case StrovaObject.S_" + candidate->Name() + ":\n";
        text += "        myReturn = new " + candidate->Name() + "(returnNdx);\n";
        text += "        break;\n";
    }
    text += "      }\n";
    return text;
}

// The library hands a typed array's boxes out as the root fragment class, which has no type
// code to switch on; the box is of the typed fragment class of the array's element type, and
// only that class's public members reach its values from outside the package. The double
// array makes no boxes.
struct FragmentClass
{
    const char *arrayClass;
    const char *fragmentClass;
};
const FragmentClass kFragmentClasses[] = {
    {"StrovaArrayFloat", "StrovaArrayFragmentFloat"},       {"StrovaArrayInt", "StrovaArrayFragmentInt"},
    {"StrovaArrayShort", "StrovaArrayFragmentShort"},       {"StrovaArrayByte", "StrovaArrayFragmentByte"},
    {"StrovaArray2dVector", "StrovaArrayFragment2dVector"}, {"StrovaArray3dVector", "StrovaArrayFragment3dVector"},
};

// The Java class an object result of a member of cls is made as: the declared class, but for
// a typed array's boxes.
std::string MadeClass(const std::string &cls, const std::string &resultClass)
{
    if (resultClass == "StrovaArrayFragment")
        for (const FragmentClass &row : kFragmentClasses)
            if (cls == row.arrayClass)
                return row.fragmentClass;
    return resultClass;
}

std::string MemberText(const std::string &cls, const MethodRecord &record, int j, const ClassList &classes,
                       Dialect dialect)
{
    const std::string &type = record.returnType;
    const std::string &name = record.name;
    const std::string javaName = JavaMethodName(name);
    const std::string resultType = JavaType(type, dialect);
    const bool isVoid = type == "void";
    const bool objectResult = IsLibraryObjectType(type, dialect);

    std::string text = record.isStatic ? "  public static " : "  public ";
    text += resultType + " " + javaName + "(" + JavaParameters(record, type.size() + name.size() + 11, dialect) + ")\n";
    text += "  {\n";
    text += "    ";
    if (objectResult)
        text += "long returnNdx = ";
    else if (!isVoid)
        text += resultType + " myReturn = ";

    text += javaName + std::to_string(j) + (record.isStatic ? "(" : "(nativeNdx");
    const size_t indent = 4 + (objectResult ? 18 : (isVoid ? 0 : type.size() + 12)) + name.size() + 1;
    for (int i = 0; i < record.ArgCount(); ++i) {
        const MethodArgument &argument = record.arguments[i];
        text += "\n";
        const bool firstOfStatic = record.isStatic && i == 0;
        if (IsLibraryObjectType(argument.type, dialect)) {
            if (!firstOfStatic)
                text += Blanks(indent) + ",";
            text += PassedArgument(argument, dialect);
        } else {
            text += Blanks(indent) + (firstOfStatic ? " " : ",") + argument.name;
        }
    }
    text += ");\n";

    if (objectResult) {
        text += "    if (returnNdx == 0)\n"
                "    {\n"
                "      return null;\n"
                "    }\n"
                "    else\n"
                "    {\n";
        text += "      " + resultType + " myReturn = new " + MadeClass(cls, resultType) + "(returnNdx);\n";
        text += DowncastText(resultType, classes, dialect);
        text += "      return myReturn;\n"
                "    }\n";
    } else if (!isVoid) {
        text += "    return myReturn;\n";
    }
    text += "  }\n\n";
    return text;
}

std::string NativeDeclarationText(const ClassDescriptor &descriptor, const MethodRecord &record, int j, Dialect dialect)
{
    const std::string &cls = descriptor.Name();
    if (record.IsDestructor())
        return "  private native void Delete_" + cls + "(long ndx);\n";
    std::string text;
    if (record.IsConstructor()) {
        text = "  private native long Create_" + cls + std::to_string(j) + "(";
        const size_t indent = cls.size() + 30 + (j > 9 ? 1 : 0);
        for (int i = 0; i < record.ArgCount(); ++i) {
            if (i > 0)
                text += ",\n" + Blanks(indent);
            text += NativeType(record.arguments[i].type, dialect) + " " + record.arguments[i].name;
        }
        return text + ");\n";
    }
    const bool objectResult = IsLibraryObjectType(record.returnType, dialect);
    const std::string resultType = objectResult ? "long" : JavaType(record.returnType, dialect);
    text = "  private ";
    if (record.isStatic)
        text += "static ";
    text += "native " + resultType + " " + JavaMethodName(record.name) + std::to_string(j) +
            (record.isStatic ? "(" : "(long refNdx");
    const size_t indent = 17 + (objectResult ? 5 : resultType.size()) + (j > 9 ? 1 : 0) + record.name.size() + 2;
    for (int i = 0; i < record.ArgCount(); ++i) {
        text += "\n" + Blanks(indent);
        if (!(record.isStatic && i == 0))
            text += ",";
        text += NativeType(record.arguments[i].type, dialect) + " " + record.arguments[i].name;
    }
    return text + ");\n";
}

void WriteText(FILE *out, const std::string &text)
{
    if (out && !text.empty())
        fwrite(text.data(), 1, text.size(), out);
}

// The driver's comment block, taken as text.
std::string CommentBlockText(const std::string &fileName, Dialect dialect)
{
    std::string comment;
    FILE *block = tmpfile();
    if (!block)
        return comment;
    WriteJavaCommentBlock(block, fileName, dialect);
    fflush(block);
    rewind(block);
    char buffer[512];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, block)) > 0)
        comment.append(buffer, count);
    fclose(block);
    return comment;
}

} // namespace

std::string JavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log)
{
    return JavaClassText(descriptor, wrapper, classes, log, Dialect::Library, NativeFunctionText);
}

std::string JavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log,
                          Dialect dialect, NativeFunctionWriter nativeFunction)
{
    const std::string &cls = descriptor.Name();
    const bool validator = dialect == Dialect::Validator;
    std::string text = "package org.Strova.sjni;\n";
    text += "import java.lang.*;\n";
    text += CommentBlockText(cls + ".java", dialect);
    text += "public class " + cls + " extends " + descriptor.Base() + "\n";
    text += "{\n\n";
    // The validator's classes rely on the library's loading it.
    if (cls == "StrovaContext" && !validator)
        text += "  static\n"
                "  {\n"
                "    System.loadLibrary(\"sjni\");\n"
                "  }\n"
                "\n";
    for (const EnumConstant &constant : descriptor.EnumConstants())
        text += "  public static final int " + constant.name + " = " + std::to_string(constant.value) + ";\n";
    text += "\n  protected " + cls +
            "(long ndxIn)\n"
            "  {\n"
            "    nativeNdx = ndxIn;\n"
            "  }\n\n";
    if (classes.HasSubclasses(cls))
        text += "  protected " + cls +
                "()\n"
                "  {\n"
                "  }\n\n";

    std::string natives;
    for (int j = 0; j < descriptor.MethodCount(); ++j) {
        MethodRecord &record = *descriptor.NthMethod(j);
        // The member gives one cell pair, read through the returned pointer.
        if (cls == "StrovaStairSteppedFault" && record.name == "NthCellPair")
            record.returnType = "StrovaIJKCellPair";
        if (validator ? ShouldSkipMethod(descriptor, j, classes) : ShouldSkipMethod(descriptor, j)) {
            AppendSkipLine(log, descriptor, record);
            continue;
        }
        if (record.IsConstructor())
            text += ConstructorText(descriptor, record, j, dialect);
        else if (record.IsDestructor())
            text += DestructorText(descriptor);
        else
            text += MemberText(cls, record, j, classes, dialect);
        WriteText(wrapper, nativeFunction(descriptor, j));
        natives += NativeDeclarationText(descriptor, record, j, dialect);
    }
    text += natives;
    text += "}\n";
    return text;
}

bool WriteClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir, const ClassList &classes,
                FILE *log)
{
    return WriteClass(descriptor, wrapper, outputDir, classes, log, Dialect::Library, NativeFunctionText);
}

bool WriteClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir, const ClassList &classes,
                FILE *log, Dialect dialect, NativeFunctionWriter nativeFunction)
{
    std::string path = outputDir;
    if (!path.empty() && path.back() != '/')
        path += "/";
    path += std::string(kJavaSubdirectory) + "/" + descriptor.Name() + ".java";
    FILE *java = fopen(path.c_str(), "w");
    if (!java)
        return false;
    WriteText(java, JavaClassText(descriptor, wrapper, classes, log, dialect, nativeFunction));
    fclose(java);
    return true;
}

void WriteAllClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log)
{
    WriteAllClasses(classes, wrapper, outputDir, log, Dialect::Library, NativeFunctionText);
}

void WriteAllClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log, Dialect dialect,
                     NativeFunctionWriter nativeFunction)
{
    for (int i = 0; i < classes.Count(); ++i)
        WriteClass(*classes.NthClass(i), wrapper, outputDir, classes, log, dialect, nativeFunction);
}

void WriteSupportFunctions(FILE *wrapper)
{
    WriteText(wrapper, SupportFunctionsText());
}
