#include "VariantGenerator.h"

#include "Generator.h"
#include "VariantWriters.h"

namespace quillonc {

namespace {

// The container templates have no binding of their own.
const char *const kTemplateHeaders[] = {"cSet.h", "cBag.h"};

void WriteVariantSupportFunctions(FILE *wrapper)
{
    fputs(VariantSupportFunctionsText().c_str(), wrapper);
}

const GeneratorSetup &VariantSetup()
{
    static const GeneratorSetup setup = {
        Dialect::Validator,
        "QuillonC",
        "cjniStrova.cpp",
        "cjniStrova.cpp",
        "The main object for STROVA's Classifier Library Java hookup.",
        "cjhClasses.bat",
        true,
        false,
        IsSkippedHeader,
        WriteVariantSupportFunctions,
        WriteVariantClasses,
    };
    return setup;
}

} // namespace

bool IsSkippedHeader(const std::string &fileName)
{
    for (const char *skipped : kTemplateHeaders)
        if (fileName == skipped)
            return true;
    return ::IsSkippedHeader(fileName);
}

void ScanVariantHeaders(const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
                        const std::function<void(const std::string &fileName, const std::string &className)> &onHeader)
{
    ScanHeaderDirectory(headerDir, classes, log, console, onHeader, IsSkippedHeader, Dialect::Validator);
}

int RunVariantGenerator(int argc, char **argv)
{
    return RunGenerator(VariantSetup(), argc, argv);
}

} // namespace quillonc
