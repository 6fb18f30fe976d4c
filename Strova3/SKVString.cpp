/*
 * Holds a growable zero-terminated text in a malloc'd buffer and carries it to and from record
 * files, percent-escaped in text files and raw in binary ones. Added and replacing text goes
 * through Append, which grows the buffer when needed. The tokenizer keeps a cursor into that same
 * buffer, so code that grows the buffer moves the cursor along, and code that installs a new one
 * clears it. Call tokenize before drawing tokens with operator>>, and again after the text has
 * been replaced. A null buffer is a state of its own, distinct from an empty text.
 */
#include "SKVString.h"
#include "Extra.hpp"
#include "StrovaContext.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// The binary string value stores its length plus one in a signed 16-bit field.
const size_t longestBinaryString = 32766;

// A null string that gets an empty append receives this much room.
const unsigned int emptyAppendRoom = 20;
// NonNullString of a null string gives this much room.
const unsigned int nonNullRoom = 10;
// Slack added on top of what an append needs.
const size_t appendSlack = 255;

// Plain ASCII ranges, because isalnum would answer by the locale. A space is not kept: the escape
// turns it into '+'.
bool IsKeptByEscape(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
}

// Must count exactly what EscapeInto writes, since the buffer is sized from it: "a b/" gives 1 + 1
// + 1 + 3 = 6.
size_t EscapedLength(const char *text)
{
    size_t n = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p != 0; p++)
        n += (*p == ' ' || IsKeptByEscape(*p)) ? 1 : 3;
    return n;
}

// Writes the escaped form of text and its terminator into out, which holds
// EscapedLength(text) + 1 bytes.
void EscapeInto(const char *text, char *out)
{
    static const char hexDigits[] = "0123456789abcdef";
    // Read as unsigned so that byte 0xE9 picks digits 14 and 9; a negative char would index in
    // front of the table.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p != 0; p++) {
        if (*p == ' ') {
            *out++ = '+';
        } else if (IsKeptByEscape(*p)) {
            *out++ = static_cast<char>(*p);
        } else {
            *out++ = '%';
            *out++ = hexDigits[*p >> 4];
            *out++ = hexDigits[*p & 0x0f];
        }
    }
    *out = 0;
}

// The -1 for anything that is no digit is what ends the digit loop in EscapedValue.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the (at most two) bytes behind a '%' as strtol with base 16 would:
// leading white space, an optional sign, then hexadecimal digits. Written out
// so that the host's locale cannot change what is accepted.
long EscapedValue(const char *digits, size_t count)
{
    size_t i = 0;
    while (i < count && (digits[i] == ' ' || (digits[i] >= '\t' && digits[i] <= '\r')))
        i++;
    bool negative = false;
    if (i < count && (digits[i] == '+' || digits[i] == '-')) {
        negative = digits[i] == '-';
        i++;
    }
    // Stops at the first non-digit: "4g" gives 4 and "-1" gives -1. No digits at all give 0, which
    // cgiDecode takes as the end of the text.
    long value = 0;
    for (; i < count && HexDigitValue(digits[i]) >= 0; i++)
        value = value * 16 + HexDigitValue(digits[i]);
    return negative ? -value : value;
}

// std::less orders pointers into unrelated buffers too, which a plain < does not promise. The
// address just behind the buffer counts as outside.
bool PointsInto(const char *p, const char *buffer, size_t size)
{
    std::less<const char *> before;
    return buffer != nullptr && !before(p, buffer) && before(p, buffer + size);
}

} // namespace

SKVString::SKVString()
    : stringValue(nullptr), allocated(0), delimiters(nullptr), pos(nullptr), each(0), respectQuotes(0)
{
}

