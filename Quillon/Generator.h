#ifndef QUILLON_GENERATOR_H
#define QUILLON_GENERATOR_H

// The generator's main routine and the pieces of it that the writers and tests share.

#include "ClassDescriptor.h"
#include "Dialect.h"
#include "HeaderParser.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Runs the generator: header_dir output_dir base_class_dir tools_dir log_file. Returns the
// exit status: 0 after a completed run, -1 for a wrong argument count or an output file
// that cannot be created.
int RunGenerator(int argc, char **argv);

// What the validator's variant (QuillonC) does otherwise in the same run: its file names,
// skip list, parser, batch lines, progress lines and writers.
struct GeneratorSetup
{
    Dialect dialect;                // the parser's and the comment block's
    const char *programName;        // in the usage line when argv[0] is missing
    const char *wrapperFileName;    // in the output directory
    const char *wrapperHeadName;    // the file name its head comment gives
    const char *wrapperDescription; // the head's description line
    const char *batchFileName;
    bool javacPerClass;      // a javac line before each javah line, none for all classes
    bool reportsBaseClasses; // "Looking for base classes" and "Transfering" lines
    bool (*isSkippedHeader)(const std::string &fileName);
    void (*writeSupportFunctions)(FILE *wrapper);
    void (*writeAllClasses)(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log);
};
// The library's setup, which RunGenerator(argc, argv) runs with.
const GeneratorSetup &LibraryGeneratorSetup();
int RunGenerator(const GeneratorSetup &setup, int argc, char **argv);

// The names in directory dir that end in suffix, sorted case-insensitively with byte order
// between names that differ only in case; directories, pipes and devices are left out.
// Empty when the directory cannot be read.
std::vector<std::string> ListDirectory(const std::string &dir, const std::string &suffix);

// True for the headers that get no Java class (the string class, boolSupport, the geometry
// object base and the tree and list-node classes); the whole name, case-sensitive.
bool IsSkippedHeader(const std::string &fileName);

// The class name of a header: the file name cut at its first ".h". False (and className
// left empty) unless the file name is letters and digits followed by ".h" alone, so that
// no header name can put other text into the batch, the wrapper source or an output path.
bool ClassNameForHeader(const std::string &fileName, std::string &className);

enum class HeaderRead
{
    Read,      // text holds the header with every CR turned into LF
    NoSize,    // the file system gave no size: nothing read
    NotOpened, // could not be opened: text empty
};
HeaderRead ReadHeaderText(const std::string &path, std::string &text);

// Lists the header directory and parses every header that gets a Java class, in listing
// order, appending one descriptor per header to classes (also for a header that cannot be
// read or parsed). Prints each header's name, refusals and parse failures on console, dumps
// the records to log (either may be null), and calls onHeader (when set) with the file name
// and class name of each header, after its name is printed and before it is read. This is
// the driver's scan; a check of the exported names can call it with no callback.
void ScanHeaderDirectory(
    const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
    const std::function<void(const std::string &fileName, const std::string &className)> &onHeader);
// The same scan with another skip list and the parser of dialect.
void ScanHeaderDirectory(const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
                         const std::function<void(const std::string &fileName, const std::string &className)> &onHeader,
                         bool (*isSkippedHeader)(const std::string &fileName), Dialect dialect);

// The comment block at the head of every generated Java class and copied base class.
// The validator's carries another date.
void WriteJavaCommentBlock(FILE *out, const std::string &fileName, Dialect dialect = Dialect::Library);

// The hooks of the writers, called by RunGenerator in its steps 7 and 8.
// Fixed support functions of the wrapper source (throwByName and the array copies).
void WriteSupportFunctions(FILE *wrapper);
// Every class's Java source and native functions, in list order; skip lines to log.
void WriteAllClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log);

#endif
