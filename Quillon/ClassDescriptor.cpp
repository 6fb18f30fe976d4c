/*
 * Stores the parsed classes and looks them up by position or name. A ClassList owns descriptors,
 * each of which holds its method records and enum constants in the order they were added. Lookups
 * hand out plain pointers into this storage and answer null when nothing matches.
 */
#include "ClassDescriptor.h"

#include <utility>

const char *const kDefaultJavaBase = "SjniBaseClass";

ClassDescriptor::ClassDescriptor(std::string className) : name(std::move(className)), base(kDefaultJavaBase) {}

void ClassDescriptor::AddMethod(MethodRecord record)
{
    // Growing the vector may move its records, so a pointer taken from NthMethod earlier must not
    // be used afterwards.
    methods.push_back(std::move(record));
}

void ClassDescriptor::AddEnumConstant(const std::string &constantName, int value)
{
    constants.push_back(EnumConstant{constantName, value});
}

MethodRecord *ClassDescriptor::NthMethod(int position)
{
    if (position < 0 || position >= MethodCount())
        return nullptr;
    return &methods[static_cast<size_t>(position)];
}

const MethodRecord *ClassDescriptor::NthMethod(int position) const
{
    if (position < 0 || position >= MethodCount())
        return nullptr;
    return &methods[static_cast<size_t>(position)];
}

ClassDescriptor *ClassList::AddClass(const std::string &className)
{
    // Each descriptor has its own heap allocation, so the returned pointer stays valid while later
    // classes are added.
    classes.push_back(std::make_unique<ClassDescriptor>(className));
    return classes.back().get();
}

ClassDescriptor *ClassList::ClassNamed(const std::string &className) const
{
    for (const auto &descriptor : classes)
        if (descriptor->Name() == className)
            return descriptor.get();
    return nullptr;
}

ClassDescriptor *ClassList::NthClass(int position) const
{
    if (position < 0 || position >= Count())
        return nullptr;
    return classes[static_cast<size_t>(position)].get();
}

bool ClassList::HasSubclasses(const std::string &className) const
{
    for (const auto &descriptor : classes)
        if (descriptor->Base() == className)
            return true;
    return false;
}
