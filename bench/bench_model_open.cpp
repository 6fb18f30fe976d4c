// Opening a model of N small objects: 45 % units, 45 % horizons (all in the
// logical order) and 10 % sections, each section with a small wireframe (one
// polyline of two inner nodes between two trim vertices). Saved in binary and
// in text at version 36 with backups off, then opened again with the default
// (delayed) loading, which reads the model file and the wireframe records.
//
// The floor is one bulk fread of the files the open reads, in the same round
// of the same process, right before the open: the figure is the median of the
// per-round ratios of open / floor. The first round opens into memory the
// process never had (fresh); the later rounds into memory the allocator got
// back from the previous model (reused). The heap the model holds after the
// open is counted per object; the cost per object at each N is divided by
// that at 10,000 to show the growth with size.
//
// What the open allocates bounds it from below: the sizes of the blocks one
// open asks for are noted, and each round also times plain malloc of the
// same sizes in the same order, kept live as the model keeps them
// (alloc_floor_ms; open_to_alloc_floor is the open against it).
//
// The aims: open <= 5x the floor in binary and in text, cost per object at
// 1,000,000 <= 1.2x that at 10,000, and <= 500 bytes held per object.
// Pin to two cores: taskset -c 2,3 bench_model_open.

#include "heap_counter.hpp"

#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaSection.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNode.h"

#include "bench_common.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace bench;

// Rounds per size: at least seven, and for the small models enough that the
// opens of a size together read some ten million objects, so that the cost
// per object at 10,000, the base of the growth figure, is a steady median.
int Rounds(int objects)
{
    return std::max(7, 10000000 / objects);
}

const std::string &Directory()
{
    return bench::Directory("bench_model_open");
}

void Configure(StrovaContext &context)
{
    context.SetAutoBackup(0);
    context.SetFileNameManipulation(0);
}

StrovaModel *BuildModel(StrovaContext *context, int objects)
{
    StrovaModel *model = NewModel(context);
    StrovaLogicalOrder *order = model->LogicalOrder();
    const int sections = objects / 10;
    const int pairs = (objects - sections) / 2;
    for (int n = 0; n < pairs; n++) {
        std::string name = std::to_string(n);
        order->InsertAtTop(new StrovaUnit(Text(("unit " + name).c_str()), model));
        order->InsertAtTop(new StrovaHorizon(Text(("horizon " + name).c_str()), model));
    }
    for (int n = 0; n < sections; n++) {
        StrovaSection *section =
            new StrovaSection(StrovaCoordinateSystem::LUF, Text(("section " + std::to_string(n)).c_str()), model,
                              StrovaSurface::FAULT, -999.0f);
        double x = 100.0 * n;
        StrovaTrimVertex *left = new StrovaTrimVertex(section, x, 0.0, 1000.0);
        StrovaTrimVertex *right = new StrovaTrimVertex(section, x + 50.0, 0.0, 1010.0);
        StrovaPolyLine *line = new StrovaPolyLine(section, left, right);
        for (int node = 1; node <= 2; node++)
            *line->PolyLineNodes() += new StrovaPolyLineNode(context, x + 15.0 * node, 0.0, 1000.0 + node);
    }
    return model;
}

// The files of the open under delayed loading: the model file, and the
// wireframe file, whose records the open reads (nearly all of it here).
std::vector<std::string> OpenedFiles(const std::string &path)
{
    return {path, path + ".wireframe"};
}

// The model file and its side files (a section keeps its grid in two).
void RemoveSaved(const std::string &path)
{
    std::string name = std::filesystem::path(path).filename().string() + ".";
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::vector<std::filesystem::path> saved;
    for (const auto &entry : std::filesystem::directory_iterator(Directory(), ignored)) {
        if (entry.path().filename().string().compare(0, name.size(), name) == 0)
            saved.push_back(entry.path());
    }
    for (const auto &file : saved)
        std::filesystem::remove(file, ignored);
}

// One bulk fread of each file into a buffer kept from round to round.
double Floor(const std::vector<std::string> &files, std::vector<char> &buffer)
{
    Clock::time_point start = Clock::now();
    for (const std::string &path : files) {
        FILE *file = fopen(path.c_str(), "rb");
        if (file == nullptr)
            exit(1);
        fseek(file, 0, SEEK_END);
        long size = ftell(file);
        fseek(file, 0, SEEK_SET);
        if (buffer.size() < static_cast<size_t>(size))
            buffer.resize(static_cast<size_t>(size));
        if (fread(buffer.data(), 1, static_cast<size_t>(size), file) != static_cast<size_t>(size))
            exit(2);
        fclose(file);
    }
    return Seconds(start, Clock::now());
}

