// Feeds arbitrary bytes to the value readers, in binary and in text form: every scalar and
// array reader, coded (run-length) arrays, strings, string records and name/value lists.
// The first bytes choose the form and the sequence of reads; the rest is the file.

#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "cNameValuePair.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct FuzzContext : StrovaContext
{
    // Sets the inherited flag directly, so the form comes from the input and not from a file
    // header.
    void UseBinary(bool binary) { binaryFlag = binary ? 1 : 0; }
};

struct FuzzPairs : cNameValuePair
{
    FuzzPairs(StrovaContext *context, FILE *file) : cNameValuePair(context, file) {}
    // Reads every entry back by index, including what a list cut off by the end of the file has
    // left behind.
    void Touch()
    {
        for (int i = 0; i < Count(); ++i) {
            (void)NthName(i);
            (void)NthValue(i);
        }
    }
};

template <typename T>
void ReadPlain(FuzzContext &context, FILE *file, int count)
{
    // Sized to exactly count elements, so that a reader writing further leaves the allocation,
    // where a memory checker can see it. For count 0 the pointer may be null.
    std::vector<T> values(static_cast<size_t>(count));
    myfscanf(&context, file, values.data(), count);
}

template <typename T>
void ReadCoded(FuzzContext &context, FILE *file, int count, short compress)
{
    std::vector<T> values(static_cast<size_t>(count));
    myfscanf(&context, file, values.data(), count, compress);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One byte for the form and eight for the plan come first. An input of exactly 9 bytes is
    // accepted and gives an empty file.
    if (size < 9)
        return 0;
    FuzzContext context;
    context.UseBinary((data[0] & 1) != 0);
    const uint8_t *plan = data + 1;
    FILE *file = tmpfile();
    if (file == nullptr)
        return 0;
    fwrite(data + 9, 1, size - 9, file);
    rewind(file);

    // The steps share one file position: each read starts where the last one stopped, so later
    // steps often meet the end of a short file.
    for (int step = 0; step < 8; ++step) {
        // The low five bits choose the reader and the high three the size. A plan byte of 0x6b
        // gives op 11 and count 3 * 97 = 291, a coded read of 291 ints.
        const int op = plan[step] & 0x1f;
        const int count = (plan[step] >> 5) * 97; // 0 .. 679 values
        switch (op) {
        case 0: {
            int v;
            myfscanf(&context, file, &v);
            break;
        }
        case 1: {
            short v;
            myfscanf(&context, file, &v);
            break;
        }
        case 2: {
            unsigned short v;
            myfscanf(&context, file, &v);
            break;
        }
        case 3: {
            unsigned int v;
            myfscanf(&context, file, &v);
            break;
        }
        case 4: {
            unsigned char v;
            myfscanf(&context, file, &v);
            break;
        }
        case 5: {
            float v;
            myfscanf(&context, file, &v);
            break;
        }
        case 6: {
            double v;
            myfscanf(&context, file, &v);
            break;
        }
        case 7:
            ReadPlain<int>(context, file, count);
            break;
        case 8:
            ReadPlain<unsigned int>(context, file, count);
            break;
        case 9:
            ReadPlain<unsigned short>(context, file, count);
            break;
        case 10:
            ReadPlain<unsigned char>(context, file, count);
            break;
        case 11:
            ReadCoded<int>(context, file, count, 1);
            break;
        case 12:
            ReadCoded<int>(context, file, count, 0);
            break;
        case 13:
            ReadCoded<float>(context, file, count, 1);
            break;
        case 14:
            ReadCoded<float>(context, file, count, 0);
            break;
        case 15:
            ReadCoded<double>(context, file, count, 1);
            break;
        case 16:
            ReadCoded<double>(context, file, count, 0);
            break;
        case 17: {
            // Runs from 1 to 1 + 7 * 37 = 260, the smallest leaving room for a terminator alone.
            const int room = 1 + (plan[step] >> 5) * 37;
            std::vector<char> buffer(static_cast<size_t>(room));
            myfgets(&context, buffer.data(), room, file);
            break;
        }
        // The braces end the object's life within its step, while the context and file it was
        // built from still exist.
        case 18: {
            SKVString text(&context, file);
            (void)text.NonNullString();
            break;
        }
        case 19: {
            FuzzPairs pairs(&context, file);
            pairs.Touch();
            break;
        }
        // Ops 20 to 31 land here.
        default:
            (void)myfbytesleft(file);
            break;
        }
    }
    // Closing also removes the file, since tmpfile created it.
    fclose(file);
    return 0;
}
