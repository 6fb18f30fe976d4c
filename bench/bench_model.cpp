// Saving and opening a model of n units and n horizons, all of them in the
// logical order (unit, horizon, unit, horizon ... from the base up), in binary
// and in text at version 36, for n = 10,000 and 100,000. The figure to watch
// is the time per object and its growth from 10,000 to 100,000: it must stay
// flat (no quadratic lookups in the sets, the order or the relink).
// Files live in a fresh directory under /tmp; backups are off.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

class Scratch
{
public:
    Scratch()
    {
        char pattern[] = "/tmp/bench_model_XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            perror("mkdtemp");
            exit(1);
        }
        dir_ = pattern;
    }
    ~Scratch()
    {
        for (const char *ending : {".bin", ".bin.wireframe", ".txt", ".txt.wireframe"}) {
            for (const auto &size : sizes_)
                remove((dir_ + "/model" + std::to_string(size.first) + ending).c_str());
        }
        rmdir(dir_.c_str());
    }
    std::string File(int objects, bool binary)
    {
        sizes_[objects] = true;
        return dir_ + "/model" + std::to_string(objects) + (binary ? ".bin" : ".txt");
    }

private:
    std::string dir_;
    std::map<int, bool> sizes_;
};

Scratch &Files()
{
    static Scratch scratch;
    return scratch;
}

StrovaModel *BuildModel(StrovaContext *context, int objects)
{
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    StrovaLogicalOrder *order = model->LogicalOrder();
    for (int i = 0; i < objects; i++) {
        std::string unitName = "unit " + std::to_string(i);
        std::string horizonName = "horizon " + std::to_string(i);
        StrovaUnit *unit = new StrovaUnit(&unitName[0], model);
        StrovaHorizon *horizon = new StrovaHorizon(&horizonName[0], model);
        order->InsertAtTop(unit);
        order->InsertAtTop(horizon);
    }
    return model;
}

void Configure(StrovaContext &context)
{
    context.SetAutoBackup(0);
    context.SetFileNameManipulation(0);
}

// A new model of that many units and horizons in the context, saved to path
// at version 36; failure marks the benchmark with the message.
StrovaModel *SavedModel(benchmark::State &state, StrovaContext &context, int objects, bool binary, std::string &path,
                        const char *failure)
{
    Configure(context);
    StrovaModel *model = BuildModel(&context, objects);
    if (!model->ArchiveModel(&path[0], binary ? 1 : 0, 36))
        state.SkipWithError(failure);
    return model;
}

// The time per unit or horizon of the model.
benchmark::Counter PerObject(int objects)
{
    return benchmark::Counter(2.0 * objects,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SaveModel(benchmark::State &state, bool binary)
{
    int objects = static_cast<int>(state.range(0));
    StrovaContext context;
    std::string path = Files().File(objects, binary);
    StrovaModel *model = SavedModel(state, context, objects, binary, path, "first save failed");
    for (auto _ : state) {
        if (!model->ArchiveModel())
            state.SkipWithError("save failed");
    }
    delete model;
    state.counters["per_object"] = PerObject(objects);
}

void OpenModel(benchmark::State &state, bool binary)
{
    int objects = static_cast<int>(state.range(0));
    std::string path = Files().File(objects, binary);
    {
        StrovaContext context;
        delete SavedModel(state, context, objects, binary, path, "save failed");
    }
    for (auto _ : state) {
        StrovaContext context;
        Configure(context);
        StrovaModel *model = StrovaModel::UnarchiveModel(&context, &path[0]);
        if (model == nullptr || model->LogicalOrder()->Count() != 2 * objects) {
            state.SkipWithError("open failed");
            delete model;
            break;
        }
        state.PauseTiming();
        delete model;
        state.ResumeTiming();
    }
    state.counters["per_object"] = PerObject(objects);
}

void BM_SaveBinary(benchmark::State &state)
{
    SaveModel(state, true);
}
void BM_SaveText(benchmark::State &state)
{
    SaveModel(state, false);
}
void BM_OpenBinary(benchmark::State &state)
{
    OpenModel(state, true);
}
void BM_OpenText(benchmark::State &state)
{
    OpenModel(state, false);
}

} // namespace

BENCHMARK(BM_SaveBinary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBinary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
