// A 300 x 300 x 100 corner-point geometry whose columns alternate between Z
// stacks and coordinate lines: the time to build it, to ask every node its
// position and every cell its eight corners (one by one, in layer order and
// column by column, and through the layer buffers), and the heap it takes per node against the bare floats
// that its columns hold (K per Z stack, K + 4 per coordinate line).
//
// Then the binary data file of such a geometry of 200 x 200 x 100 cells: the
// time to Load it and to write it (Unload after MarkChanged, which writes the
// file and syncs it before it renames it into place; and a save of the whole
// model in place), each against the floor a skilled engineer would write for
// the same bytes: one fread of the whole file and the bytes turned round in
// place; one fwrite and fsync. The rounds interleave the library's run and
// the floor's, and each ratio is the median of the ratios within a round.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bench_common.hpp"

#include "heap_counter.hpp"

namespace {

constexpr int kI = 300;
constexpr int kJ = 300;
constexpr int kK = 100;

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

struct Built
{
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    long long heapBytes = 0;
    long long heapBlocks = 0;
    long long columnFloats = 0;
};

// Column (i, j) is a Z stack when i + j is even, a coordinate line otherwise;
// both put node k near 1000 + 10 k, slightly tilted so that no two agree.
void Fill(StrovaGeometry *geometry, long long &columnFloats, int ni = kI, int nj = kJ, int nk = kK)
{
    const int kK = nk;
    columnFloats = 0;
    std::vector<float> middle(kK - 2);
    for (int i = 0; i < ni; i++) {
        for (int j = 0; j < nj; j++) {
            float top = 1000.0f + 0.01f * i + 0.02f * j;
            if ((i + j) % 2 == 0) {
                float *stack = new float[kK];
                for (int k = 0; k < kK; k++)
                    stack[k] = top + 10.0f * k;
                geometry->SetZValue(i, j, stack);
                columnFloats += kK;
            } else {
                for (int k = 1; k < kK - 1; k++)
                    middle[k - 1] = top + 10.0f * k;
                geometry->SetCoordinateLine(i, j, 50.0f * i, 50.0f * j, top, 50.0f * i + 5.0f, 50.0f * j - 5.0f,
                                            top + 10.0f * (kK - 1), middle.data());
                columnFloats += kK + 4;
            }
        }
    }
}

// A kI x kJ x kK geometry of the model on a regular grid, its columns not yet set.
StrovaGeometry *NewGeometry(StrovaContext *context, StrovaModel *model, int ni = kI, int nj = kJ, int nk = kK)
{
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 50.0f, 0, ni, nullptr, 0.0f,
                                      50.0f, 0, nj, 1000.0f, 10.0f, 0, nk);
    return new StrovaGeometry(model, grid, -999.0f);
}

