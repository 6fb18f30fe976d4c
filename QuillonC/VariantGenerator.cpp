#include "VariantGenerator.h"

#include "Generator.h"
#include "VariantParser.h"
#include "VariantWriters.h"

namespace quillonc {

namespace {

const char *const kWrapperFileName = "cjniStrova.cpp";
const char *const kBatchFileName = "cjhClasses.bat";
const char *const kJavaSubdirectory = "org/Strova/sjni";
const char *const kAuthorLine = "Author: Strova development team, 12 June 2024";

const char *const kSkippedHeaders[] = {
    "SKVString.h",      "boolSupport.h", "StrovaGeometryObject.h", "StrovaListNode.h",
    "StrovaTree.h",     "StrovaTreeNode.h", "cSet.h",              "cBag.h",
};

std::string JoinPath(const std::string &dir, const std::string &name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

void WriteWrapperHead(FILE *wrapper)
{
    fprintf(wrapper, "/%s\n\n", std::string(68, '*').c_str());
    fprintf(wrapper, "  cjniStrova.cpp\n\n");
    fprintf(wrapper, "The main object for STROVA's Classifier Library Java hookup.\n\n");
    fprintf(wrapper, "%s\n\n", kAuthorLine);
    fprintf(wrapper, "%s/\n", std::string(69, '*').c_str());
    fprintf(wrapper, "#include <stdlib.h>\n");
    fprintf(wrapper, "#include <string.h>\n");
    fprintf(wrapper, "#include \"boolSupport.h\"\n");
}

// As the main generator copies them, without its progress lines.
void CopyBaseClasses(const std::string &baseDir, const std::string &outputDir)
{
    const std::string javaDir = JoinPath(outputDir, kJavaSubdirectory);
    for (const std::string &fileName : ::ListDirectory(baseDir, ".java")) {
        FILE *source = fopen(JoinPath(baseDir, fileName).c_str(), "rb");
        if (!source)
            continue;
        FILE *copy = fopen(JoinPath(javaDir, fileName).c_str(), "wb");
        if (!copy) {
            fclose(source);
            continue;
        }
        fprintf(copy, "package org.Strova.sjni;\n");
        fprintf(copy, "import java.lang.*;\n");
        WriteVariantCommentBlock(copy, fileName);
        char buffer[8192];
        size_t count;
        while ((count = fread(buffer, 1, sizeof buffer, source)) > 0)
            fwrite(buffer, 1, count, copy);
        fclose(source);
        fclose(copy);
    }
}

} // namespace

bool IsSkippedHeader(const std::string &fileName)
{
    for (const char *skipped : kSkippedHeaders)
        if (fileName == skipped)
            return true;
    return false;
}

void ScanVariantHeaders(
    const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
    const std::function<void(const std::string &fileName, const std::string &className)> &onHeader)
{
    for (const std::string &fileName : ::ListDirectory(headerDir, ".h")) {
        if (IsSkippedHeader(fileName))
            continue;
        std::string className;
        if (!::ClassNameForHeader(fileName, className)) {
            if (console)
                fprintf(console,
                        "%s - skipped: a header name must be letters and digits followed by .h\n",
                        fileName.c_str());
            continue;
        }
        if (console)
            fprintf(console, "%s\n", fileName.c_str());
        if (onHeader)
            onHeader(fileName, className);

        ClassDescriptor *descriptor = classes.AddClass(className);
        const std::string headerPath = JoinPath(headerDir, fileName);
        std::string text;
        switch (::ReadHeaderText(headerPath, text)) {
        case HeaderRead::NoSize:
            continue;
        case HeaderRead::NotOpened:
            if (console)
                fprintf(console, "Failed to open %s for input\n", headerPath.c_str());
            break;
        case HeaderRead::Read:
            break;
        }
        ParseVariantHeader(className, text, *descriptor, log, console);
    }
}

int RunVariantGenerator(int argc, char **argv)
{
    if (argc != 6) {
        printf("Usage %s header_dir output_dir log_file\n", argc > 0 ? argv[0] : "QuillonC");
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

    const std::string wrapperPath = JoinPath(outputDir, kWrapperFileName);
    FILE *wrapper = fopen(wrapperPath.c_str(), "w");
    if (!wrapper) {
        printf("Failed to open %s\n", wrapperPath.c_str());
        fclose(log);
        return -1;
    }
    WriteWrapperHead(wrapper);

    const std::string batchPath = JoinPath(outputDir, kBatchFileName);
    FILE *batch = fopen(batchPath.c_str(), "w");
    if (!batch) {
        printf("Failed to open %s\n", batchPath.c_str());
        fclose(wrapper);
        fclose(log);
        return -1;
    }

    // The batch is text for the build system's command shell; nothing here runs it.
    ScanVariantHeaders(headerDir, classes, log, stdout,
                        [&](const std::string &fileName, const std::string &className) {
                            fprintf(wrapper, "#include \"org_Strova_sjni_%s\"\n", fileName.c_str());
                            fprintf(wrapper, "#include \"%s\"\n", fileName.c_str());
                            fprintf(batch, "%s\\javac -classpath . org\\Strova\\sjni\\%s.java\n",
                                    toolsDir.c_str(), className.c_str());
                            fprintf(batch, "%s\\javah -classpath . org.Strova.sjni.%s\n",
                                    toolsDir.c_str(), className.c_str());
                        });

    fputs(VariantSupportFunctionsText().c_str(), wrapper);
    WriteVariantClasses(classes, wrapper, outputDir, log);

    fclose(wrapper);
    fclose(batch);
    fclose(log);

    CopyBaseClasses(baseClassDir, outputDir);
    return 0;
}

} // namespace quillonc
