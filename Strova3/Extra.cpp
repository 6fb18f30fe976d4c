#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <locale.h>
#include <sys/stat.h>
#include <system_error>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Every value of every data file passes through here, one value at a time,
// so the paths below avoid the formatted stdio functions: they are slow and
// follow the process locale (a host program may set one with a decimal
// comma), while the files must always hold the C locale's forms.
//
// The stream belongs to one thread while a file is read or written, so the
// unlocked stdio primitives are used.

const char *const StrovaEndMarker = kEndMarker;

namespace {

// Conversion buffer for the old float form; never a copy of a whole array.
constexpr size_t kChunkBytes = 4096;

// Collecting buffer of one array write.
#ifndef STROVA_SINK_BYTES
#define STROVA_SINK_BYTES 262144
#endif
constexpr size_t kSinkBytes = STROVA_SINK_BYTES;

// Text lines of single numbers are read into a buffer of this size.
constexpr int kNumberLine = 50;

// Longest text written for one value, line end included, with margin.
constexpr size_t kLineMax = 48;

// The stored length (characters plus one) is a signed 16-bit field.
constexpr size_t kLongestString = 32766;

inline int GetByte(FILE *f)
{
    return getc_unlocked(f);
}
inline void PutByte(int c, FILE *f)
{
    putc_unlocked(c, f);
}
inline size_t ReadBytes(void *p, size_t size, size_t n, FILE *f)
{
    return fread_unlocked(p, size, n, f);
}
inline size_t WriteBytes(const void *p, size_t size, size_t n, FILE *f)
{
    return fwrite_unlocked(p, size, n, f);
}

// ---------------------------------------------------------------------------
// Big-endian byte layout

template <size_t N>
struct UIntOfSize;
template <>
struct UIntOfSize<1>
{
    using type = uint8_t;
};
template <>
struct UIntOfSize<2>
{
    using type = uint16_t;
};
template <>
struct UIntOfSize<4>
{
    using type = uint32_t;
};
template <>
struct UIntOfSize<8>
{
    using type = uint64_t;
};

inline uint8_t ByteSwap(uint8_t v)
{
    return v;
}
inline uint16_t ByteSwap(uint16_t v)
{
    return __builtin_bswap16(v);
}
inline uint32_t ByteSwap(uint32_t v)
{
    return __builtin_bswap32(v);
}
inline uint64_t ByteSwap(uint64_t v)
{
    return __builtin_bswap64(v);
}

constexpr bool kHostLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

template <typename T>
inline void StoreBE(unsigned char *p, T v)
{
    typename UIntOfSize<sizeof(T)>::type u;
    memcpy(&u, &v, sizeof u);
    if (kHostLittleEndian)
        u = ByteSwap(u);
    memcpy(p, &u, sizeof u);
}

template <typename T>
inline T LoadBE(const unsigned char *p)
{
    typename UIntOfSize<sizeof(T)>::type u;
    memcpy(&u, p, sizeof u);
    if (kHostLittleEndian)
        u = ByteSwap(u);
    T v;
    memcpy(&v, &u, sizeof v);
    return v;
}

// Reverses the bytes of each of n values of Size bytes from `from` into
// `to` (which may be the same memory). The compiler does not vectorise a
// byte swap with the baseline x86-64 instructions, so SSE2 does it by hand.
template <size_t Size>
void SwapValues(unsigned char *to, const unsigned char *from, size_t n)
{
    if (Size == 1 || !kHostLittleEndian) {
        if (to != from)
            memcpy(to, from, n * Size);
        return;
    }
    size_t k = 0;
#if defined(__SSE2__)
    {
        const size_t perVector = 16 / Size;
        for (; k + perVector <= n; k += perVector) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + k * Size));
            if (Size == 4) {
                x = _mm_shufflelo_epi16(x, 0xB1);
                x = _mm_shufflehi_epi16(x, 0xB1);
            } else if (Size == 8) {
                x = _mm_shufflelo_epi16(x, 0x1B);
                x = _mm_shufflehi_epi16(x, 0x1B);
            }
            x = _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + k * Size), x);
        }
    }
#endif
    using U = typename UIntOfSize<Size>::type;
    for (; k < n; k++) {
        U u;
        memcpy(&u, from + k * Size, Size);
        u = ByteSwap(u);
        memcpy(to + k * Size, &u, Size);
    }
}

// Collects the bytes of one write call and hands them to the stream in
// large pieces: stdio passes a piece of a whole buffer's size or more
// straight to the system, where many small pieces would cost a system call
// for every buffer's worth.
class Sink
{
public:
    // One buffer per thread, too large for the stack of a host's thread; a
    // sink made while that one is taken gets its own.
    explicit Sink(FILE *f) : f_(f), used_(0), buffer_(Take()) {}
    ~Sink()
    {
        Flush();
        if (buffer_ == Shared())
            SharedTaken() = false;
        else
            delete[] buffer_;
    }
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    // Room for at least `bytes` (at most kLineMax) contiguous bytes.
    unsigned char *Reserve(size_t bytes)
    {
        if (kSinkBytes - used_ < bytes)
            Flush();
        return buffer_ + used_;
    }
    void Commit(unsigned char *end) { used_ = static_cast<size_t>(end - buffer_); }

