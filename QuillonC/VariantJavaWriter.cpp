// The Java side of the validator's classes: as the main generator writes it, except that no
// class loads the native library and a returned object is given its subclass by the text of
// its ClassName().

#include "VariantRules.h"
#include "VariantWriters.h"

#include <cstdio>
#include <string>

namespace quillonc {

namespace {

const char *const kJavaSubdirectory = "org/Strova/sjni";
const char *const kAuthorLine = "Author: Strova development team, 12 June 2024";

std::string Blanks(size_t count)
{
    return std::string(count, ' ');
}

std::string JavaType(const std::string &type)
{
    return quillonc::JavaTypeFor(type, TypeSide::Java);
}

std::string NativeType(const std::string &type)
{
    return quillonc::JavaTypeFor(type, TypeSide::Native);
}

std::string PassedArgument(const MethodArgument &argument)
{
    if (IsLibraryObjectType(argument.type))
        return "(" + argument.name + " == null) ? 0 : " + argument.name + ".nativeNdx";
    return argument.name;
}

std::string JavaParameters(const MethodRecord &record, size_t indent)
{
    std::string text;
    for (int i = 0; i < record.ArgCount(); ++i) {
        if (i > 0)
            text += ",\n" + Blanks(indent);
        text += JavaType(record.arguments[i].type) + " " + record.arguments[i].name;
    }
    return text;
}

void AppendSkipLine(FILE *log, const ClassDescriptor &descriptor, const MethodRecord &record)
{
    if (!log)
        return;
    fprintf(log, "Skipping %s %s::%s(", record.returnType.c_str(), descriptor.Name().c_str(),
            record.name.c_str());
    for (int i = 0; i < record.ArgCount(); ++i)
        fprintf(log, "%s%s %s", i > 0 ? ", " : "", record.arguments[i].type.c_str(),
                record.arguments[i].name.c_str());
    fprintf(log, ")\n");
}

std::string ConstructorText(const ClassDescriptor &descriptor, const MethodRecord &record, int j)
{
    const std::string &cls = descriptor.Name();
    std::string text = "  public " + cls + "(" + JavaParameters(record, cls.size() + 10) + ")\n";
    text += "  {\n";
    text += "    nativeNdx = Create_" + cls + std::to_string(j) + "(";
    const size_t indent = cls.size() + 25 + (j > 9 ? 1 : 0);
    for (int i = 0; i < record.ArgCount(); ++i) {
        if (i > 0)
            text += ",\n" + Blanks(indent);
        text += PassedArgument(record.arguments[i]);
    }
    text += ");\n";
    text += "  }\n\n";
    return text;
}

// Forgets the handle, so that a second call deletes nothing.
std::string DestructorText(const ClassDescriptor &descriptor)
{
    return "  public void dispose()\n"
           "  {\n"
           "    if (nativeNdx != 0)\n"
           "    {\n"
           "      Delete_" + descriptor.Name() + "(nativeNdx);\n"
           "      nativeNdx = 0;\n"
           "    }\n"
           "  }\n\n";
}

std::string DowncastText(const std::string &resultClass, const ClassList &classes)
{
    const ClassDescriptor *declared = classes.ClassNamed(resultClass);
    if (!declared || !classes.HasSubclasses(resultClass) || declared->Base() == kDefaultJavaBase)
        return std::string();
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

std::string MemberText(const MethodRecord &record, int j, const ClassList &classes)
{
    const std::string &type = record.returnType;
    const std::string &name = record.name;
    const std::string javaName = JavaMethodName(name);
    const std::string resultType = JavaType(type);
    const bool isVoid = type == "void";
    const bool objectResult = IsLibraryObjectType(type);

    std::string text = record.isStatic ? "  public static " : "  public ";
    text += resultType + " " + javaName + "(" +
            JavaParameters(record, type.size() + name.size() + 11) + ")\n";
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
        if (IsLibraryObjectType(argument.type)) {
            if (!firstOfStatic)
                text += Blanks(indent) + ",";
            text += PassedArgument(argument);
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
        text += "      " + resultType + " myReturn = new " + resultType + "(returnNdx);\n";
        text += DowncastText(resultType, classes);
        text += "      return myReturn;\n"
                "    }\n";
    } else if (!isVoid) {
        text += "    return myReturn;\n";
    }
    text += "  }\n\n";
    return text;
}

std::string NativeDeclarationText(const ClassDescriptor &descriptor, const MethodRecord &record, int j)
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
            text += NativeType(record.arguments[i].type) + " " + record.arguments[i].name;
        }
        return text + ");\n";
    }
    const bool objectResult = IsLibraryObjectType(record.returnType);
    const std::string resultType = objectResult ? "long" : JavaType(record.returnType);
    text = "  private ";
    if (record.isStatic)
        text += "static ";
    text += "native " + resultType + " " + JavaMethodName(record.name) + std::to_string(j) +
            (record.isStatic ? "(" : "(long refNdx");
    const size_t indent = 17 + (objectResult ? 5 : resultType.size()) + (j > 9 ? 1 : 0) +
                          record.name.size() + 2;
    for (int i = 0; i < record.ArgCount(); ++i) {
        text += "\n" + Blanks(indent);
        if (!(record.isStatic && i == 0))
            text += ",";
        text += NativeType(record.arguments[i].type) + " " + record.arguments[i].name;
    }
    return text + ");\n";
}