// length is room in bytes, terminator included: 10 holds nine characters before the first growth.
SKVString::SKVString(int length)
    : stringValue(nullptr), allocated(0), delimiters(nullptr), pos(nullptr), each(0), respectQuotes(0)
{
    unsigned int room = length < 1 ? 1u : static_cast<unsigned int>(length);
    stringValue = static_cast<char *>(malloc(room));
    if (stringValue != nullptr) {
        stringValue[0] = 0;
        allocated = room;
    }
}

// Copies the text, so begin stays the caller's. Null input or a failed allocation leaves the
// string null.
SKVString::SKVString(const char *begin)
    : stringValue(nullptr), allocated(0), delimiters(nullptr), pos(nullptr), each(0), respectQuotes(0)
{
    if (begin == nullptr)
        return;
    size_t room = strlen(begin) + 1;
    if (room > UINT_MAX)
        return;
    stringValue = static_cast<char *>(malloc(room));
    if (stringValue != nullptr) {
        memcpy(stringValue, begin, room);
        allocated = static_cast<unsigned int>(room);
    }
}

// Reads what Archive writes: a count, then the bytes when the count is above 0. An empty string
// therefore comes back as a null one.
SKVString::SKVString(StrovaContext *context, FILE *archiveFile)
    : stringValue(nullptr), allocated(0), delimiters(nullptr), pos(nullptr), each(0), respectQuotes(0)
{
    int n = 0;
    myfscanf(context, archiveFile, &n);
    if (n <= 0)
        return;
    // The stored count decides the allocation: refuse one that the rest of
    // the file cannot hold, and read nothing more.
    if (n == INT_MAX || static_cast<long>(n) > myfbytesleft(archiveFile)) {
        myfreadfailure(context);
        return;
    }
    // The extra byte is for the terminator; the INT_MAX test above keeps n + 1 from overflowing.
    char *buffer = static_cast<char *>(calloc(static_cast<size_t>(n) + 1, 1));
    if (buffer == nullptr) {
        myfreadfailure(context);
        return;
    }
    myfgets(context, buffer, n + 1, archiveFile);
    // A damaged stored string need not end in its zero byte.
    buffer[n] = 0;
    stringValue = buffer;
    allocated = static_cast<unsigned int>(n) + 1;
    // Text files hold the escaped form. Decoding never lengthens the text, so it can work in this
    // buffer.
    if (!context->BinaryFlag())
        cgiDecode();
}

SKVString::~SKVString()
{
    // Buffers come from malloc, calloc, realloc, strdup or Accept's caller, so free releases them,
    // not delete.
    free(stringValue);
    free(delimiters);
}

// The count is the length of the form written, which in text files is the escaped one. Null, empty
// and a failed allocation all write a lone 0, so the reader still finds a complete entry.
void SKVString::Archive(StrovaContext *context, FILE *archiveFile)
{
    int none = 0;
    if (stringValue == nullptr || stringValue[0] == 0) {
        myfprintf(context, archiveFile, none);
        return;
    }
    if (context->BinaryFlag()) {
        size_t len = strlen(stringValue);
        // The limit plus one is 32767, the largest signed 16-bit value. A text of 40000 bytes is
        // written below as its first 32766 under that count.
        if (len <= longestBinaryString) {
            myfprintf(context, archiveFile, static_cast<int>(len));
            myfprintf(context, archiveFile, static_cast<const char *>(stringValue));
            return;
        }
        // The binary string value cannot carry more: store the count of what
        // is actually written so that the record reads back as it stands.
        char *cut = static_cast<char *>(malloc(longestBinaryString + 1));
        if (cut == nullptr) {
            myfprintf(context, archiveFile, none);
            return;
        }
        memcpy(cut, stringValue, longestBinaryString);
        cut[longestBinaryString] = 0;
        myfprintf(context, archiveFile, static_cast<int>(longestBinaryString));
        myfprintf(context, archiveFile, static_cast<const char *>(cut));
        free(cut);
        return;
    }
    size_t escapedLength = EscapedLength(stringValue);
    // The count is stored as an int, so an escaped length of INT_MAX or more is handled like a
    // failed allocation.
    char *escaped = escapedLength < INT_MAX ? static_cast<char *>(malloc(escapedLength + 1)) : nullptr;
    if (escaped == nullptr) {
        myfprintf(context, archiveFile, none);
        return;
    }
    EscapeInto(stringValue, escaped);
    myfprintf(context, archiveFile, static_cast<int>(escapedLength));
    myfprintf(context, archiveFile, static_cast<const char *>(escaped));
    free(escaped);
}