    void Byte(unsigned char b)
    {
        if (used_ == kSinkBytes)
            Flush();
        buffer_[used_++] = b;
    }

    // n values of a type whose bytes are reversed on the way.
    template <typename T>
    void BigEndian(const T *a, size_t n)
    {
        const unsigned char *from = reinterpret_cast<const unsigned char *>(a);
        while (n > 0) {
            if (kSinkBytes - used_ < sizeof(T))
                Flush();
            size_t m = std::min(n, (kSinkBytes - used_) / sizeof(T));
            SwapValues<sizeof(T)>(buffer_ + used_, from, m);
            used_ += m * sizeof(T);
            from += m * sizeof(T);
            n -= m;
        }
    }

private:
    void Flush()
    {
        if (used_ > 0)
            WriteBytes(buffer_, 1, used_, f_);
        used_ = 0;
    }

    static unsigned char *Shared()
    {
        static thread_local unsigned char buffer[kSinkBytes];
        return buffer;
    }
    static bool &SharedTaken()
    {
        static thread_local bool taken = false;
        return taken;
    }
    static unsigned char *Take()
    {
        if (!SharedTaken()) {
            SharedTaken() = true;
            return Shared();
        }
        return new unsigned char[kSinkBytes];
    }

    FILE *f_;
    size_t used_;
    unsigned char *buffer_;
};

// ---------------------------------------------------------------------------
// Binary form

template <typename T>
void PutBinary(FILE *f, T v)
{
    unsigned char b[sizeof(T)];
    StoreBE(b, v);
    for (size_t k = 0; k < sizeof(T); k++)
        PutByte(b[k], f);
}

// A value cut short by the end of the file (or an error) reads as 0 and
// gives false.
template <typename T>
bool GetBinary(FILE *f, T &v)
{
    unsigned char b[sizeof(T)];
    for (size_t k = 0; k < sizeof(T); k++) {
        int c = GetByte(f);
        if (c == EOF) {
            v = T(0);
            return false;
        }
        b[k] = static_cast<unsigned char>(c);
    }
    v = LoadBE<T>(b);
    return true;
}

// Reads straight into the caller's array and turns the bytes round in
// place; values missing at the end of the file read as 0. Gives the number
// of values read.
template <typename T>
size_t GetBinaryArray(FILE *f, T *a, size_t n)
{
    size_t got = ReadBytes(a, sizeof(T), n, f);
    unsigned char *bytes = reinterpret_cast<unsigned char *>(a);
    SwapValues<sizeof(T)>(bytes, bytes, got);
    if (got < n)
        std::fill(a + got, a + n, T(0));
    return got;
}

// Binary files of version 5 and below hold each float as a big-endian
// double. Gives the number of values read.
size_t GetOldFloatArray(FILE *f, float *a, size_t n)
{
    constexpr size_t perChunk = kChunkBytes / sizeof(double);
    unsigned char buffer[kChunkBytes];
    size_t read = 0;
    while (n > 0) {
        size_t m = std::min(n, perChunk);
        size_t got = ReadBytes(buffer, sizeof(double), m, f);
        for (size_t k = 0; k < got; k++)
            a[k] = static_cast<float>(LoadBE<double>(buffer + k * sizeof(double)));
        read += got;
        if (got < m) {
            std::fill(a + got, a + n, 0.0f);
            break;
        }
        a += m;
        n -= m;
    }
    return read;
}

class BinaryOut
{
public:
    explicit BinaryOut(FILE *f) : sink_(f) {}
    void Tag(unsigned char v) { sink_.Byte(v); }
    void Count(uint32_t v) { Value(v); }
    template <typename T>
    void Value(T v)
    {
        unsigned char *p = sink_.Reserve(sizeof(T));
        StoreBE(p, v);
        sink_.Commit(p + sizeof(T));
    }
    template <typename T>
    void Values(const T *a, size_t n)
    {
        sink_.BigEndian(a, n);
    }

private:
    Sink sink_;
};

// A value or array that meets the end of the file marks the context's read
// as failed, once per call. Counts the bytes it consumed.
class BinaryIn
{
public:
    BinaryIn(StrovaContext *context, FILE *f, bool oldFloats, bool)
        : context_(context), f_(f), oldFloats_(oldFloats), consumed_(0)
    {
    }
    size_t Consumed() const { return consumed_; }
    unsigned char Tag()
    {
        int c = GetByte(f_);
        if (c == EOF) {
            myfreadfailure(context_);
            return 0;
        }
        consumed_++;
        return static_cast<unsigned char>(c);
    }
    uint32_t Count() { return Get<uint32_t>(); }
    template <typename T>
    T Value()
    {
        if constexpr (std::is_same<T, float>::value) {
            if (oldFloats_)
                return static_cast<float>(Get<double>());
        }
        return Get<T>();
    }
    template <typename T>
    void Values(T *a, size_t n)
    {
        size_t got;
        if constexpr (std::is_same<T, float>::value) {
            if (oldFloats_) {
                got = GetOldFloatArray(f_, a, n);
                consumed_ += got * sizeof(double);
            } else {
                got = GetBinaryArray(f_, a, n);
                consumed_ += got * sizeof(T);
            }
        } else {
            got = GetBinaryArray(f_, a, n);
            consumed_ += got * sizeof(T);
        }
        if (got < n)
            myfreadfailure(context_);
    }

private:
    template <typename T>
    T Get()
    {
        T v;
        if (GetBinary(f_, v))
            consumed_ += sizeof(T);
        else
            myfreadfailure(context_);
        return v;
    }

