// The list of files that a crash left while a save put them in place, read
// when the model is opened next: arbitrary bytes as the forward list (first
// byte even) or as the undoing list (odd); with the first byte's second bit
// set, as a commit's list (even) or a rollback's (odd). Whatever it says,
// only the model's own files may move, and the model's directory is left
// without a list.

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
    WriteFile(outsider + ".bak", "stays");
    WriteFile(model, "model");
    WriteFile(model + ".7.saving", "side");
    WriteFile(model + ".replaced", "kept");

    bool odd = size > 0 && (data[0] & 1) != 0;
    bool finishing = size > 0 && (data[0] & 2) != 0;
    const char *ending = finishing ? (odd ? ".rollingback" : ".committing") : (odd ? ".unplacing" : ".placing");
    std::string bytes(reinterpret_cast<const char *>(data), size);
    WriteFile(model + ending, bytes.substr(size > 0 ? 1 : 0));
    RecoverModelFiles(model);
    SweepModelTemporaries(model);

    struct stat info;
    if (ReadFile(outsider) != "stays" || ReadFile(outsider + ".saving") != "stays" ||
        ReadFile(outsider + ".bak") != "stays")
        abort();
    if (finishing && stat((model + ending).c_str(), &info) == 0)
        abort();
    if (stat((model + ".placing").c_str(), &info) == 0 && stat((model + ".unplacing").c_str(), &info) == 0)
        abort();
    remove((model + ".placing").c_str());
    remove((model + ".unplacing").c_str());
    remove((model + ".committing").c_str());
    remove((model + ".rollingback").c_str());
    remove((model + ".7").c_str());
    return 0;
}
