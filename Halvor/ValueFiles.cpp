// The three value files of the current directory and the computed values.

#include "Halvor.hpp"

#include "SKV2DArray.h"
#include "SKV3DArray.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Cells along a side of 31 nodes. The files named 31x31 and 31x31x31 therefore hold 900 and 27000
// values.
const int kSide = 30;
const int kSide31 = 31;
const int k2dCount = kSide * kSide;
const int k3dCount = kSide * kSide * kSide;
// How many values ReadValues27000 takes, not the length of the file, which Write27000 makes
// longer.
const int kRandomCount = 27000;
const int kLineLimit = 255;

// Set by NoteFailure and cleared nowhere here, so one failure decides the exit status however many
// commands succeed after it.
bool gFailed = false;

// The generator of C's smallest rand() range, so "v27000.txt" never depends on
// the machine's rand().
std::uint32_t gRandomState = 1;

// Reads count lines, each converted whole; the lines a short file lacks read 0.
// Gives whether every line was there.
bool ReadWholeLines(FILE *file, float *buffer, int count)
{
    char line[kLineLimit];
    int n = 0;
    for (; n < count; n++) {
        if (fgets(line, kLineLimit, file) == nullptr)
            break;
        buffer[n] = static_cast<float>(atof(line));
    }
    for (int rest = n; rest < count; rest++)
        buffer[rest] = 0.0f;
    // False for a short file, although the buffer is completely filled either way.
    return n == count;
}

// Opens a value file for reading, writing it first when it cannot be opened.
// Gives null when it still cannot be opened; *writerFailed tells whether the
// writer already said so.
FILE *OpenOrWrite(const char *name, bool (*writer)(), bool *writerFailed)
{
    *writerFailed = false;
    FILE *file = fopen(name, "r");
    if (file == nullptr) {
        *writerFailed = !writer();
        // Second attempt after the writer ran; it is still null when the writer could not create
        // the file.
        file = fopen(name, "r");
    }
    return file;
}

bool Write31x31()
{
    FILE *file = fopen("v31x31.txt", "w");
    if (file == nullptr) {
        printf("Unable to open v31x31.txt");
        return false;
    }
    for (int i = 0; i < kSide; i++)
        for (int j = 0; j < kSide; j++)
            fprintf(file, "%d\n", i + j * 100);
    fclose(file);
    return true;
}

bool Write31x31x31()
{
    FILE *file = fopen("v31x31x31.txt", "w");
    if (file == nullptr) {
        printf("Unable to open v31x31x31.txt");
        return false;
    }
    for (int i = 0; i < kSide; i++)
        for (int j = 0; j < kSide; j++)
            for (int k = 0; k < kSide; k++)
                fprintf(file, "%d\n", i + k * 10000 + j * 100);
    fclose(file);
    return true;
}

// Writes numbered lines in three patterns: 100 separate random values, then for each length a run
// of one repeated value followed by a run rising by 1. That makes 100 + 2 * (1225 + 24950 + 54950)
// = 162350 lines, so a reader of 27000 values stops well inside the second range of lengths.
bool Write27000()
{
    FILE *file = fopen("v27000.txt", "w");
    if (file == nullptr) {
        printf("Unable to open v27000.txt\n");
        return false;
    }
    int line = 1;
    for (int n = 0; n < 100; n++)
        fprintf(file, "%d %d\n", line++, HalvorRandom());
    // First and last length of each range, both included.
    const int runs[3][2] = {{1, 49}, {200, 299}, {500, 599}};
    for (const auto &run : runs) {
        for (int length = run[0]; length <= run[1]; length++) {
            // One draw serves both runs of a length: with r = 500 and length 3 the lines hold 500,
            // 500, 500 and then 500, 501, 502.
            int r = HalvorRandom();
            for (int n = 0; n < length; n++)
                fprintf(file, "%d %d\n", line++, r);
            for (int n = 0; n < length; n++)
                fprintf(file, "%d %d\n", line++, r + n);
        }
    }
    fclose(file);
    return true;
}

// The second field of each of count lines; a short file leaves zeros.
bool ReadSecondFields(FILE *file, float *buffer, int count)
{
    char line[kLineLimit];
    int n = 0;
    for (; n < count; n++) {
        if (fgets(line, kLineLimit, file) == nullptr)
            break;
        // The first call discards the line number, so "7 120" yields 120. A line without a second
        // field reads 0 but still counts as present.
        strtok(line, " ");
        char *value = strtok(nullptr, " ");
        buffer[n] = value == nullptr ? 0.0f : static_cast<float>(atof(value));
    }
    for (int rest = n; rest < count; rest++)
        buffer[rest] = 0.0f;
    return n == count;
}

