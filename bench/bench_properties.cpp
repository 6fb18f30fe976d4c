// A model holding one 200 x 200 x 100 geometry (4 million cells) with five
// float properties and one int property on its cells, saved in binary: the
// time to save it, to reopen it with delayed loading, to load every property
// and to unload them, against the same value bytes written and read with
// plain fwrite / fread (fflush and fclose counted in both). The values are
// shaped like real ones: smooth trends with noise, runs of null values
// outside the reservoir, constants in shale and below the water contact, and
// facies codes in long runs.
//
// The library writes every float and int data file run-length coded; it
// reads the coded form and the plain form of the first data file version.
// So save runs in the coded form only, and reopen, load and unload run on
// both: the plain files are written here in that older layout.
//
// The aims: load within 1.5x and save within 2x of the raw stdio time, and
// the heap at its peak during the load at most 1.2x the loaded values. Each
// figure (a median over the iterations) is a counter, and the closing
// summary prints them again.
//
// Then a byte and a short property of 10 million cells each, saved in text:
// the time to load each against the floor a skilled engineer would write for
// the same file: one fread of the whole file and std::from_chars over its
// lines, the lines found with memchr (aim: within 1.3x). The rounds
// interleave the library's load and the floor's, and the ratio is the median
// of the ratios within a round.
// Files live in a fresh directory under $TMPDIR (or /tmp) and go at the end.

#include "StrovaArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "heap_counter.hpp"

namespace {

constexpr int kI = 200;
constexpr int kJ = 200;
constexpr int kK = 100;
constexpr size_t kCells = static_cast<size_t>(kI) * kJ * kK;
constexpr float kFloatNull = -999.0f;
constexpr int kIntNull = -99;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// ---------------------------------------------------------------------------
// The values

// A fixed pseudo-random number in [0, 1) for cell n and stream s, the same
// on every run and every library.
double Noise(size_t n, uint32_t s)
{
    uint64_t x = (static_cast<uint64_t>(n) << 8) ^ (static_cast<uint64_t>(s) * 0x9E3779B97F4A7C15ull);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<double>(x >> 11) / 9007199254740992.0;
}

struct Field
{
    const char *name;
    const char *type;
    const char *unit;
    bool integer;
    std::vector<float> floats;
    std::vector<int> ints;

