// N wellbores of 10,000 trajectory nodes, each with one sampling of 10,000
// samples carrying a float and an int log, and 100 cells in one geometry:
// the time to save the model, to open it again with delayed loading and to
// load every trajectory and log, against the same files written and read
// with plain stdio (one file per side file, four bytes per fwrite / fread;
// fflush, fsync and fclose counted when writing). N runs over 100, 300 and
// 1,000, so the per-wellbore figures show whether the cost stays flat.
//
// The aims: each within 2x of the raw stdio time, the time per wellbore flat
// in N.

#include "StrovaArray.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"

#include "bench_common.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

constexpr int kNodes = 10000;
constexpr int kSamples = 10000;
// One full 10 x 10 layer of the grid built below. The i and j indices wrap at 10, so a larger
// count would only repeat cells.
constexpr int kCells = 100;

// The bench:: in the body is needed: this function hides the one in bench, so an unqualified call
// with an argument would not compile.
const std::string &Directory()
{
    return bench::Directory("bench_wellbores");
}

// Fills the model with values computed from the wellbore, node and sample numbers alone, so each
// round saves the same data. The caller deletes the model, and must do so while the context still
// exists.
StrovaModel *BuildModel(StrovaContext *context, int wellbores)
{
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 11, nullptr, 0.0f,
                                      1.0f, 0, 11, 0.0f, 1.0f, 0, 11);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    for (int w = 0; w < wellbores; w++) {
        // x of every node, then y, then z, then measured depths; the
        // trajectory copies them.
        std::vector<float> path(4 * kNodes);
        // The four runs lie end to end, kNodes apart. Node 3 of wellbore 2 gets x 200, y 1.5, z -3
        // and measured depth 1003, at path[3], path[10003], path[20003] and path[30003].
        for (int n = 0; n < kNodes; n++) {
            path[n] = 100.0f * w;
            path[kNodes + n] = 0.5f * n;
            path[2 * kNodes + n] = -1.0f * n;
            path[3 * kNodes + n] = 1000.0f + n;
        }
        std::string name = "W" + std::to_string(w);
        StrovaWellbore *wellbore =
            new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text(name.c_str()), -999.0f, path.data(), 0, kNodes);
        StrovaWellboreSampling *sampling = new StrovaWellboreSampling(wellbore, kSamples, 1000.0f, 0.5f);
        // Unlike path, which goes at the end of each round, these two arrays are handed to the
        // properties below and must not be freed here.
        float *gamma = new float[kSamples];
        int *facies = new int[kSamples];
        for (int s = 0; s < kSamples; s++) {
            gamma[s] = 0.01f * s + w;
            // Codes stay within 0 to 6, so none equals the -1 given to the property. Sample 250 of
            // wellbore 6 gets (2 + 6) % 7 = 1.
            facies[s] = (s / 100 + w) % 7;
        }
        new StrovaWellboreProperty(sampling, Text("GR"), Text("gamma"), Text("API"), -999.0f, gamma);
        new StrovaWellboreProperty(sampling, Text("FAC"), Text("facies"), Text("code"), -1, facies);
        // Each c gives a different cell of one layer: for wellbore 12, c = 37 gives (7, 3, 2).
        // Wellbores whose numbers differ by a multiple of 10 share the same cells.
        for (int c = 0; c < kCells; c++)
            geometry->SetWellboreIntersection(wellbore, c % 10, (c / 10) % 10, w % 10);
    }
    return model;
}

// Every file of the save but the model file, by name and contents.
std::vector<std::pair<std::string, std::string>> SideFiles(const std::string &stem)
{
    std::vector<std::pair<std::string, std::string>> files = SavedFiles(stem);
    // Only the first entry is compared, so this relies on SavedFiles putting the model file at the
    // front.
    if (!files.empty() && files.front().first == stem)
        files.erase(files.begin());
    return files;
}

// Writes only the contents it is given, under numbered names (rawStem.0, rawStem.1 and so on) that
// RawRead rebuilds from the file count alone.
double RawWrite(const std::string &rawStem, const std::vector<std::pair<std::string, std::string>> &files)
{
    Clock::time_point start = Clock::now();
    int n = 0;
    for (const auto &file : files) {
        std::string path = rawStem + "." + std::to_string(n++);
        FILE *out = fopen(path.c_str(), "wb");
        if (out == nullptr)
            exit(1);
        const std::string &bytes = file.second;
        // The last piece may be shorter: 10 bytes go out as 4, 4 and 2.
        for (size_t at = 0; at < bytes.size(); at += 4)
            fwrite(bytes.data() + at, 1, std::min<size_t>(4, bytes.size() - at), out);
        // The order matters: fflush hands the stdio buffer to the system, and only then can fsync
        // put those bytes on disk.
        fflush(out);
        fsync(fileno(out));
        fclose(out);
    }
    return Seconds(start, Clock::now());
}