// The count whole-line values of a value file, written first when absent; what
// cannot be read is 0 and noted as a failure.
float *ReadWholeValueFile(const char *name, bool (*writer)(), int count)
{
    float *buffer = new float[count];
    bool writerFailed = false;
    FILE *file = OpenOrWrite(name, writer, &writerFailed);
    bool complete = false;
    if (file != nullptr) {
        complete = ReadWholeLines(file, buffer, count);
        fclose(file);
    } else {
        memset(buffer, 0, sizeof(float) * count);
    }
    if (!complete) {
        // A writer that failed has already printed its message, so it is not repeated. The failure
        // is noted in either case.
        if (!writerFailed)
            printf("Unable to open %s", name);
        NoteFailure();
    }
    return buffer;
}

} // namespace

void NoteFailure()
{
    gFailed = true;
}

bool AnyFailure()
{
    return gFailed;
}

int HalvorRandom()
{
    // Unsigned arithmetic wraps modulo 2 to the 32nd, which the sequence relies on; a signed type
    // would make the overflow undefined.
    gRandomState = gRandomState * 1103515245u + 12345u;
    // Drops the low 16 bits and keeps the next 15. From the initial state 1 the first state is
    // 1103527590 and the first result 16838.
    return static_cast<int>((gRandomState / 65536u) % 32768u);
}

void WriteValues31x31()
{
    Write31x31();
}

void WriteValues31x31x31()
{
    Write31x31x31();
}

void WriteValues27000()
{
    Write27000();
}

// The caller owns the returned buffer and frees it with delete[]. The values with first index 0
// are printed on the way.
float *ReadValues31x31()
{
    float *buffer = ReadWholeValueFile("v31x31.txt", Write31x31, k2dCount);
    SKV2DArray values(kSide, kSide, buffer);
    for (int j = 0; j < kSide; j++)
        printf("0,%d = %6.0f\n", j, values.Value(0, j));
    return buffer;
}

float *ReadValues31x31x31()
{
    float *buffer = ReadWholeValueFile("v31x31x31.txt", Write31x31x31, k3dCount);
    SKV3DArray values(kSide, kSide, kSide, buffer);
    for (int j = 0; j < kSide; j++)
        printf("0,0,%d = %6.0f\n", j, values.Value(0, 0, j));
    return buffer;
}

// Unlike ReadFirstValues27000, this does not write a missing file: it notes the failure and
// returns zeros, so the result is never null.
float *ReadValues27000()
{
    float *buffer = new float[kRandomCount];
    FILE *file = fopen("v27000.txt", "r");
    bool complete = false;
    if (file != nullptr) {
        complete = ReadSecondFields(file, buffer, kRandomCount);
        fclose(file);
    } else {
        memset(buffer, 0, sizeof(float) * kRandomCount);
    }
    if (!complete) {
        printf("Unable to open v27000.txt\n");
        NoteFailure();
    }
    return buffer;
}

float *ReadFirstValues27000(int count)
{
    bool writerFailed = false;
    FILE *file = OpenOrWrite("v27000.txt", Write27000, &writerFailed);
    if (file == nullptr) {
        if (!writerFailed)
            printf("Unable to open v27000.txt\n");
        NoteFailure();
        return nullptr;
    }
    // A count of 0 still gets a real buffer, since null is kept to mean that the file could not be
    // opened.
    float *buffer = new float[count > 0 ? count : 1];
    bool complete = ReadSecondFields(file, buffer, count);
    fclose(file);
    if (!complete) {
        printf("Unable to open v27000.txt\n");
        NoteFailure();
    }
    return buffer;
}

// Each value spells its own indices: (2, 3, 4) holds 20304. The largest, 303030, is far below 2 to
// the 24th, so a float stores it exactly. The caller frees the buffer.
float *MakeSequentialValues()
{
    float *buffer = new float[kSide31 * kSide31 * kSide31];
    SKV3DArray values(kSide31, kSide31, kSide31, buffer);
    for (int i = 0; i < kSide31; i++)
        for (int j = 0; j < kSide31; j++)
            for (int k = 0; k < kSide31; k++)
                values.Ndx(i, j, k) = static_cast<float>(i * 10000 + j * 100 + k);
    return buffer;
}
