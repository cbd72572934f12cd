/*
 * Writes and reads a binary object stream record by record. Writer appends each record to one
 * growing string, and Reader walks a borrowed view of such bytes with a single position that only
 * moves forward. The two mirror each other call for call, so a record's reader must ask for the
 * same records in the same order as its writer made them. Everything in Reader comes down to
 * byte() and string(), which check the bytes left before they touch them, and a mismatch throws at
 * once.
 */
#include "core/nrbf.h"

#include <bit>

namespace nrbf {

namespace {

// The stream's version, and the header id every stream carries.
constexpr int32_t major_version = 1;
constexpr int32_t minor_version = 0;
constexpr int32_t header_id = -1;

// A system class name without its assembly: "System.Collections.Generic.List`1[[System.Int32".
std::string_view type_part(std::string_view name) { return name.substr(0, name.find(',')); }

// Bytes that one array element takes in the stream. Reader::primitive_array() divides by the
// result, so `none` has to throw and must not return 0.
size_t primitive_size(Primitive primitive) {
    switch (primitive) {
        case Primitive::boolean:
            return 1;
        case Primitive::int32:
        case Primitive::single:
            return 4;
        case Primitive::none:
            break;
    }
    throw Malformed("no such primitive");
}

}  // namespace

// Writer ---------------------------------------------------------------------------------------------

void Writer::header(int32_t root_id) {
    record(RecordType::header);
    int32(root_id);
    int32(header_id);
    int32(major_version);
    int32(minor_version);
}

void Writer::library(int32_t library_id, std::string_view name) {
    record(RecordType::library);
    int32(library_id);
    string(name);
}

// The part both kinds of class record share, written in three passes: all names, then all type
// bytes, then one extra item per member. For int_list_layout the type bytes are 7, 0, 0 and the
// extra items 8, 8, 8. Merging the loops would interleave these groups, and Reader::class_info()
// would refuse the result.
void Writer::class_info(int32_t object_id, const ClassLayout& layout) {
    int32(object_id);
    string(layout.name);
    int32(static_cast<int32_t>(layout.members.size()));
    for (const Member& member : layout.members) string(member.name);
    for (const Member& member : layout.members) byte(static_cast<uint8_t>(member.type));
    for (const Member& member : layout.members) {
        // A system-class member's extra item is its type name; a primitive or a primitive array
        // gives the byte of its primitive instead.
        if (member.type == BinaryType::system_class)
            string(member.system_class);
        else
            byte(static_cast<uint8_t>(member.primitive));
    }
}

void Writer::class_record(int32_t object_id, const ClassLayout& layout, int32_t library_id) {
    record(RecordType::class_with_members_and_types);
    class_info(object_id, layout);
    int32(library_id);
}

void Writer::system_class_record(int32_t object_id, const ClassLayout& layout) {
    record(RecordType::system_class_with_members_and_types);
    class_info(object_id, layout);
}

void Writer::boolean(bool value) { byte(value ? 1 : 0); }

void Writer::int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Lowest byte first, whatever the machine's own byte order: 300 goes out as 2C 01 00 00, and
    // -1 as four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<uint8_t>(bits >> shift));
}

// The float's bit pattern travels unchanged, so Reader::single() gets back exactly the value
// written.
void Writer::single(float value) { int32(std::bit_cast<int32_t>(value)); }

void Writer::member_reference(int32_t id) {
    record(RecordType::member_reference);
    int32(id);
}

void Writer::object_null() { record(RecordType::object_null); }

void Writer::bool_array(int32_t object_id, const std::vector<bool>& values) {
    record(RecordType::array_single_primitive);
    int32(object_id);
    int32(static_cast<int32_t>(values.size()));
    byte(static_cast<uint8_t>(Primitive::boolean));
    for (bool value : values) boolean(value);
}

void Writer::int32_array(int32_t object_id, std::span<const int32_t> values) {
    record(RecordType::array_single_primitive);
    int32(object_id);
    int32(static_cast<int32_t>(values.size()));
    byte(static_cast<uint8_t>(Primitive::int32));
    for (int32_t value : values) int32(value);
}

void Writer::message_end() { record(RecordType::message_end); }

void Writer::string(std::string_view text) {
    // The length in 7-bit groups, low group first, the high bit marking that another follows.
    auto length = static_cast<uint32_t>(text.size());
    // A text of 300 bytes gets the prefix AC 02: the low seven bits, 44, with the high bit set,
    // then 300 >> 7 = 2. Lengths up to 127 skip the loop and take one byte.
    while (length >= 0x80) {
        byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<uint8_t>(length));
    bytes_.append(text);
}

// Reader ---------------------------------------------------------------------------------------------

void Reader::need(size_t count) const {
    // at_ never passes the end, so the subtraction cannot wrap. Adding count to at_ instead could
    // overflow for a huge count.
    if (count > bytes_.size() - at_) throw Malformed("the stream ends inside a record");
}

uint8_t Reader::byte() {
    need(1);
    return static_cast<uint8_t>(bytes_[at_++]);
}

