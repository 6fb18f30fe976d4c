#include "VariantParser.h"

namespace quillonc {

bool NextToken(std::string_view text, size_t &pos, std::string &token)
{
    return ::NextToken(text, pos, token, Dialect::Validator);
}

ParseOutcome ParseVariantHeader(const std::string &className, std::string_view text, ClassDescriptor &descriptor,
                                FILE *log, FILE *console)
{
    return ::ParseHeader(className, text, descriptor, log, console, Dialect::Validator);
}

} // namespace quillonc
