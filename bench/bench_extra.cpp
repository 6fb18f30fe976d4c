// The value encoding against plain stdio on 10 million values: binary
// plain and run-length coded float and int arrays against fwrite/fread of
// the raw array, text float arrays against snprintf("%.9g") + fputs and
// fgets + strtof per line. Files live in a fresh directory under /tmp.

#include "Extra.hpp"
#include "StrovaContext.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// The context's form and read version are private; the library names this
// struct as a friend for tests and tools.
struct StrovaTestAccess
{
    // The form is chosen by number: the benchmarks here pass 1 for binary and 0 for text.
    static void SetBinary(StrovaContext &context, short binary) { context.binaryFlag = binary; }
    static void SetReadVersion(StrovaContext &context, int version) { context.readFileVersion = version; }
};

namespace {

// Ten million 4-byte values make an array of 40,000,000 bytes in memory, for float and for int
// alike. The count fits an int, so it serves both as loop bound and as the count argument of the
// encoding calls.
constexpr int kValues = 10000000;

class Scratch
{
public:
    Scratch()
    {
        // mkdtemp writes the generated name over the X characters, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/bench_extra_XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            perror("mkdtemp");
            exit(1);
        }
        dir_ = pattern;
    }
    ~Scratch()
    {
        // The files go first because rmdir removes only an empty directory. A name may be listed
        // more than once, as a benchmark function can be run several times; the second remove of
        // it then fails and the result is ignored.
        for (const std::string &f : files_)
            remove(f.c_str());
        rmdir(dir_.c_str());
    }
    // Builds the path and notes it for removal, but does not create the file. Every file put into
    // the directory has to get its path here, or the directory outlives the run.
    std::string File(const char *name)
    {
        std::string path = dir_ + "/" + name;
        files_.push_back(path);
        return path;
    }

private:
    std::string dir_;
    std::vector<std::string> files_;
};

Scratch &Files()
{
    // Created on first use and destroyed at normal termination, which includes the exit(1) in
    // Open, so the directory is cleaned up on that path too.
    static Scratch scratch;
    return scratch;
}

// A linear congruential step that wraps modulo 2^32, with the state as its result. Fixed seeds
// make each run see the same data. Callers shift the low bits away and use the high ones.
uint32_t Next(uint32_t &seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// Varying values: every one differs from its neighbour.
template <typename T>
const std::vector<T> &Varying()
{
    // Built once per type and kept for the whole run. The benchmarks ask for it before their
    // timing loop, so generating the data is not measured.
    static std::vector<T> v = [] {
        std::vector<T> a(kValues);
        uint32_t seed = 7;
        // The shift leaves 0 to 16777215, so the numerator lies between -8000000 and 8777215 and
        // is exact in a float before the division. From seed 7 the first state is 1025555898,
        // shifted 4006077, numerator -3993923: the int result is -1331307, while the float keeps a
        // fraction.
        for (int k = 0; k < kValues; k++)
            a[k] = static_cast<T>(static_cast<int>(Next(seed) >> 8) - 8000000) / static_cast<T>(3);
        return a;
    }();
    return v;
}

// Property-like data: blocks of one repeated value (an undefined region, a
// constant facies) between blocks of varying values.
template <typename T>
const std::vector<T> &WithRuns()
{
    static std::vector<T> v = [] {
        std::vector<T> a(kValues);
        uint32_t seed = 11;
        int k = 0;
        while (k < kValues) {
            int length = 1 + static_cast<int>(Next(seed) >> 20); // up to 4096
            bool run = (Next(seed) >> 28) < 6;                   // 6 of 16 blocks repeat
            // A whole number from 0 to 255. It is drawn for varying blocks as well, where it goes
            // unused.
            T constant = static_cast<T>(static_cast<int>(Next(seed) >> 24));
            // The second condition cuts the last block short at the end of the array. A varying
            // block draws a new number for each element, a repeating one draws none.
            for (int m = 0; m < length && k < kValues; m++, k++)
                a[k] = run ? constant : static_cast<T>(static_cast<int>(Next(seed) >> 8) - 8000000) / static_cast<T>(3);
        }
        return a;
    }();
    return v;
}

StrovaContext &Context(short binary)
{
    // One context serves all the encoding benchmarks, and each call switches its form. A reference
    // obtained earlier sees the switch too, so a benchmark must ask for its own form before its
    // loop and not call this with another form until it is done.
    static StrovaContext context;
    StrovaTestAccess::SetBinary(context, binary);
    StrovaTestAccess::SetReadVersion(context, 36);
    return context;
}

// Ends the program on failure, so callers use the result without a null check.
FILE *Open(const std::string &path, const char *mode)
{
    FILE *f = fopen(path.c_str(), mode);
    if (f == nullptr) {
        perror(path.c_str());
        exit(1);
    }
    return f;
}

template <typename T>
void Account(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * kValues);
    // Bytes are counted at their size in memory, not in the file. Run-length coded, text and raw
    // variants therefore report rates for the same amount of data: 40,000,000 bytes per iteration.
    state.SetBytesProcessed(state.iterations() * kValues * static_cast<int64_t>(sizeof(T)));
}

