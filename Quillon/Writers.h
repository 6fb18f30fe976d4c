#ifndef QUILLON_WRITERS_H
#define QUILLON_WRITERS_H

// The Java class writer and the native wrapper writer. The driver calls them through
// WriteSupportFunctions and WriteAllClasses (Generator.h); the tests call them directly.

#include "ClassDescriptor.h"

#include <cstdio>
#include <string>

// Writes output_dir/org/Strova/sjni/<class>.java and, declaration by declaration, the
// class's native functions to wrapper; skip lines go to log (either may be null). Nothing
// at all is written for a class whose Java source cannot be created; false then.
bool WriteClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir,
                const ClassList &classes, FILE *log);

// The Java source of one class as text; native functions to wrapper and skip lines to log
// as WriteClass does.
std::string JavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes,
                          FILE *log);

// The exported native function of the record at position (constructor, destructor or
// member) as text. Empty for a position outside the class.
std::string NativeFunctionText(const ClassDescriptor &descriptor, int position);

// The fixed support functions and the guards the native functions use, as text.
std::string SupportFunctionsText();

#endif