    StrovaContext *context_;
    FILE *f_;
    bool oldFloats_;
    size_t consumed_;
};

// ---------------------------------------------------------------------------
// Text form: formatting (printf's "%u", "%d", "%.9g", "%.15g" in the C
// locale, whatever the process locale)

using UInt128 = unsigned __int128;

// 5^k for k = 0 .. 44 (5^44 < 2^103).
struct Powers5
{
    UInt128 value[45];
    constexpr Powers5() : value()
    {
        value[0] = 1;
        for (int k = 1; k < 45; k++)
            value[k] = value[k - 1] * 5;
    }
};
constexpr Powers5 kPowers5;

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// m * 2^e * 10^s exactly: its integer part, and how the dropped fraction
// compares with one half (-1 below, 0 equal, 1 above). False when the
// product would not fit 128 bits.
inline bool ScaleExactly(uint32_t m, int e, int s, uint64_t &whole, int &half)
{
    UInt128 q;
    if (s >= 0) {
        if (s > 44)
            return false;
        UInt128 product = static_cast<UInt128>(m) * kPowers5.value[s];
        int shift = e + s;
        if (shift >= 0) {
            if (shift > 40)
                return false;
            q = product << shift;
            half = -1;
        } else {
            int r = -shift;
            if (r >= 127)
                return false;
            UInt128 rest = product & ((static_cast<UInt128>(1) << r) - 1);
            UInt128 h = static_cast<UInt128>(1) << (r - 1);
            q = product >> r;
            half = rest < h ? -1 : rest == h ? 0 : 1;
        }
    } else {
        int k = -s;
        int shift = e - k;
        if (k > 44 || shift < 0 || shift > 103)
            return false;
        UInt128 numerator = static_cast<UInt128>(m) << shift;
        UInt128 denominator = kPowers5.value[k];
        q = numerator / denominator;
        UInt128 twice = 2 * (numerator - q * denominator);
        half = twice < denominator ? -1 : twice == denominator ? 0 : 1;
    }
    if (q >> 64 != 0)
        return false;
    whole = static_cast<uint64_t>(q);
    return true;
}

// "%.9g" of a finite float widened to double, from its exact binary value
// rounded half to even as printf does; null for magnitudes below about
// 1e-36, which take the general path.
char *FormatFloat9(char *p, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    uint32_t field = (bits >> 23) & 0xFF;
    uint32_t m = bits & 0x7FFFFF;
    if (bits >> 31)
        *p++ = '-';
    if (field == 0 && m == 0) {
        *p++ = '0';
        return p;
    }
    int e;
    if (field == 0) {
        e = -149;
    } else {
        m |= 0x800000;
        e = static_cast<int>(field) - 150;
    }
    int top = e + (31 - __builtin_clz(m)); // 2^top <= value < 2^(top + 1)
    int d = (top * 78913) >> 18;           // floor(top * log10 2): the decimal exponent or one less
    uint64_t q;
    int half;
    if (!ScaleExactly(m, e, 8 - d, q, half))
        return nullptr;
    if (q >= 1000000000u) {
        d++;
        if (!ScaleExactly(m, e, 8 - d, q, half))
            return nullptr;
    }
    if (half > 0 || (half == 0 && (q & 1) != 0))
        q++;
    if (q == 1000000000u) {
        q = 100000000u;
        d++;
    }

    char digits[9];
    uint32_t v = static_cast<uint32_t>(q);
    digits[0] = static_cast<char>('0' + v / 100000000u);
    v %= 100000000u;
    for (int i = 0; i < 4; i++) {
        uint32_t pair = v / 1000000u;
        v = (v % 1000000u) * 100u;
        memcpy(digits + 1 + 2 * i, kDigitPairs + 2 * pair, 2);
    }
    int count = 9;
    while (digits[count - 1] == '0')
        count--;

    if (d < -4 || d >= 9) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            memcpy(p, digits + 1, static_cast<size_t>(count - 1));
            p += count - 1;
        }
        *p++ = 'e';
        *p++ = d < 0 ? '-' : '+';
        int x = d < 0 ? -d : d;
        if (x >= 100) {
            *p++ = static_cast<char>('0' + x / 100);
            x %= 100;
        }
        memcpy(p, kDigitPairs + 2 * x, 2);
        return p + 2;
    }
    if (d >= 0) {
        int whole = d + 1;
        memcpy(p, digits, static_cast<size_t>(whole));
        p += whole;
        if (count > whole) {
            *p++ = '.';
            memcpy(p, digits + whole, static_cast<size_t>(count - whole));
            p += count - whole;
        }
        return p;
    }
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > d; i--)
        *p++ = '0';
    memcpy(p, digits, static_cast<size_t>(count));
    return p + count;
}

inline char *Format(char *p, unsigned int v)
{
    return std::to_chars(p, p + kLineMax, v).ptr;
}
inline char *Format(char *p, int v)
{
    return std::to_chars(p, p + kLineMax, v).ptr;
}
inline char *Format(char *p, unsigned short v)
{
    return std::to_chars(p, p + kLineMax, static_cast<unsigned int>(v)).ptr;
}
inline char *Format(char *p, unsigned char v)
{
    return std::to_chars(p, p + kLineMax, static_cast<unsigned int>(v)).ptr;
}
inline char *Format(char *p, short v)
{
    return std::to_chars(p, p + kLineMax, static_cast<int>(v)).ptr;
}