// Plain malloc of the noted sizes, in order, into blocks kept until the
// time is taken; then they go back.
double AllocationFloor(const std::vector<size_t> &sizes, std::vector<void *> &blocks)
{
    Clock::time_point start = Clock::now();
    for (size_t n = 0; n < sizes.size(); n++)
        blocks[n] = std::malloc(sizes[n]);
    double seconds = Seconds(start, Clock::now());
    for (void *block : blocks)
        std::free(block);
    return seconds;
}

long FileBytes(const std::vector<std::string> &files)
{
    long bytes = 0;
    for (const std::string &path : files) {
        std::error_code ignored;
        bytes += static_cast<long>(std::filesystem::file_size(path, ignored));
    }
    return bytes;
}

// Per-object open cost at 10,000 objects, by form, for the growth figure.
std::map<bool, double> &SmallCost()
{
    static std::map<bool, double> cost;
    return cost;
}

void Open(benchmark::State &state, bool binary)
{
    const int objects = static_cast<int>(state.range(0));
    const std::string path = Directory() + "/model" + std::to_string(objects) + (binary ? ".bin" : ".txt");
    {
        StrovaContext context;
        Configure(context);
        StrovaModel *model = BuildModel(&context, objects);
        bool saved = model->ArchiveModel(Text(path.c_str()), binary ? 1 : 0, 36);
        delete model;
        if (!saved) {
            state.SkipWithError("save failed");
            return;
        }
    }
    const std::vector<std::string> files = OpenedFiles(path);
    std::vector<char> buffer;
    std::vector<double> ratios, opens, held, allocs, allocRatios;
    double fresh = 0;
    // Room to note the sizes of the open's blocks: a few per object.
    std::vector<size_t> sizes(static_cast<size_t>(objects) * 24);
    std::vector<void *> blocks;
    // The buffer's pages are the floor's own from the first round on.
    Floor(files, buffer);
    for (auto _ : state) {
        // The first open gets pages the process gives back first.
        malloc_trim(0);
        for (int round = 0; round < Rounds(objects); round++) {
            double floor = Floor(files, buffer);
            StrovaContext context;
            Configure(context);
            long long before = liveBytes.load();
            if (round == 0) {
                sizesTaken = sizes.data();
                sizesRoom = sizes.size();
                sizesCount = 0;
            }
            Clock::time_point start = Clock::now();
            StrovaModel *model = StrovaModel::UnarchiveModel(&context, Text(path.c_str()));
            double open = Seconds(start, Clock::now());
            long long after = liveBytes.load();
            if (round == 0) {
                if (sizesCount == sizesRoom) {
                    state.SkipWithError("more blocks than noted");
                    delete model;
                    return;
                }
                sizesTaken = nullptr;
                sizes.resize(sizesCount);
                blocks.resize(sizesCount);
            }
            if (model == nullptr || model->LogicalOrder()->Count() != objects - objects / 10 ||
                model->SectionCount() != objects / 10) {
                state.SkipWithError("open failed");
                delete model;
                return;
            }
            delete model;
            double allocation = AllocationFloor(sizes, blocks);
            allocs.push_back(allocation);
            allocRatios.push_back(open / allocation);
            if (round == 0)
                fresh = open / floor;
            ratios.push_back(open / floor);
            opens.push_back(open);
            held.push_back(static_cast<double>(after - before) / objects);
            state.SetIterationTime(open);
        }
    }
    double perObject = Median(opens) / objects;
    if (objects == 10000)
        SmallCost()[binary] = perObject;
    Figures figures{{"open_ms", 1e3 * Median(opens)},
                    {"open_to_fread", Median(ratios)},
                    {"fresh_to_fread", fresh},
                    {"ns_per_object", 1e9 * perObject},
                    {"held_bytes_per_object", Median(held)},
                    {"blocks_per_object", static_cast<double>(sizes.size()) / objects},
                    {"alloc_floor_ms", 1e3 * Median(allocs)},
                    {"open_to_alloc_floor", Median(allocRatios)},
                    {"file_bytes_per_object", static_cast<double>(FileBytes(files)) / objects}};
    if (SmallCost().count(binary) != 0)
        figures["cost_to_10k"] = perObject / SmallCost()[binary];
    char name[64];
    snprintf(name, sizeof name, "%s %7d", binary ? "binary" : "text", objects);
    Record(state, name, figures);
    RemoveSaved(path);
}

void BM_OpenBinary(benchmark::State &state)
{
    Open(state, true);
}
void BM_OpenText(benchmark::State &state)
{
    Open(state, false);
}

BENCHMARK(BM_OpenBinary)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_OpenText)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians of per-round figures; aims: open_to_fread <= 5, cost_to_10k <= 1.2, "
                       "held_bytes_per_object <= 500)",
                       "bench_model_open");
}
