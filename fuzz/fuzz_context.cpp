// Feeds arbitrary bytes as a model file to the header sniffing, the code-version trailer
// and the truncation test.

#include "StrovaContext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string path;
    if (path.empty()) {
        char name[] = "/tmp/fuzz_context_XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0)
            return 0;
        close(fd);
        path = name;
    }
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    fwrite(data, 1, size, file);
    fclose(file);

    StrovaContext context;
    context.SetFileNameManipulation(0);
    (void)context.FileVersion(&path[0]);
    (void)context.SoftwareVersion(&path[0]);
    (void)context.FileTruncated(&path[0]);
    return 0;
}
