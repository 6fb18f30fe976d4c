// The C++ side of the Java benchmarks: builds and saves the models they read, and times
// the same work the Java side makes (the whole-array Load and a copy of every value into a
// reused buffer; the Load of a box and the copy of its values) on its own copy of the
// library, so that both run in one process over the same files in the same cache.

#include "org_Strova_bench_FragmentBench.h"
#include "org_Strova_bench_PropertyLoadBench.h"

#include "Strova3dVector.hpp"
#include "StrovaArray.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayFragment.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr float kNull = -999.0f;

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

void Fail(JNIEnv *env, const std::string &text)
{
    if (env->ExceptionCheck())
        return;
    jclass error = env->FindClass("java/lang/RuntimeException");
    if (error != nullptr)
        env->ThrowNew(error, text.c_str());
}

// The path as a native string; false (and a pending exception) when there is none.
bool PathOf(JNIEnv *env, jstring path, std::string &out)
{
    if (path == nullptr) {
        Fail(env, "no path");
        return false;
    }
    const char *chars = env->GetStringUTFChars(path, nullptr);
    if (chars == nullptr)
        return false;
    out = chars;
    env->ReleaseStringUTFChars(path, chars);
    return true;
}

void Configure(StrovaContext &context)
{
    context.SetAutoBackup(0);
    context.SetFileNameManipulation(0);
    context.SetLoadOnDemand(1);
    context.SetLoadOnDemand2(1);
}

// A fixed pseudo-random number in [0, 1) for value n.
double Noise(uint64_t n)
{
    uint64_t x = n * 0x9E3779B97F4A7C15ull;
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<double>(x >> 11) / 9007199254740992.0;
}

// Values shaped like a real property, so the run-length coding of the data file neither
// collapses them nor is never used: a noisy trend, with null runs where i + j is small.
float *Values(int iCount, int jCount, int kCount)
{
    size_t count = static_cast<size_t>(iCount) * jCount * kCount;
    float *values = new float[count];
    size_t n = 0;
    for (int k = 0; k < kCount; k++) {
        for (int j = 0; j < jCount; j++) {
            for (int i = 0; i < iCount; i++, n++) {
                if ((i % 100) + (j % 100) < 20) {
                    values[n] = kNull;
                    continue;
                }
                double trend = 0.18 + 0.06 * std::sin(i / 29.0) * std::cos(j / 41.0) - 0.0004 * k;
                values[n] = static_cast<float>(trend + 0.02 * (Noise(n) - 0.5));
            }
        }
    }
    return values;
}

// FNV-1a over the bit patterns, the same as the Java side computes over its buffer.
int64_t Hash(const float *values, size_t count)
{
    uint64_t hash = 0xCBF29CE484222325ull;
    for (size_t n = 0; n < count; n++) {
        uint32_t bits;
        memcpy(&bits, values + n, sizeof bits);
        hash ^= bits;
        hash *= 0x100000001B3ull;
    }
    return static_cast<int64_t>(hash);
}

// Records hash as their components in order, as the Java side reads them.
static_assert(sizeof(Strova3dVector) == 3 * sizeof(float), "a record is three packed floats");

int64_t Hash(const Strova3dVector *records, size_t count)
{
    return Hash(reinterpret_cast<const float *>(records), 3 * count);
}

// Records shaped like a velocity field: a smooth flow with noise on every component.
Strova3dVector *Records(int iCount, int jCount, int kCount)
{
    size_t count = static_cast<size_t>(iCount) * jCount * kCount;
    Strova3dVector *records = new Strova3dVector[count];
    size_t n = 0;
    for (int k = 0; k < kCount; k++) {
        for (int j = 0; j < jCount; j++) {
            for (int i = 0; i < iCount; i++, n++) {
                records[n].coord1 = static_cast<float>(std::cos(j / 37.0) + 0.1 * Noise(3 * n));
                records[n].coord2 = static_cast<float>(std::sin(i / 23.0) + 0.1 * Noise(3 * n + 1));
                records[n].coord3 = static_cast<float>(-0.01 * k + 0.1 * Noise(3 * n + 2));
            }
        }
    }
    return records;
}

// A model opened by the C++ side and kept open between timed runs.
struct Opened
{
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaArrayFloat *array = nullptr;
    std::vector<float> buffer;
    // Values the last box run copied into the buffer.
    int lastCount = 0;

    ~Opened() { delete model; }
};

