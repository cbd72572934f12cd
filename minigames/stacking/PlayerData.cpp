/*
 * Writes and reads the save record as linked records: the root class refers to a list by id, and
 * the list refers to its array the same way. to_bytes and from_bytes must handle the fields in one
 * order, which is also that of members. A Malformed thrown while reading becomes an empty result,
 * so no partly filled record gets out.
 */
#include "minigames/stacking/PlayerData.h"

#include "core/nrbf.h"

namespace {

using nrbf::BinaryType;
using nrbf::Primitive;

// The ids must differ from each other, since a reference names its record by id alone.
constexpr int32_t root_id = 1;
constexpr int32_t library_id = 2;
constexpr int32_t list_id = 3;
constexpr int32_t items_id = 4;

constexpr nrbf::Member members[] = {
    {"score", BinaryType::primitive, Primitive::int32},
    {"highScore", BinaryType::primitive, Primitive::int32},
    {"cash", BinaryType::primitive, Primitive::single},
    {"unlockedSkinItems", BinaryType::system_class, Primitive::none, nrbf::int_list_type},
    {"selectedSkinID", BinaryType::primitive, Primitive::int32},
    {"soundSetting", BinaryType::primitive, Primitive::boolean},
    {"adsRemoved", BinaryType::primitive, Primitive::boolean},
};
constexpr nrbf::ClassLayout layout{"PlayerData", members};

}  // namespace

std::string PlayerData::to_bytes() const {
    nrbf::Writer out;
    out.header(root_id);
    out.library(library_id, nrbf::game_library);
    out.class_record(root_id, layout, library_id);
    out.int32(score);
    out.int32(highScore);
    out.single(cash);
    // Only the list's id goes here; the list itself follows after the root's last field.
    out.member_reference(list_id);
    out.int32(selectedSkinID);
    out.boolean(soundSetting);
    out.boolean(adsRemoved);
    out.system_class_record(list_id, nrbf::int_list_layout);
    out.member_reference(items_id);
    out.int32(static_cast<int32_t>(unlockedSkinItems.size()));
    out.int32(unlockedSkinItems_version);
    out.int32_array(items_id, unlockedSkinItems);
    out.message_end();
    return out.bytes();
}

std::optional<PlayerData> PlayerData::from_bytes(std::string_view bytes) {
    try {
        nrbf::Reader in(bytes);
        const int32_t root = in.header();
        const int32_t library = in.library();
        // The class record must carry the id that the header named as root, and the library must
        // not share it.
        if (in.class_record(layout, library) != root || library == root)
            throw nrbf::Malformed("a root of another id");
        PlayerData data;
        data.score = in.int32();
        data.highScore = in.int32();
        data.cash = in.single();
        const int32_t list = in.member_reference();
        data.selectedSkinID = in.int32();
        data.soundSetting = in.boolean();
        data.adsRemoved = in.boolean();
        if (list == root || list == library || in.system_class_record(nrbf::int_list_layout) != list)
            throw nrbf::Malformed("a list that nothing refers to");
        const int32_t items = in.member_reference();
        const int32_t size = in.int32();
        data.unlockedSkinItems_version = in.int32();
        if (items == root || items == library || items == list) throw nrbf::Malformed("items of a taken id");
        const int32_t length = in.primitive_array(items, Primitive::int32);
        // This also rejects a negative length, since any size of 0 or more exceeds it.
        if (size < 0 || size > length) throw nrbf::Malformed("a count beyond the items");
        // Every entry is read so that the reader reaches the end mark, but only the first size are
        // kept: count 3 in an array of 4 drops the last.
        for (int32_t k = 0; k < length; ++k) {
            const int32_t value = in.int32();
            if (k < size) data.unlockedSkinItems.push_back(value);
        }
        in.finish();
        return data;
    } catch (const nrbf::Malformed&) {
        return std::nullopt;
    }
}