void WriteText(FILE *out, const std::string &text)
{
    if (out && !text.empty())
        fwrite(text.data(), 1, text.size(), out);
}

std::string CommentBlockText(const std::string &fileName)
{
    return "/" + std::string(65, '*') + "\n\n    " + fileName + "\n\n    " + kAuthorLine + "\n\n" +
           std::string(66, '*') + "/\n";
}

} // namespace

void WriteVariantCommentBlock(FILE *out, const std::string &fileName)
{
    WriteText(out, CommentBlockText(fileName));
}

std::string VariantJavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log)
{
    const std::string &cls = descriptor.Name();
    std::string text = "package org.Strova.sjni;\n";
    text += "import java.lang.*;\n";
    text += CommentBlockText(cls + ".java");
    text += "public class " + cls + " extends " + descriptor.Base() + "\n";
    text += "{\n\n";
    for (const EnumConstant &constant : descriptor.EnumConstants())
        text += "  public static final int " + constant.name + " = " + std::to_string(constant.value) + ";\n";
    text += "\n  protected " + cls + "(long ndxIn)\n"
            "  {\n"
            "    nativeNdx = ndxIn;\n"
            "  }\n\n";
    if (classes.HasSubclasses(cls))
        text += "  protected " + cls + "()\n"
                "  {\n"
                "  }\n\n";

    std::string natives;
    for (int j = 0; j < descriptor.MethodCount(); ++j) {
        const MethodRecord &record = *descriptor.NthMethod(j);
        if (ShouldSkipMethod(descriptor, j, classes)) {
            AppendSkipLine(log, descriptor, record);
            continue;
        }
        if (record.IsConstructor())
            text += ConstructorText(descriptor, record, j);
        else if (record.IsDestructor())
            text += DestructorText(descriptor);
        else
            text += MemberText(record, j, classes);
        WriteText(wrapper, VariantNativeFunctionText(descriptor, j));
        natives += NativeDeclarationText(descriptor, record, j);
    }
    text += natives;
    text += "}\n";
    return text;
}

bool WriteVariantClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir,
                const ClassList &classes, FILE *log)
{
    std::string path = outputDir;
    if (!path.empty() && path.back() != '/')
        path += "/";
    path += std::string(kJavaSubdirectory) + "/" + descriptor.Name() + ".java";
    FILE *java = fopen(path.c_str(), "w");
    if (!java)
        return false;
    WriteText(java, VariantJavaClassText(descriptor, wrapper, classes, log));
    fclose(java);
    return true;
}

void WriteVariantClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log)
{
    for (int i = 0; i < classes.Count(); ++i)
        WriteVariantClass(*classes.NthClass(i), wrapper, outputDir, classes, log);
}

} // namespace quillonc
