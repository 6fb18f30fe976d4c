#ifndef EVERY_KIND_HPP
#define EVERY_KIND_HPP

// The model of every object kind that the Java group tests open, change and
// save, and the C++ checks that read back what Java saved. BuildEveryKind
// makes the model; each group's check walks the part of it that the group's
// Java test changes.

#include "SKVString.h"
#include "StrovaModel.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

class StrovaContext;

// The model, in the given context (identifiers from 1 on in a new context).
// The caller owns the model.
StrovaModel *BuildEveryKind(StrovaContext *context);

// The objects that BuildEveryKind noted, as "key identifier", in build order:
// what `write` prints for the Java side.
const std::vector<std::pair<std::string, int>> &EveryKindKeys();

// The identifier that BuildEveryKind gives the object noted as key (built once
// in a context of its own); 0 for an unknown key. Saves keep identifiers, so
// a check finds the objects of a reopened model by these.
int EveryKindId(const char *key);

// The version of the model file that `check` opened (what a save at that
// version keeps differs).
int EveryKindFileVersion();

struct GroupCheck
{
    const char *group;
    int (*check)(StrovaModel *model, bool changed);
};

// Each returns the number of failures, printing every one to stderr. changed
// false: the model as written; true: as the group's Java test changed it.
int CheckContainers(StrovaModel *model, bool changed);
int CheckArrays(StrovaModel *model, bool changed);
int CheckStructure(StrovaModel *model, bool changed);
int CheckGroups(StrovaModel *model, bool changed);
int CheckSurfaces(StrovaModel *model, bool changed);

namespace every_kind {

inline char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// A name's text; null for no name, which the checks report as "(null)".
inline const char *TextOf(SKVString *text)
{
    return text != nullptr ? text->String() : nullptr;
}

// Counts failures with their text, for the checks.
class Failures
{
public:
    explicit Failures(const char *group) : group(group) {}

    // True when ok; otherwise prints what failed.
    bool Expect(bool ok, const std::string &what)
    {
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", group, what.c_str());
            count++;
        }
        return ok;
    }
    template <typename T, typename U>
    bool Equal(const std::string &what, T got, U want)
    {
        if (got == static_cast<T>(want))
            return true;
        return Expect(false, what + ": got " + std::to_string(got) + ", want " + std::to_string(want));
    }
    bool Same(const std::string &what, const char *got, const char *want)
    {
        if (got != nullptr && want != nullptr && std::string(got) == want)
            return true;
        return Expect(false, what + ": got \"" + (got ? got : "(null)") + "\", want \"" + want + "\"");
    }
    int Count() const { return count; }

private:
    const char *group;
    int count = 0;
};

} // namespace every_kind

#endif
