#ifndef QUILLON_WRITERS_H
#define QUILLON_WRITERS_H

// The Java class writer and the native wrapper writer. The driver calls them through
// WriteSupportFunctions and WriteAllClasses (Generator.h); the tests call them directly.

#include "ClassDescriptor.h"
#include "Dialect.h"

#include <cstdio>
#include <string>

// The exported native function of the record at position, as text (NativeFunctionText for
// the library's classes; the validator's variant has its own).
using NativeFunctionWriter = std::string (*)(const ClassDescriptor &descriptor, int position);

// Writes output_dir/org/Strova/sjni/<class>.java and, declaration by declaration, the
// class's native functions to wrapper; skip lines go to log (either may be null). Nothing
// at all is written for a class whose Java source cannot be created; false then.
bool WriteClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir, const ClassList &classes,
                FILE *log);
// The same with the type and skip rules of dialect and its native functions.
bool WriteClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir, const ClassList &classes,
                FILE *log, Dialect dialect, NativeFunctionWriter nativeFunction);
void WriteAllClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log, Dialect dialect,
                     NativeFunctionWriter nativeFunction);

// The Java source of one class as text; native functions to wrapper and skip lines to log
// as WriteClass does.
std::string JavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log);
std::string JavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log,
                          Dialect dialect, NativeFunctionWriter nativeFunction);

// The exported native function of the record at position (constructor, destructor or
// member) as text. Empty for a position outside the class.
std::string NativeFunctionText(const ClassDescriptor &descriptor, int position);

// The fixed support functions and the guards the native functions use, as text.
std::string SupportFunctionsText();
// Their head, the same in every wrapper source: the JNI includes, moreIncludes behind them,
// and throwByName.
std::string SupportHeadText(const std::string &moreIncludes);

#endif
