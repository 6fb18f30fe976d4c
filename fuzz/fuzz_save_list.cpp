// The list of files that a crash left while a save put them in place, read
// when the model is opened next: arbitrary bytes as the forward list (first
// byte even) or as the undoing list (odd). Whatever it says, only the
// model's own files may move, and the model's directory is left without a
// list.

#include "SaveBatch.hpp"
#include "fuzz_files.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &dir = ScratchDirectory("fuzz_save_list");
    std::string model = dir + "/m";
    std::string outsider = dir + "/outsider";
    WriteFile(outsider, "stays");
    WriteFile(outsider + ".saving", "stays");
    WriteFile(model, "model");
    WriteFile(model + ".7.saving", "side");
    WriteFile(model + ".replaced", "kept");

    bool undoing = size > 0 && (data[0] & 1) != 0;
    std::string bytes(reinterpret_cast<const char *>(data), size);
    WriteFile(model + (undoing ? ".unplacing" : ".placing"), bytes.substr(size > 0 ? 1 : 0));
    RecoverModelFiles(model);
    SweepModelTemporaries(model);

    struct stat info;
    if (ReadFile(outsider) != "stays" || ReadFile(outsider + ".saving") != "stays")
        abort();
    if (stat((model + ".placing").c_str(), &info) == 0 && stat((model + ".unplacing").c_str(), &info) == 0)
        abort();
    remove((model + ".placing").c_str());
    remove((model + ".unplacing").c_str());
    remove((model + ".7").c_str());
    return 0;
}