    const void *Data() const { return integer ? static_cast<const void *>(ints.data()) : floats.data(); }
    size_t Bytes() const { return kCells * 4; }
};

// Cells outside the reservoir (a corner of every layer and the two top
// layers) hold the null value.
bool Outside(int i, int j, int k)
{
    return i + j < 45 || k < 2;
}

// Facies 1 (shale) to 5 in undulating layers: runs of tens of cells along I.
int FaciesAt(int i, int j, int k)
{
    double wave = 6.0 * std::sin(i / 37.0) + 4.0 * std::cos(j / 23.0) + 2.0 * std::sin((i + j) / 61.0);
    int band = static_cast<int>(std::floor((k + wave + 20.0) / 9.0));
    return band % 5 + 1;
}

std::vector<Field> &Fields()
{
    static std::vector<Field> *fields = nullptr;
    if (fields != nullptr)
        return *fields;
    fields = new std::vector<Field>(6);
    std::vector<Field> &f = *fields;
    f[0] = {"facies", "facies code", "", true, {}, {}};
    f[1] = {"poro", "porosity", "frac", false, {}, {}};
    f[2] = {"perm", "permeability", "mD", false, {}, {}};
    f[3] = {"sw", "water saturation", "frac", false, {}, {}};
    f[4] = {"ntg", "net to gross", "frac", false, {}, {}};
    f[5] = {"pressure", "pressure", "bar", false, {}, {}};
    f[0].ints.resize(kCells);
    for (int n = 1; n < 6; n++)
        f[n].floats.resize(kCells);
    size_t n = 0;
    for (int k = 0; k < kK; k++) {
        for (int j = 0; j < kJ; j++) {
            for (int i = 0; i < kI; i++, n++) {
                if (Outside(i, j, k)) {
                    f[0].ints[n] = kIntNull;
                    for (int p = 1; p < 6; p++)
                        f[p].floats[n] = kFloatNull;
                    continue;
                }
                int facies = FaciesAt(i, j, k);
                f[0].ints[n] = facies;
                bool shale = facies == 1;
                double trend = 0.18 + 0.06 * std::sin(i / 29.0) * std::cos(j / 41.0) - 0.0004 * k;
                double poro = shale ? 0.02 : trend + 0.02 * (Noise(n, 1) - 0.5);
                f[1].floats[n] = static_cast<float>(poro);
                f[2].floats[n] = shale ? 0.001f : static_cast<float>(std::pow(10.0, 14.0 * poro - 0.5));
                // Below the water contact the cells are full of water.
                double contact = 80.0 + 3.0 * std::sin(i / 50.0 + j / 70.0);
                double sw = k >= contact ? 1.0 : 0.2 + 0.5 * (k / contact) * (k / contact) + 0.03 * Noise(n, 2);
                f[3].floats[n] = static_cast<float>(sw > 1.0 ? 1.0 : sw);
                f[4].floats[n] = shale ? 0.0f : facies == 5 ? 1.0f : static_cast<float>(0.55 + 0.3 * Noise(n, 3));
                f[5].floats[n] = static_cast<float>(180.0 + 0.1 * (k + 0.5) + 0.002 * i - 0.001 * j);
            }
        }
    }
    return f;
}

size_t ValueBytes()
{
    size_t bytes = 0;
    for (const Field &field : Fields())
        bytes += field.Bytes();
    return bytes;
}

// ---------------------------------------------------------------------------
// Files

long long FileSize(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

class Scratch
{
public:
    Scratch()
    {
        const char *base = getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/bench_properties_XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr) {
            perror("mkdtemp");
            exit(1);
        }
        dir_ = pattern;
    }
    ~Scratch() { Clean(); }
    std::string Path(const std::string &name) const { return dir_ + "/" + name; }
    // Removes every file the benchmarks left and the directory itself.
    void Clean()
    {
        if (dir_.empty())
            return;
        if (DIR *dir = opendir(dir_.c_str())) {
            std::vector<std::string> names;
            while (dirent *entry = readdir(dir)) {
                if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                    names.push_back(entry->d_name);
            }
            closedir(dir);
            for (const std::string &name : names)
                remove(Path(name).c_str());
        }
        rmdir(dir_.c_str());
        dir_.clear();
    }

private:
    std::string dir_;
};

Scratch &Files()
{
    static Scratch scratch;
    return scratch;
}

// The raw baseline: the bytes as they lie in memory, one file per property.
double RawWrite(const std::string &path, const void *data, size_t bytes, bool sync)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr || fwrite(data, 1, bytes, file) != bytes) {
        perror(path.c_str());
        exit(1);
    }
    fflush(file);
    if (sync)
        fsync(fileno(file));
    fclose(file);
    return Seconds(start, Clock::now());
}

double RawWriteAll(const char *stem, bool sync)
{
    double seconds = 0;
    int n = 0;
    for (const Field &field : Fields())
        seconds +=
            RawWrite(Files().Path(std::string(stem) + "." + std::to_string(n++)), field.Data(), field.Bytes(), sync);
    return seconds;
}

// Reads each raw file into a new array of its element type, as a load does;
// the arrays are handed back for the caller to free.
double RawReadAll(const char *stem, std::vector<char *> &arrays)
{
    Clock::time_point start = Clock::now();
    int n = 0;
    for (const Field &field : Fields()) {
        std::string path = Files().Path(std::string(stem) + "." + std::to_string(n++));
        FILE *file = fopen(path.c_str(), "rb");
        char *array =
            field.integer ? reinterpret_cast<char *>(new int[kCells]) : reinterpret_cast<char *>(new float[kCells]);
        if (file == nullptr || fread(array, 1, field.Bytes(), file) != field.Bytes()) {
            perror(path.c_str());
            exit(1);
        }
        fclose(file);
        arrays.push_back(array);
    }
    return Seconds(start, Clock::now());
}

double RawFree(std::vector<char *> &arrays)
{
    Clock::time_point start = Clock::now();
    for (size_t n = 0; n < arrays.size(); n++) {
        if (Fields()[n].integer)
            delete[] reinterpret_cast<int *>(arrays[n]);
        else
            delete[] reinterpret_cast<float *>(arrays[n]);
    }
    arrays.clear();
    return Seconds(start, Clock::now());
}

// ---------------------------------------------------------------------------
// The model

void Configure(StrovaContext &context)
{
    context.SetAutoBackup(0);
    context.SetFileNameManipulation(0);
    context.SetLoadOnDemand(1);
    context.SetLoadOnDemand2(1);
}

