#ifndef BIG_ENDIAN_HPP
#define BIG_ENDIAN_HPP

// Values put together byte by byte as the binary form stores them, so that
// tests compare the library's bytes with bytes it did not make: integers and
// floats big-endian, a string value as its 2-byte length (characters plus
// one), the characters and a zero byte.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// Bytes written as numbers, e.g. Bytes({0, 0, 0, 1, 'a', 0xFF}).
inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

// One byte, such as a run-length code.
inline std::string Byte(int v)
{
    return std::string(1, static_cast<char>(v));
}

// The low 16 bits, as a short or a string value's length is stored.
inline std::string BE16(unsigned v)
{
    return Bytes({int((v >> 8) & 0xFF), int(v & 0xFF)});
}

inline std::string BE32(std::uint32_t v)
{
    return Bytes({int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)});
}

inline std::string BE64(std::uint64_t v)
{
    return BE32(std::uint32_t(v >> 32)) + BE32(std::uint32_t(v & 0xFFFFFFFFu));
}

inline std::string Int32(std::int32_t v)
{
    return BE32(static_cast<std::uint32_t>(v));
}

inline std::string Float32(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return BE32(u);
}

inline std::string Double64(double d)
{
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    return BE64(u);
}

inline std::string StringValue(const std::string &s)
{
    return BE16(unsigned(s.size() + 1)) + s + std::string(1, '\0');
}

inline std::string Ints(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += Int32(v);
    return bytes;
}

inline std::string Floats(const std::vector<float> &values)
{
    std::string bytes;
    for (float v : values)
        bytes += Float32(v);
    return bytes;
}

#endif