// The time per query (or per corner) over all iterations.
benchmark::Counter PerQuery(long long queries)
{
    return benchmark::Counter(static_cast<double>(queries), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The coordinates of the eight corners of cell (i, j, k), added up.
inline double CellCornerSum(StrovaGeometry *geometry, int i, int j, int k)
{
    double sum = 0;
    for (int corner = 0; corner < 8; corner++) {
        float x = 0, y = 0, z = 0;
        geometry->Values(i, j, k, corner, x, y, z);
        sum += x + y + z;
    }
    return sum;
}

Built &Geometry()
{
    static Built *built = nullptr;
    if (built == nullptr) {
        built = new Built();
        built->model = new StrovaModel(&built->context, Text("Bench"));
        long long bytesBefore = liveBytes;
        long long blocksBefore = liveBlocks;
        built->geometry = NewGeometry(&built->context, built->model);
        Fill(built->geometry, built->columnFloats);
        built->heapBytes = liveBytes - bytesBefore;
        built->heapBlocks = liveBlocks - blocksBefore;
    }
    return *built;
}

void BM_Build(benchmark::State &state)
{
    for (auto _ : state) {
        StrovaContext context;
        StrovaModel *model = new StrovaModel(&context, Text("Build"));
        StrovaGeometry *geometry = NewGeometry(&context, model);
        long long floats = 0;
        Fill(geometry, floats);
        benchmark::DoNotOptimize(geometry);
        delete geometry;
        delete model;
    }
    state.counters["columns"] = kI * kJ;
}

void BM_Memory(benchmark::State &state)
{
    Built &built = Geometry();
    for (auto _ : state)
        benchmark::DoNotOptimize(built.geometry);
    double nodes = static_cast<double>(kI) * kJ * kK;
    double floatBytes = static_cast<double>(built.columnFloats) * sizeof(float);
    // glibc keeps an 8-byte header in front of every block it hands out.
    double withHeaders = static_cast<double>(built.heapBytes) + 8.0 * static_cast<double>(built.heapBlocks);
    state.counters["nodes"] = nodes;
    state.counters["heap_bytes_per_node"] = withHeaders / nodes;
    state.counters["float_bytes_per_node"] = floatBytes / nodes;
    state.counters["heap_to_floats"] = withHeaders / floatBytes;
    state.counters["heap_MB"] = withHeaders / (1024.0 * 1024.0);
}

// Times query(i, j, k) over every i < ni, j < nj, k < nk, with k innermost
// or, layer by layer, i innermost; each call answers perCall queries.
template <class Query>
void TimeQueries(benchmark::State &state, int ni, int nj, int nk, bool layerByLayer, long long perCall, Query query)
{
    double sum = 0;
    long long queries = 0;
    for (auto _ : state) {
        if (layerByLayer) {
            for (int k = 0; k < nk; k++)
                for (int j = 0; j < nj; j++)
                    for (int i = 0; i < ni; i++)
                        sum += query(i, j, k);
        } else {
            for (int i = 0; i < ni; i++)
                for (int j = 0; j < nj; j++)
                    for (int k = 0; k < nk; k++)
                        sum += query(i, j, k);
        }
        queries += perCall * ni * nj * nk;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["ns_per_query"] = PerQuery(queries);
}

void BM_NodeValues(benchmark::State &state)
{
    StrovaGeometry *geometry = Geometry().geometry;
    TimeQueries(state, kI, kJ, kK, false, 1, [geometry](int i, int j, int k) {
        float x, y, z;
        return geometry->Values(i, j, k, x, y, z) ? static_cast<double>(x + y + z) : 0.0;
    });
}

void BM_ZValue(benchmark::State &state)
{
    StrovaGeometry *geometry = Geometry().geometry;
    TimeQueries(state, kI, kJ, kK, false, 1,
                [geometry](int i, int j, int k) { return static_cast<double>(geometry->ZValue(i, j, k)); });
}

void BM_CellCorners(benchmark::State &state)
{
    StrovaGeometry *geometry = Geometry().geometry;
    TimeQueries(state, kI - 1, kJ - 1, kK - 1, true, 8,
                [geometry](int i, int j, int k) { return CellCornerSum(geometry, i, j, k); });
}

// The same corners column by column: each column's data is read while it is
// in the cache, where the layer order above walks the whole geometry per layer.
void BM_CellCornersByColumn(benchmark::State &state)
{
    StrovaGeometry *geometry = Geometry().geometry;
    TimeQueries(state, kI - 1, kJ - 1, kK - 1, false, 8,
                [geometry](int i, int j, int k) { return CellCornerSum(geometry, i, j, k); });
}

void BM_LayerCornerBuffers(benchmark::State &state)
{
    StrovaGeometry *geometry = Geometry().geometry;
    std::vector<float> buffer(geometry->LayerCornerValuesLength());
    long long corners = 0;
    for (auto _ : state) {
        for (int k = 0; k < kK - 1; k++) {
            geometry->LayerCornerValues(k, buffer.data(), 0, static_cast<int>(buffer.size()));
            benchmark::DoNotOptimize(buffer.data());
            corners += static_cast<long long>(buffer.size() / 3);
        }
    }
    state.counters["ns_per_corner"] = PerQuery(corners);
}

// ---------------------------------------------------------------------------
// The data file

constexpr int kFileI = 201;
constexpr int kFileJ = 201;
constexpr int kFileK = 101;

using bench::Clock;
using bench::Median;
using bench::Seconds;

using bench::FloorRead;
using bench::FloorWrite;

void BM_DataFile(benchmark::State &state)
{
    const std::string &dir = bench::Directory("bench_geometry");
    const std::string modelPath = dir + "/geometry.bin";
    StrovaContext context;
    context.SetAutoBackup(0);
    context.SetFileNameManipulation(0);
    context.SetLoadOnDemand(1);
    context.SetLoadOnDemand2(1);
    StrovaModel *model = bench::NewModel(&context);
    StrovaGeometry *geometry = NewGeometry(&context, model, kFileI, kFileJ, kFileK);
    model->AddGeometry(geometry);
    long long floats = 0;
    Fill(geometry, floats, kFileI, kFileJ, kFileK);
    std::string path = modelPath;
    if (!model->ArchiveModel(&path[0], 1, 36) || !geometry->Unload()) {
        state.SkipWithError("first save failed");
        delete model;
        return;
    }
    const std::string dataPath = modelPath + "." + std::to_string(geometry->Identifier());
    const std::string floorPath = dir + "/floor.bin";
    const std::string bytes = bench::ReadFile(dataPath);
    std::vector<double> load, floorRead, unloadSave, modelSave, floorWrite, drop;
    std::vector<double> loadRatio, unloadRatio, saveRatio;
    uint32_t check = 0;
    for (auto _ : state) {
        bool floorFirst = load.size() % 2 == 1;
        double floorReadSeconds = floorFirst ? FloorRead(dataPath, &check) : 0.0;
        Clock::time_point start = Clock::now();
        bool ok = geometry->Load() != 0;
        double loadSeconds = Seconds(start, Clock::now());
        if (!floorFirst)
            floorReadSeconds = FloorRead(dataPath, &check);

        double floorWriteSeconds = floorFirst ? FloorWrite(floorPath, bytes) : 0.0;
        geometry->MarkChanged();
        start = Clock::now();
        ok = ok && model->ArchiveModel() != 0;
        double modelSaveSeconds = Seconds(start, Clock::now());
        geometry->MarkChanged();
        start = Clock::now();
        ok = ok && geometry->Unload() != 0;
        double unloadSeconds = Seconds(start, Clock::now());
        if (!floorFirst)
            floorWriteSeconds = FloorWrite(floorPath, bytes);
        // An unchanged geometry's Unload only lets its columns go.
        ok = ok && geometry->Load() != 0;
        start = Clock::now();
        ok = ok && geometry->Unload() != 0;
        double dropSeconds = Seconds(start, Clock::now());
        if (!ok) {
            state.SkipWithError("load or save failed");
            break;
        }
        state.SetIterationTime(loadSeconds);
        load.push_back(loadSeconds);
        floorRead.push_back(floorReadSeconds);
        unloadSave.push_back(unloadSeconds);
        modelSave.push_back(modelSaveSeconds);
        floorWrite.push_back(floorWriteSeconds);
        drop.push_back(dropSeconds);
        loadRatio.push_back(loadSeconds / floorReadSeconds);
        unloadRatio.push_back(unloadSeconds / floorWriteSeconds);
        saveRatio.push_back(modelSaveSeconds / floorWriteSeconds);
    }
    benchmark::DoNotOptimize(check);
    delete model;
    if (load.empty())
        return;
    bench::Record(state, "data file",
                  {{"load_ms", 1e3 * Median(load)},
                   {"floor_read_ms", 1e3 * Median(floorRead)},
                   {"load_to_floor", Median(loadRatio)},
                   {"unload_write_ms", 1e3 * Median(unloadSave)},
                   {"model_save_ms", 1e3 * Median(modelSave)},
                   {"floor_write_ms", 1e3 * Median(floorWrite)},
                   {"unload_write_to_floor", Median(unloadRatio)},
                   {"model_save_to_floor", Median(saveRatio)},
                   {"drop_ms", 1e3 * Median(drop)},
                   {"file_MB", static_cast<double>(bytes.size()) / 1e6}});
}

BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Memory)->Iterations(1);
BENCHMARK(BM_NodeValues)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZValue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CellCorners)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CellCornersByColumn)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LayerCornerBuffers)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DataFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians of per-round ratios; aims: load_to_floor <= 2, unload_write_to_floor <= 1.5)",
                       "bench_geometry");
}