// A new model with the geometry and the six properties, each holding a copy
// of its field.
StrovaModel *BuildModel(StrovaContext *context)
{
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 50.0f, 0, kI + 1, nullptr,
                                      0.0f, 50.0f, 0, kJ + 1, 2000.0f, 2.0f, 0, kK + 1);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    for (const Field &field : Fields()) {
        if (field.integer) {
            int *values = new int[kCells];
            memcpy(values, field.ints.data(), field.Bytes());
            new StrovaProperty(geometry, Text(field.name), Text(field.type), Text(field.unit), kIntNull, values,
                               StrovaProperty::CELL_CENTERED);
        } else {
            float *values = new float[kCells];
            memcpy(values, field.floats.data(), field.Bytes());
            new StrovaProperty(geometry, Text(field.name), Text(field.type), Text(field.unit), kFloatNull, values,
                               StrovaProperty::CELL_CENTERED);
        }
    }
    return model;
}

std::vector<StrovaArray *> Arrays(StrovaModel *model)
{
    std::vector<StrovaArray *> arrays;
    StrovaGeometry *geometry = model->GeometryCount() > 0 ? model->GridGeometry(0) : nullptr;
    if (geometry == nullptr)
        return arrays;
    for (int n = 0; n < geometry->PropertyCount(); n++)
        arrays.push_back(geometry->NthStrovaProperty(n)->Data());
    return arrays;
}

std::string DataFile(const std::string &modelPath, StrovaArray *array)
{
    return modelPath + "." + std::to_string(array->Identifier());
}

// Big-endian bytes of a 32-bit value.
void PutBE32(std::string &out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A data file of the first version: no save counter, the values plain.
void WritePlainDataFile(const std::string &path, const Field &field)
{
    std::string bytes;
    bytes.reserve(field.Bytes() + 64);
    bytes.push_back('\x01');
    bytes += "Strova Property File";
    PutBE32(bytes, static_cast<uint32_t>(kCells));
    const unsigned char *data = static_cast<const unsigned char *>(field.Data());
    for (size_t n = 0; n < kCells; n++) {
        uint32_t v;
        memcpy(&v, data + 4 * n, 4);
        PutBE32(bytes, v);
    }
    const char *end = "abracadabra jump jump";
    bytes.push_back(0);
    bytes.push_back(static_cast<char>(strlen(end) + 1));
    bytes += end;
    bytes.push_back('\0');
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr || fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        perror(path.c_str());
        exit(1);
    }
    fclose(file);
}

enum Form
{
    CODED = 0,
    PLAIN = 1
};

const char *FormName(int form)
{
    return form == CODED ? "coded" : "plain";
}

// The model file of each form on disk, saved once; the plain one has its
// data files rewritten in the first version's plain layout.
struct SavedFiles
{
    std::string modelPath;
    long long dataBytes = 0;
    long long geometryBytes = 0;
};

SavedFiles &Saved(int form)
{
    static std::map<int, SavedFiles> saved;
    auto found = saved.find(form);
    if (found != saved.end())
        return found->second;
    SavedFiles &files = saved[form];
    files.modelPath = Files().Path(std::string(FormName(form)) + ".bin");
    StrovaContext context;
    Configure(context);
    StrovaModel *model = BuildModel(&context);
    if (!model->ArchiveModel(&files.modelPath[0], 1, 36)) {
        fprintf(stderr, "save of %s failed\n", files.modelPath.c_str());
        exit(1);
    }
    std::vector<StrovaArray *> arrays = Arrays(model);
    for (size_t n = 0; n < arrays.size(); n++) {
        std::string path = DataFile(files.modelPath, arrays[n]);
        if (form == PLAIN)
            WritePlainDataFile(path, Fields()[n]);
        files.dataBytes += FileSize(path);
    }
    files.geometryBytes = FileSize(files.modelPath + "." + std::to_string(model->GridGeometry(0)->Identifier()));
    delete model;
    // The raw files the reads compare with.
    RawWriteAll("raw", false);
    return files;
}

