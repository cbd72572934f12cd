#pragma once
// The binary object-serialisation stream two mini-games keep their records in ("/GameInfo.dat" of the
// car chase, "/gameData.sv" of the stacking game): a header, a library, class records with their member
// names and types, member values, arrays and the end mark, all little-endian, strings with a 7-bit
// length prefix.
//
// A record file's own code lays out its class once (a ClassLayout) and writes and reads it with that
// layout, so the two can never disagree. The reader is strict: it takes only the records the caller asks
// for, in that order, with exactly the layout's class name, member names and types; every length is
// bounded by the bytes left; and finish() refuses anything after the end mark. Any difference throws
// nrbf::Malformed, which a record file turns into its defaults. Library names are not insisted on, and
// a system class matches by its type name whatever assembly it names, so another writer's stream of
// the same record reads here.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

enum class RecordType : uint8_t {
    header = 0,
    system_class_with_members_and_types = 4,
    class_with_members_and_types = 5,
    member_reference = 9,
    object_null = 10,
    message_end = 11,
    library = 12,
    array_single_primitive = 15,
};

enum class BinaryType : uint8_t { primitive = 0, system_class = 3, primitive_array = 7 };

enum class Primitive : uint8_t { none = 0, boolean = 1, int32 = 8, single = 11 };

struct Member {
    std::string_view name;
    BinaryType type = BinaryType::primitive;
    // The primitive of a primitive member, or of a primitive array's elements.
    Primitive primitive = Primitive::none;
    // The full type name of a system-class member.
    std::string_view system_class = {};
};

struct ClassLayout {
    std::string_view name;
    std::span<const Member> members;
};

// The type name of the platform's generic list of 32-bit integers, and its members.
inline constexpr std::string_view int_list_type =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr Member int_list_members[] = {
    {"_items", BinaryType::primitive_array, Primitive::int32},
    {"_size", BinaryType::primitive, Primitive::int32},
    {"_version", BinaryType::primitive, Primitive::int32},
};
inline constexpr ClassLayout int_list_layout{int_list_type, int_list_members};

// The library our own record classes name.
inline constexpr std::string_view game_library =
    "Fenlowe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class Malformed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Writer {
  public:
    void header(int32_t root_id);
    void library(int32_t library_id, std::string_view name);
    // A class of our library, or (with no library) a system class.
    void class_record(int32_t object_id, const ClassLayout& layout, int32_t library_id);
    void system_class_record(int32_t object_id, const ClassLayout& layout);
    void boolean(bool value);
    void int32(int32_t value);
    void single(float value);
    void member_reference(int32_t id);
    void object_null();
    void bool_array(int32_t object_id, const std::vector<bool>& values);
    void int32_array(int32_t object_id, std::span<const int32_t> values);
    void message_end();

    const std::string& bytes() const { return bytes_; }

  private:
    void record(RecordType type) { byte(static_cast<uint8_t>(type)); }
    void byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void string(std::string_view text);
    void class_info(int32_t object_id, const ClassLayout& layout);

    std::string bytes_;
};

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The root object's id.
    int32_t header();
    // The library's id (its name is any string).
    int32_t library();
    // The class's object id; its library must be `library_id`.
    int32_t class_record(const ClassLayout& layout, int32_t library_id);
    int32_t system_class_record(const ClassLayout& layout);
    bool boolean();
    int32_t int32();
    float single();
    // A member reference's id, or nothing for a null object.
    std::optional<int32_t> reference_or_null();
    int32_t member_reference();
    // An array record of `id` with elements of `element`; returns its length, the elements follow.
    int32_t primitive_array(int32_t id, Primitive element);
    // The end mark, and nothing after it.
    void finish();

  private:
    uint8_t byte();
    void expect_record(RecordType type);
    std::string_view string();
    void class_info(const ClassLayout& layout, int32_t& object_id);
    void need(size_t count) const;

    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace nrbf