// Hands out the live buffer, null when unset. The pointer goes stale once Append or
// doubleApostrophe grows the buffer, or Accept or cgiEncode replaces it.
char *SKVString::String()
{
    return stringValue;
}

char *SKVString::NonNullString()
{
    if (stringValue == nullptr) {
        stringValue = static_cast<char *>(malloc(nonNullRoom));
        if (stringValue == nullptr)
            return nullptr;
        stringValue[0] = 0;
        allocated = nonNullRoom;
    }
    return stringValue;
}

// Takes ownership of value, which must come from the malloc family because free and realloc will
// be used on it. The old buffer is freed before value is measured, so value must not point into
// it.
void SKVString::Accept(char *value)
{
    free(stringValue);
    stringValue = nullptr;
    allocated = 0;
    pos = nullptr;
    if (value == nullptr)
        return;
    size_t room = strlen(value) + 1;
    stringValue = value;
    // The true size of the block is unknown here, so just the text and its terminator are counted
    // as room.
    allocated = room > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(room);
}

// Adds m bytes from more, which needs no terminator and may point into this string's own buffer.
// When the new size does not fit or memory runs out, the text stays as it was.
void SKVString::Append(const char *more, size_t m)
{
    // An empty append turns a null string into an empty one; Replace("") relies on this.
    if (stringValue == nullptr && m == 0) {
        stringValue = static_cast<char *>(malloc(emptyAppendRoom));
        if (stringValue != nullptr) {
            stringValue[0] = 0;
            allocated = emptyAppendRoom;
        }
        return;
    }
    size_t len = stringValue != nullptr ? strlen(stringValue) : 0;
    // A null string has no terminator to count and no room, so a non-empty append always grows it,
    // and the slack then covers the terminator.
    size_t used = stringValue != nullptr ? len + 1 : 0;
    if (m > SIZE_MAX - used)
        return;
    // With "abc" in 4 bytes, adding 2 needs 6, so the buffer grows to 4 + 2 + 255 = 261.
    if (used + m > allocated) {
        // Widened so that a huge append cannot wrap the 32-bit capacity.
        uint64_t grown = static_cast<uint64_t>(allocated) + m + appendSlack;
        if (grown > UINT_MAX)
            return;
        // realloc may move the block, after which old pointers into it are invalid. The offsets of
        // more and pos are therefore taken before the call and applied to the new address.
        bool moreInside = PointsInto(more, stringValue, allocated);
        size_t moreOffset = moreInside ? static_cast<size_t>(more - stringValue) : 0;
        bool posInside = PointsInto(pos, stringValue, allocated);
        size_t posOffset = posInside ? static_cast<size_t>(pos - stringValue) : 0;
        char *buffer = static_cast<char *>(realloc(stringValue, static_cast<size_t>(grown)));
        if (buffer == nullptr)
            return;
        if (stringValue == nullptr)
            buffer[0] = 0;
        stringValue = buffer;
        allocated = static_cast<unsigned int>(grown);
        if (moreInside)
            more = buffer + moreOffset;
        if (posInside)
            pos = buffer + posOffset;
    }
    if (m > 0) {
        // The ranges can overlap, hence memmove: replacing "abcdef" by a pointer to its own "cdef"
        // first empties the text, then moves those four bytes to the front.
        memmove(stringValue + len, more, m);
        stringValue[len + m] = 0;
    }
}

