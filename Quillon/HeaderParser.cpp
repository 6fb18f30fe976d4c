#include "HeaderParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool IsWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '~' || c == '*';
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
    return pos <= text.size() && text.size() - pos >= literal.size() && text.compare(pos, literal.size(), literal) == 0;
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

// An open template type of the validator: "cMySet" or "cMySet<Element" still waiting for its ">".
bool IsOpenSetType(const std::string &type)
{
    return BeginsWith(type, "cMySet") && type.find('>') == std::string::npos;
}

// The value that an enumerator's "=" gives: an integer literal (decimal, octal or hex) with
// an optional sign, or the name of an earlier constant of the same enumeration. False for
// anything else (an expression, a suffixed literal, a value outside int).
bool EnumeratorValue(const std::string &initializer, const ClassDescriptor &descriptor, size_t firstConstant,
                     long long &value)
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

// Constants of an anonymous enumeration whose "{" has just been read: every name up to the
// first token that begins with "}", numbered as the compiler numbers them (from 0, or from
// the value an "=" gives). A constant whose value cannot be read is left out, and so is
// every one after it that counts on from it: a Java constant is never given a wrong value.
void ReadEnumConstants(std::string_view text, size_t &pos, std::string &token, ClassDescriptor &descriptor,
                       Dialect dialect)
{
    const size_t firstConstant = descriptor.EnumConstants().size();
    long long value = 0;
    bool known = true;
    while (NextToken(text, pos, token, dialect)) {
        if (token[0] == '}')
            break;
        if (token[0] == ',')
            continue;
        const std::string constantName = token;
        size_t afterName = pos;
        bool closed = false;
        if (NextToken(text, afterName, token, dialect) && token == "=") {
            pos = afterName;
            std::string initializer;
            while (NextToken(text, pos, token, dialect) && token[0] != ',' && token[0] != '}')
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
    kBetween = 0,        // between declarations
    kReturnType = 1,     // in the return type
    kAfterName = 2,      // after the member's name
    kArguments = 3,      // in the argument list, before an argument or after its name
    kArgumentType = 4,   // in an argument's type
    kSkipToBrace = 5,    // skipping to the next "}"
    kSkipToSemicolon = 6 // skipping to the next ";"
};

void ParseDeclarations(const std::string &className, std::string_view text, size_t pos, ClassDescriptor &descriptor,
                       FILE *log, Dialect dialect)
{
    // The validator's headers declare const and reference results, cMySet<...> types and
    // ArgNotUsed(...) arguments; the library's do not.
    const bool validator = dialect == Dialect::Validator;
    MethodRecord record;
    int state = kBetween;
    std::string token;

    auto complete = [&]() {
        DumpRecord(log, className, record);
        descriptor.AddMethod(std::move(record));
        record = MethodRecord();
        state = kBetween;
    };
    // A fresh record for the next declaration, so that the static mark of a dropped
    // declaration (a static data member) cannot pass to the next member.
    auto abandon = [&]() {
        record = MethodRecord();
        state = kBetween;
    };

    while (NextToken(text, pos, token, dialect)) {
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
                    isEnum = NextToken(text, pos, token, dialect) && token == "enum";
                if (isEnum && NextToken(text, pos, token, dialect) && token[0] == '{') {
                    ReadEnumConstants(text, pos, token, descriptor, dialect);
                    while (NextToken(text, pos, token, dialect) && token.find(';') == std::string::npos) {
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
            if (validator && (token[0] == '{' || token[0] == ':')) {
                abandon();
                state = kSkipToBrace;
            } else if (token == "*") {
                record.returnType += " *";
            } else if (validator && token == "&") {
                record.returnType += " &";
            } else if (record.returnType == "unsigned" || (validator && record.returnType == "const")) {
                record.returnType += ' ';
                record.returnType += token;
            } else if (validator && IsOpenSetType(record.returnType)) {
                record.returnType += token;
            } else {
                std::string rest = token[0] == '*' ? TakeLeadingStars(token, record.returnType) : token;
                if (rest == "operator") {
                    std::string name = "operator";
                    while (NextToken(text, pos, token, dialect) && token != "(")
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
            } else if (validator) {
                if (token == "&" && record.IsConstructor()) {
                    // A member returning a reference to its own class, such as the reporter's
                    // operator<<: numbered, so that the numbers after it stay as declared.
                    record.returnType = className + " &";
                    record.name.clear();
                    state = kReturnType;
                } else {
                    abandon();
                }
            } else if (record.returnType == "constructor") {
                // Began with the class name but is a member returning the class.
                if (token[0] == '*') {
                    record.returnType = className + " *";
                    record.name = token.substr(1);
                } else {
                    record.returnType = className;
                    record.name = token;
                }
            } else {
                abandon();
            }
            break;

        case kArguments:
            if (token == ")") {
                complete();
            } else if (token == "=") {
                // A default value: dropped up to the next "," or ")".
                bool closed = false;
                while (NextToken(text, pos, token, dialect)) {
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
            } else if (validator && IsOpenSetType(argument.type)) {
                argument.type += token;
            } else if (validator && token == "ArgNotUsed") {
                // ArgNotUsed(name): the parentheses go, the name stays.
                NextToken(text, pos, token, dialect);
                if (NextToken(text, pos, token, dialect))
                    argument.name = token;
                NextToken(text, pos, token, dialect);
                state = kArguments;
            } else if (token == "*") {
                argument.type += " *";
            } else if (token == "&") {
                argument.type += " &";
            } else {
                std::string rest = token[0] == '*' ? TakeLeadingStars(token, argument.type) : token;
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
    // The record under construction at the end of the text is dropped.
}

// The validator's public section: the first "public:" after the head, wherever it stands;
// only blanks and tabs may come before it on its line, so that one in a comment or behind a
// brace is refused. The line end before that line (the head's own at the least), or npos.
size_t IndentedPublicSection(std::string_view text, size_t from)
{
    size_t publicPos = text.find("public:", from);
    if (publicPos == std::string_view::npos)
        return publicPos;
    size_t lineStart = publicPos;
    while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t'))
        --lineStart;
    if (lineStart == 0 || text[lineStart - 1] != '\n')
        return std::string_view::npos;
    return lineStart - 1;
}

} // namespace

bool NextToken(std::string_view text, size_t &pos, std::string &token, Dialect dialect)
{
    const size_t size = text.size();
    if (pos > size)
        pos = size;
    for (;;) {
        while (pos < size && IsBlank(text[pos]))
            ++pos;
        if (dialect == Dialect::Library && HasAt(text, pos, "//<--")) {
            size_t end = text.find("//-->", pos + 5);
            pos = end == std::string_view::npos ? size : LineEndFrom(text, end);
        } else if (HasAt(text, pos, "//")) {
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

ParseOutcome ParseHeader(const std::string &className, std::string_view text, ClassDescriptor &descriptor, FILE *log,
                         FILE *console, Dialect dialect)
{
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);

    // Class head: "\nclass Name" not followed by a letter (StrovaBlockUnit is not StrovaBlock).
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

    // A base named on the head's own line: the first base counts, and only a public one.
    size_t nameEnd = classPos + head.size();
    size_t colon = text.find(':', nameEnd);
    if (colon != std::string_view::npos && colon < LineEndFrom(text, nameEnd)) {
        size_t pos = colon + 1;
        std::string token;
        if (NextToken(text, pos, token, dialect) && token == "public" && NextToken(text, pos, token, dialect))
            descriptor.SetBase(token);
    }

    // Reading starts at the line end before the public section's line.
    const size_t sectionStart =
        dialect == Dialect::Library ? text.find("\npublic:", classPos) : IndentedPublicSection(text, nameEnd);
    if (sectionStart == std::string_view::npos) {
        if (console)
            fprintf(console, "%s - failed to find public\n", className.c_str());
        return ParseOutcome::NoPublic;
    }

    // A file-level anonymous enumeration before the public section (the type codes).
    size_t enumPos = text.find("typedef enum");
    if (enumPos != std::string_view::npos && enumPos < sectionStart) {
        size_t pos = enumPos;
        std::string token;
        if (NextToken(text, pos, token, dialect) && NextToken(text, pos, token, dialect) &&
            NextToken(text, pos, token, dialect) && token[0] == '{')
            ReadEnumConstants(text, pos, token, descriptor, dialect);
    }

    ParseDeclarations(className, text, sectionStart + 1, descriptor, log, dialect);
    return ParseOutcome::Parsed;
}
