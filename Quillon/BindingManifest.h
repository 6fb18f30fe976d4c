#ifndef QUILLON_BINDINGMANIFEST_H
#define QUILLON_BINDINGMANIFEST_H

// The native methods a parsed class gets: one entry per record, with its number, whether the
// rule tables skip it, and the name under which the native library exports its function.

#include "ClassDescriptor.h"
#include "TypeRules.h"

#include <string>
#include <string_view>
#include <vector>

extern const char *const kJniExportPrefix; // "Java_org_Strova_sjni_"

enum class BindingKind
{
    Constructor,
    Destructor,
    Member,
    StaticMember,
};

struct BindingEntry
{
    int number = 0;         // position among the class's records, from 0
    std::string memberName; // as declared: "operator+=", "~cSetStrovaBlock"
    BindingKind kind = BindingKind::Member;
    SkipRule skipRule = SkipRule::None;
    bool skipped = false;   // no Java method and no native function; the number stays used
    std::string javaNative; // the Java native method: "Create_cSetStrovaBlock0", "AddTo2"
    std::string exportName; // "Java_org_Strova_sjni_cSetStrovaBlock_Create_1cSetStrovaBlock0"
};

// JNI short-name escaping of a Java name: "_" becomes "_1", ";" "_2", "[" "_3", and any
// character outside ASCII letters and digits "_0" followed by four lower-case hex digits.
std::string JniEscape(std::string_view javaName);

// The Java native method name of record position: Create_<Class><n>, Delete_<Class>, or the
// Java member name followed by n. Empty when position is outside the class.
std::string NativeMethodName(const ClassDescriptor &descriptor, int position);
// The exported function name: kJniExportPrefix, the escaped class, "_", the escaped native
// method name (so Create_<Class><n> is exported as Create_1<Class><n>). Empty when position is
// outside the class.
std::string ExportedNativeName(const ClassDescriptor &descriptor, int position);

// Every record of the class, in number order; skipped records included and marked.
std::vector<BindingEntry> ListBindings(const ClassDescriptor &descriptor);

#endif
