#ifndef BENCH_COMMON_HPP
#define BENCH_COMMON_HPP

// What the file benchmarks share: a scratch directory that goes at the end,
// medians, and figures kept per case and printed again as a closing summary.

#include <benchmark/benchmark.h>

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench
{

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

inline char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// A fresh directory under $TMPDIR (or /tmp), made on first use.
inline const std::string &Directory(const char *prefix)
{
    static std::string dir;
    if (dir.empty()) {
        const char *base = getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/" + prefix + "_XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr) {
            perror("mkdtemp");
            exit(1);
        }
        dir = pattern;
    }
    return dir;
}

// An empty model (LUF, metres) in the context, which must outlive it.
inline StrovaModel *NewModel(StrovaContext *context)
{
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    return new StrovaModel(Text("Bench"), system);
}

// x, y, z of a rows x columns lattice, and two triangles per lattice cell.
struct Lattice
{
    Lattice(int rows, int columns)
    {
        for (int r = 0; r < rows; r++) {
            for (int c = 0; c < columns; c++) {
                coordinates.push_back(10.0f * static_cast<float>(c));
                coordinates.push_back(10.0f * static_cast<float>(r));
                coordinates.push_back(1000.0f + 0.01f * static_cast<float>((r * 7 + c * 13) % 997));
            }
        }
        for (int r = 0; r + 1 < rows; r++) {
            for (int c = 0; c + 1 < columns; c++) {
                int v = r * columns + c;
                corners.insert(corners.end(), {v, v + 1, v + columns, v + 1, v + columns + 1, v + columns});
            }
        }
    }
    int Vertices() const { return static_cast<int>(coordinates.size() / 3); }
    int Faces() const { return static_cast<int>(corners.size() / 3); }
    std::vector<float> coordinates;
    std::vector<int> corners;
};

// The timing most file benchmarks use: the case's own clock, three runs.
inline void ThreeTimedRuns(benchmark::internal::Benchmark *b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

inline double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

// The raw baselines write and read one value per call, as the library does;
// a value the file lacks ends the program.
template <class T> void Put(FILE *file, T value)
{
    fwrite(&value, sizeof value, 1, file);
}

template <class T> T Get(FILE *file)
{
    T value{};
    if (fread(&value, sizeof value, 1, file) != 1)
        exit(2);
    return value;
}

using Figures = std::map<std::string, double>;

inline std::map<std::string, Figures> &Summary()
{
    static std::map<std::string, Figures> summary;
    return summary;
}

// The figures become the case's counters and a line of the summary.
inline void Record(benchmark::State &state, const std::string &name, const Figures &figures)
{
    for (const auto &figure : figures)
        state.counters[figure.first] = figure.second;
    Summary()[name] = figures;
}

// Runs the benchmarks, prints the summary under its heading and removes the
// scratch directory made with prefix.
inline int Main(int argc, char **argv, const char *heading, const char *prefix)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printf("\n%s\n", heading);
    for (const auto &entry : Summary()) {
        printf("  %-18s", entry.first.c_str());
        for (const auto &figure : entry.second)
            printf(" %s=%.3f", figure.first.c_str(), figure.second);
        printf("\n");
    }
    std::error_code ignored;
    std::filesystem::remove_all(Directory(prefix), ignored);
    return 0;
}

} // namespace bench

#endif
