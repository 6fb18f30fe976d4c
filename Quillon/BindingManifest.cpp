/*
 * Works out the JNI names for a parsed class. ListBindings walks the records by position and
 * builds one entry for each; NativeMethodName turns a record into its Java native name, which
 * ExportedNativeName escapes and puts behind the prefix. Constructors and members carry their
 * position in the name, so reordering records renames their functions.
 */
#include "BindingManifest.h"

#include <cstdio>

const char *const kJniExportPrefix = "Java_org_Strova_sjni_";

std::string JniEscape(std::string_view javaName)
{
    std::string escaped;
    for (char c : javaName) {
        // A plain char may be negative, and %04x would then print eight digits instead of four;
        // the cast keeps the value within 0 to 255.
        unsigned char u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            escaped += c;
        } else if (c == '_') {
            escaped += "_1";
        } else if (c == ';') {
            escaped += "_2";
        } else if (c == '[') {
            escaped += "_3";
        } else {
            // "_0" and four hex digits take six characters plus the terminator, so eight bytes are
            // enough: '~' is 0x7e and gives "_0007e".
            char code[8];
            snprintf(code, sizeof code, "_0%04x", u);
            escaped += code;
        }
    }
    return escaped;
}

std::string NativeMethodName(const ClassDescriptor &descriptor, int position)
{
    const MethodRecord *record = descriptor.NthMethod(position);
    if (!record)
        return std::string();
    if (record->IsConstructor())
        return "Create_" + descriptor.Name() + std::to_string(position);
    if (record->IsDestructor())
        return "Delete_" + descriptor.Name();
    // The position keeps overloads apart: two records that map to the same Java name still differ
    // in their number.
    return JavaMethodName(record->name) + std::to_string(position);
}

std::string ExportedNativeName(const ClassDescriptor &descriptor, int position)
{
    std::string method = NativeMethodName(descriptor, position);
    if (method.empty())
        return method;
    return kJniExportPrefix + JniEscape(descriptor.Name()) + "_" + JniEscape(method);
}

std::vector<BindingEntry> ListBindings(const ClassDescriptor &descriptor)
{
    std::vector<BindingEntry> entries;
    for (int position = 0; position < descriptor.MethodCount(); ++position) {
        // The loop bounds keep the position inside the list, so NthMethod cannot return null here.
        const MethodRecord &record = *descriptor.NthMethod(position);
        BindingEntry entry;
        entry.number = position;
        entry.memberName = record.name;
        if (record.IsConstructor())
            entry.kind = BindingKind::Constructor;
        else if (record.IsDestructor())
            entry.kind = BindingKind::Destructor;
        else
            entry.kind = record.isStatic ? BindingKind::StaticMember : BindingKind::Member;
        entry.skipRule = SkipRuleFor(descriptor, position);
        entry.skipped = entry.skipRule != SkipRule::None;
        entry.javaNative = NativeMethodName(descriptor, position);
        entry.exportName = ExportedNativeName(descriptor, position);
        entries.push_back(std::move(entry));
    }
    return entries;
}