Opened *FromHandle(jlong handle)
{
    return reinterpret_cast<Opened *>(static_cast<intptr_t>(handle));
}

// Builds a model of one grid geometry of iCount x jCount x kCount cells, lets addProperty
// put its one property on the geometry and saves the model, binary, at path.
template <class AddProperty>
bool SaveModel(JNIEnv *env, jstring path, jint iCount, jint jCount, jint kCount, AddProperty addProperty)
{
    std::string pathName;
    if (!PathOf(env, path, pathName))
        return false;
    if (iCount <= 0 || jCount <= 0 || kCount <= 0) {
        Fail(env, "no cells");
        return false;
    }
    try {
        StrovaContext context;
        Configure(context);
        StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
            &context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
            Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        StrovaModel *model = new StrovaModel(Text("Bench"), system);
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 50.0f, 0, iCount + 1,
                                          nullptr, 0.0f, 50.0f, 0, jCount + 1, 2000.0f, 2.0f, 0, kCount + 1);
        StrovaGeometry *geometry = new StrovaGeometry(model, grid, kNull);
        model->AddGeometry(geometry);
        addProperty(geometry);
        bool saved = model->ArchiveModel(&pathName[0], 1, 36) != 0;
        delete model;
        if (!saved)
            Fail(env, "the save of " + pathName + " failed");
        return saved;
    } catch (const char *text) {
        Fail(env, text);
    } catch (...) {
        Fail(env, "the save of " + pathName + " failed");
    }
    return false;
}

jboolean SaveFloatModel(JNIEnv *env, jstring path, jint iCount, jint jCount, jint kCount)
{
    bool saved = SaveModel(env, path, iCount, jCount, kCount, [&](StrovaGeometry *geometry) {
        new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), kNull,
                           Values(iCount, jCount, kCount), StrovaProperty::CELL_CENTERED);
    });
    return saved ? JNI_TRUE : JNI_FALSE;
}

// Opens the model at path and finds its float property; 0 (and a pending exception) when
// there is none.
jlong OpenFloatModel(JNIEnv *env, jstring path)
{
    std::string pathName;
    if (!PathOf(env, path, pathName))
        return 0;
    Opened *opened = new Opened;
    try {
        Configure(opened->context);
        opened->model = StrovaModel::UnarchiveModel(&opened->context, &pathName[0]);
        StrovaGeometry *geometry =
            opened->model != nullptr && opened->model->GeometryCount() > 0 ? opened->model->GridGeometry(0) : nullptr;
        StrovaArray *array =
            geometry != nullptr && geometry->PropertyCount() > 0 ? geometry->NthStrovaProperty(0)->Data() : nullptr;
        if (array != nullptr && array->IsA() == S_StrovaArrayFloat)
            opened->array = static_cast<StrovaArrayFloat *>(array);
    } catch (...) {
        opened->array = nullptr;
    }
    if (opened->array == nullptr) {
        delete opened;
        Fail(env, "no float property in " + pathName);
        return 0;
    }
    return static_cast<jlong>(reinterpret_cast<intptr_t>(opened));
}

// The hash of the values the last run copied out, for the Java side to compare with.
jlong BufferHash(JNIEnv *env, jlong handle, int count)
{
    Opened *opened = FromHandle(handle);
    if (opened == nullptr) {
        Fail(env, "no model");
        return 0;
    }
    if (count < 0 || opened->buffer.size() < static_cast<size_t>(count))
        count = 0;
    return static_cast<jlong>(Hash(opened->buffer.data(), static_cast<size_t>(count)));
}

} // namespace

extern "C" JNIEXPORT jboolean JNICALL Java_org_Strova_bench_PropertyLoadBench_saveModel(JNIEnv *env, jclass,
                                                                                        jstring path, jint iCount,
                                                                                        jint jCount, jint kCount)
{
    return SaveFloatModel(env, path, iCount, jCount, kCount);
}

extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_PropertyLoadBench_cppOpen(JNIEnv *env, jclass, jstring path)
{
    return OpenFloatModel(env, path);
}