// ---------------------------------------------------------------------------
// Raw stdio baselines

template <typename T>
void RawWrite(benchmark::State &state, const std::vector<T> &data, const char *name)
{
    std::string path = Files().File(name);
    for (auto _ : state) {
        // Opening, which truncates the previous file, and closing are part of the measured time.
        // fclose hands the last buffered bytes to the system, but nothing waits for them to reach
        // the disk.
        FILE *f = Open(path, "wb");
        fwrite(data.data(), sizeof(T), data.size(), f);
        fclose(f);
    }
    Account<T>(state);
}

template <typename T>
void RawRead(benchmark::State &state, const std::vector<T> &data, const char *name)
{
    std::string path = Files().File(name);
    FILE *f = Open(path, "wb");
    fwrite(data.data(), sizeof(T), data.size(), f);
    fclose(f);
    // Allocated and zeroed before the loop, so the first read is not charged for touching new
    // memory.
    std::vector<T> back(data.size());
    for (auto _ : state) {
        f = Open(path, "rb");
        size_t got = fread(back.data(), sizeof(T), back.size(), f);
        fclose(f);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(back.data());
    }
    Account<T>(state);
}

// ---------------------------------------------------------------------------
// Binary encoding

template <typename T>
void EncodeWrite(benchmark::State &state, const std::vector<T> &data, short compress, const char *name)
{
    StrovaContext &context = Context(1);
    std::string path = Files().File(name);
    // The encoding call gets a mutable pointer, so it works on a copy and the array shared with
    // other benchmarks stays as generated.
    std::vector<T> values = data;
    for (auto _ : state) {
        FILE *f = Open(path, "wb");
        myfprintf(&context, f, values.data(), kValues, compress);
        fclose(f);
    }
    Account<T>(state);
}

template <typename T>
void EncodeRead(benchmark::State &state, const std::vector<T> &data, short compress, const char *name)
{
    StrovaContext &context = Context(1);
    std::string path = Files().File(name);
    std::vector<T> values = data;
    FILE *f = Open(path, "wb");
    // Written once, untimed, with the same compress value as the read below; the two must agree
    // for the values to come back.
    myfprintf(&context, f, values.data(), kValues, compress);
    fclose(f);
    std::vector<T> back(data.size());
    for (auto _ : state) {
        f = Open(path, "rb");
        myfscanf(&context, f, back.data(), kValues, compress);
        fclose(f);
        benchmark::DoNotOptimize(back.data());
    }
    // Compared outside the timing loop, element by element and without tolerance. A mismatch turns
    // the result into an error instead of a time.
    if (back != values)
        state.SkipWithError("values read back differ");
    Account<T>(state);
}

void BM_RawFwriteFloat(benchmark::State &state)
{
    RawWrite(state, Varying<float>(), "raw_w_float");
}
void BM_BinaryPlainWriteFloat(benchmark::State &state)
{
    EncodeWrite(state, Varying<float>(), 0, "plain_w_float");
}
void BM_BinaryCodedWriteFloat(benchmark::State &state)
{
    // The coded form is timed on data with repeats, the plain form on data without, so the two
    // differ in input as well as in coding.
    EncodeWrite(state, WithRuns<float>(), 1, "coded_w_float");
}
void BM_RawFreadFloat(benchmark::State &state)
{
    RawRead(state, Varying<float>(), "raw_r_float");
}
void BM_BinaryPlainReadFloat(benchmark::State &state)
{
    EncodeRead(state, Varying<float>(), 0, "plain_r_float");
}
void BM_BinaryCodedReadFloat(benchmark::State &state)
{
    EncodeRead(state, WithRuns<float>(), 1, "coded_r_float");
}