// Needs the files of an earlier RawWrite with the same stem, and at least as many of them as asked
// for.
double RawRead(const std::string &rawStem, size_t files)
{
    Clock::time_point start = Clock::now();
    std::vector<uint32_t> values;
    for (size_t n = 0; n < files; n++) {
        FILE *in = fopen((rawStem + "." + std::to_string(n)).c_str(), "rb");
        if (in == nullptr)
            exit(1);
        // Clearing keeps the capacity, so later files of the same size cost no new allocation.
        values.clear();
        uint32_t value;
        // With an item size of 1, fread returns bytes, so the loop ends only when nothing at all
        // was read.
        while (fread(&value, 1, 4, in) > 0)
            values.push_back(value);
        fclose(in);
    }
    return Seconds(start, Clock::now());
}

void BM_SaveOpenAndLoad(benchmark::State &state)
{
    const int wellbores = static_cast<int>(state.range(0));
    const std::string stem = Directory() + "/wells" + std::to_string(wellbores) + ".bin";
    const std::string rawStem = Directory() + "/raw" + std::to_string(wellbores);
    std::vector<double> save, open, load, rawWrite, rawRead;
    for (auto _ : state) {
        StrovaContext writing;
        writing.SetAutoBackup(0);
        StrovaModel *model = BuildModel(&writing, wellbores);
        // The clock starts after BuildModel, so making the data is not part of the save time.
        Clock::time_point start = Clock::now();
        if (!model->ArchiveModel(Text(stem.c_str()), 1, 36)) {
            state.SkipWithError("save failed");
            break;
        }
        save.push_back(Seconds(start, Clock::now()));
        delete model;
        auto files = SideFiles(stem);
        rawWrite.push_back(RawWrite(rawStem, files));

        StrovaContext reading;
        reading.SetAutoBackup(0);
        reading.SetLoadOnDemand(1);
        reading.SetLoadOnDemand2(1);
        // One start serves both figures: start to opened is the open, opened to done is the load.
        start = Clock::now();
        StrovaModel *reopened = StrovaModel::UnarchiveModel(&reading, Text(stem.c_str()));
        Clock::time_point opened = Clock::now();
        if (reopened == nullptr || reopened->WellboreCount() != wellbores) {
            state.SkipWithError("reopen failed");
            break;
        }
        bool loaded = true;
        for (int w = 0; w < wellbores; w++) {
            StrovaWellbore *wellbore = reopened->NthStrovaWellbore(w);
            // After a first failure the && skips the remaining loads, and the round is dropped
            // below before its times are kept.
            loaded = loaded && wellbore->WellboreGeometry()->Load();
            StrovaWellboreSampling *sampling = wellbore->NthStrovaWellboreSampling(0);
            for (int p = 0; sampling != nullptr && p < sampling->WellborePropertyCount(); p++)
                loaded = loaded && sampling->NthStrovaWellboreProperty(p)->Data()->Load();
        }
        loaded = loaded && reopened->GridGeometry(0)->Load();
        Clock::time_point done = Clock::now();
        if (!loaded) {
            state.SkipWithError("load failed");
            break;
        }
        delete reopened;
        rawRead.push_back(RawRead(rawStem, files.size()));
        // The benchmark's own time is open plus load; the save and the raw times appear only as
        // counters.
        state.SetIterationTime(Seconds(start, done));
        open.push_back(Seconds(start, opened));
        load.push_back(Seconds(opened, done));
    }
    // Empty when the first round failed, which leaves no medians to report.
    if (load.empty())
        return;
    // The ratios are quotients of medians, not medians of per-round ratios. The save time includes
    // the model file, while the raw write covers the side files alone.
    Record(state, "wellbores " + std::to_string(wellbores),
           {{"save_ms", 1e3 * Median(save)},
            {"raw_write_ms", 1e3 * Median(rawWrite)},
            {"save_to_raw", Median(save) / Median(rawWrite)},
            {"open_ms", 1e3 * Median(open)},
            {"load_ms", 1e3 * Median(load)},
            {"raw_read_ms", 1e3 * Median(rawRead)},
            {"open_load_to_raw", (Median(open) + Median(load)) / Median(rawRead)},
            {"save_ms_per_wellbore", 1e3 * Median(save) / wellbores},
            {"load_ms_per_wellbore", 1e3 * Median(load) / wellbores}});
}

// The round count is fixed because each round is heavy: a wellbore brings 160 kB of path and 80 kB
// of logs, so 1,000 of them hand 240 MB to the model.
BENCHMARK(BM_SaveOpenAndLoad)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians; aims: save_to_raw <= 2, open_load_to_raw <= 2, per-wellbore times flat in N)",
                       "bench_wellbores");
}