inline char *Format(char *p, float v)
{
    if (std::isnan(v)) {
        *p = '0';
        return p + 1;
    }
    if (std::isfinite(v)) {
        char *end = FormatFloat9(p, v);
        if (end != nullptr)
            return end;
    }
    return std::to_chars(p, p + kLineMax, static_cast<double>(v), std::chars_format::general, 9).ptr;
}

inline char *Format(char *p, double v)
{
    if (std::isnan(v)) {
        *p = '0';
        return p + 1;
    }
    return std::to_chars(p, p + kLineMax, v, std::chars_format::general, 15).ptr;
}

// One value a line.
class TextOut
{
public:
    explicit TextOut(FILE *f) : sink_(f) {}

    template <typename T>
    void Value(T v)
    {
        char *p = reinterpret_cast<char *>(sink_.Reserve(kLineMax));
        char *end = Format(p, v);
        *end++ = '\n';
        sink_.Commit(reinterpret_cast<unsigned char *>(end));
    }
    template <typename T>
    void Values(const T *a, size_t n)
    {
        for (size_t k = 0; k < n; k++)
            Value(a[k]);
    }
    void Tag(unsigned char v) { Value(v); }
    void Count(uint32_t v) { Value(static_cast<unsigned int>(v)); }

private:
    Sink sink_;
};

// A single value goes out without a collecting buffer.
template <typename T>
void PutText(FILE *f, T v)
{
    char line[kLineMax];
    char *end = Format(line, v);
    *end++ = '\n';
    WriteBytes(line, 1, static_cast<size_t>(end - line), f);
}

// ---------------------------------------------------------------------------
// Text form: reading lines

inline bool IsLineEnd(int c)
{
    return c == '\n' || c == '\r' || c == '\0';
}

// Consumes the rest of a line-end run that began with `first`: each
// character must differ from the one before it (CR LF, LF CR, CR LF CR LF);
// a repeated one begins the next line and goes back to the stream. Adds the
// bytes it consumed to `consumed`.
inline void SkipLineEndRun(FILE *f, int first, size_t &consumed)
{
    int previous = first;
    for (;;) {
        int c = GetByte(f);
        if (c == EOF)
            return;
        if (!IsLineEnd(c) || c == previous) {
            ungetc(c, f);
            return;
        }
        consumed++;
        previous = c;
    }
}

