#pragma once
// Bytes of the object-serialisation stream written out by hand, field by field as the format lays them
// down, so that the record files are checked against the format and not against their own writer.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace stream_bytes {

inline std::string u8(uint8_t value) { return std::string(1, static_cast<char>(value)); }

inline std::string i32(int32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8)
        out += u8(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    return out;
}

inline std::string f32(float value) { return i32(std::bit_cast<int32_t>(value)); }

// A string with its length in 7-bit groups, low group first.
inline std::string text(std::string_view s) {
    std::string out;
    auto length = static_cast<uint32_t>(s.size());
    do {
        uint8_t part = length & 0x7F;
        length >>= 7;
        if (length) part |= 0x80;
        out += u8(part);
    } while (length);
    return out + std::string(s);
}

// Record 0: root id, header id -1, version 1.0.
inline std::string header(int32_t root) { return u8(0) + i32(root) + i32(-1) + i32(1) + i32(0); }
// Record 12.
inline std::string library(int32_t id, std::string_view name) { return u8(12) + i32(id) + text(name); }
inline std::string reference(int32_t id) { return u8(9) + i32(id); }
inline std::string null_object() { return u8(10); }
inline std::string message_end() { return u8(11); }

inline constexpr std::string_view our_library =
    "Fenlowe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view int_list =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

}  // namespace stream_bytes