void Reader::expect_record(RecordType type) {
    if (byte() != static_cast<uint8_t>(type)) throw Malformed("an unexpected record");
}

int32_t Reader::int32() {
    need(4);
    uint32_t bits = 0;
    // Each byte is widened to unsigned before the shift, so setting the top bit does not involve a
    // signed value.
    for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(byte()) << shift;
    return static_cast<int32_t>(bits);
}

float Reader::single() { return std::bit_cast<float>(int32()); }

bool Reader::boolean() {
    const uint8_t value = byte();
    // Accepting other values as true would let bytes through that Writer::boolean() cannot
    // produce.
    if (value > 1) throw Malformed("a boolean that is neither 0 nor 1");
    return value == 1;
}

std::string_view Reader::string() {
    // At most five 7-bit groups, and a length that fits a signed 32-bit count.
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        const uint8_t part = byte();
        // The first four groups supply 28 bits, so the fifth may add only three more, for a
        // maximum of 2^31 - 1. A larger fifth byte also covers a set high bit, which ends the loop
        // at five groups.
        if (group == 4 && part > 0x07) throw Malformed("a string length out of range");
        length |= static_cast<uint32_t>(part & 0x7F) << (7 * group);
        if ((part & 0x80) == 0) break;
    }
    need(length);
    // The result points into the stream and is no copy, so it is valid only as long as the bytes
    // given to Reader.
    const std::string_view text = bytes_.substr(at_, length);
    at_ += length;
    return text;
}

int32_t Reader::header() {
    expect_record(RecordType::header);
    const int32_t root_id = int32();
    // The || operator runs left to right, so the three integers are read in the order they were
    // written. The first mismatch throws before the later ones are read.
    if (int32() != header_id || int32() != major_version || int32() != minor_version)
        throw Malformed("a header of another version");
    return root_id;
}

int32_t Reader::library() {
    expect_record(RecordType::library);
    const int32_t id = int32();
    if (string().empty()) throw Malformed("a library without a name");
    return id;
}

// Follows the three passes of Writer::class_info() and compares each item with the layout. Only
// the object id is free, and it goes back through `object_id`.
void Reader::class_info(const ClassLayout& layout, int32_t& object_id) {
    object_id = int32();
    if (string() != layout.name) throw Malformed("a class of another name");
    if (int32() != static_cast<int32_t>(layout.members.size())) throw Malformed("another member count");
    for (const Member& member : layout.members)
        if (string() != member.name) throw Malformed("another member name");
    for (const Member& member : layout.members)
        if (byte() != static_cast<uint8_t>(member.type)) throw Malformed("another member type");
    for (const Member& member : layout.members) {
        if (member.type == BinaryType::system_class) {
            // Both sides are cut at the first comma, so the assembly details after it may differ.
            // A name with no comma is compared whole.
            if (type_part(string()) != type_part(member.system_class))
                throw Malformed("another member class");
        } else if (byte() != static_cast<uint8_t>(member.primitive)) {
            throw Malformed("another primitive type");
        }
    }
}

int32_t Reader::class_record(const ClassLayout& layout, int32_t library_id) {
    expect_record(RecordType::class_with_members_and_types);
    int32_t object_id = 0;
    class_info(layout, object_id);
    if (int32() != library_id) throw Malformed("a class of another library");
    return object_id;
}

int32_t Reader::system_class_record(const ClassLayout& layout) {
    expect_record(RecordType::system_class_with_members_and_types);
    int32_t object_id = 0;
    class_info(layout, object_id);
    return object_id;
}

std::optional<int32_t> Reader::reference_or_null() {
    need(1);
    // Looks at the record type without consuming it, since member_reference() expects to read that
    // byte itself. Only a null record is stepped over here.
    if (static_cast<uint8_t>(bytes_[at_]) == static_cast<uint8_t>(RecordType::object_null)) {
        ++at_;
        return std::nullopt;
    }
    return member_reference();
}

int32_t Reader::member_reference() {
    expect_record(RecordType::member_reference);
    return int32();
}

int32_t Reader::primitive_array(int32_t id, Primitive element) {
    expect_record(RecordType::array_single_primitive);
    // The id must be the one the caller took from an earlier member reference, which ties the
    // array to its member.
    if (int32() != id) throw Malformed("an array that nothing refers to");
    const int32_t length = int32();
    if (byte() != static_cast<uint8_t>(element)) throw Malformed("an array of another type");
    // Dividing the bytes left, not multiplying the length, avoids overflow: with 12 bytes left an
    // int32 array may claim at most 3 elements. This lets a caller size its storage from the
    // result, then read exactly that many elements.
    if (length < 0 || static_cast<size_t>(length) > (bytes_.size() - at_) / primitive_size(element))
        throw Malformed("an array longer than the stream");
    return length;
}

void Reader::finish() {
    expect_record(RecordType::message_end);
    if (at_ != bytes_.size()) throw Malformed("bytes after the end of the stream");
}

}  // namespace nrbf
