#ifndef QUILLON_WRAPPERTABLES_H
#define QUILLON_WRAPPERTABLES_H

// The two tables the native wrapper writer consults beyond the type rules: the object and
// text arguments for which Java may pass null (0 or null means "none" to the library), and
// the lengths that the Java arrays handed to a member must have. Everything not listed in
// the first table is required: a 0 handle or a null string makes the native method raise
// its "Unexpected error in" exception without calling the library.

#include <string>
#include <vector>

// True when the argument of that class's member (a constructor is named after its class)
// may be 0 or null from Java.
bool MayBeNull(const std::string &className, const std::string &member, const std::string &argument);

struct NullableArgument
{
    const char *className;
    const char *member;
    const char *argument;
};
const std::vector<NullableArgument> &NullableArguments();

// A Java array argument that must hold at least count elements, from offset on when an
// offset argument is named. count is a C++ expression over the call's argument names
// (their JNI parameters for plain numbers, their library values otherwise) and myObject.
struct RequiredLength
{
    const char *className;
    const char *member;
    const char *argument; // the array argument; "*" for every array argument of the member
    const char *offset;   // the argument giving the first index used, "" for none
    const char *count;
};
const std::vector<RequiredLength> &RequiredLengths();

#endif
