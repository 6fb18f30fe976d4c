#include "cNameValuePair.h"
#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The text line reader ends a value at CR or LF and skips lines that begin
// with ";", so such texts cannot be stored raw in a text file.
bool NeedsEscapeInText(const char *text)
{
    return text[0] == ';' || std::strpbrk(text, "\r\n") != nullptr;
}

// A length field, then the text as a string value. In text files a text
// that cannot travel raw is escaped, and its length is stored negated so
// that the reader knows to unescape it.
void WriteText(StrovaContext *context, FILE *archiveFile, SKVString *text)
{
    const char *raw = text->String() != nullptr ? text->String() : "";
    if (!context->BinaryFlag() && NeedsEscapeInText(raw)) {
        SKVString escaped(raw);
        escaped.cgiEncode();
        myfprintf(context, archiveFile, -escaped.length());
        myfprintf(context, archiveFile, static_cast<const char *>(escaped.String()));
        return;
    }
    myfprintf(context, archiveFile, static_cast<int>(std::strlen(raw)));
    myfprintf(context, archiveFile, raw);
}

// Null when the stored length cannot be right: the file is damaged and
// its length must not drive an allocation.
SKVString *ReadText(StrovaContext *context, FILE *archiveFile)
{
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    long long length = stored;
    bool escaped = false;
    if (length < 0 && !context->BinaryFlag()) {
        escaped = true;
        length = -length;
    }
    if (length < 0 || length >= INT_MAX || length > myfbytesleft(archiveFile))
        return nullptr;
    char *buffer = static_cast<char *>(std::calloc(static_cast<size_t>(length) + 1, 1));
    if (buffer == nullptr)
        return nullptr;
    myfgets(context, buffer, static_cast<int>(length) + 1, archiveFile);
    SKVString *text = new SKVString();
    text->Accept(buffer);
    if (escaped)
        text->cgiDecode();
    return text;
}

} // namespace

cNameValuePair::cNameValuePair() : names(new SKVString *[10]), values(new SKVString *[10]), allocated(10), count(0) {}

cNameValuePair::~cNameValuePair()
{
    EmptySelf();
    delete[] names;
    delete[] values;
}

int cNameValuePair::NdxOf(char *name)
{
    int lower = -1;
    int upper = count;
    // An empty list is searched by no comparison: its place is 0.
    int mid = 0;
    int comparison = -1;
    while (upper - lower > 1 && comparison != 0) {
        mid = (lower + upper) / 2;
        comparison = std::strcmp(name, names[mid]->String());
        if (comparison < 0)
            upper = mid;
        else if (comparison > 0)
            lower = mid;
    }
    return comparison > 0 ? mid + 1 : mid;
}

void cNameValuePair::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++) {
        WriteText(context, archiveFile, names[i]);
        WriteText(context, archiveFile, values[i]);
    }
}

cNameValuePair::cNameValuePair(StrovaContext *context, FILE *archiveFile)
    : names(nullptr), values(nullptr), allocated(10), count(0)
{
    int stored = 0;
    myfscanf(context, archiveFile, &stored);

    // The smallest pair is two empty texts with their lengths: 14 bytes in
    // a binary file, 6 lines' worth in a text file. A count the rest of the
    // file cannot hold is damage and must not size the arrays.
    long long smallestPair = context->BinaryFlag() ? 14 : 6;
    bool sound = stored <= myfbytesleft(archiveFile) / smallestPair;
    if (sound && stored > allocated)
        allocated = stored;
    names = new SKVString *[allocated];
    values = new SKVString *[allocated];
    if (!sound) {
        myfreadfailure(context);
        return;
    }

    // The writer left the pairs sorted, so they keep the file's order.
    for (int i = 0; i < stored; i++) {
        SKVString *name = ReadText(context, archiveFile);
        SKVString *value = name != nullptr ? ReadText(context, archiveFile) : nullptr;
        if (value == nullptr) {
            delete name;
            EmptySelf();
            myfreadfailure(context);
            return;
        }
        names[count] = name;
        values[count] = value;
        count++;
    }
}

char *cNameValuePair::NthName(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return nullptr;
    return names[ordinal]->String();
}

char *cNameValuePair::NthValue(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return nullptr;
    return values[ordinal]->String();
}

int cNameValuePair::Count()
{
    return count;
}

STROVABOOL cNameValuePair::Contains(char *name)
{
    int place = NdxOf(name);
    return place < count && *names[place] == name;
}

void cNameValuePair::SetNameValuePair(char *name, char *value)
{
    int place = NdxOf(name);
    if (place < count && *names[place] == name) {
        SKVString *held = values[place];
        char *text = held->String();
        uintptr_t at = reinterpret_cast<uintptr_t>(value);
        uintptr_t begin = reinterpret_cast<uintptr_t>(text);
        if (text != nullptr && at >= begin && at <= begin + std::strlen(text)) {
            // A string cannot take its new text from its own buffer.
            SKVString copy(value);
            held->Replace(copy);
        } else {
            held->Replace(value);
        }
        return;
    }
    if (count == allocated)
        Grow();
    for (int i = count; i > place; i--) {
        names[i] = names[i - 1];
        values[i] = values[i - 1];
    }
    names[place] = new SKVString(name);
    values[place] = new SKVString(value);
    count++;
}

char *cNameValuePair::GetNameValuePair(char *name)
{
    int place = NdxOf(name);
    if (place < count && *names[place] == name)
        return values[place]->String();
    return nullptr;
}

void cNameValuePair::Grow()
{
    int room = allocated + count / 2;
    SKVString **newNames = new SKVString *[room];
    SKVString **newValues = new SKVString *[room];
    for (int i = 0; i < count; i++) {
        newNames[i] = names[i];
        newValues[i] = values[i];
    }
    delete[] names;
    delete[] values;
    names = newNames;
    values = newValues;
    allocated = room;
}

void cNameValuePair::EmptySelf()
{
    for (int i = 0; i < count; i++) {
        delete names[i];
        delete values[i];
    }
    count = 0;
}
