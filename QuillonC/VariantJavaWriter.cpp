// The Java side of the validator's classes: the main generator's class writer with the
// validator's rules and native functions.

#include "Generator.h"
#include "VariantWriters.h"
#include "Writers.h"

namespace quillonc {

void WriteVariantCommentBlock(FILE *out, const std::string &fileName)
{
    WriteJavaCommentBlock(out, fileName, Dialect::Validator);
}

std::string VariantJavaClassText(ClassDescriptor &descriptor, FILE *wrapper, const ClassList &classes, FILE *log)
{
    return JavaClassText(descriptor, wrapper, classes, log, Dialect::Validator, VariantNativeFunctionText);
}

bool WriteVariantClass(ClassDescriptor &descriptor, FILE *wrapper, const std::string &outputDir,
                       const ClassList &classes, FILE *log)
{
    return WriteClass(descriptor, wrapper, outputDir, classes, log, Dialect::Validator, VariantNativeFunctionText);
}

void WriteVariantClasses(ClassList &classes, FILE *wrapper, const std::string &outputDir, FILE *log)
{
    WriteAllClasses(classes, wrapper, outputDir, log, Dialect::Validator, VariantNativeFunctionText);
}

} // namespace quillonc