// An empty source returns early, so a null string stays null here, while AddTo("") makes it empty.
void SKVString::AddTo(SKVString &more)
{
    if (more.stringValue == nullptr || more.stringValue[0] == 0)
        return;
    Append(more.stringValue, strlen(more.stringValue));
}

void SKVString::AddTo(const char *more)
{
    if (more == nullptr)
        return;
    Append(more, strlen(more));
}

// A zero character adds nothing, but still makes a null string empty.
void SKVString::AddTo(char more)
{
    Append(&more, more == 0 ? 0 : 1);
}

void SKVString::AddTo(int more)
{
    // to_chars does not look at the locale, unlike the printf family.
    char text[16];
    // The longest 32-bit int, -2147483648, takes 11 characters, so this cannot run out of room. No
    // terminator is written, hence the explicit length.
    std::to_chars_result r = std::to_chars(text, text + sizeof(text), more);
    Append(text, static_cast<size_t>(r.ptr - text));
}

void SKVString::AddTo(double more)
{
    // Fixed with 15 digits after the point, as "%.15lf" in the C locale.
    char text[400];
    // The longest finite result has a sign, 309 digits, the point and 15 decimals, 326 characters
    // in all.
    std::to_chars_result r = std::to_chars(text, text + sizeof(text), more, std::chars_format::fixed, 15);
    if (r.ec != std::errc())
        return;
    Append(text, static_cast<size_t>(r.ptr - text));
}

// Empties the text in place and appends, so the buffer and its room are reused. Replacing a string
// by itself returns first, since emptying would wipe the source too.
void SKVString::Replace(SKVString &replace)
{
    if (&replace == this)
        return;
    if (stringValue != nullptr)
        stringValue[0] = 0;
    AddTo(replace);
}

// Null empties the text but keeps the buffer.
void SKVString::Replace(const char *replace)
{
    if (replace != nullptr && replace == stringValue)
        return;
    if (stringValue != nullptr)
        stringValue[0] = 0;
    AddTo(replace);
}

void SKVString::Replace(int replace)
{
    if (stringValue != nullptr)
        stringValue[0] = 0;
    AddTo(replace);
}

void SKVString::Replace(double replace)
{
    if (stringValue != nullptr)
        stringValue[0] = 0;
    AddTo(replace);
}