// One text line into buffer (room maxBytes - 1, then a zero byte), comment
// lines skipped. Null when the end of the file or an error was met. Adds the
// bytes it consumed to `consumed`; `length` is what the buffer holds.
char *GetTextLine(char *buffer, int maxBytes, FILE *f, size_t &consumed, size_t &length)
{
    const int room = maxBytes - 1;
    int n = 0;
    bool ended = false;
    for (;;) {
        if (n == room) {
            // The character after a full buffer is consumed and lost.
            if (GetByte(f) == EOF)
                ended = true;
            else
                consumed++;
            break;
        }
        int c = GetByte(f);
        if (c == EOF) {
            ended = true;
            break;
        }
        consumed++;
        if (IsLineEnd(c)) {
            SkipLineEndRun(f, c, consumed);
            break;
        }
        if (n == 0 && c == ';') {
            do {
                c = GetByte(f);
                consumed += c != EOF ? 1 : 0;
            } while (c != EOF && !IsLineEnd(c));
            if (c == EOF) {
                ended = true;
                break;
            }
            SkipLineEndRun(f, c, consumed);
            continue;
        }
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    length = static_cast<size_t>(n);
    return ended ? nullptr : buffer;
}

#if defined(__GLIBC__)
// The bytes stdio has read ahead of a reading stream's position, scanned in
// place so that a bulk read does not take them one call at a time (the way
// gnulib's freadptr looks at them); false when there are none.
inline bool ReadAhead(FILE *f, const char *&begin, const char *&end)
{
    if (f->_IO_write_ptr > f->_IO_write_base)
        return false;
    begin = f->_IO_read_ptr;
    end = f->_IO_read_end;
    if (begin < end)
        return true;
    // Refills the buffer; the byte goes back where it was.
    int c = GetByte(f);
    if (c == EOF)
        return false;
    ungetc(c, f);
    begin = f->_IO_read_ptr;
    end = f->_IO_read_end;
    return begin < end;
}
inline void SkipAhead(FILE *f, size_t n)
{
    f->_IO_read_ptr += n;
}
#else
inline bool ReadAhead(FILE *, const char *&, const char *&)
{
    return false;
}
inline void SkipAhead(FILE *, size_t) {}
#endif

// ---------------------------------------------------------------------------
// Text form: parsing (scanf's conversions in the C locale)

inline bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Moves past leading blanks and a sign; true for a minus sign.
inline bool TakeSign(const char *&s)
{
    while (IsBlank(*s))
        s++;
    if (*s == '+' || *s == '-')
        return *s++ == '-';
    return false;
}

// strtoul, base 10: blanks, a sign, digits; 0 when there are none,
// ULONG_MAX on overflow, a negated value for a minus sign.
unsigned long ParseUnsignedLong(const char *s)
{
    bool negative = TakeSign(s);
    unsigned long v = 0;
    bool overflow = false;
    for (; *s >= '0' && *s <= '9'; s++) {
        unsigned digit = static_cast<unsigned>(*s - '0');
        if (v > (ULONG_MAX - digit) / 10)
            overflow = true;
        else
            v = v * 10 + digit;
    }
    if (overflow)
        return ULONG_MAX;
    return negative ? 0UL - v : v;
}

// strtol, base 10, saturating at LONG_MIN and LONG_MAX.
long ParseLong(const char *s)
{
    bool negative = TakeSign(s);
    const unsigned long limit =
        negative ? 0UL - static_cast<unsigned long>(LONG_MIN) : static_cast<unsigned long>(LONG_MAX);
    unsigned long v = 0;
    for (; *s >= '0' && *s <= '9'; s++) {
        unsigned digit = static_cast<unsigned>(*s - '0');
        if (v > (limit - digit) / 10)
            return negative ? LONG_MIN : LONG_MAX;
        v = v * 10 + digit;
    }
    if (negative)
        return v == 0 ? 0 : -static_cast<long>(v - 1) - 1;
    return static_cast<long>(v);
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

inline float SlowParse(const char *s, char **end, float *)
{
    return CLocale() ? strtof_l(s, end, CLocale()) : strtof(s, end);
}
inline double SlowParse(const char *s, char **end, double *)
{
    return CLocale() ? strtod_l(s, end, CLocale()) : strtod(s, end);
}

// strtof/strtod semantics, 0 when there is no number. from_chars takes the
// plain decimal forms; blanks, '+', hexadecimal, inf/nan spellings after a
// sign and out-of-range values go to the C-locale strto*_l.
template <typename F>
F ParseReal(const char *s, const char *end)
{
    const char *digits = *s == '-' ? s + 1 : s;
    if ((*digits >= '0' && *digits <= '9') || *digits == '.') {
        F v;
        std::from_chars_result r = std::from_chars(s, end, v);
        if (r.ec == std::errc() && *r.ptr != 'x' && *r.ptr != 'X')
            return v;
    }
    char *stop = nullptr;
    F v = SlowParse(s, &stop, static_cast<F *>(nullptr));
    return stop == s ? F(0) : v;
}

// A value whose line the end of the file ends (no line end read) marks the
// context's read as failed. The end flag of the stream is no test: reading
// a complete line's end looks one byte further and may set it.
class TextIn
{
public:
    // A bulk reader (of arrays) takes the plain lines straight from the
    // stream's buffer.
    TextIn(StrovaContext *context, FILE *f, bool bulk) : context_(context), f_(f), bulk_(bulk), length_(0), consumed_(0)
    {
    }
    size_t Consumed() const { return consumed_; }

    unsigned char Tag() { return Value<unsigned char>(); }
    uint32_t Count() { return Value<unsigned int>(); }

    template <typename T>
    T Value()
    {
        T v;
        if (bulk_ && Quick(v))
            return v;
        Line();
        return Parse(static_cast<T *>(nullptr));
    }
    template <typename T>
    void Values(T *a, size_t n)
    {
        for (size_t k = 0; k < n; k++)
            a[k] = Value<T>();
    }

private:
    void Line()
    {
        if (GetTextLine(line_, kNumberLine, f_, consumed_, length_) == nullptr)
            myfreadfailure(context_);
    }

    // A value whose line lies whole in the stream's buffer, ends in a line
    // feed and holds nothing but the value's plain form (as the writers give
    // it) is parsed in place; anything else (a comment, blanks, a sign or
    // spelling that the slow parsers take, a line too long) is left to
    // them, which read it as before.
    template <typename T>
    bool Quick(T &v)
    {
        const char *p, *end;
        if (!ReadAhead(f_, p, end))
            return false;
        size_t span = static_cast<size_t>(end - p);
        if (span > kNumberLine)
            span = kNumberLine;
        const char *e = static_cast<const char *>(memchr(p, '\n', span));
        // The slow reader takes at most kNumberLine - 2 characters and the
        // line end as a line.
        if (e == nullptr || e == p || e - p > kNumberLine - 2 || !QuickParse(p, e, v))
            return false;
        size_t used = static_cast<size_t>(e + 1 - p);
        SkipAhead(f_, used);
        consumed_ += used;
        // A line end run goes on where a CR or a zero byte follows, or may
        // where the buffer ends.
        if (e + 1 == end || e[1] == '\r' || e[1] == '\0')
            SkipLineEndRun(f_, '\n', consumed_);
        return true;
    }
    template <typename U>
    static bool Unsigned(const char *p, const char *e, U &v)
    {
        unsigned long u = 0;
        std::from_chars_result r = std::from_chars(p, e, u);
        if (r.ec != std::errc() || r.ptr != e)
            return false;
        v = static_cast<U>(u);
        return true;
    }
    static bool QuickParse(const char *p, const char *e, unsigned char &v)
    {
        unsigned short wide = 0;
        if (!Unsigned(p, e, wide))
            return false;
        v = static_cast<unsigned char>(wide);
        return true;
    }
    static bool QuickParse(const char *p, const char *e, unsigned short &v) { return Unsigned(p, e, v); }
    static bool QuickParse(const char *p, const char *e, unsigned int &v) { return Unsigned(p, e, v); }
    static bool QuickParse(const char *p, const char *e, int &v)
    {
        long l = 0;
        std::from_chars_result r = std::from_chars(p, e, l);
        if (r.ec != std::errc() || r.ptr != e)
            return false;
        v = static_cast<int>(l);
        return true;
    }
    static bool QuickParse(const char *p, const char *e, short &v)
    {
        for (const char *c = p; c < e; c++) {
            if (!(*c >= '0' && *c <= '9') && !(*c == '-' && c == p))
                return false;
        }
        v = *p == '1' ? 1 : 0;
        return true;
    }
    template <typename F>
    static bool Real(const char *p, const char *e, F &v)
    {
        const char *digits = *p == '-' ? p + 1 : p;
        if (!((*digits >= '0' && *digits <= '9') || *digits == '.'))
            return false;
        std::from_chars_result r = std::from_chars(p, e, v);
        return r.ec == std::errc() && r.ptr == e;
    }
    static bool QuickParse(const char *p, const char *e, float &v) { return Real(p, e, v); }
    static bool QuickParse(const char *p, const char *e, double &v) { return Real(p, e, v); }

    unsigned char Parse(unsigned char *)
    {
        return static_cast<unsigned char>(static_cast<unsigned short>(ParseUnsignedLong(line_)));
    }
    unsigned short Parse(unsigned short *) { return static_cast<unsigned short>(ParseUnsignedLong(line_)); }
    unsigned int Parse(unsigned int *) { return static_cast<unsigned int>(ParseUnsignedLong(line_)); }
    int Parse(int *) { return static_cast<int>(ParseLong(line_)); }
    short Parse(short *) { return line_[0] == '1' ? 1 : 0; }
    float Parse(float *) { return ParseReal<float>(line_, line_ + length_); }
    double Parse(double *) { return ParseReal<double>(line_, line_ + length_); }

    StrovaContext *context_;
    FILE *f_;
    bool bulk_;
    size_t length_;
    size_t consumed_;
    char line_[kNumberLine];
};

// ---------------------------------------------------------------------------
// Run-length coding

template <typename T, typename Out>
void WriteCoded(Out &out, const T *a, size_t n)
{
    size_t i = 0;
    while (i < n) {
        size_t r = 1;
        while (i + r < n && a[i + r] == a[i])
            r++;
        if (r == 1 && i + 1 < n) {
            size_t j = i + 1;
            while (j < n && a[j - 1] != a[j])
                j++;
            if (j < n)
                j--; // leave the value that opens the next run
            size_t b = j - i;
            if (b == 1) {
                out.Tag(1);
                out.Value(a[i]);
            } else {
                if (b <= 250) {
                    out.Tag(253);
                    out.Tag(static_cast<unsigned char>(b));
                } else {
                    out.Tag(254);
                    out.Count(static_cast<uint32_t>(b));
                }
                out.Values(a + i, b);
            }
            i = j;
        } else {
            if (r <= 250) {
                out.Tag(static_cast<unsigned char>(r));
            } else {
                out.Tag(255);
                out.Count(static_cast<uint32_t>(r));
            }
            out.Value(a[i]);
            i += r;
        }
    }
}

// The stream is not trusted: a group never writes past the array, and a
// count of 0 (which would never advance) ends the reading; whatever was not
// filled reads as 0. The end of the file reads as such a count, the reader
// having marked the failure.
template <typename T, typename In>
void ReadCoded(In &in, T *a, size_t n)
{
    size_t p = 0;
    while (p < n) {
        unsigned char tag = in.Tag();
        size_t c;
        bool literal = tag == 253 || tag == 254;
        if (tag == 253)
            c = in.Tag();
        else if (tag == 254 || tag == 255)
            c = in.Count();
        else
            c = tag;
        if (c == 0)
            break;
        c = std::min(c, n - p);
        if (literal) {
            in.Values(a + p, c);
        } else {
            T v = in.template Value<T>();
            std::fill(a + p, a + p + c, v);
        }
        p += c;
    }
    std::fill(a + p, a + n, T(0));
}

inline bool IsBinary(StrovaContext *context)
{
    return context->BinaryFlag() != 0;
}
inline bool OldFloats(StrovaContext *context)
{
    return Before(context->ReadFileVersion(), kSingleFloatsFrom);
}

inline size_t Size(int arraySize)
{
    return arraySize > 0 ? static_cast<size_t>(arraySize) : 0;
}

template <typename T>
void WriteOne(StrovaContext *context, FILE *stream, T v)
{
    if (IsBinary(context))
        PutBinary(stream, v);
    else
        PutText(stream, v);
}

// Runs op on the writer, or the reader, of the context's form.
template <class Op>
void Writing(StrovaContext *context, FILE *stream, Op op)
{
    if (IsBinary(context)) {
        BinaryOut out(stream);
        op(out);
    } else {
        TextOut out(stream);
        op(out);
    }
}

// Runs op on the reader of the context's form, a bulk one for arrays, and
// counts what it consumed of the stream.
template <class Op>
void Reading(StrovaContext *context, FILE *stream, Op op, bool bulk = false)
{
    if (IsBinary(context)) {
        BinaryIn in(context, stream, OldFloats(context), bulk);
        op(in);
        StrovaContextState::Consumed(context, stream, in.Consumed());
    } else {
        TextIn in(context, stream, bulk);
        op(in);
        StrovaContextState::Consumed(context, stream, in.Consumed());
    }
}

template <typename T>
void WritePlain(StrovaContext *context, FILE *stream, const T *a, int arraySize)
{
    size_t n = Size(arraySize);
    if (n > 0)
        Writing(context, stream, [&](auto &out) { out.Values(a, n); });
}

template <typename T>
void WriteArray(StrovaContext *context, FILE *stream, const T *a, int arraySize, short compress)
{
    size_t n = Size(arraySize);
    if (compress == 0)
        WritePlain(context, stream, a, arraySize);
    else if (n > 0)
        Writing(context, stream, [&](auto &out) { WriteCoded(out, a, n); });
}

template <typename T>
void ReadOne(StrovaContext *context, FILE *stream, T *v)
{
    Reading(context, stream, [&](auto &in) { *v = in.template Value<T>(); });
}

template <typename T>
void ReadPlain(StrovaContext *context, FILE *stream, T *a, int arraySize)
{
    size_t n = Size(arraySize);
    if (n > 0)
        Reading(
            context, stream, [&](auto &in) { in.Values(a, n); }, true);
}

template <typename T>
void ReadArray(StrovaContext *context, FILE *stream, T *a, int arraySize, short compress)
{
    size_t n = Size(arraySize);
    if (compress == 0)
        ReadPlain(context, stream, a, arraySize);
    else if (n > 0)
        Reading(
            context, stream, [&](auto &in) { ReadCoded(in, a, n); }, true);
}

// Skips stored bytes without seeking, so that pipes work too; false when
// the file ends first. Adds the bytes it consumed to `consumed`.
bool SkipBytes(FILE *f, size_t n, size_t &consumed)
{
    char scratch[512];
    while (n > 0) {
        size_t m = std::min(n, sizeof scratch);
        size_t got = ReadBytes(scratch, 1, m, f);
        consumed += got;
        if (got < m)
            return false;
        n -= m;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Writing

void myfprintf(StrovaContext *context, FILE *stream, unsigned int output)
{
    WriteOne(context, stream, output);
}
void myfprintf(StrovaContext *context, FILE *stream, unsigned int *output, int arraySize)
{
    WritePlain(context, stream, output, arraySize);
}
void myfprintf(StrovaContext *context, FILE *stream, int *output, int arraySize)
{
    WritePlain(context, stream, output, arraySize);
}
void myfprintf(StrovaContext *context, FILE *stream, unsigned short output)
{
    WriteOne(context, stream, output);
}
void myfprintf(StrovaContext *context, FILE *stream, unsigned short *output, int arraySize)
{
    WritePlain(context, stream, output, arraySize);
}
void myfprintf(StrovaContext *context, FILE *stream, unsigned char output)
{
    WriteOne(context, stream, output);
}
void myfprintf(StrovaContext *context, FILE *stream, unsigned char *output, int arraySize)
{
    WritePlain(context, stream, output, arraySize);
}
void myfprintf(StrovaContext *context, FILE *stream, float *output, int arraySize, short compress)
{
    WriteArray(context, stream, output, arraySize, compress);
}
void myfprintf(StrovaContext *context, FILE *stream, float output)
{
    WriteOne(context, stream, output);
}
void myfprintf(StrovaContext *context, FILE *stream, double *output, int arraySize, short compress)
{
    WriteArray(context, stream, output, arraySize, compress);
}
void myfprintf(StrovaContext *context, FILE *stream, int *output, int arraySize, short compress)
{
    WriteArray(context, stream, output, arraySize, compress);
}
void myfprintf(StrovaContext *context, FILE *stream, double output)
{
    WriteOne(context, stream, output);
}
void myfprintf(StrovaContext *context, FILE *stream, int output)
{
    WriteOne(context, stream, output);
}

void myfprintf(StrovaContext *context, FILE *stream, const char *output)
{
    if (output == nullptr)
        output = "";
    size_t length = strlen(output);
    if (IsBinary(context)) {
        length = std::min(length, kLongestString);
        PutBinary(stream, static_cast<int16_t>(length + 1));
        WriteBytes(output, 1, length, stream);
        PutByte('\0', stream);
    } else {
        WriteBytes(output, 1, length, stream);
        PutByte('\n', stream);
    }
}

void myfprintf(StrovaContext *context, FILE *stream, short output)
{
    WriteOne(context, stream, output);
}

// ---------------------------------------------------------------------------
// Reading

void myfscanf(StrovaContext *context, FILE *stream, unsigned char *output)
{
    ReadOne(context, stream, output);
}
void myfscanf(StrovaContext *context, FILE *stream, unsigned char *output, int arraySize)
{
    ReadPlain(context, stream, output, arraySize);
}
void myfscanf(StrovaContext *context, FILE *stream, unsigned int *output)
{
    ReadOne(context, stream, output);
}
void myfscanf(StrovaContext *context, FILE *stream, unsigned int *output, int arraySize)
{
    ReadPlain(context, stream, output, arraySize);
}
void myfscanf(StrovaContext *context, FILE *stream, int *output, int arraySize)
{
    ReadPlain(context, stream, output, arraySize);
}
void myfscanf(StrovaContext *context, FILE *stream, unsigned short *output)
{
    ReadOne(context, stream, output);
}
void myfscanf(StrovaContext *context, FILE *stream, unsigned short *output, int arraySize)
{
    ReadPlain(context, stream, output, arraySize);
}
void myfscanf(StrovaContext *context, FILE *stream, double *output, int arraySize, short compress)
{
    ReadArray(context, stream, output, arraySize, compress);
}
void myfscanf(StrovaContext *context, FILE *stream, double *output)
{
    ReadOne(context, stream, output);
}
void myfscanf(StrovaContext *context, FILE *stream, float *output, int arraySize, short compress)
{
    ReadArray(context, stream, output, arraySize, compress);
}
void myfscanf(StrovaContext *context, FILE *stream, int *output, int arraySize, short compress)
{
    ReadArray(context, stream, output, arraySize, compress);
}
void myfscanf(StrovaContext *context, FILE *stream, float *output)
{
    ReadOne(context, stream, output);
}
void myfscanf(StrovaContext *context, FILE *stream, short *output)
{
    ReadOne(context, stream, output);
}
void myfscanf(StrovaContext *context, FILE *stream, int *output)
{
    ReadOne(context, stream, output);
}

char *myfgets(StrovaContext *context, char *buffer, int maxBytes, FILE *stream)
{
    if (maxBytes < 1)
        return nullptr;
    size_t consumed = 0;
    if (!IsBinary(context)) {
        size_t length = 0;
        char *line = GetTextLine(buffer, maxBytes, stream, consumed, length);
        StrovaContextState::Consumed(context, stream, consumed);
        if (line == nullptr)
            myfreadfailure(context);
        return line;
    }

    int16_t stored = 0;
    if (!GetBinary(stream, stored))
        myfreadfailure(context);
    else
        consumed += sizeof stored;
    if (stored < 1) {
        // A damaged length: nothing follows it.
        StrovaContextState::Consumed(context, stream, consumed);
        buffer[0] = '\0';
        return buffer;
    }
    size_t length = static_cast<size_t>(stored);
    size_t take = std::min(length, static_cast<size_t>(maxBytes));
    size_t got = ReadBytes(buffer, 1, take, stream);
    consumed += got;
    memset(buffer + got, 0, take - got);
    // The stored zero byte is not trusted to be there.
    buffer[take - 1] = '\0';
    if (got < take || (length > take && !SkipBytes(stream, length - take, consumed)))
        myfreadfailure(context);
    StrovaContextState::Consumed(context, stream, consumed);
    return buffer;
}

void myfcomment(StrovaContext *context, FILE *stream, const char *comment)
{
    if (IsBinary(context) || comment == nullptr)
        return;
    WriteBytes(comment, 1, strlen(comment), stream);
    PutByte('\n', stream);
}

void myfendmarker(StrovaContext *context, FILE *stream)
{
    myfprintf(context, stream, StrovaEndMarker);
}

long myfbytesleft(FILE *stream)
{
    if (stream == nullptr)
        return LONG_MAX;
    int fd = fileno(stream);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return LONG_MAX;
    long position = ftell(stream);
    if (position < 0)
        return LONG_MAX;
    if (status.st_size <= position)
        return 0;
    off_t left = status.st_size - position;
    return left > static_cast<off_t>(LONG_MAX) ? LONG_MAX : static_cast<long>(left);
}

STROVABOOL myfcountfits(StrovaContext *context, FILE *stream, long long count, long binaryBytes, long textBytes)
{
    if (count < 0)
        return FALSE;
    long smallest = context->BinaryFlag() ? binaryBytes : textBytes;
    if (smallest < 1)
        smallest = 1;
    long left = StrovaContextState::CountedLeft(context, stream);
    if (left >= 0) {
        // Known without asking the system.
    } else if (stream != nullptr && stream == context->archiveFile && context->archiveFileSize >= 0) {
        long position = ftell(stream);
        left =
            position < 0 ? LONG_MAX : (context->archiveFileSize > position ? context->archiveFileSize - position : 0);
    } else {
        left = myfbytesleft(stream);
    }
    return count <= left / smallest ? TRUE : FALSE;
}

#ifndef STROVA_STREAM_BUFFER_BYTES
#define STROVA_STREAM_BUFFER_BYTES (1 << 20)
#endif

StreamBuffer::StreamBuffer(FILE *stream) : bytes(nullptr)
{
    if (stream == nullptr)
        return;
    // Without the memory the stream keeps stdio's own buffer.
    bytes = new (std::nothrow) char[STROVA_STREAM_BUFFER_BYTES];
    if (bytes == nullptr)
        return;
    if (setvbuf(stream, bytes, _IOFBF, STROVA_STREAM_BUFFER_BYTES) != 0) {
        delete[] bytes;
        bytes = nullptr;
    }
}

StreamBuffer::~StreamBuffer()
{
    delete[] bytes;
}

void myfreadfailure(StrovaContext *context)
{
    context->readFailed = 1;
}

STROVABOOL myfreadfailed(StrovaContext *context)
{
    return context->readFailed != 0 ? TRUE : FALSE;
}

void myfresetfailure(StrovaContext *context)
{
    context->readFailed = 0;
}
