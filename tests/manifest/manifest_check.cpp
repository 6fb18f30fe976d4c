// Compares the generator's reading of the library headers with bindings.manifest: for every
// numbered declaration of every listed class, the member, its argument types, and whether it
// gets a native method (and under which exported name) or which rule gives it none.
//
// manifest_check header_dir manifest [--all] [class ...]
//   --all   every class of the manifest must have a header (otherwise classes without a
//           header are reported and passed over)
//   class   check only these classes
// Exit status 0 when everything checked matches.

#include "BindingManifest.h"
#include "Generator.h"
#include "TypeRules.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of the manifest, its fields filled from the tab-separated columns in order. The rule
// column may be absent and is then empty.
struct ManifestLine
{
    std::string className;
    // Position of the declaration in its class, counted from 0. It indexes both the parsed methods
    // and the bindings.
    int number = 0;
    std::string member;
    // Either "none" or only the tail of the exported name; main puts the package and class prefix
    // in front before comparing.
    std::string native;
    std::string rule;
    int lineNumber = 0;
};

std::vector<std::string> SplitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // getline gives no field after a final tab, so the empty last column is added by hand: "a",
    // tab, "b", tab gives three fields, not two.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// One spelling for a type: no blanks, no class qualifiers on enumerations, and the yes/no
// type as the short it is.
std::string NormalType(const std::string &type)
{
    // Blanks go first, so that "char *" and "char*" end up as the same text.
    std::string compact;
    for (char c : type)
        if (c != ' ' && c != '\t')
            compact += c;
    std::string out;
    size_t i = 0;
    while (i < compact.size()) {
        if (IsIdentifierChar(compact[i])) {
            size_t j = i;
            while (j < compact.size() && IsIdentifierChar(compact[j]))
                ++j;
            std::string word = compact.substr(i, j - i);
            // A word followed by "::" is a qualifier and is left out together with the colons.
            // "StrovaModel::Mode *" is compacted to "StrovaModel::Mode*" and comes out as "Mode*";
            // nested qualifiers fall away one after another in the same loop.
            if (compact.compare(j, 2, "::") == 0) {
                i = j + 2; // drop the qualifier
                continue;
            }
            if (word == "STROVABOOL")
                word = "short";
            out += word;
            i = j;
        } else {
            out += compact[i++];
        }
    }
    return out;
}

// Spells a parsed method the way the manifest writes members. A destructor and a constructor
// without arguments have no parentheses, while any other method keeps them even when empty, as in
// "Count()".
std::string MemberText(const MethodRecord &record)
{
    std::string name;
    if (record.IsConstructor())
        name = "constructor";
    else if (record.IsDestructor())
        return "destructor";
    else
        name = record.name;
    if (record.IsConstructor() && record.arguments.empty())
        return name;
    std::string text = name + "(";
    for (size_t i = 0; i < record.arguments.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += record.arguments[i].type;
    }
    return text + ")";
}

// Brings a member's text to the form in which main compares it. Both the declared text and the
// manifest's text go through here, so differences in blanks, qualifiers or the spelling of the
// yes/no type do not count as drift.
std::string NormalMember(std::string member)
{
    // The parser keeps no const qualifier of a member.
    const std::string constSuffix = " const";
    if (member.size() > constSuffix.size() &&
        member.compare(member.size() - constSuffix.size(), constSuffix.size(), constSuffix) == 0)
        member.erase(member.size() - constSuffix.size());
    size_t open = member.find('(');
    // Texts without parentheses, such as "destructor", have no types to normalise.
    if (open == std::string::npos)
        return member;
    std::string out = member.substr(0, open) + "(";
    std::string args = member.substr(open + 1);
    if (!args.empty() && args.back() == ')')
        args.pop_back();
    std::string arg;
    std::istringstream in(args);
    bool first = true;
    // Each type is normalised on its own and rejoined with a bare comma: "Set(STROVABOOL, char *)"
    // becomes "Set(short,char*)". With nothing between the parentheses the loop does not run and
    // "Count()" stays "Count()".
    while (std::getline(in, arg, ',')) {
        if (!first)
            out += ",";
        first = false;
        out += NormalType(arg);
    }
    return out + ")";
}