SKVString &SKVString::operator+=(const char *more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator=(const char *replace)
{
    Replace(replace);
    return *this;
}

SKVString &SKVString::operator+=(SKVString &more)
{
    AddTo(more);
    return *this;
}

// Copies the text alone; the cursor, delimiters and token flags of the other string are not taken
// over.
SKVString &SKVString::operator=(SKVString &replace)
{
    Replace(replace);
    return *this;
}

SKVString &SKVString::operator+=(int more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator=(int replace)
{
    Replace(replace);
    return *this;
}

SKVString &SKVString::operator+=(double more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator=(double replace)
{
    Replace(replace);
    return *this;
}

// Null equals nothing, so two null strings compare as different.
STROVABOOL SKVString::operator==(const char *other)
{
    if (stringValue == nullptr || other == nullptr)
        return FALSE;
    return strcmp(stringValue, other) == 0 ? TRUE : FALSE;
}

STROVABOOL SKVString::operator!=(const char *other)
{
    return operator==(other) ? FALSE : TRUE;
}

STROVABOOL SKVString::operator==(SKVString &other)
{
    return operator==(other.stringValue);
}

STROVABOOL SKVString::operator!=(SKVString &other)
{
    return operator==(other.stringValue) ? FALSE : TRUE;
}

STROVABOOL SKVString::StartsWith(SKVString &other)
{
    return StartsWith(other.stringValue);
}

// Case counts here, unlike in EndsWith. An empty prefix matches any non-null string.
STROVABOOL SKVString::StartsWith(const char *other)
{
    if (stringValue == nullptr || other == nullptr)
        return FALSE;
    return strncmp(stringValue, other, strlen(other)) == 0 ? TRUE : FALSE;
}

STROVABOOL SKVString::EndsWith(SKVString &other)
{
    return EndsWith(other.stringValue);
}

// Compares backwards from both ends, ignoring case: "part.DAT" ends with ".dat". The bytes are
// read as unsigned because tolower is undefined for negative values other than EOF.
STROVABOOL SKVString::EndsWith(const char *other)
{
    if (stringValue == nullptr || other == nullptr)
        return FALSE;
    size_t len = strlen(stringValue);
    size_t otherLen = strlen(other);
    if (otherLen > len)
        return FALSE;
    const unsigned char *mine = reinterpret_cast<const unsigned char *>(stringValue) + len;
    const unsigned char *theirs = reinterpret_cast<const unsigned char *>(other) + otherLen;
    for (size_t i = 0; i < otherLen; i++) {
        --mine;
        --theirs;
        if (tolower(*mine) != tolower(*theirs))
            return FALSE;
    }
    return TRUE;
}

SKVString &SKVString::operator<<(SKVString &more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator<<(const char *more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator<<(int more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator<<(char more)
{
    AddTo(more);
    return *this;
}

SKVString &SKVString::operator<<(double more)
{
    AddTo(more);
    return *this;
}

// Sets the cursor to the start and keeps its own copy of the delimiters; with null ones the whole
// text is one token. When eachIn is set, every delimiter ends a token: "a,,b" gives "a", "" and
// "b", otherwise "a" and "b".
void SKVString::tokenize(const char *delimitersIn, STROVABOOL eachIn, STROVABOOL respectQuotesIn)
{
    free(delimiters);
    delimiters = delimitersIn != nullptr ? strdup(delimitersIn) : nullptr;
    each = eachIn;
    respectQuotes = respectQuotesIn;
    pos = stringValue;
}

// Returns the token as a place and length inside the live buffer, with no terminator of its own,
// so the pair is good only until the buffer changes.
STROVABOOL SKVString::NextToken(const char **start, size_t *tokenLength)
{
    *start = nullptr;
    *tokenLength = 0;
    if (stringValue == nullptr || pos == nullptr || *pos == 0)
        return FALSE;
    if (!each && delimiters != nullptr) {
        // strchr also finds the terminator, so the test for 0 must come first to stop at the end
        // of the text.
        while (*pos != 0 && strchr(delimiters, *pos) != nullptr)
            pos++;
    }
    char *begin = pos;
    while (*pos != 0) {
        if (delimiters != nullptr && strchr(delimiters, *pos) != nullptr)
            break;
        // With ',' as delimiter, "'a,b',c" gives "'a,b'" and "c": the apostrophes stay in the
        // token.
        if (respectQuotes && *pos == '\'') {
            // The quoted stretch, delimiters included, up to and with the
            // closing apostrophe; without one, the rest of the text.
            pos++;
            while (*pos != 0 && *pos != '\'')
                pos++;
            if (*pos == '\'')
                pos++;
            continue;
        }
        pos++;
    }
    *start = begin;
    *tokenLength = static_cast<size_t>(pos - begin);
    // Steps over the delimiter that ended this token, so the next call starts behind it.
    if (*pos != 0)
        pos++;
    return TRUE;
}

// The size of buffer is not known here. The caller must provide room for the token and its
// terminator; length() + 1 bytes are enough.
STROVABOOL SKVString::operator>>(char *buffer)
{
    buffer[0] = 0;
    const char *start;
    size_t tokenLength;
    if (!NextToken(&start, &tokenLength))
        return FALSE;
    memcpy(buffer, start, tokenLength);
    buffer[tokenLength] = 0;
    return TRUE;
}

STROVABOOL SKVString::operator>>(SKVString &buffer)
{
    if (&buffer == this)
        return FALSE;
    // Emptied first, so that a FALSE return leaves no earlier token behind. The test above keeps
    // this from wiping the text being split.
    buffer.Replace("");
    const char *start;
    size_t tokenLength;
    if (!NextToken(&start, &tokenLength))
        return FALSE;
    buffer.Append(start, tokenLength);
    return TRUE;
}

int SKVString::length()
{
    if (stringValue == nullptr)
        return 0;
    size_t len = strlen(stringValue);
    return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}

void SKVString::doubleApostrophe()
{
    if (stringValue == nullptr)
        return;
    size_t len = strlen(stringValue);
    size_t count = 0;
    for (const char *p = stringValue; *p != 0; p++)
        if (*p == '\'')
            count++;
    if (count == 0)
        return;
    // Spare bytes behind the terminator. "it's" in 5 bytes has none, so its one apostrophe grows
    // the buffer to 6.
    size_t room = allocated - len - 1;
    if (count >= room) {
        uint64_t grown = static_cast<uint64_t>(allocated) + count;
        if (grown > UINT_MAX)
            return;
        bool posInside = PointsInto(pos, stringValue, allocated);
        size_t posOffset = posInside ? static_cast<size_t>(pos - stringValue) : 0;
        char *buffer = static_cast<char *>(realloc(stringValue, static_cast<size_t>(grown)));
        if (buffer == nullptr)
            return;
        stringValue = buffer;
        allocated = static_cast<unsigned int>(grown);
        if (posInside)
            pos = buffer + posOffset;
    }
    // From the back, so that every byte moves once.
    char *from = stringValue + len;
    char *to = stringValue + len + count;
    *to = 0;
    // Once the two meet, no apostrophe is left in front and the rest is already in place. For
    // "it's" they start at 4 and 5: s goes to 4, the apostrophes to 3 and 2, and both stop at 2.
    while (from != to) {
        --from;
        *--to = *from;
        if (*from == '\'')
            *--to = '\'';
    }
}

// Builds the escaped form in a new buffer, as it can be longer than the text: "a b/c" becomes
// "a+b%2fc". On failure the old text stays.
void SKVString::cgiEncode()
{
    if (stringValue == nullptr)
        return;
    size_t escapedLength = EscapedLength(stringValue);
    // The new buffer gets the room that appending the escaped text to a null
    // string gives it.
    uint64_t room = escapedLength == 0 ? emptyAppendRoom : static_cast<uint64_t>(escapedLength) + appendSlack;
    if (room > UINT_MAX)
        return;
    char *buffer = static_cast<char *>(malloc(static_cast<size_t>(room)));
    if (buffer == nullptr)
        return;
    EscapeInto(stringValue, buffer);
    free(stringValue);
    stringValue = buffer;
    allocated = static_cast<unsigned int>(room);
    pos = nullptr;
}

// Decodes in place: out never overtakes in, because an escape shrinks to one byte. The capacity is
// unchanged.
void SKVString::cgiDecode()
{
    if (stringValue == nullptr)
        return;
    const char *in = stringValue;
    char *out = stringValue;
    while (*in != 0) {
        if (*in == '+') {
            *out++ = ' ';
            in++;
        } else if (*in == '%') {
            // Counts the bytes left behind the '%', at most two, so that in never passes the
            // terminator. A '%' at the very end is dropped: "ab%" gives "ab".
            size_t digits = in[1] == 0 ? 0 : (in[2] == 0 ? 1 : 2);
            if (digits == 0)
                break;
            long value = EscapedValue(in + 1, digits);
            in += 1 + digits;
            // The mask brings a signed value into byte range: "%41" gives 65, an 'A', and "%-1"
            // gives 255.
            unsigned char byte = static_cast<unsigned char>(value & 0xff);
            // A zero byte would end the text anyway, so decoding stops: "a%00b" and "a%zz" both
            // give "a".
            if (byte == 0)
                break;
            *out++ = static_cast<char>(byte);
        } else {
            *out++ = *in++;
        }
    }
    *out = 0;
}
