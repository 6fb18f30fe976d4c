#ifndef QUILLON_WRAPPERTABLES_H
#define QUILLON_WRAPPERTABLES_H

// The tables the native wrapper writer consults beyond the type rules: the object and text
// arguments for which Java may pass null (0 or null means "none" to the library), the
// lengths that the Java arrays handed to a member must have, the arrays the library takes
// over, the results it hands over and the objects Java may not delete. Everything not listed in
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

// In every table below a member may be written "Name/N" to mean only its overload of N
// arguments.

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

// A window member that copies nothing when its count argument is 0 or less: its window is
// then not checked, whatever the array and the offset.
struct EmptyWindow
{
    const char *className;
    const char *member;
    const char *count; // the count argument
};
const std::vector<EmptyWindow> &EmptyWindows();

// A Java array of primitive rows whose row c must hold what the library reads of it: for
// every parent cell c below the parent count, a count n of 1 or more at index c of the
// counts array makes the library read row c, n - 1 values of it.
struct RequiredRows
{
    const char *className;
    const char *member;
    const char *rows;        // the array of rows
    const char *counts;      // the counts per row
    const char *parentCount; // how many counts the library reads
};
const std::vector<RequiredRows> &RequiredRowLengths();

// A Java array of primitive rows of which the library reads rows 0 to rowCount - 1 (their
// pointers even when it reads no values), count values of each. A non-null array must have
// those rows, each that long; the flat-array rows of RequiredLengths do not apply to it.
struct RequiredColumns
{
    const char *className;
    const char *member;
    const char *rows;     // the array of rows
    const char *rowCount; // how many rows the library reads
    const char *count;    // how many values of each row
};
const std::vector<RequiredColumns> &RequiredColumnLengths();

// An array argument that may not be null while condition (a C++ expression as above) holds.
struct RequiredArray
{
    const char *className;
    const char *member;
    const char *argument;
    const char *condition;
};
const std::vector<RequiredArray> &RequiredArrays();

// An array that the library member takes over: a primitive array goes as a heap copy of the
// whole Java array, an array of value records as a heap array of the records. After the call
// the library owns it while kept (a C++ expression over the arguments) holds, and the native
// method frees it otherwise, and always when the library throws.
struct HandedOverArray
{
    const char *className;
    const char *member;
    const char *argument;
    const char *kept;
};
const std::vector<HandedOverArray> &HandedOverArrays();

// A result that the library hands to its caller: freed once the Java value is made.
struct OwnedResult
{
    const char *className;
    const char *member;
    const char *release; // "free" or "delete[]"
};
const std::vector<OwnedResult> &OwnedResults();

// Classes whose objects always belong to another object: their destructor binding refuses
// every handle but 0 and deletes nothing.
const std::vector<std::string> &OwnedOnlyClasses();

// A 0 handle for which the member has a defined answer: the native method gives result (a
// C++ expression of the JNI result type) and calls nothing, instead of refusing the call.
struct ZeroAnswer
{
    const char *className;
    const char *member;
    const char *argument;
    const char *result;
};
const std::vector<ZeroAnswer> &ZeroAnswers();

// Members that no Java argument can call soundly: their native method raises the failure
// and calls nothing.
struct RefusedMember
{
    const char *className;
    const char *member;
};
const std::vector<RefusedMember> &RefusedMembers();

// A number or enumeration argument that must lie from first up to but not including end
// (C++ expressions as above); outside that range the native method refuses the call.
struct IndexRange
{
    const char *className;
    const char *member;
    const char *argument;
    const char *first;
    const char *end;
};
const std::vector<IndexRange> &IndexRanges();

// Classes whose objects only Java makes and whose index checks need their extents, the
// first extents arguments of the constructor: the constructor binding makes the support
// code's subclass SjniExtents that keeps them (read by sjniExtent<extents>(myObject, axis))
// and the destructor binding deletes that subclass.
struct ExtentKeeper
{
    const char *className;
    int extents;
};
const std::vector<ExtentKeeper> &ExtentKeepers();

// True when a table's member text names this declaration ("Name" or "Name/N").
bool MemberMatches(const char *tableMember, const std::string &member, int argumentCount);

// Classes whose objects an owner may hold, and for each the C++ condition over myObj (the
// object's pointer) that is true while an owner still holds it: the destructor binding then
// refuses and frees nothing. Empty for a class the table does not name.
std::vector<std::string> HeldObjectClasses();
std::string HeldTest(const std::string &className);

#endif
