/*
 * Runs the whole generation, from a directory of headers to Java sources, one C++ wrapper source
 * and a batch file. RunGenerator opens the log, wrapper and batch, then ScanHeaderDirectory
 * filters the listed headers, calls back for each accepted one to write its include and batch
 * lines, and parses it into the shared ClassList. Only after the scan do the writers in
 * GeneratorSetup turn that list into code, so the wrapper gets its includes before its functions.
 * The hand-written base classes are copied last, once the other outputs are closed.
 */
#include "Generator.h"

#include "HeaderParser.h"

#include <algorithm>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>

namespace {

// Where the Java sources go, below the output directory.
const char *const kJavaSubdirectory = "org/Strova/sjni";

const char *AuthorLine(Dialect dialect)
{
    return dialect == Dialect::Validator ? "Author: Strova development team, 12 June 2024"
                                         : "Author: Strova development team, 1 March 2024";
}

const char *const kSkippedHeaders[] = {
    "SKVString.h", "boolSupport.h", "StrovaGeometryObject.h", "StrovaListNode.h", "StrovaTree.h", "StrovaTreeNode.h",
};

std::string JoinPath(const std::string &dir, const std::string &name)
{
    // An empty directory gives the bare name, a path relative to the current directory; a leading
    // slash would point at the root instead.
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

char UpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The order of the build system's directory listing: letters compared in upper case.
bool CaseInsensitiveLess(const std::string &a, const std::string &b)
{
    // Folding to upper case matters for characters between the two letter ranges: '_' (0x5f) comes
    // after 'C' (0x43), so "abc" sorts before "ab_", where lower-case folding would reverse them.
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = UpperAscii(a[i]);
        char y = UpperAscii(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Names equal but for case are ordered by their bytes, "Block.h" before "block.h", so the
    // result does not depend on the order readdir gave.
    return a < b;
}

bool EndsWith(const std::string &text, const std::string &suffix)
{
    // The size test comes first because the subtraction would wrap for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Directories, pipes and devices are no source files; a name whose status cannot be had
// stays listed (its reading then finds no size).
bool IsOtherThanFile(const std::string &path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file stays listed and a link to a
    // directory does not.
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

void WriteWrapperHead(FILE *wrapper, const GeneratorSetup &setup)
{
    // The slash and stars open a C comment that the stars and slash further down close, so no text
    // from setup may contain a comment end.
    fprintf(wrapper, "/%s\n\n", std::string(68, '*').c_str());
    fprintf(wrapper, "  %s\n\n", setup.wrapperHeadName);
    fprintf(wrapper, "%s\n\n", setup.wrapperDescription);
    fprintf(wrapper, "%s\n\n", AuthorLine(setup.dialect));
    fprintf(wrapper, "%s/\n", std::string(69, '*').c_str());
    fprintf(wrapper, "#include <stdlib.h>\n");
    fprintf(wrapper, "#include <string.h>\n");
    fprintf(wrapper, "#include \"boolSupport.h\"\n");
}

// Copies each hand-written Java source of baseDir into the Java output directory, behind
// the package line, the import line and the comment block. Files that cannot be read or
// written are passed over.
void CopyBaseClasses(const std::string &baseDir, const std::string &outputDir, const GeneratorSetup &setup)
{
    if (setup.reportsBaseClasses)
        printf("Looking for base classes on %s\n", JoinPath(baseDir, "*.java").c_str());
    const std::string javaDir = JoinPath(outputDir, kJavaSubdirectory);
    for (const std::string &fileName : ListDirectory(baseDir, ".java")) {
        FILE *source = fopen(JoinPath(baseDir, fileName).c_str(), "rb");
        if (!source)
            continue;
        const std::string copyPath = JoinPath(javaDir, fileName);
        // fopen creates no directories, so the Java subdirectory must exist before the run reaches
        // this; a file of the same name is replaced.
        FILE *copy = fopen(copyPath.c_str(), "wb");
        if (!copy) {
            fclose(source);
            continue;
        }
        if (setup.reportsBaseClasses)
            printf("Transfering %s\n", copyPath.c_str());
        // Java wants the package line ahead of imports and classes, so the hand-written file must
        // not have one itself.
        fprintf(copy, "package org.Strova.sjni;\n");
        fprintf(copy, "import java.lang.*;\n");
        WriteJavaCommentBlock(copy, fileName, setup.dialect);
        char buffer[8192];
        size_t count;
        while ((count = fread(buffer, 1, sizeof buffer, source)) > 0)
            fwrite(buffer, 1, count, copy);
        fclose(source);
        fclose(copy);
    }
}

} // namespace

std::vector<std::string> ListDirectory(const std::string &dir, const std::string &suffix)
{
    std::vector<std::string> names;
    DIR *listing = opendir(dir.c_str());
    if (!listing)
        return names;
    while (struct dirent *entry = readdir(listing)) {
        std::string name = entry->d_name;
        if (!EndsWith(name, suffix))
            continue;
        // The entry type spares a stat call for plain files; links and file systems that report no
        // type go on to the full check.
        if (entry->d_type != DT_REG && IsOtherThanFile(JoinPath(dir, name)))
            continue;
        names.push_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end(), CaseInsensitiveLess);
    return names;
}

bool IsSkippedHeader(const std::string &fileName)
{
    for (const char *skipped : kSkippedHeaders)
        if (fileName == skipped)
            return true;
    return false;
}

bool ClassNameForHeader(const std::string &fileName, std::string &className)
{
    className.clear();
    if (!EndsWith(fileName, ".h"))
        return false;
    std::string stem = fileName.substr(0, fileName.size() - 2);
    if (stem.empty())
        return false;
    // "StrovaBlock.h" leaves "StrovaBlock", which passes, while "a.b.h" leaves "a.b" and fails on
    // the dot.
    for (char c : stem)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    className = stem;
    return true;
}

HeaderRead ReadHeaderText(const std::string &path, std::string &text)
{
    text.clear();
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return HeaderRead::NoSize;
    FILE *header = fopen(path.c_str(), "r");
    if (!header)
        return HeaderRead::NotOpened;
    // Read no more than the size the file system gave, but let the text grow with what is
    // actually read rather than trusting that size for one allocation.
    const size_t size = static_cast<size_t>(info.st_size);
    char buffer[8192];
    while (text.size() < size) {
        size_t wanted = std::min(sizeof buffer, size - text.size());
        size_t count = fread(buffer, 1, wanted, header);
        // A count of zero means end of file or a read error; either way the text gathered so far
        // is kept and the result is Read.
        if (count == 0)
            break;
        text.append(buffer, count);
    }
    fclose(header);
    // Each CR is replaced in place, so a CR LF pair becomes two LFs and the length does not
    // change.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return HeaderRead::Read;
}

void ScanHeaderDirectory(const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
                         const std::function<void(const std::string &fileName, const std::string &className)> &onHeader)
{
    ScanHeaderDirectory(headerDir, classes, log, console, onHeader, IsSkippedHeader, Dialect::Library);
}

void ScanHeaderDirectory(const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
                         const std::function<void(const std::string &fileName, const std::string &className)> &onHeader,
                         bool (*isSkippedHeader)(const std::string &fileName), Dialect dialect)
{
    for (const std::string &fileName : ListDirectory(headerDir, ".h")) {
        if (isSkippedHeader(fileName))
            continue;
        std::string className;
        if (!ClassNameForHeader(fileName, className)) {
            if (console)
                fprintf(console, "%s - skipped: a header name must be letters and digits followed by .h\n",
                        fileName.c_str());
            continue;
        }
        if (console)
            fprintf(console, "%s\n", fileName.c_str());
        if (onHeader)
            onHeader(fileName, className);

        // The class exists even when its header cannot be read or parsed.
        ClassDescriptor *descriptor = classes.AddClass(className);
        const std::string headerPath = JoinPath(headerDir, fileName);
        std::string text;
        switch (ReadHeaderText(headerPath, text)) {
        case HeaderRead::NoSize:
            // This continues the loop over the headers, so a file without a status is never
            // parsed. One that cannot be opened breaks out of the switch instead and goes to
            // ParseHeader with empty text.
            continue;
        case HeaderRead::NotOpened:
            if (console)
                fprintf(console, "Failed to open %s for input\n", headerPath.c_str());
            break;
        case HeaderRead::Read:
            break;
        }
        ParseHeader(className, text, *descriptor, log, console, dialect);
    }
}

void WriteJavaCommentBlock(FILE *out, const std::string &fileName, Dialect dialect)
{
    fprintf(out, "/%s\n", std::string(65, '*').c_str());
    fprintf(out, "\n");
    fprintf(out, "    %s\n", fileName.c_str());
    fprintf(out, "\n");
    fprintf(out, "    %s\n", AuthorLine(dialect));
    fprintf(out, "\n");
    fprintf(out, "%s/\n", std::string(66, '*').c_str());
}

const GeneratorSetup &LibraryGeneratorSetup()
{
    // The values are matched to the fields of GeneratorSetup by position, so a field moved there
    // must be moved here too. The two flags choose one javac line for all classes and progress
    // lines for the base classes.
    static const GeneratorSetup setup = {
        Dialect::Library,
        "Quillon",
        "sjniStrova.cpp",
        "jniStrova.cpp",
        "The main object for STROVA's Java hookup.",
        "jhClasses.bat",
        false,
        true,
        IsSkippedHeader,
        WriteSupportFunctions,
        WriteAllClasses,
    };
    return setup;
}

int RunGenerator(int argc, char **argv)
{
    return RunGenerator(LibraryGeneratorSetup(), argc, argv);
}

int RunGenerator(const GeneratorSetup &setup, int argc, char **argv)
{
    // argc counts the program name, so six means five arguments.
    if (argc != 6) {
        printf("Usage %s header_dir output_dir log_file\n", argc > 0 ? argv[0] : setup.programName);
        return -1;
    }
    const std::string headerDir = argv[1];
    const std::string outputDir = argv[2];
    const std::string baseClassDir = argv[3];
    const std::string toolsDir = argv[4];
    const std::string logPath = argv[5];

    FILE *log = fopen(logPath.c_str(), "w");
    if (!log) {
        printf("Failed to open %s\n", logPath.c_str());
        return -1;
    }

    ClassList classes;

    const std::string wrapperPath = JoinPath(outputDir, setup.wrapperFileName);
    FILE *wrapper = fopen(wrapperPath.c_str(), "w");
    if (!wrapper) {
        printf("Failed to open %s\n", wrapperPath.c_str());
        fclose(log);
        return -1;
    }
    WriteWrapperHead(wrapper, setup);

    const std::string batchPath = JoinPath(outputDir, setup.batchFileName);
    FILE *batch = fopen(batchPath.c_str(), "w");
    if (!batch) {
        // Each failure closes the files opened before it, since nothing else owns them.
        printf("Failed to open %s\n", batchPath.c_str());
        fclose(wrapper);
        fclose(log);
        return -1;
    }
    // The batch runs on the build system's command shell and keeps its backslashes.
    if (!setup.javacPerClass)
        fprintf(batch, "%s\\javac -classpath . org\\Strova\\sjni\\*.java\n", toolsDir.c_str());

    ScanHeaderDirectory(
        headerDir, classes, log, stdout,
        [&](const std::string &fileName, const std::string &className) {
            // Include and batch lines are written before the header is read, so they appear even
            // when reading or parsing fails. For "StrovaBlock.h" the first include is
            // "org_Strova_sjni_StrovaBlock.h", the name javah gives by default to the header of
            // org.Strova.sjni.StrovaBlock.
            fprintf(wrapper, "#include \"org_Strova_sjni_%s\"\n", fileName.c_str());
            fprintf(wrapper, "#include \"%s\"\n", fileName.c_str());
            if (setup.javacPerClass)
                fprintf(batch, "%s\\javac -classpath . org\\Strova\\sjni\\%s.java\n", toolsDir.c_str(),
                        className.c_str());
            // javah works from the compiled class, so its line has to follow the javac line,
            // whether that was written just above or once before the scan.
            fprintf(batch, "%s\\javah -classpath . org.Strova.sjni.%s\n", toolsDir.c_str(), className.c_str());
        },
        setup.isSkippedHeader, setup.dialect);

    setup.writeSupportFunctions(wrapper);
    setup.writeAllClasses(classes, wrapper, outputDir, log);

    fclose(wrapper);
    fclose(batch);
    fclose(log);

    // Base classes that cannot be copied do not change the exit status.
    CopyBaseClasses(baseClassDir, outputDir, setup);
    return 0;
}