// True when the loaded arrays hold exactly the fields.
bool SameValues(const std::vector<StrovaArray *> &arrays)
{
    if (arrays.size() != Fields().size())
        return false;
    for (size_t n = 0; n < arrays.size(); n++) {
        const Field &field = Fields()[n];
        const void *values = nullptr;
        int length = 0;
        if (field.integer) {
            if (arrays[n]->IsA() != S_StrovaArrayInt)
                return false;
            StrovaArrayInt *ints = static_cast<StrovaArrayInt *>(arrays[n]);
            values = ints->Value();
            length = ints->ValueLength();
        } else {
            if (arrays[n]->IsA() != S_StrovaArrayFloat)
                return false;
            StrovaArrayFloat *floats = static_cast<StrovaArrayFloat *>(arrays[n]);
            values = floats->Value();
            length = floats->ValueLength();
        }
        if (values == nullptr || length != static_cast<int>(kCells) || memcmp(values, field.Data(), field.Bytes()) != 0)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Results. Other work on the machine makes single timings jump, so every
// figure is the median over the iterations, and each ratio the median of the
// ratios taken within one iteration, where the library's and the raw run
// follow each other closely.

using Samples = std::vector<double>;

double Median(Samples samples)
{
    std::sort(samples.begin(), samples.end());
    size_t n = samples.size();
    return n % 2 == 1 ? samples[n / 2] : 0.5 * (samples[n / 2 - 1] + samples[n / 2]);
}

struct Figures
{
    std::map<std::string, double> values;
};

std::map<std::string, Figures> &Summary()
{
    static std::map<std::string, Figures> summary;
    return summary;
}

void Record(benchmark::State &state, const std::string &key, const std::map<std::string, double> &figures)
{
    for (const auto &figure : figures)
        state.counters[figure.first] = figure.second;
    Summary()[key].values = figures;
}

// ---------------------------------------------------------------------------
// Benchmarks

// Saving in place: every array was built new, so each is written again, as
// after any change. The raw files are written with and without fsync, since
// the library syncs every data file before it renames it into place.
void BM_Save(benchmark::State &state)
{
    StrovaContext context;
    Configure(context);
    StrovaModel *model = BuildModel(&context);
    std::string path = Files().Path("save.bin");
    if (!model->ArchiveModel(&path[0], 1, 36)) {
        state.SkipWithError("first save failed");
        delete model;
        return;
    }
    Samples save, raw, rawSync, ratio, ratioSync;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bool ok = model->ArchiveModel() != 0;
        double seconds = Seconds(start, Clock::now());
        if (!ok) {
            state.SkipWithError("save failed");
            break;
        }
        state.SetIterationTime(seconds);
        double rawSeconds = RawWriteAll("rawsave", false);
        double rawSyncSeconds = RawWriteAll("rawsync", true);
        save.push_back(seconds);
        raw.push_back(rawSeconds);
        rawSync.push_back(rawSyncSeconds);
        ratio.push_back(seconds / rawSeconds);
        ratioSync.push_back(seconds / rawSyncSeconds);
    }
    long long dataBytes = 0;
    for (StrovaArray *array : Arrays(model))
        dataBytes += FileSize(DataFile(path, array));
    long long geometryBytes = FileSize(path + "." + std::to_string(model->GridGeometry(0)->Identifier()));
    delete model;
    if (save.empty())
        return;
    Record(state, "save coded",
           {{"save_ms", 1e3 * Median(save)},
            {"raw_write_ms", 1e3 * Median(raw)},
            {"raw_write_fsync_ms", 1e3 * Median(rawSync)},
            {"save_to_raw", Median(ratio)},
            {"save_to_raw_fsync", Median(ratioSync)},
            {"data_MB", dataBytes / 1e6},
            {"geometry_MB", geometryBytes / 1e6},
            {"values_MB", ValueBytes() / 1e6}});
}

// Reopening with delayed loading, loading every property, unloading them
// again (unchanged, so nothing is written); the raw files read into new
// arrays and freed again are the baseline. The order of the library's and
// the raw reads alternates from one iteration to the next.
void BM_LoadCycle(benchmark::State &state)
{
    int form = static_cast<int>(state.range(0));
    SavedFiles &files = Saved(form);
    Samples reopen, load, unload, raw, rawFree, ratio;
    double peakToValues = 0;
    bool checked = false;
    for (auto _ : state) {
        std::vector<char *> rawArrays;
        double rawSeconds = 0, rawFreeSeconds = 0;
        bool rawFirst = load.size() % 2 == 1;
        if (rawFirst) {
            rawSeconds = RawReadAll("raw", rawArrays);
            rawFreeSeconds = RawFree(rawArrays);
        }

        StrovaContext context;
        Configure(context);
        Clock::time_point start = Clock::now();
        StrovaModel *model = StrovaModel::UnarchiveModel(&context, &files.modelPath[0]);
        Clock::time_point opened = Clock::now();
        std::vector<StrovaArray *> arrays = model != nullptr ? Arrays(model) : std::vector<StrovaArray *>();
        if (arrays.size() != Fields().size()) {
            state.SkipWithError("reopen failed");
            delete model;
            break;
        }
        bool ok = true;
        long long before = liveBytes.load();
        peakBytes = before;
        Clock::time_point loadStart = Clock::now();
        for (StrovaArray *array : arrays)
            ok = array->Load() != 0 && ok;
        Clock::time_point loaded = Clock::now();
        long long peak = peakBytes.load() - before;
        if (!ok || (!checked && !SameValues(arrays))) {
            state.SkipWithError("load failed or gave other values");
            delete model;
            break;
        }
        checked = true;
        Clock::time_point unloadStart = Clock::now();
        for (StrovaArray *array : arrays)
            ok = array->Unload() != 0 && ok;
        Clock::time_point unloaded = Clock::now();
        delete model;
        if (!ok) {
            state.SkipWithError("unload failed");
            break;
        }

        if (!rawFirst) {
            rawSeconds = RawReadAll("raw", rawArrays);
            rawFreeSeconds = RawFree(rawArrays);
        }
        state.SetIterationTime(Seconds(loadStart, loaded));
        reopen.push_back(Seconds(start, opened));
        load.push_back(Seconds(loadStart, loaded));
        unload.push_back(Seconds(unloadStart, unloaded));
        raw.push_back(rawSeconds);
        rawFree.push_back(rawFreeSeconds);
        ratio.push_back(load.back() / rawSeconds);
        peakToValues = std::max(peakToValues, static_cast<double>(peak) / static_cast<double>(ValueBytes()));
    }
    if (load.empty())
        return;
    Record(state, std::string("load ") + FormName(form),
           {{"reopen_ms", 1e3 * Median(reopen)},
            {"load_ms", 1e3 * Median(load)},
            {"unload_ms", 1e3 * Median(unload)},
            {"raw_read_ms", 1e3 * Median(raw)},
            {"raw_free_ms", 1e3 * Median(rawFree)},
            {"load_to_raw", Median(ratio)},
            {"peak_to_values", peakToValues},
            {"data_MB", files.dataBytes / 1e6},
            {"geometry_MB", files.geometryBytes / 1e6},
            {"values_MB", ValueBytes() / 1e6}});
}

// ---------------------------------------------------------------------------
// Text byte and short loads

constexpr int kTextI = 200;
constexpr int kTextJ = 200;
constexpr int kTextK = 250;
constexpr size_t kTextCells = static_cast<size_t>(kTextI) * kTextJ * kTextK;

// Facies-like codes in runs, and a short index spread over its range.
unsigned char ByteAt(size_t n)
{
    return static_cast<unsigned char>((n / 37 + (n % 11 == 0 ? 100 : 0)) % 256);
}

unsigned short ShortAt(size_t n)
{
    return static_cast<unsigned short>((n * 2654435761u) % 60000);
}

struct TextFiles
{
    std::string modelPath;
    long long bytes[2] = {0, 0};
};

const char *TextName(int which)
{
    return which == 0 ? "text byte" : "text short";
}

TextFiles &SavedText()
{
    static TextFiles *files = nullptr;
    if (files != nullptr)
        return *files;
    files = new TextFiles();
    files->modelPath = Files().Path("text.txt");
    StrovaContext context;
    Configure(context);
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 50.0f, 0, kTextI + 1,
                                      nullptr, 0.0f, 50.0f, 0, kTextJ + 1, 2000.0f, 2.0f, 0, kTextK + 1);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    unsigned char *bytes = new unsigned char[kTextCells];
    unsigned short *shorts = new unsigned short[kTextCells];
    for (size_t n = 0; n < kTextCells; n++) {
        bytes[n] = ByteAt(n);
        shorts[n] = ShortAt(n);
    }
    new StrovaProperty(geometry, Text("facies"), Text("facies code"), Text(""), nullptr,
                       static_cast<unsigned char>(255), bytes, StrovaProperty::CELL_CENTERED);
    new StrovaProperty(geometry, Text("region"), Text("region index"), Text(""), nullptr,
                       static_cast<unsigned short>(65535), shorts, StrovaProperty::CELL_CENTERED);
    if (!model->ArchiveModel(&files->modelPath[0], 0, 36)) {
        fprintf(stderr, "text save failed\n");
        exit(1);
    }
    std::vector<StrovaArray *> arrays = Arrays(model);
    for (size_t n = 0; n < arrays.size() && n < 2; n++)
        files->bytes[n] = FileSize(DataFile(files->modelPath, arrays[n]));
    delete model;
    return *files;
}

