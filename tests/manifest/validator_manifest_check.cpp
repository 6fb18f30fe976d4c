// The validator's bindings against validator.manifest, two ways.
//
// validator_manifest_check parse HEADER_DIR MANIFEST [--all | CLASS ...]
//   The variant's parser and rules over the headers: for every numbered declaration of every
//   listed class, the member and its argument types, whether it gets a native method and
//   under which name, and that method's JNI argument and result types; no class, number or
//   native beyond the manifest's. --all: the header directory must give exactly the
//   manifest's classes.
// validator_manifest_check exports NM LIBRARY JNI_DIR MANIFEST
//   The built library and the JNI headers javac made: for the manifest's classes, exactly
//   the manifest's natives are exported and declared, each declared with its row's types.
// Exit status 0 when everything checked matches.

#include "VariantGenerator.h"
#include "VariantRules.h"
#include "VariantWriters.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Start of every native's exported name here; the class, an underscore and the manifest's native
// name follow.
const std::string kPrefix = "Java_org_Strova_sjni_";

// One manifest row, built from its first six tab-separated columns. The member is stored already
// normalised, the other texts as they stand.
struct Row
{
    std::string className;
    // Position of the declaration in its class, counted from 0 as the parser counts its methods.
    int number = 0;
    std::string member;
    std::string native;
    // JNI types joined by a comma and a blank, compared as plain text. They leave out the
    // environment, the object or class, and a member's own handle.
    std::string arguments;
    std::string result;
    int line = 0;
};

// Shared by all the checks through Fail. It is never reset, and it decides both whether the
// manifest was accepted and the exit status.
int failures = 0;

// Reports and counts, but does not stop the caller, so one run can list many mismatches.
void Fail(const std::string &text)
{
    fprintf(stderr, "%s\n", text.c_str());
    failures++;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    // getline drops an empty last field, which would make a row ending in an empty column one
    // field short. Empty text gives no fields at all.
    if (!text.empty() && text.back() == separator)
        fields.emplace_back();
    return fields;
}

