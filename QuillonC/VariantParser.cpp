#include "VariantParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quillonc {

namespace {

bool IsWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == ':' || c == '~' || c == '*';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool HasAt(std::string_view text, size_t pos, std::string_view literal)
{
    return pos <= text.size() && text.size() - pos >= literal.size() &&
           text.compare(pos, literal.size(), literal) == 0;
}

size_t LineEndFrom(std::string_view text, size_t pos)
{
    size_t end = text.find('\n', pos);
    return end == std::string_view::npos ? text.size() : end;
}

bool BeginsWith(const std::string &text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// An open template type: "cMySet" or "cMySet<Element" still waiting for its ">".
bool IsOpenSetType(const std::string &type)
{
    return BeginsWith(type, "cMySet") && type.find('>') == std::string::npos;
}

// The value an enumerator's "=" gives: an integer literal with an optional sign, or an
// earlier constant of the same enumeration; false for anything else.
bool EnumeratorValue(const std::string &initializer, const ClassDescriptor &descriptor,
                     size_t firstConstant, long long &value)
{
    const std::vector<EnumConstant> &constants = descriptor.EnumConstants();
    for (size_t n = firstConstant; n < constants.size(); ++n) {
        if (constants[n].name == initializer) {
            value = constants[n].value;
            return true;
        }
    }
    size_t digits = 0;
    if (!initializer.empty() && (initializer[0] == '-' || initializer[0] == '+'))
        digits = 1;
    if (digits >= initializer.size() || initializer[digits] < '0' || initializer[digits] > '9')
        return false;
    errno = 0;
    char *end = nullptr;
    long long magnitude = strtoll(initializer.c_str() + digits, &end, 0);
    if (errno != 0 || *end != '\0')
        return false;
    value = initializer[0] == '-' ? -magnitude : magnitude;
    return value >= INT_MIN && value <= INT_MAX;
}

// Constants of an anonymous enumeration whose "{" has just been read, numbered as the
// compiler numbers them; a constant whose value cannot be read is left out, with every one
// that counts on from it.
void ReadEnumConstants(std::string_view text, size_t &pos, std::string &token,
                       ClassDescriptor &descriptor)
{
    const size_t firstConstant = descriptor.EnumConstants().size();
    long long value = 0;
    bool known = true;
    while (NextToken(text, pos, token)) {
        if (token[0] == '}')
            break;
        if (token[0] == ',')
            continue;
        const std::string constantName = token;
        size_t afterName = pos;
        bool closed = false;
        if (NextToken(text, afterName, token) && token == "=") {
            pos = afterName;
            std::string initializer;
            while (NextToken(text, pos, token) && token[0] != ',' && token[0] != '}')
                initializer += token;
            closed = token[0] == '}';
            known = EnumeratorValue(initializer, descriptor, firstConstant, value);
        } else {
            known = known && value <= INT_MAX;
        }
        if (known)
            descriptor.AddEnumConstant(constantName, static_cast<int>(value++));
        if (closed)
            break;
    }
}

void DumpRecord(FILE *log, const std::string &className, const MethodRecord &record)
{
    if (!log)
        return;
    fprintf(log, "class %s\n", className.c_str());
    fprintf(log, "  method %s\n", record.name.c_str());
    fprintf(log, "    return type %s\n", record.returnType.c_str());
    fprintf(log, "    args:%d\n", record.ArgCount());
    for (const MethodArgument &argument : record.arguments)
        fprintf(log, "      Type:%s name:%s\n", argument.type.c_str(), argument.name.c_str());
}

// Appends " *" and one more "*" per further leading star of token to type; gives the rest.
std::string TakeLeadingStars(const std::string &token, std::string &type)
{
    size_t stars = 0;
    while (stars < token.size() && token[stars] == '*')
        ++stars;
    type += ' ';
    type.append(stars, '*');
    return token.substr(stars);
}

enum State
{
    kBetween = 0,
    kReturnType = 1,
    kAfterName = 2,
    kArguments = 3,
    kArgumentType = 4,
    kSkipToBrace = 5,
    kSkipToSemicolon = 6
};

void ParseDeclarations(const std::string &className, std::string_view text, size_t pos,
                       ClassDescriptor &descriptor, FILE *log)
{
    MethodRecord record;
    int state = kBetween;
    std::string token;

    auto complete = [&]() {
        DumpRecord(log, className, record);
        descriptor.AddMethod(std::move(record));
        record = MethodRecord();
        state = kBetween;
    };
    // A fresh record, so that the static mark of a dropped declaration does not pass on.
    auto abandon = [&]() {
        record = MethodRecord();
        state = kBetween;
    };

    while (NextToken(text, pos, token)) {
        if (state != kSkipToBrace) {
            if (token == "private:" || token == "protected:")
                return;
            if (token == "public:" || token == ";") {
                if (state != kBetween || record.isStatic)
                    abandon();
                continue;
            }
        }

        switch (state) {
        case kBetween:
            if (token[0] == '{' || token[0] == ':') {
                state = kSkipToBrace;
            } else if (token[0] == '=') {
                state = kSkipToSemicolon;
            } else if (token == "typedef" || token == "enum") {
                bool isEnum = true;
                if (token == "typedef")
                    isEnum = NextToken(text, pos, token) && token == "enum";
                if (isEnum && NextToken(text, pos, token) && token[0] == '{') {
                    ReadEnumConstants(text, pos, token, descriptor);
                    while (NextToken(text, pos, token) && token.find(';') == std::string::npos) {
                    }
                }
            } else if (token == "virtual") {
            } else if (token == "static") {
                record.isStatic = true;
            } else if (token == className && !record.isStatic) {
                record.returnType = "constructor";
                record.name = className;
                state = kAfterName;
            } else if (token[0] == '~') {
                record.returnType = "destructor";
                record.name = token;
                state = kAfterName;
            } else {
                record.returnType = token;
                state = kReturnType;
            }
            break;

        case kReturnType:
            if (token[0] == '{' || token[0] == ':') {
                abandon();
                state = kSkipToBrace;
            } else if (token == "*") {
                record.returnType += " *";
            } else if (token == "&") {
                record.returnType += " &";
            } else if (record.returnType == "const" || record.returnType == "unsigned") {
                record.returnType += ' ';
                record.returnType += token;
            } else if (IsOpenSetType(record.returnType)) {
                record.returnType += token;
            } else {
                std::string rest = token[0] == '*' ? TakeLeadingStars(token, record.returnType)
                                                   : token;
                if (rest == "operator") {
                    std::string name = "operator";
                    while (NextToken(text, pos, token) && token != "(")
                        name += token;
                    record.name = name;
                    record.arguments.clear();
                    state = kArguments;
                } else {
                    record.name = rest;
                    state = kAfterName;
                }
            }
            break;

        case kAfterName:
            if (token == "(") {
                record.arguments.clear();
                state = kArguments;
            } else if (token == "&" && record.IsConstructor()) {
                // A member returning a reference to its own class, such as the reporter's
                // operator<<: numbered, so that the numbers after it stay as declared.
                record.returnType = className + " &";
                record.name.clear();
                state = kReturnType;
            } else {
                abandon();
            }
            break;

        case kArguments:
            if (token == ")") {
                complete();
            } else if (token == "=") {
                bool closed = false;
                while (NextToken(text, pos, token)) {
                    if (token == ",")
                        break;
                    if (token == ")") {
                        closed = true;
                        break;
                    }
                }
                if (closed)
                    complete();
            } else if (token == ",") {
            } else {
                record.arguments.push_back(MethodArgument{token, std::string()});
                state = kArgumentType;
            }
            break;

        case kArgumentType: {
            MethodArgument &argument = record.arguments.back();
            if (token == ")") {
                if (argument.type == "void" && argument.name.empty())
                    record.arguments.pop_back();
                complete();
            } else if (token == ",") {
                state = kArguments;
            } else if (argument.type == "const") {
                argument.type += ' ';
                argument.type += token;
            } else if (IsOpenSetType(argument.type)) {
                argument.type += token;
            } else if (token == "ArgNotUsed") {
                // ArgNotUsed(name): the parentheses go, the name stays.
                NextToken(text, pos, token);
                if (NextToken(text, pos, token))
                    argument.name = token;
                NextToken(text, pos, token);
                state = kArguments;
            } else if (token == "*") {
                argument.type += " *";
            } else if (token == "&") {
                argument.type += " &";
            } else {
                std::string rest = token[0] == '*' ? TakeLeadingStars(token, argument.type)
                                                   : token;
                if (argument.type == "unsigned") {
                    argument.type += ' ';
                    argument.type += rest;
                } else {
                    argument.name = rest;
                    state = kArguments;
                }
            }
            break;
        }

        case kSkipToBrace:
            if (token[0] == '}')
                state = kBetween;
            break;

        case kSkipToSemicolon:
            break;
        }
    }
}

} // namespace

bool NextToken(std::string_view text, size_t &pos, std::string &token)
{
    const size_t size = text.size();
    if (pos > size)
        pos = size;
    for (;;) {
        while (pos < size && IsBlank(text[pos]))
            ++pos;
        if (HasAt(text, pos, "//")) {
            pos = LineEndFrom(text, pos);
        } else if (HasAt(text, pos, "/*")) {
            size_t end = text.find("*/", pos + 2);
            pos = end == std::string_view::npos ? size : end + 2;
        } else {
            break;
        }
    }
    if (pos >= size)
        return false;

    size_t start = pos;
    if (IsWordChar(text[pos])) {
        while (pos < size && IsWordChar(text[pos]))
            ++pos;
    } else {
        ++pos;
    }
    token.assign(text.substr(start, pos - start));
    return true;
}

ParseOutcome ParseVariantHeader(const std::string &className, std::string_view text,
                         ClassDescriptor &descriptor, FILE *log, FILE *console)
{
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);

