// Decodes the bytes into a sequence of model operations (four bytes a step)
// and runs it through the sequence engine of tests/sequences, which checks the
// library against its plain reference after every save and reopen. A
// difference aborts, so that the fuzzer keeps the input.

#include "sequence_engine.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    seq::Sequence steps = seq::Decode(data, size);
    seq::Outcome outcome = seq::Run(steps);
    if (!outcome.difference.empty()) {
        fprintf(stderr, "%s\n%s", outcome.difference.c_str(), seq::AsGtest(outcome.executed, "Fuzzed").c_str());
        abort();
    }
    return 0;
}