std::string Trim(const std::string &text)
{
    size_t first = text.find_first_not_of(" \t");
    // Text of blanks only has no first character to start from, and substr with npos would throw.
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Compact(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// One spelling for a type: no blanks, and the yes/no type as the short it is.
std::string NormalType(const std::string &type)
{
    // Only blanks and the yes/no type are evened out; other characters, "::" included, pass
    // through unchanged. Whole words are compared, so "STROVABOOL *" becomes "short*" while a
    // longer name that merely contains the word is kept.
    std::string compact = Compact(type), out;
    for (size_t i = 0; i < compact.size();) {
        if (IsWordChar(compact[i])) {
            size_t j = i;
            while (j < compact.size() && IsWordChar(compact[j]))
                ++j;
            std::string word = compact.substr(i, j - i);
            out += word == "STROVABOOL" ? "short" : word;
            i = j;
        } else {
            out += compact[i++];
        }
    }
    return out;
}

// Gives a parsed method in the same normal form that NormalMember gives a manifest member, so the
// two can be compared directly. A destructor and a constructor without arguments carry no
// parentheses.
std::string Member(const MethodRecord &record)
{
    std::string text = record.IsConstructor() ? "constructor" : record.IsDestructor() ? "destructor" : record.name;
    if (record.IsDestructor())
        return text;
    if (record.IsConstructor() && record.arguments.empty())
        return text;
    text += "(";
    for (size_t i = 0; i < record.arguments.size(); ++i)
        text += (i ? "," : "") + NormalType(record.arguments[i].type);
    return text + ")";
}

std::string NormalMember(const std::string &member)
{
    const size_t open = member.find('(');
    if (open == std::string::npos)
        return member;
    std::string text = member.substr(0, open) + "(";
    // Takes what lies between the first "(" and the last ")", so anything after the closing
    // parenthesis is dropped. "Count() const" has an empty inside, which Split turns into no
    // types, and the result is "Count()".
    const std::string inside = member.substr(open + 1, member.rfind(')') - open - 1);
    std::vector<std::string> types = Split(inside, ',');
    for (size_t i = 0; i < types.size(); ++i)
        text += (i ? "," : "") + NormalType(types[i]);
    return text + ")";
}

// The separator must stay a comma and one blank, because the result is compared character by
// character with the manifest's argument column. No types give empty text.
std::string JoinTypes(const std::vector<std::string> &types)
{
    std::string text;
    for (size_t i = 0; i < types.size(); ++i)
        text += (i ? ", " : "") + types[i];
    return text;
}

// Reads the rows and checks them against the totals in the file's own head. Both modes call it
// before any other check, so a false result means the manifest itself was at fault.
bool ReadManifest(const std::string &path, std::vector<Row> &rows)
{
    std::ifstream in(path);
    if (!in) {
        Fail("cannot read " + path);
        return false;
    }
    // The summary lines of the head pin the totals, so a row dropped or added with its
    // native fails here and not only against a header that drifted the same way.
    std::map<std::string, int> totals;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A line such as "# classes: 12" stores 12 under "classes".
        if (line.compare(0, 2, "# ") == 0) {
            const size_t colon = line.find(": ");
            // Only a colon and blank followed by nothing but digits make a summary line; other
            // comment lines are passed over. The size test is needed because an empty tail also
            // contains no non-digit, and std::stoi throws on empty text.
            if (colon != std::string::npos && line.find_first_not_of("0123456789", colon + 2) == std::string::npos &&
                colon + 2 < line.size())
                totals[line.substr(2, colon - 2)] = std::stoi(line.substr(colon + 2));
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields = Split(line, '\t');
        // A short row is reported and left out while reading goes on, so further bad rows are
        // found in the same run. The file is still refused at the end.
        if (fields.size() < 6) {
            Fail(path + ":" + std::to_string(number) + ": expected at least six fields");
            continue;
        }
        Row row;
        row.className = fields[0];
        row.number = std::stoi(fields[1]);
        row.member = NormalMember(fields[2]);
        row.native = fields[3];
        row.arguments = fields[4];
        row.result = fields[5];
        row.line = number;
        rows.push_back(row);
    }
    std::set<std::string> classes;
    int natives = 0;
    for (const Row &row : rows) {
        classes.insert(row.className);
        // The comparison adds 1 for a row that names a native and 0 for "none".
        natives += row.native != "none";
    }
    // These keys must match the wording of the summary lines exactly, since they are looked up by
    // name.
    const std::map<std::string, int> counted = {
        {"classes", static_cast<int>(classes.size())},
        {"numbered declarations", static_cast<int>(rows.size())},
        {"native methods", natives},
        {"numbers without a native method", static_cast<int>(rows.size()) - natives}};
    for (const auto &total : counted) {
        auto stated = totals.find(total.first);
        if (stated == totals.end())
            Fail(path + ": no summary line for " + total.first);
        else if (stated->second != total.second)
            Fail(path + ": " + std::to_string(total.second) + " " + total.first + ", the head says " +
                 std::to_string(stated->second));
    }
    // True only if nothing has failed so far, which includes short rows and wrong totals.
    return failures == 0;
}

// Compares headers and manifest in both directions: first each scanned class against its rows,
// then the rows and classes that no header accounted for.
int CheckParse(const std::string &headerDir, const std::string &manifestPath, bool all,
               const std::set<std::string> &only)
{
    std::vector<Row> rows;
    if (!ReadManifest(manifestPath, rows))
        return 1;
    // Class, then number, then row, so a declaration finds its row by its position.
    std::map<std::string, std::map<int, Row>> byClass;
    for (const Row &row : rows)
        byClass[row.className][row.number] = row;

    ClassList classes;
    quillonc::ScanVariantHeaders(headerDir, classes, nullptr, nullptr, nullptr);
    std::set<std::string> seen;
    for (int i = 0; i < classes.Count(); ++i) {
        const ClassDescriptor &descriptor = *classes.NthClass(i);
        const std::string &cls = descriptor.Name();
        // Class names on the command line confine the check; without any, each scanned class must
        // be listed.
        if (!only.empty() && !only.count(cls))
            continue;
        seen.insert(cls);
        auto listed = byClass.find(cls);
        if (listed == byClass.end()) {
            Fail(cls + ": a class the manifest does not list");
            continue;
        }
        for (int j = 0; j < descriptor.MethodCount(); ++j) {
            const MethodRecord &record = *descriptor.NthMethod(j);
            const std::string where = cls + " " + std::to_string(j) + ": ";
            auto row = listed->second.find(j);
            if (row == listed->second.end()) {
                Fail(where + Member(record) + ": a number the manifest does not list");
                continue;
            }
            const Row &expected = row->second;
            if (Member(record) != expected.member)
                Fail(where + "the header gives " + Member(record) + ", the manifest " + expected.member);
            // A skipped method gets the text "none", the manifest's own word for it. One
            // comparison therefore covers a native that is missing, one that is unexpected and one
            // with another name.
            const bool bound = !quillonc::ShouldSkipMethod(descriptor, j, classes);
            const std::string native = bound ? quillonc::NativeMethodName(descriptor, j) : "none";
            if (native != expected.native)
                Fail(where + "native " + native + ", the manifest " + expected.native);
            // Only a bound method has JNI types, so the type columns of a "none" row are not
            // compared.
            if (bound) {
                const std::string arguments = JoinTypes(quillonc::JniArgumentTypes(record));
                if (arguments != expected.arguments)
                    Fail(where + "JNI arguments (" + arguments + "), the manifest (" + expected.arguments + ")");
                if (quillonc::JniResultTypeOf(record) != expected.result)
                    Fail(where + "JNI result " + quillonc::JniResultTypeOf(record) + ", the manifest " +
                         expected.result);
            }
        }
        // The loop above walks the header's numbers and cannot see rows beyond them. With four
        // declarations, numbered 0 to 3, a row 4 is found here.
        for (const auto &entry : listed->second)
            if (entry.first >= descriptor.MethodCount())
                Fail(cls + " " + std::to_string(entry.first) + ": " + entry.second.member +
                     " is missing from the header");
    }
    for (const auto &entry : byClass) {
        if (seen.count(entry.first))
            continue;
        // A listed class without a header fails only if all classes were asked for or this one was
        // named.
        if (all || only.count(entry.first))
            Fail(entry.first + ": no header for this class");
    }
    if (failures)
        fprintf(stderr, "%d validator manifest mismatches\n", failures);
    return failures ? 1 : 0;
}

// The JNI headers' declarations: exported name -> (result, argument types after env and the
// object or class).
std::map<std::string, std::pair<std::string, std::vector<std::string>>> Declared(const std::string &jniDir,
                                                                                 const std::set<std::string> &classes)
{
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> declared;
    for (const std::string &cls : classes) {
        // The file name javac gives the JNI header of a class: the package and class with
        // underscores for dots.
        const std::string path = jniDir + "/org_Strova_sjni_" + cls + ".h";
        std::ifstream in(path);
        if (!in) {
            Fail(cls + ": no JNI header " + path);
            continue;
        }
        std::string line, previous;
        while (std::getline(in, line)) {
            // The compared text is ten characters long, its blank included. Only lines that open a
            // native's declaration pass.
            if (line.compare(0, 10, "JNIEXPORT ") != 0) {
                continue;
            }
            std::istringstream words(line);
            std::string exportWord, result, call, name;
            // A declaration takes two lines. The first holds the export word, the result type, the
            // calling convention and the name; the parameters are on the next line, which is read
            // from the same stream.
            words >> exportWord >> result >> call >> name;
            std::string parameters;
            std::getline(in, parameters);
            const size_t open = parameters.find('('), close = parameters.rfind(')');
            std::vector<std::string> types;
            // Blanks around each type are trimmed but those inside are kept: "(JNIEnv *, jobject,
            // jint, jstring);" gives "JNIEnv *", "jobject", "jint" and "jstring".
            for (const std::string &type : Split(parameters.substr(open + 1, close - open - 1), ','))
                types.push_back(Trim(type));
            // The erase below removes two entries and needs at least that many.
            if (types.size() < 2) {
                Fail(name + ": unreadable parameters " + parameters);
                continue;
            }
            types.erase(types.begin(), types.begin() + 2);
            declared[name] = {result, types};
        }
    }
    return declared;
}

// Compares three views of the natives: the manifest's rows, the library's exported symbols and the
// declarations in the JNI headers. Names are checked in both directions, types only on the
// declarations.
int CheckExports(const std::string &nm, const std::string &library, const std::string &jniDir,
                 const std::string &manifestPath)
{
    std::vector<Row> rows;
    if (!ReadManifest(manifestPath, rows))
        return 1;
    std::set<std::string> classes, expected;
    // The pointers lead into rows, which must not grow or shrink from here on.
    std::map<std::string, const Row *> rowOf;
    for (const Row &row : rows) {
        classes.insert(row.className);
        if (row.native == "none")
            continue;
        const std::string name = kPrefix + row.className + "_" + row.native;
        expected.insert(name);
        rowOf[name] = &row;
    }
    // Kept apart from classes because names are added below that have no JNI header to read. The
    // lambda captures by reference and so sees those later additions.
    std::set<std::string> watched = classes;
    auto ofValidator = [&](const std::string &name) {
        for (const std::string &cls : watched)
            if (name.compare(0, kPrefix.size() + cls.size() + 1, kPrefix + cls + "_") == 0)
                return true;
        return false;
    };

    // The set template and the standard factories are no Java classes: nothing of theirs is
    // exported or declared.
    for (const char *cls :
         {"cMySet", "cSet", "cBag", "StrovaFlavourAFactory", "StrovaFlavourBFactory", "StrovaFlavourCFactory"}) {
        // Opening the file serves as the test for its existence.
        if (std::ifstream(jniDir + "/org_Strova_sjni_" + cls + ".h"))
            Fail(std::string(cls) + ": a JNI header for a class that has none");
        // Any export of these classes now passes the filter below, finds no manifest row and is
        // reported.
        watched.insert(cls);
    }

    std::set<std::string> exported;
    // -D reads the dynamic symbol table and --defined-only leaves out symbols the library merely
    // imports. The quotes keep paths with blanks in one piece.
    const std::string command = "\"" + nm + "\" -D --defined-only \"" + library + "\"";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) {
        Fail("cannot run " + command);
        return 1;
    }
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream words(buffer);
        std::string address, kind, name;
        words >> address >> kind >> name;
        // nm prints address, kind and name; "T" marks a global symbol in the code section. Exports
        // of classes that are not watched are ignored.
        if (kind == "T" && ofValidator(name))
            exported.insert(name);
    }
    // popen starts a shell and can succeed even when nm itself cannot run, so that failure appears
    // only in the exit status collected here.
    if (pclose(pipe) != 0)
        Fail("nm failed on " + library);

    for (const std::string &name : expected)
        if (!exported.count(name))
            Fail("not exported: " + name);
    for (const std::string &name : exported)
        if (!expected.count(name))
            Fail("exported but not in the manifest: " + name);

    const auto declared = Declared(jniDir, classes);
    for (const auto &entry : declared) {
        // Only rows with a native are in this map, so a declaration for a member the manifest
        // marks "none" fails here too.
        auto row = rowOf.find(entry.first);
        if (row == rowOf.end()) {
            Fail("declared by javac but not in the manifest: " + entry.first);
            continue;
        }
        // A member's first parameter after the object is its own handle; constructors,
        // destructors (objNdx only) and static members have none of their own.
        std::vector<std::string> types = entry.second.second;
        const std::string &native = row->second->native;
        // "_1" is how JNI names spell an underscore. For other natives the leading handle is
        // dropped: "jint, jstring" is compared as "jstring", and a lone "jint" as empty text.
        if (native.compare(0, 8, "Create_1") != 0 && !types.empty())
            types.erase(types.begin());
        if (JoinTypes(types) != row->second->arguments)
            Fail(entry.first + ": declared (" + JoinTypes(types) + "), the manifest (" + row->second->arguments + ")");
        if (entry.second.first != row->second->result)
            Fail(entry.first + ": declared result " + entry.second.first + ", the manifest " + row->second->result);
    }
    // Completes the comparison: the loop above starts from the declarations and cannot notice one
    // that is absent.
    for (const std::string &name : expected)
        if (!declared.count(name))
            Fail("in the manifest but declared by no JNI header: " + name);

    printf("%zu validator natives exported, %zu declared\n", exported.size(), declared.size());
    if (failures)
        fprintf(stderr, "%d validator export mismatches\n", failures);
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Without arguments the mode is empty, matches neither branch and leads to the usage text.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "parse" && argc >= 4) {
        bool all = false;
        std::set<std::string> only;
        for (int i = 4; i < argc; ++i) {
            if (std::string(argv[i]) == "--all")
                all = true;
            else
                only.insert(argv[i]);
        }
        return CheckParse(argv[2], argv[3], all, only);
    }
    if (mode == "exports" && argc == 6)
        return CheckExports(argv[2], argv[3], argv[4], argv[5]);
    fprintf(stderr,
            "usage: %s parse HEADER_DIR MANIFEST [--all | CLASS ...]\n"
            "       %s exports NM LIBRARY JNI_DIR MANIFEST\n",
            argv[0], argv[0]);
    // Wrong usage gives 2, which keeps it apart from the 1 that both checks return for mismatches.
    return 2;
}