// One timed run: Load, then every value into the reused buffer. Returns nanoseconds, -1
// when the load failed.
extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_PropertyLoadBench_cppLoadNanos(JNIEnv *env, jclass,
                                                                                        jlong handle)
{
    Opened *opened = FromHandle(handle);
    if (opened == nullptr) {
        Fail(env, "no model");
        return -1;
    }
    try {
        auto start = std::chrono::steady_clock::now();
        if (!opened->array->Load())
            return -1;
        int count = opened->array->ValueLength();
        if (opened->buffer.size() < static_cast<size_t>(count))
            opened->buffer.resize(static_cast<size_t>(count));
        opened->array->AllValues(opened->buffer.data(), 0, count);
        auto end = std::chrono::steady_clock::now();
        return static_cast<jlong>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    } catch (...) {
        Fail(env, "the load failed");
        return -1;
    }
}

// The hash of the values the last run copied out, for the Java side to compare with.
extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_PropertyLoadBench_cppHash(JNIEnv *env, jclass, jlong handle)
{
    Opened *opened = FromHandle(handle);
    return BufferHash(env, handle, opened != nullptr ? opened->array->ValueLength() : 0);
}

extern "C" JNIEXPORT void JNICALL Java_org_Strova_bench_PropertyLoadBench_cppClose(JNIEnv *, jclass, jlong handle)
{
    delete FromHandle(handle);
}

extern "C" JNIEXPORT jboolean JNICALL Java_org_Strova_bench_FragmentBench_saveModel(JNIEnv *env, jclass, jstring path,
                                                                                    jint iCount, jint jCount,
                                                                                    jint kCount)
{
    return SaveFloatModel(env, path, iCount, jCount, kCount);
}

// Saves a model whose one property holds iCount x jCount x kCount vector records; gives the
// hash of the records saved (0, with a pending exception, when the save failed).
extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_FragmentBench_saveVectorModel(JNIEnv *env, jclass,
                                                                                       jstring path, jint iCount,
                                                                                       jint jCount, jint kCount)
{
    int64_t hash = 0;
    bool saved = SaveModel(env, path, iCount, jCount, kCount, [&](StrovaGeometry *geometry) {
        Strova3dVector *records = Records(iCount, jCount, kCount);
        hash = Hash(records, static_cast<size_t>(iCount) * jCount * kCount);
        Strova3dVector none = {kNull, kNull, kNull};
        new StrovaProperty(geometry, Text("flow"), Text("velocity"), Text("m/d"), none, records,
                           StrovaProperty::CELL_CENTERED);
    });
    return saved ? static_cast<jlong>(hash) : 0;
}

extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_FragmentBench_cppOpen(JNIEnv *env, jclass, jstring path)
{
    return OpenFloatModel(env, path);
}

// One timed run: Load of the box over all I and J and kCount layers from kLowBound, then
// its values into the reused buffer. Returns nanoseconds, -1 when the box got no values.
// The box goes with an Unload after the clock stops, so the runs do not pile boxes up.
extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_FragmentBench_cppBoxNanos(JNIEnv *env, jclass, jlong handle,
                                                                                   jint iLowBound, jint iCount,
                                                                                   jint jLowBound, jint jCount,
                                                                                   jint kLowBound, jint kCount)
{
    Opened *opened = FromHandle(handle);
    if (opened == nullptr) {
        Fail(env, "no model");
        return -1;
    }
    try {
        auto start = std::chrono::steady_clock::now();
        StrovaArrayFragment *box = opened->array->Load(iLowBound, iCount, jLowBound, jCount, kLowBound, kCount);
        StrovaArrayFragmentFloat *floats = static_cast<StrovaArrayFragmentFloat *>(box);
        int count = floats != nullptr ? floats->ValueLength() : 0;
        if (count <= 0 || count != floats->NodeCount()) {
            opened->array->Unload();
            return -1;
        }
        if (opened->buffer.size() < static_cast<size_t>(count))
            opened->buffer.resize(static_cast<size_t>(count));
        floats->AllValues(opened->buffer.data(), 0, count);
        auto end = std::chrono::steady_clock::now();
        opened->lastCount = count;
        opened->array->Unload();
        return static_cast<jlong>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    } catch (...) {
        Fail(env, "the load of the box failed");
        return -1;
    }
}

// The hash of the box values the last run copied out.
extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_FragmentBench_cppHash(JNIEnv *env, jclass, jlong handle)
{
    Opened *opened = FromHandle(handle);
    return BufferHash(env, handle, opened != nullptr ? opened->lastCount : 0);
}

extern "C" JNIEXPORT void JNICALL Java_org_Strova_bench_FragmentBench_cppClose(JNIEnv *, jclass, jlong handle)
{
    delete FromHandle(handle);
}
