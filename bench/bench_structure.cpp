// A model of N small structure objects, all linked: N / 10 each of units and
// horizons (in the logical order), sections, block units (one macro volume
// each with one side on a section, between two horizon surfaces), horizon
// surfaces, geobody parts (one volume naming a section, linked to a block
// unit), fault intersections and reservoirs (one unit each). The time to save
// it and to open it again with delayed loading, in binary and in text,
// against the same bytes written and read with plain stdio: one fwrite /
// fread of four bytes per value in binary, one fputs / fgets per line in
// text (fflush, fsync and fclose counted when writing). A save writes the
// model file and the side files of its surfaces, and the baseline writes the
// same files; the open reads the model file alone, and so does the baseline. N runs over 10,000,
// 50,000 and 100,000, so the per-object figures show whether the cost stays
// linear.
//
// The aims: save and open within 2x of the raw stdio time, and linear in N.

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

namespace
{

using namespace bench;

const std::string &Directory()
{
    return bench::Directory("bench_structure");
}

StrovaModel *BuildModel(StrovaContext *context, int objects)
{
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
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

std::string ReadAllBytes(const std::string &path)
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

// Every file of the save (the model file and the side files of its
// surfaces), by name and contents.
std::vector<std::pair<std::string, std::string>> SavedFiles(const std::string &stem)
{
    std::vector<std::pair<std::string, std::string>> files;
    std::string name = std::filesystem::path(stem).filename().string();
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(stem).parent_path())) {
        std::string found = entry.path().filename().string();
        if (found == name || found.compare(0, name.size() + 1, name + ".") == 0)
            files.emplace_back(entry.path().string(), ReadAllBytes(entry.path().string()));
    }
    return files;
}

// The same bytes as the library wrote, in the units it writes them in.
double RawWriteFile(const std::string &path, const std::string &bytes, short binary)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), binary ? "wb" : "w");
    if (file == nullptr)
        exit(1);
    if (binary) {
        for (size_t at = 0; at < bytes.size(); at += 4)
            fwrite(bytes.data() + at, 1, std::min<size_t>(4, bytes.size() - at), file);
    } else {
        size_t at = 0;
        std::string line;
        while (at < bytes.size()) {
            size_t end = bytes.find('\n', at);
            end = end == std::string::npos ? bytes.size() : end + 1;
            line.assign(bytes, at, end - at);
            fputs(line.c_str(), file);
            at = end;
        }
    }
    fflush(file);
    fsync(fileno(file));
    fclose(file);
    return Seconds(start, Clock::now());
}

double RawWrite(const std::string &rawStem, const std::vector<std::pair<std::string, std::string>> &files,
                short binary)
{
    double seconds = 0;
    int n = 0;
    for (const auto &file : files)
        seconds += RawWriteFile(rawStem + "." + std::to_string(n++), file.second, binary);
    return seconds;
}

// Each value into memory as the reader takes it: four bytes per fread in
// binary, a line per fgets in text. The best of three passes, so that the
// floor is the file read from memory, as the open reads it.
double RawRead(const std::string &path, short binary, size_t *kept)
{
    double best = 0;
    for (int pass = 0; pass < 3; pass++) {
        Clock::time_point start = Clock::now();
        FILE *file = fopen(path.c_str(), binary ? "rb" : "r");
        if (file == nullptr)
            exit(1);
        std::vector<uint32_t> values;
        if (binary) {
            uint32_t value;
            while (fread(&value, 1, 4, file) > 0)
                values.push_back(value);
        } else {
            char line[4096];
            while (fgets(line, sizeof line, file) != nullptr)
                values.push_back(static_cast<uint32_t>(line[0]));
        }
        fclose(file);
        *kept = values.size();
        double seconds = Seconds(start, Clock::now());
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
    const std::string rawPath = stem + ".raw";
    std::vector<double> save, open, rawWrite, rawRead;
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
        rawWrite.push_back(RawWrite(Directory() + "/raw", files, binary));
        // The open reads the model file alone: its side data wait.
        RawWriteFile(rawPath, ReadAllBytes(stem), binary);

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
        size_t kept = 0;
        rawRead.push_back(RawRead(rawPath, binary, &kept));
        state.SetIterationTime(Seconds(start, opened));
        open.push_back(Seconds(start, opened));
    }
    if (open.empty())
        return;
    Record(state, std::string(binary ? "binary " : "text ") + std::to_string(objects),
           {{"save_ms", 1e3 * Median(save)},
            {"raw_write_ms", 1e3 * Median(rawWrite)},
            {"save_to_raw", Median(save) / Median(rawWrite)},
            {"open_ms", 1e3 * Median(open)},
            {"raw_read_ms", 1e3 * Median(rawRead)},
            {"open_to_raw", Median(open) / Median(rawRead)},
            {"files_saved", static_cast<double>(fileCount)},
            {"save_us_per_object", 1e6 * Median(save) / objects},
            {"open_us_per_object", 1e6 * Median(open) / objects}});
}

BENCHMARK(BM_SaveAndOpen)
    ->ArgsProduct({{10000, 50000, 100000}, {1, 0}})
    ->Apply(bench::ThreeTimedRuns);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians; aims: save_to_raw <= 2, open_to_raw <= 2, per-object times flat in N)",
                       "bench_structure");
}
