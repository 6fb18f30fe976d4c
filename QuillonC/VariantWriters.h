#ifndef QUILLONC_VARIANTWRITERS_H
#define QUILLONC_VARIANTWRITERS_H

// The validator variant's Java class writer and native wrapper writer.

#include "ClassDescriptor.h"

#include <cstdio>
#include <string>
#include <vector>

namespace quillonc {

// The comment block at the head of the variant's Java classes and copied base classes.
void WriteVariantCommentBlock(FILE *out, const std::string &fileName);

// Writes output_dir/org/Strova/sjni/<class>.java and the class's native functions to wrapper;
// skip lines to log (either may be null). Nothing is written when the Java source cannot be
// created; false then.
bool WriteVariantClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir,
                       const ClassList &classes, FILE *log);
void WriteVariantClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log);

// The Java source of one class; native functions to wrapper and skip lines to log.
std::string VariantJavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log);

// The exported native function of the record at position; empty outside the class.
std::string VariantNativeFunctionText(const ClassDescriptor &descriptor, int position);

// The exported name of a declaration's native function after "Java_org_Strova_sjni_" and the
// class and "_" ("Create_1X0", "Delete_1X", "apply3"), the JNI types of its arguments after
// the object's handle, and its JNI result type: what javac -h must declare for it.
std::string NativeMethodName(const ClassDescriptor &descriptor, int position);
std::vector<std::string> JniArgumentTypes(const MethodRecord &record);
std::string JniResultTypeOf(const MethodRecord &record);

// Written once after the include lines: throwByName in full, the five array copies declared
// (sjniStrova defines them), and the guards the native functions use.
std::string VariantSupportFunctionsText();

} // namespace quillonc

#endif