    const std::string head = "\nclass " + className;
    size_t classPos = std::string_view::npos;
    for (size_t from = 0;;) {
        size_t found = text.find(head, from);
        if (found == std::string_view::npos)
            break;
        size_t after = found + head.size();
        if (after >= text.size() || !IsLetter(text[after])) {
            classPos = found;
            break;
        }
        from = found + 1;
    }
    if (classPos == std::string_view::npos) {
        if (console)
            fprintf(console, "%s - failed to find class\n", className.c_str());
        return ParseOutcome::NoClass;
    }

    size_t nameEnd = classPos + head.size();
    size_t colon = text.find(':', nameEnd);
    if (colon != std::string_view::npos && colon < LineEndFrom(text, nameEnd)) {
        size_t pos = colon + 1;
        std::string token;
        if (NextToken(text, pos, token) && token == "public" && NextToken(text, pos, token))
            descriptor.SetBase(token);
    }

    // The first "public:" after the head, wherever it stands; only blanks and tabs may come
    // before it on its line, so that one in a comment or behind a brace is refused.
    size_t publicPos = text.find("public:", nameEnd);
    size_t lineStart = publicPos;
    if (publicPos != std::string_view::npos) {
        while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t'))
            --lineStart;
        if (lineStart > 0 && text[lineStart - 1] != '\n')
            publicPos = std::string_view::npos;
    }
    if (publicPos == std::string_view::npos) {
        if (console)
            fprintf(console, "%s - failed to find public\n", className.c_str());
        return ParseOutcome::NoPublic;
    }
    // The line end before the accepted line (the head's own line end at the least).
    const size_t sectionStart = lineStart - 1;

    size_t enumPos = text.find("typedef enum");
    if (enumPos != std::string_view::npos && enumPos < sectionStart) {
        size_t pos = enumPos;
        std::string token;
        if (NextToken(text, pos, token) && NextToken(text, pos, token) &&
            NextToken(text, pos, token) && token[0] == '{')
            ReadEnumConstants(text, pos, token, descriptor);
    }

    ParseDeclarations(className, text, sectionStart, descriptor, log);
    return ParseOutcome::Parsed;
}

} // namespace quillonc
