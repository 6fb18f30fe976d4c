#ifndef QUILLON_CLASSDESCRIPTOR_H
#define QUILLON_CLASSDESCRIPTOR_H

// The generator's records of parsed classes, shared by the parser and every writer.
// Texts and lists grow as needed: a long name or a long argument list is kept whole.

#include <memory>
#include <string>
#include <vector>

// The base that every generated Java class extends unless its header names a public base.
extern const char *const kDefaultJavaBase; // "SjniBaseClass"

struct EnumConstant
{
    std::string name;
    int value = 0;
};

struct MethodArgument
{
    std::string type; // "const char *", "float *", "StrovaGeometry::StrovaVertexType"
    std::string name; // empty when the declaration names none
};

// One completed declaration of a class's first public section.
struct MethodRecord
{
    std::string returnType; // "unsigned short *", "constructor", "destructor"
    std::string name;       // "NthObject", "operator+=", "~StrovaBlock"
    std::vector<MethodArgument> arguments;
    bool isStatic = false;

    int ArgCount() const { return static_cast<int>(arguments.size()); }
    bool IsConstructor() const { return returnType == "constructor"; }
    bool IsDestructor() const { return returnType == "destructor"; }
};

class ClassDescriptor
{
public:
    explicit ClassDescriptor(std::string className);

    const std::string &Name() const { return name; }
    const std::string &Base() const { return base; }
    void SetBase(const std::string &newBase) { base = newBase; }

    // Appends the record; its 0-based position is the number of its native method.
    void AddMethod(MethodRecord record);
    void AddEnumConstant(const std::string &constantName, int value);

    int MethodCount() const { return static_cast<int>(methods.size()); }
    // Null when the position is outside the list.
    MethodRecord *NthMethod(int position);
    const MethodRecord *NthMethod(int position) const;
    std::vector<MethodRecord> &Methods() { return methods; }
    const std::vector<MethodRecord> &Methods() const { return methods; }
    const std::vector<EnumConstant> &EnumConstants() const { return constants; }

private:
    std::string name;
    std::string base;
    std::vector<MethodRecord> methods;
    std::vector<EnumConstant> constants;
};

// Class descriptors in header order; owns them.
class ClassList
{
public:
    // Creates a descriptor with the default base and appends it.
    ClassDescriptor *AddClass(const std::string &className);

    int Count() const { return static_cast<int>(classes.size()); }
    // The first descriptor of that name, or null.
    ClassDescriptor *ClassNamed(const std::string &className) const;
    // Null when the position is negative or past the end.
    ClassDescriptor *NthClass(int position) const;
    // True when some descriptor names this class as its base.
    bool HasSubclasses(const std::string &className) const;

private:
    std::vector<std::unique_ptr<ClassDescriptor>> classes;
};

#endif
