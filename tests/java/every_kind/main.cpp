// The C++ side of the Java group tests: "write DIR BINARY VERSION" saves the
// model of every kind to DIR/every.mdl and prints "path <file>" and a
// "key identifier" line per noted object; "check GROUP CHANGED PATH" opens a
// model (delayed loading off) and runs the group's check.

#include "every_kind.hpp"

#include "StrovaContext.h"
#include "StrovaModel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using every_kind::Text;

// Set by Check before it runs a group and read through EveryKindFileVersion; it stays 0 in write
// mode.
int fileVersion = 0;

// GROUP on the command line must match one of these names exactly, so a new group needs a row
// here.
const GroupCheck kGroups[] = {
    {"containers", CheckContainers}, {"arrays", CheckArrays},     {"structure", CheckStructure},
    {"groups", CheckGroups},         {"surfaces", CheckSurfaces},
};

int Write(const std::string &dir, short binary, int version)
{
    // Declared before the model so that it is destroyed after it.
    StrovaContext context;
    context.SetAutoBackup(0);
    std::unique_ptr<StrovaModel> model(BuildEveryKind(&context));
    std::string path = dir + "/every.mdl";
    if (model->ArchiveModel(Text(path.c_str()), binary, version) == 0) {
        std::fprintf(stderr, "saving %s failed\n", path.c_str());
        return 1;
    }
    std::printf("path %s\n", path.c_str());
    for (const auto &key : EveryKindKeys())
        std::printf("%s %d\n", key.first.c_str(), key.second);
    return 0;
}

// Returns 2 for an unknown group, and 1 when the model does not open, its wireframe does not load
// or a check fails.
int Check(const char *group, bool changed, const std::string &path)
{
    const GroupCheck *found = nullptr;
    for (const GroupCheck &each : kGroups)
        if (std::strcmp(each.group, group) == 0)
            found = &each;
    if (found == nullptr) {
        std::fprintf(stderr, "no group %s\n", group);
        return 2;
    }
    StrovaContext context;
    context.SetAutoBackup(0);
    context.SetLoadOnDemand(0);
    context.SetLoadOnDemand2(0);
    // Read before the group runs, because the checks choose their expected values by it.
    fileVersion = context.FileVersion(Text(path.c_str()));
    std::unique_ptr<StrovaModel> model(StrovaModel::UnarchiveModel(&context, Text(path.c_str())));
    if (!model) {
        std::fprintf(stderr, "%s does not open\n", path.c_str());
        return 1;
    }
    if (!model->IsWireframeLoaded() && !model->LoadWireframe()) {
        std::fprintf(stderr, "%s: the wireframe does not load\n", path.c_str());
        return 1;
    }
    int failures = found->check(model.get(), changed);
    if (failures != 0)
        std::fprintf(stderr, "%s: %d failures\n", group, failures);
    // The count is reduced to 0 or 1 because an exit status commonly keeps only 8 bits, where 256
    // failures would look like success.
    return failures == 0 ? 0 : 1;
}

} // namespace

int EveryKindFileVersion()
{
    return fileVersion;
}

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "write") == 0)
        return Write(argv[2], static_cast<short>(std::atoi(argv[3])), std::atoi(argv[4]));
    // CHANGED must be a number: atoi turns text such as "true" into 0, which selects the unchanged
    // expectations.
    if (argc == 5 && std::strcmp(argv[1], "check") == 0)
        return Check(argv[2], std::atoi(argv[3]) != 0, argv[4]);
    std::fprintf(stderr, "usage: %s write DIR BINARY VERSION | check GROUP CHANGED PATH\n", argv[0]);
    return 2;
}