// The floor: the size asked once, one fread of the whole file, and each line
// (found with memchr) parsed with std::from_chars into the next element.
template <class T>
double FloorTextRead(const std::string &path, T *values, size_t count)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "rb");
    struct stat info;
    if (file == nullptr || fstat(fileno(file), &info) != 0)
        exit(1);
    size_t size = static_cast<size_t>(info.st_size);
    std::unique_ptr<char[]> bytes(new char[size]);
    if (fread(bytes.get(), 1, size, file) != size)
        exit(2);
    fclose(file);
    const char *p = bytes.get();
    const char *end = p + size;
    size_t k = 0;
    while (p < end) {
        const char *e = static_cast<const char *>(memchr(p, '\n', static_cast<size_t>(end - p)));
        if (e == nullptr)
            e = end;
        unsigned int v = 0;
        if (std::from_chars(p, e, v).ec == std::errc() && k < count)
            values[k++] = static_cast<T>(v);
        p = e + 1;
    }
    return Seconds(start, Clock::now());
}

void BM_TextLoad(benchmark::State &state)
{
    const int which = static_cast<int>(state.range(0));
    TextFiles &files = SavedText();
    StrovaContext context;
    Configure(context);
    StrovaModel *model = StrovaModel::UnarchiveModel(&context, &files.modelPath[0]);
    std::vector<StrovaArray *> arrays = model != nullptr ? Arrays(model) : std::vector<StrovaArray *>();
    if (arrays.size() != 2) {
        state.SkipWithError("reopen failed");
        delete model;
        return;
    }
    StrovaArray *array = arrays[static_cast<size_t>(which)];
    const std::string path = DataFile(files.modelPath, array);
    std::unique_ptr<unsigned short[]> floorValues(new unsigned short[kTextCells]);
    std::unique_ptr<unsigned char[]> floorBytes(new unsigned char[kTextCells]);
    Samples load, floor, ratio;
    bool checked = false;
    for (auto _ : state) {
        bool floorFirst = load.size() % 2 == 1;
        auto runFloor = [&] {
            return which == 0 ? FloorTextRead(path, floorBytes.get(), kTextCells)
                              : FloorTextRead(path, floorValues.get(), kTextCells);
        };
        double floorSeconds = floorFirst ? runFloor() : 0.0;
        array->Unload();
        Clock::time_point start = Clock::now();
        bool ok = array->Load() != 0;
        double seconds = Seconds(start, Clock::now());
        if (!floorFirst)
            floorSeconds = runFloor();
        if (ok && !checked) {
            for (size_t n = 0; n < kTextCells && ok; n++) {
                if (which == 0)
                    ok = static_cast<StrovaArrayByte *>(array)->Value()[n] == ByteAt(n);
                else
                    ok = static_cast<StrovaArrayShort *>(array)->Value()[n] == ShortAt(n);
            }
            checked = true;
        }
        if (!ok) {
            state.SkipWithError("load failed or gave other values");
            break;
        }
        state.SetIterationTime(seconds);
        load.push_back(seconds);
        floor.push_back(floorSeconds);
        ratio.push_back(seconds / floorSeconds);
    }
    delete model;
    if (load.empty())
        return;
    Record(state, TextName(which),
           {{"load_ms", 1e3 * Median(load)},
            {"floor_ms", 1e3 * Median(floor)},
            {"load_to_floor", Median(ratio)},
            {"file_MB", static_cast<double>(files.bytes[which]) / 1e6}});
}

BENCHMARK(BM_Save)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_LoadCycle)->Arg(CODED)->Arg(PLAIN)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_TextLoad)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void PrintSummary()
{
    printf("\nSummary (medians over the timed iterations; aims: save_to_raw <= 2, load_to_raw <= 1.5, "
           "peak_to_values <= 1.2; text load_to_floor <= 1.3)\n");
    for (const auto &entry : Summary()) {
        printf("  %-12s", entry.first.c_str());
        for (const auto &figure : entry.second.values)
            printf(" %s=%.3f", figure.first.c_str(), figure.second);
        printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    Files().Clean();
    return 0;
}