void BM_RawFwriteInt(benchmark::State &state)
{
    RawWrite(state, Varying<int>(), "raw_w_int");
}
void BM_BinaryPlainWriteInt(benchmark::State &state)
{
    EncodeWrite(state, Varying<int>(), 0, "plain_w_int");
}
void BM_BinaryCodedWriteInt(benchmark::State &state)
{
    EncodeWrite(state, WithRuns<int>(), 1, "coded_w_int");
}
void BM_RawFreadInt(benchmark::State &state)
{
    RawRead(state, Varying<int>(), "raw_r_int");
}
void BM_BinaryPlainReadInt(benchmark::State &state)
{
    EncodeRead(state, Varying<int>(), 0, "plain_r_int");
}
void BM_BinaryCodedReadInt(benchmark::State &state)
{
    EncodeRead(state, WithRuns<int>(), 1, "coded_r_int");
}

// ---------------------------------------------------------------------------
// Text form of float arrays

void BM_SnprintfFputsFloat(benchmark::State &state)
{
    const std::vector<float> &data = Varying<float>();
    std::string path = Files().File("snprintf_w_float");
    for (auto _ : state) {
        FILE *f = Open(path, "w");
        char line[64];
        for (float v : data) {
            // Nine significant digits are enough to restore any finite float exactly.
            snprintf(line, sizeof line, "%.9g\n", static_cast<double>(v));
            fputs(line, f);
        }
        fclose(f);
    }
    Account<float>(state);
}

void BM_TextWriteFloat(benchmark::State &state)
{
    StrovaContext &context = Context(0);
    std::vector<float> values = Varying<float>();
    std::string path = Files().File("text_w_float");
    for (auto _ : state) {
        FILE *f = Open(path, "w");
        myfprintf(&context, f, values.data(), kValues, 0);
        fclose(f);
    }
    Account<float>(state);
}

const std::string &TextFile()
{
    // Written by the library on the first call only, so both text readers parse identical bytes.
    // The call leaves the shared context in text form.
    static std::string path = [] {
        std::string p = Files().File("text_r_float");
        std::vector<float> values = Varying<float>();
        FILE *f = Open(p, "w");
        myfprintf(&Context(0), f, values.data(), kValues, 0);
        fclose(f);
        return p;
    }();
    return path;
}

void BM_FgetsStrtofFloat(benchmark::State &state)
{
    const std::string &path = TextFile();
    std::vector<float> back(kValues);
    for (auto _ : state) {
        FILE *f = Open(path, "r");
        char line[50];
        // The count is tested first, so no line is read past the last element. The loop takes one
        // value per fgets call, so a line over 49 characters would be split in two and shift all
        // values after it.
        for (int k = 0; k < kValues && fgets(line, sizeof line, f) != nullptr; k++)
            back[k] = strtof(line, nullptr);
        fclose(f);
        benchmark::DoNotOptimize(back.data());
    }
    Account<float>(state);
}

void BM_TextReadFloat(benchmark::State &state)
{
    const std::string &path = TextFile();
    StrovaContext &context = Context(0);
    std::vector<float> back(kValues);
    for (auto _ : state) {
        FILE *f = Open(path, "r");
        myfscanf(&context, f, back.data(), kValues, 0);
        fclose(f);
        benchmark::DoNotOptimize(back.data());
    }
    // Passes only if the written digits restore every float bit for bit in value, since the
    // comparison is exact.
    if (back != Varying<float>())
        state.SkipWithError("values read back differ");
    Account<float>(state);
}

} // namespace

BENCHMARK(BM_RawFwriteFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryPlainWriteFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryCodedWriteFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFreadFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryPlainReadFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryCodedReadFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFwriteInt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryPlainWriteInt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryCodedWriteInt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFreadInt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryPlainReadInt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryCodedReadInt)->Unit(benchmark::kMillisecond);
// The text benchmarks run a fixed three iterations; the ones above leave the count to the library,
// which repeats them until the time is long enough.
BENCHMARK(BM_SnprintfFputsFloat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextWriteFloat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FgetsStrtofFloat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextReadFloat)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
