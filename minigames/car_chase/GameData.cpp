/*
 * Turns the record into an object stream and back. The member table, the writes in to_bytes and
 * the reads in from_bytes all follow one order, so a change to any of them has to be made in all
 * three.
 */
#include "minigames/car_chase/GameData.h"

#include "core/nrbf.h"

namespace {

using nrbf::BinaryType;
using nrbf::Primitive;

// Ids used when writing, which must differ from each other. The reader takes whatever ids the
// stream holds and rejects only clashes.
constexpr int32_t root_id = 1;
constexpr int32_t library_id = 2;
constexpr int32_t array_id = 3;

constexpr nrbf::Member members[] = {
    {"isGameStartedFirstTime", BinaryType::primitive, Primitive::boolean},
    {"isMusicOn", BinaryType::primitive, Primitive::boolean},
    {"hiScore", BinaryType::primitive, Primitive::int32},
    {"canShowAds", BinaryType::primitive, Primitive::boolean},
    {"showRate", BinaryType::primitive, Primitive::boolean},
    {"skinUnlocked", BinaryType::primitive_array, Primitive::boolean},
    {"selectedSkin", BinaryType::primitive, Primitive::int32},
    {"stars", BinaryType::primitive, Primitive::int32},
};
constexpr nrbf::ClassLayout layout{"GameData", members};

}  // namespace

std::string GameData::to_bytes() const {
    nrbf::Writer out;
    out.header(root_id);
    out.library(library_id, nrbf::game_library);
    out.class_record(root_id, layout, library_id);
    out.boolean(isGameStartedFirstTime);
    out.boolean(isMusicOn);
    out.int32(hiScore);
    out.boolean(canShowAds);
    out.boolean(showRate);
    // Only a reference or a null stands in the member's place; the array itself follows after the
    // last member's value.
    if (skinUnlocked)
        out.member_reference(array_id);
    else
        out.object_null();
    out.int32(selectedSkin);
    out.int32(stars);
    if (skinUnlocked) out.bool_array(array_id, *skinUnlocked);
    out.message_end();
    return out.bytes();
}

std::optional<GameData> GameData::from_bytes(std::string_view bytes) {
    try {
        nrbf::Reader in(bytes);
        const int32_t root = in.header();
        const int32_t library = in.library();
        // The class record must carry the id that the header named as root, and the library may
        // not share it.
        if (in.class_record(layout, library) != root || library == root)
            throw nrbf::Malformed("a root of another id");
        GameData data;
        data.isGameStartedFirstTime = in.boolean();
        data.isMusicOn = in.boolean();
        data.hiScore = in.int32();
        data.canShowAds = in.boolean();
        data.showRate = in.boolean();
        // Kept until the remaining members are read, because the array's record comes after them.
        const std::optional<int32_t> skins = in.reference_or_null();
        data.selectedSkin = in.int32();
        data.stars = in.int32();
        if (skins) {
            if (*skins == root || *skins == library) throw nrbf::Malformed("a reference to a taken id");
            const int32_t length = in.primitive_array(*skins, Primitive::boolean);
            // Makes the array present even at length 0, so an empty one is written back as an
            // array and not as a null.
            data.skinUnlocked.emplace();
            for (int32_t k = 0; k < length; ++k) data.skinUnlocked->push_back(in.boolean());
        }
        in.finish();
        return data;
    } catch (const nrbf::Malformed&) {
        return std::nullopt;
    }
}
