// Places where the native wrapper writer and the Java class writer join the driver. Until
// they exist, a run writes the wrapper's head and include lines, the batch, the log's parse
// dump and the base-class copies, but no support functions, Java classes or wrappers.

#include "Generator.h"

void WriteSupportFunctions(FILE *wrapper)
{
    (void)wrapper;
}

void WriteAllClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log)
{
    (void)classes;
    (void)wrapper;
    (void)outputDir;
    (void)log;
}
