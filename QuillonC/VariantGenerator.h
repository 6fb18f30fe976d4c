#ifndef QUILLONC_VARIANTGENERATOR_H
#define QUILLONC_VARIANTGENERATOR_H

// The validator variant's main routine: the main generator's run over the validator's
// headers, writing cjniStrova.cpp and cjhClasses.bat.

#include "ClassDescriptor.h"

#include <cstdio>
#include <functional>
#include <string>

namespace quillonc {

// Runs the variant: header_dir output_dir base_class_dir tools_dir log_file. 0 after a
// completed run, -1 for a wrong argument count or an output file that cannot be created.
int RunVariantGenerator(int argc, char **argv);

// True for the eight headers that get no Java class: the main generator's six and the two
// container templates, cSet.h and cBag.h; the whole name, case-sensitive.
bool IsSkippedHeader(const std::string &fileName);

// Lists the header directory and parses every header that gets a Java class, as the main
// generator's scan does, with the variant's skip list and parser.
void ScanVariantHeaders(const std::string &headerDir, ClassList &classes, FILE *log, FILE *console,
                        const std::function<void(const std::string &fileName, const std::string &className)> &onHeader);

} // namespace quillonc

#endif