// The rule of the manifest's words, or None for "no native method: ..." lines, which any
// skip satisfies.
bool RuleMatches(const std::string &words, SkipRule rule)
{
    // rfind with position 0 tests for a prefix, so whatever follows these words in the manifest is
    // free text.
    if (words.rfind("no native method", 0) == 0)
        return rule != SkipRule::None;
    if (words == "FILE argument")
        return rule == SkipRule::ContainerFileArgument;
    if (words == "Accept member, keeps the caller's array")
        return rule == SkipRule::AcceptBesideSet;
    if (words == "SetColor by reference")
        return rule == SkipRule::SetColorByReference;
    // Two of the generator's rules stand behind this one wording, and either satisfies it.
    if (words == "constructor of an abstract class")
        return rule == SkipRule::ArrayConstructor || rule == SkipRule::LookupItemConstructor;
    if (words == "reference argument of a type other than a library class")
        return rule == SkipRule::PlainReferenceArgument;
    // Words not listed above match no rule, so a new or misspelt wording in the manifest shows up
    // as a fault instead of passing.
    return false;
}

} // namespace

// Returns 2 when the arguments or the manifest cannot be used, 1 when the comparison found faults,
// and 0 otherwise.
int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: manifest_check header_dir manifest [--all] [class ...]\n");
        return 2;
    }
    const std::string headerDir = argv[1];
    bool requireAll = false;
    // Classes named on the command line; empty means that no class is filtered out.
    std::set<std::string> only;
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--all")
            requireAll = true;
        else
            only.insert(arg);
    }

    std::ifstream manifestFile(argv[2]);
    if (!manifestFile) {
        fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    std::map<std::string, std::vector<ManifestLine>> expected;
    std::string line;
    int lineNumber = 0;
    while (std::getline(manifestFile, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f = SplitTabs(line);
        // Class, number, member and native are required; only the fifth column, the rule, is
        // optional. A short row ends the run before anything is compared.
        if (f.size() < 4) {
            fprintf(stderr, "%s:%d: too few columns\n", argv[2], lineNumber);
            return 2;
        }
        ManifestLine m;
        m.className = f[0];
        m.number = std::stoi(f[1]);
        m.member = f[2];
        m.native = f[3];
        m.rule = f.size() > 4 ? f[4] : "";
        m.lineNumber = lineNumber;
        expected[m.className].push_back(m);
    }

    ClassList classes;
    FILE *console = tmpfile();
    // The scan fills the class list that everything below is compared with. tmpfile() may return
    // null, which fclose must not be given, hence the test after the call.
    ScanHeaderDirectory(headerDir, classes, nullptr, console, nullptr);
    if (console != nullptr)
        fclose(console);

    int faults = 0, classesChecked = 0, declarations = 0, natives = 0, missing = 0;
    for (const auto &entry : expected) {
        const std::string &className = entry.first;
        if (!only.empty() && only.count(className) == 0)
            continue;
        const ClassDescriptor *descriptor = classes.ClassNamed(className);
        // A class without a header is counted as missing, but becomes a fault only under --all.
        if (descriptor == nullptr) {
            ++missing;
            printf("%s: no header\n", className.c_str());
            if (requireAll)
                ++faults;
            continue;
        }
        ++classesChecked;
        const std::vector<BindingEntry> bindings = ListBindings(*descriptor);
        // What the exported names of this class begin with. The class name is escaped by the JNI
        // rules, and the manifest's native name follows the last underscore.
        const std::string prefix = std::string(kJniExportPrefix) + JniEscape(className) + "_";
        std::vector<ManifestLine> lines = entry.second;
        // Sorts the rows by number and lets the checks below look a number up. The pointers lead
        // into the local copy of the rows, which must not change while the map is in use.
        std::map<int, const ManifestLine *> byNumber;
        for (const ManifestLine &m : lines)
            byNumber[m.number] = &m;
        for (const auto &numbered : byNumber) {
            const ManifestLine &m = *numbered.second;
            ++declarations;
            if (m.native != "none")
                ++natives;
            // Guards the two lookups by number below. With five declarations, numbered 0 to 4, a
            // row 5 is let through only if its native is "none" and no higher number is listed; a
            // row 6, or a row 5 that names a native, is a fault.
            if (m.number >= descriptor->MethodCount()) {
                // The last declaration, when it has no native method, may be kept out of the
                // parser's view: the generated classes are the same either way.
                if (m.native == "none" && m.number == descriptor->MethodCount() &&
                    byNumber.rbegin()->first == m.number) {
                    printf("%s %d: %s is kept from the parser (no native method either way)\n", className.c_str(),
                           m.number, m.member.c_str());
                    continue;
                }
                printf("%s %d: %s is not declared (the class has %d numbered declarations)\n", className.c_str(),
                       m.number, m.member.c_str(), descriptor->MethodCount());
                ++faults;
                continue;
            }
            const MethodRecord &record = *descriptor->NthMethod(m.number);
            // Relies on ListBindings giving one entry per declaration in the parser's order, so
            // that the same number finds the method and its binding.
            const BindingEntry &binding = bindings[static_cast<size_t>(m.number)];
            const std::string declared = MemberText(record);
            // When the member itself differs, its binding belongs to another declaration, so the
            // row is reported once and the native name is not compared.
            if (NormalMember(declared) != NormalMember(m.member)) {
                printf("%s %d: declared %s, expected %s\n", className.c_str(), m.number, declared.c_str(),
                       m.member.c_str());
                ++faults;
                continue;
            }
            if (m.native == "none") {
                // Having no native method is not enough: it must also be missing for the reason
                // the manifest gives.
                if (!binding.skipped || !RuleMatches(m.rule, binding.skipRule)) {
                    printf("%s %d: %s gets %s, expected none (%s)\n", className.c_str(), m.number, m.member.c_str(),
                           binding.skipped ? SkipRuleText(binding.skipRule) : binding.exportName.c_str(),
                           m.rule.c_str());
                    ++faults;
                }
            } else if (binding.skipped) {
                printf("%s %d: %s gets no native method (%s), expected %s\n", className.c_str(), m.number,
                       m.member.c_str(), SkipRuleText(binding.skipRule), m.native.c_str());
                ++faults;
            } else if (binding.exportName != prefix + m.native) {
                printf("%s %d: exported as %s, expected %s%s\n", className.c_str(), m.number,
                       binding.exportName.c_str(), prefix.c_str(), m.native.c_str());
                ++faults;
            }
        }
        // More declarations than distinct listed numbers means that at least one declaration has
        // no row. The loop then names each of them.
        if (descriptor->MethodCount() > static_cast<int>(byNumber.size())) {
            for (int n = 0; n < descriptor->MethodCount(); ++n)
                if (byNumber.count(n) == 0) {
                    printf("%s %d: %s is declared but not in the manifest\n", className.c_str(), n,
                           MemberText(*descriptor->NthMethod(n)).c_str());
                    ++faults;
                }
        }
    }
    // The reverse direction, from headers to manifest, is checked only when the whole library is
    // expected to be covered.
    if (requireAll)
        for (int i = 0; i < classes.Count(); ++i)
            if (expected.count(classes.NthClass(i)->Name()) == 0) {
                printf("%s: has a header but no manifest lines\n", classes.NthClass(i)->Name().c_str());
                ++faults;
            }
    // Without this, a misspelt class name on the command line would select nothing and the run
    // would end with status 0.
    for (const std::string &name : only)
        if (expected.count(name) == 0) {
            printf("%s: not in the manifest\n", name.c_str());
            ++faults;
        }
    printf("checked %d classes, %d numbered declarations, %d native methods; %d without a header; "
           "%d faults\n",
           classesChecked, declarations, natives, missing, faults);
    // Classes without a header appear in the summary but leave the status alone, unless --all
    // turned them into faults.
    return faults == 0 ? 0 : 1;
}
