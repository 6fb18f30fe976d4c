// The C++ side of the Java property-load benchmark: builds and saves the model the
// benchmark reads, and times the same load the Java side makes (the whole-array Load and
// a copy of every value into a reused buffer) on its own copy of the library, so that
// both run in one process over the same files in the same cache.

#include "org_Strova_bench_PropertyLoadBench.h"

#include "StrovaArray.h"
#include "StrovaArrayFloat.h"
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

namespace
{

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

// A model opened by the C++ side and kept open between timed runs.
struct Opened
{
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaArrayFloat *array = nullptr;
    std::vector<float> buffer;

    ~Opened() { delete model; }
};

Opened *FromHandle(jlong handle)
{
    return reinterpret_cast<Opened *>(static_cast<intptr_t>(handle));
}

} // namespace

extern "C" JNIEXPORT jboolean JNICALL Java_org_Strova_bench_PropertyLoadBench_saveModel(JNIEnv *env, jclass,
                                                                                       jstring path, jint iCount,
                                                                                       jint jCount, jint kCount)
{
    std::string pathName;
    if (!PathOf(env, path, pathName))
        return JNI_FALSE;
    if (iCount <= 0 || jCount <= 0 || kCount <= 0) {
        Fail(env, "no cells");
        return JNI_FALSE;
    }
    try {
        StrovaContext context;
        Configure(context);
        StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
            &context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"),
            Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        StrovaModel *model = new StrovaModel(Text("Bench"), system);
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 50.0f, 0, iCount + 1,
                                          nullptr, 0.0f, 50.0f, 0, jCount + 1, 2000.0f, 2.0f, 0, kCount + 1);
        StrovaGeometry *geometry = new StrovaGeometry(model, grid, kNull);
        model->AddGeometry(geometry);
        new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), kNull,
                           Values(iCount, jCount, kCount), StrovaProperty::CELL_CENTERED);
        bool saved = model->ArchiveModel(&pathName[0], 1, 36) != 0;
        delete model;
        if (!saved)
            Fail(env, "the save of " + pathName + " failed");
        return saved ? JNI_TRUE : JNI_FALSE;
    } catch (const char *text) {
        Fail(env, text);
    } catch (...) {
        Fail(env, "the save of " + pathName + " failed");
    }
    return JNI_FALSE;
}

extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_bench_PropertyLoadBench_cppOpen(JNIEnv *env, jclass, jstring path)
{
    std::string pathName;
    if (!PathOf(env, path, pathName))
        return 0;
    Opened *opened = new Opened;
    try {
        Configure(opened->context);
        opened->model = StrovaModel::UnarchiveModel(&opened->context, &pathName[0]);
        StrovaGeometry *geometry = opened->model != nullptr && opened->model->GeometryCount() > 0
                                       ? opened->model->GridGeometry(0)
                                       : nullptr;
        StrovaArray *array = geometry != nullptr && geometry->PropertyCount() > 0
                                 ? geometry->NthStrovaProperty(0)->Data()
                                 : nullptr;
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
    if (opened == nullptr) {
        Fail(env, "no model");
        return 0;
    }
    int count = opened->array->ValueLength();
    if (count < 0 || opened->buffer.size() < static_cast<size_t>(count))
        count = 0;
    return static_cast<jlong>(Hash(opened->buffer.data(), static_cast<size_t>(count)));
}

extern "C" JNIEXPORT void JNICALL Java_org_Strova_bench_PropertyLoadBench_cppClose(JNIEnv *, jclass, jlong handle)
{
    delete FromHandle(handle);
}
