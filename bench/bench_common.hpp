#ifndef BENCH_COMMON_HPP
#define BENCH_COMMON_HPP

// What the file benchmarks share: a scratch directory that goes at the end,
// medians, the floors that the library's reads and writes are measured
// against, and figures kept per case and printed again as a closing summary.

#include <benchmark/benchmark.h>

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaModel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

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
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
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

// ---------------------------------------------------------------------------
// Floors: what a skilled engineer would write for the same bytes as the
// library's files. A file that cannot be read or written ends the program.

inline std::string ReadFile(const std::string &path)
{
    std::string bytes;
    FILE *file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        exit(1);
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    fclose(file);
    return bytes;
}

// Every file of a save of the model at stem (the model file and its side
// files, stem.*), by name and contents; the model file first.
inline std::vector<std::pair<std::string, std::string>> SavedFiles(const std::string &stem)
{
    std::vector<std::pair<std::string, std::string>> files;
    std::string name = std::filesystem::path(stem).filename().string();
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(stem).parent_path())) {
        std::string found = entry.path().filename().string();
        if (found == name || found.compare(0, name.size() + 1, name + ".") == 0)
            files.emplace_back(entry.path().string(), ReadFile(entry.path().string()));
    }
    std::stable_partition(files.begin(), files.end(), [&](const auto &file) { return file.first == stem; });
    return files;
}

// One fwrite of the bytes, then fsync.
inline double FloorWrite(const std::string &path, const std::string &bytes)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr || fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        exit(1);
    fflush(file);
    fsync(fileno(file));
    fclose(file);
    return Seconds(start, Clock::now());
}

// The size asked once, one fread of the whole file into a new buffer, and
// every 4-byte word turned round in place; gives a word so that the work
// is kept.
inline double FloorRead(const std::string &path, uint32_t *kept)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "rb");
    struct stat info;
    if (file == nullptr || fstat(fileno(file), &info) != 0)
        exit(1);
    size_t bytes = static_cast<size_t>(info.st_size);
    size_t words = bytes / 4;
    std::unique_ptr<uint32_t[]> buffer(new uint32_t[words + 1]);
    if (fread(buffer.get(), 1, bytes, file) != bytes)
        exit(2);
    fclose(file);
    uint32_t *w = buffer.get();
    for (size_t n = 0; n < words; n++)
        w[n] = __builtin_bswap32(w[n]);
    double seconds = Seconds(start, Clock::now());
    *kept = words > 0 ? w[words / 2] : 0;
    return seconds;
}

// One FloorRead of each side file of a save (every file but the model file,
// which SavedFiles puts first).
inline double FloorReadSideFiles(const std::vector<std::pair<std::string, std::string>> &files, uint32_t *kept)
{
    double seconds = 0;
    for (size_t n = 1; n < files.size(); n++)
        seconds += FloorRead(files[n].first, kept);
    return seconds;
}

// The lines of a text file as values: an integer, a real, or a line kept as
// it is (a name, a header).
struct TextLines
{
    enum Kind : unsigned char
    {
        INTEGER,
        REAL,
        VERBATIM
    };
    struct Line
    {
        Kind kind;
        long long integer;
        double real;
        std::string text;
    };
    std::vector<Line> lines;
};

inline TextLines LinesOf(const std::string &bytes)
{
    TextLines parsed;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        const char *p = bytes.data() + at;
        const char *e = bytes.data() + end;
        TextLines::Line line{TextLines::VERBATIM, 0, 0.0, {}};
        std::from_chars_result r = std::from_chars(p, e, line.integer);
        if (p != e && r.ec == std::errc() && r.ptr == e) {
            line.kind = TextLines::INTEGER;
        } else {
            r = std::from_chars(p, e, line.real);
            if (p != e && r.ec == std::errc() && r.ptr == e)
                line.kind = TextLines::REAL;
            else
                line.text.assign(p, e);
        }
        parsed.lines.push_back(std::move(line));
        at = end + 1;
    }
    return parsed;
}

// The same lines formatted with std::to_chars into one buffer, one fwrite,
// then fsync.
inline double FloorWriteText(const std::string &path, const TextLines &parsed)
{
    Clock::time_point start = Clock::now();
    std::string out;
    char number[64];
    for (const TextLines::Line &line : parsed.lines) {
        if (line.kind == TextLines::INTEGER)
            out.append(number, std::to_chars(number, number + sizeof number, line.integer).ptr);
        else if (line.kind == TextLines::REAL)
            out.append(number,
                       std::to_chars(number, number + sizeof number, line.real, std::chars_format::general, 15).ptr);
        else
            out += line.text;
        out += '\n';
    }
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr || fwrite(out.data(), 1, out.size(), file) != out.size())
        exit(1);
    fflush(file);
    fsync(fileno(file));
    fclose(file);
    return Seconds(start, Clock::now());
}

// The size asked once, one fread of the whole file, and std::from_chars over
// its lines (found with memchr): integers, else reals; gives how many lines
// held a number.
inline double FloorReadText(const std::string &path, size_t *numbers)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "rb");
    struct stat info;
    if (file == nullptr || fstat(fileno(file), &info) != 0)
        exit(1);
    size_t size = static_cast<size_t>(info.st_size);
    std::unique_ptr<char[]> bytes(new char[size + 1]);
    if (fread(bytes.get(), 1, size, file) != size)
        exit(2);
    fclose(file);
    std::vector<double> values;
    values.reserve(size / 4);
    const char *p = bytes.get();
    const char *end = p + size;
    while (p < end) {
        const char *e = static_cast<const char *>(memchr(p, '\n', static_cast<size_t>(end - p)));
        if (e == nullptr)
            e = end;
        long long integer = 0;
        double real = 0;
        std::from_chars_result r = std::from_chars(p, e, integer);
        if (r.ec == std::errc() && r.ptr == e)
            values.push_back(static_cast<double>(integer));
        else if (std::from_chars(p, e, real).ec == std::errc())
            values.push_back(real);
        p = e + 1;
    }
    double seconds = Seconds(start, Clock::now());
    *numbers = values.size();
    return seconds;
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
