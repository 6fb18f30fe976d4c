// A model of N small structure objects, all linked: N / 10 each of units and
// horizons (in the logical order), sections, block units (one macro volume
// each with one side on a section, between two horizon surfaces), horizon
// surfaces, geobody parts (one volume naming a section, linked to a block
// unit), fault intersections and reservoirs (one unit each). The time to save
// it and to open it again with delayed loading, in binary and in text,
// against the floors a skilled engineer would write for the same files: in
// binary one fwrite and fsync per file, one fread of the model file with its
// 4-byte words turned round in place; in text the same lines formatted with
// std::to_chars and written with one fwrite and fsync, and the model file
// read with one fread and its lines parsed with std::from_chars. A save
// writes the model file and the side files of its surfaces, and the floor
// writes the same files; the open reads the model file alone, and so does
// the floor. Ratios are medians of the ratios within a round. N runs over
// 10,000, 50,000 and 100,000, so the per-object figures show whether the cost
// stays linear.
//
// The aims: save and open within 2x of the floors, and linear in N.

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaUnit.h"

#include "bench_common.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

const std::string &Directory()
{
    return bench::Directory("bench_structure");
}

StrovaModel *BuildModel(StrovaContext *context, int objects)
{
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    const int each = objects / 10;
    StrovaBlock *block = new StrovaBlock(Text("B"), model);
    StrovaGeobody *geobody = new StrovaGeobody(Text("G"), model);
    StrovaLogicalOrder *order = model->LogicalOrder();
    StrovaSection *previous = nullptr;
    for (int n = 0; n < each; n++) {
        std::string name = std::to_string(n);
        StrovaUnit *unit = new StrovaUnit(Text(("U" + name).c_str()), model);
        StrovaHorizon *horizon = new StrovaHorizon(Text(("H" + name).c_str()), model);
        order->InsertAtBase(horizon);
        order->InsertAtBase(unit);
        StrovaSection *section = new StrovaSection(StrovaCoordinateSystem::LUF, Text(("S" + name).c_str()), model,
                                                   StrovaSurface::FAULT, -999.0f);
        StrovaBlockUnit *blockUnit = new StrovaBlockUnit(block, unit);
        blockUnit->NthMacroVolume(0)->AddBlockUnitSide(new StrovaBlockUnitSide(section));
        StrovaBlockUnitHorizonSurface *surface =
            new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, -999.0f, StrovaSurface::HORIZON);
        surface->SetBlockUnitBelowMe(blockUnit);
        blockUnit->SetSurfaceAboveMe(surface);
        StrovaGeobodyPart *part = new StrovaGeobodyPart(geobody);
        part->AddBlockUnit(blockUnit);
        part->NthGeobodyVolume(0)->AddGeobodySurface(section, StrovaGeobodySurface::SIDE);
        if (previous != nullptr)
            new StrovaFaultIntersection(model, previous, section);
        StrovaReservoir *reservoir = new StrovaReservoir(model, Text(("R" + name).c_str()));
        reservoir->AddUnit(unit);
        previous = section;
    }
    return model;
}

// The floors, on the files the save wrote: in binary each written again with
// one fwrite and fsync, and the model file read with one fread and its 4-byte
// words turned round in place; in text the same lines formatted with
// std::to_chars (names and headers copied) and written with one fwrite and
// fsync, and the model file read with one fread and its lines parsed with
// std::from_chars.
double FloorWriteAll(const std::vector<std::pair<std::string, std::string>> &files, const std::vector<TextLines> &lines,
                     short binary)
{
    double seconds = 0;
    for (size_t n = 0; n < files.size(); n++) {
        std::string path = Directory() + "/floor." + std::to_string(n);
        seconds += binary ? FloorWrite(path, files[n].second) : FloorWriteText(path, lines[n]);
    }
    return seconds;
}

// The best of three passes, so that the floor is the file read from memory,
// as the open reads it.
double FloorOpen(const std::string &modelFile, short binary, size_t *kept)
{
    double best = 0;
    for (int pass = 0; pass < 3; pass++) {
        double seconds;
        if (binary) {
            uint32_t word = 0;
            seconds = FloorRead(modelFile, &word);
            *kept = word;
        } else {
            seconds = FloorReadText(modelFile, kept);
        }
        if (pass == 0 || seconds < best)
            best = seconds;
    }
    return best;
}

void BM_SaveAndOpen(benchmark::State &state)
{
    const int objects = static_cast<int>(state.range(0));
    const short binary = static_cast<short>(state.range(1));
    const std::string stem = Directory() + "/model" + std::to_string(objects) + (binary ? ".bin" : ".txt");
    std::vector<double> save, open, rawWrite, rawRead, saveRatio, openRatio;
    size_t fileCount = 0;
    for (auto _ : state) {
        StrovaContext writing;
        writing.SetAutoBackup(0);
        StrovaModel *model = BuildModel(&writing, objects);
        Clock::time_point start = Clock::now();
        if (!model->ArchiveModel(Text(stem.c_str()), binary, 36)) {
            state.SkipWithError("save failed");
            break;
        }
        save.push_back(Seconds(start, Clock::now()));
        delete model;
        auto files = SavedFiles(stem);
        fileCount = files.size();
        std::vector<TextLines> lines;
        if (!binary) {
            for (const auto &file : files)
                lines.push_back(LinesOf(file.second));
        }
        rawWrite.push_back(FloorWriteAll(files, lines, binary));

        StrovaContext reading;
        reading.SetAutoBackup(0);
        reading.SetLoadOnDemand(1);
        reading.SetLoadOnDemand2(1);
        start = Clock::now();
        StrovaModel *reopened = StrovaModel::UnarchiveModel(&reading, Text(stem.c_str()));
        Clock::time_point opened = Clock::now();
        if (reopened == nullptr || reopened->UnitCount() != objects / 10 ||
            reopened->LogicalOrder()->Count() != 2 * (objects / 10)) {
            state.SkipWithError("reopen failed");
            break;
        }
        delete reopened;
        // The open reads the model file alone: its side data wait.
        size_t kept = 0;
        rawRead.push_back(FloorOpen(stem, binary, &kept));
        benchmark::DoNotOptimize(kept);
        state.SetIterationTime(Seconds(start, opened));
        open.push_back(Seconds(start, opened));
        saveRatio.push_back(save.back() / rawWrite.back());
        openRatio.push_back(open.back() / rawRead.back());
    }
    if (open.empty())
        return;
    Record(state, std::string(binary ? "binary " : "text ") + std::to_string(objects),
           {{"save_ms", 1e3 * Median(save)},
            {"raw_write_ms", 1e3 * Median(rawWrite)},
            {"save_to_raw", Median(saveRatio)},
            {"open_ms", 1e3 * Median(open)},
            {"raw_read_ms", 1e3 * Median(rawRead)},
            {"open_to_raw", Median(openRatio)},
            {"files_saved", static_cast<double>(fileCount)},
            {"save_us_per_object", 1e6 * Median(save) / objects},
            {"open_us_per_object", 1e6 * Median(open) / objects}});
}

BENCHMARK(BM_SaveAndOpen)->ArgsProduct({{10000, 50000, 100000}, {1, 0}})->Apply(bench::ThreeTimedRuns);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians; aims: save_to_raw <= 2, open_to_raw <= 2, per-object times flat in N)",
                       "bench_structure");
}
