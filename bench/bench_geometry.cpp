// A 300 x 300 x 100 corner-point geometry whose columns alternate between Z
// stacks and coordinate lines: the time to build it, to ask every node its
// position and every cell its eight corners (one by one, in layer order and
// column by column, and through the layer buffers), and the heap it takes per node against the bare floats
// that its columns hold (K per Z stack, K + 4 per coordinate line).

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <vector>

#include "heap_counter.hpp"

namespace
{

constexpr int kI = 300;
constexpr int kJ = 300;
constexpr int kK = 100;

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

struct Built {
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    long long heapBytes = 0;
    long long heapBlocks = 0;
    long long columnFloats = 0;
};

// Column (i, j) is a Z stack when i + j is even, a coordinate line otherwise;
// both put node k near 1000 + 10 k, slightly tilted so that no two agree.
void Fill(StrovaGeometry *geometry, long long &columnFloats)
{
    columnFloats = 0;
    std::vector<float> middle(kK - 2);
    for (int i = 0; i < kI; i++) {
        for (int j = 0; j < kJ; j++) {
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
StrovaGeometry *NewGeometry(StrovaContext *context, StrovaModel *model)
{
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 50.0f, 0, kI, nullptr, 0.0f,
                                      50.0f, 0, kJ, 1000.0f, 10.0f, 0, kK);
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

BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Memory)->Iterations(1);
BENCHMARK(BM_NodeValues)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZValue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CellCorners)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CellCornersByColumn)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LayerCornerBuffers)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
