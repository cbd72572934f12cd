#pragma once
// The item catalogs: the display name of every furniture piece, room surface,
// food, treat and wardrobe item in the player's language, with its price,
// grade, effect strength, badge and sleeping-place height; the experience table
// of the household level; the achievement list.
//
// Everything is static and lives for the whole run. Row i of every array is
// catalog index i; the counts are fixed and size the profile's item lists, so
// they may be read before anything is loaded, the entries only after a load
// (until then every entry is empty: no text, 0, false).
//
// GetData fills the arrays from the nine catalog documents held in the
// document fields. A load rewrites every row it finds, with the names of the
// language it is given; rows a document does not have keep what they held.
// All nine documents are parsed before any row is read. A document that is not
// well-formed, or nested deeper than 32 elements, is skipped: its catalogs keep
// what they held, the other documents load, and one engine-log line names it.
// A row that lacks one of its columns, holds a value that does not convert or
// a negative price is skipped: it keeps what it held, the rows after it load,
// and one engine-log line names the document and the row.
//
// As a scene component, File_Load also puts the player's language into the
// scene's text slots (txt_change) and then loads the catalogs, when its object
// is created; the boot scene's catalog object (scenes "logo") does neither.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalog_counts.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}

// The nine catalog documents (XML text).
struct CatalogDocuments {
    std::string achievement_xml;
    std::string interior_xml;
    std::string cat_interior_xml;
    std::string house_xml;
    std::string biscuit_xml;
    std::string petfood_xml;
    std::string level_xml;
    std::string clothes_xml;
    std::string cat_clothes_xml;

    // The documents of the asset folder ("catalogs/achievement.xml" and so on).
    // A missing file leaves its document empty, which a load reports as not
    // well-formed.
    static CatalogDocuments from_assets();
};

class File_Load : public engine::Component, public CatalogDocuments {
  public:
    template <size_t N>
    using texts = std::array<std::string, N>;
    template <size_t N>
    using wholes = std::array<int32_t, N>;
    template <size_t N>
    using decimals = std::array<float, N>;
    template <size_t N>
    using flags = std::array<bool, N>;

    // Counts.
    static constexpr int32_t bowl_amount = catalog::bowl_amount;
    static constexpr int32_t cousion_amount = catalog::cousion_amount;  // dog cushions and cat towers
    static constexpr int32_t toilet_amount = catalog::toilet_amount;    // dog and cat toilets
    static constexpr int32_t wall_num = catalog::wall_num;
    static constexpr int32_t floor_num = catalog::floor_num;
    static constexpr int32_t carpet_num = catalog::carpet_num;
    static constexpr int32_t biscuit_total_num = catalog::biscuit_total_num;
    static constexpr int32_t petfood_num = catalog::petfood_num;
    static constexpr int32_t toys_num = catalog::toys_num;  // toys, squeaky toys and scratchers
    static constexpr int32_t level_num = catalog::level_num;
    static constexpr int32_t clothes_num = catalog::clothes_num;
    static constexpr int32_t neck_num = catalog::neck_num;
    static constexpr int32_t hat_num = catalog::hat_num;
    static constexpr int32_t cat_clothes_num = catalog::cat_clothes_num;
    static constexpr int32_t cat_neck_num = catalog::cat_neck_num;
    static constexpr int32_t cat_hat_num = catalog::cat_hat_num;
    static constexpr int32_t achievement_num = catalog::achievement_num;

    // Tags of each document: a document is read column by column through them.
    static constexpr auto interior_item = std::to_array<std::string_view>(
        {"bowl_name",     "bow_eng",      "bowl_price",    "bowl_new",     "cousion_name",     "cousion_eng",
         "cousion_price", "cousion_num",  "cousion_level", "cousion_new",  "cousion_position", "toilet_name",
         "toilet_eng",    "toilet_price", "toilet_num",    "toilet_level", "toilet_new",       "toy_name",
         "toy_eng",       "toy_price",    "toy_num",       "toy_level",    "toy_new",          "bokbok_name",
         "bokbok_eng",    "bokbok_price", "bokbok_num",    "bokbok_level"});
    static constexpr auto interior_cat_item = std::to_array<std::string_view>(
        {"cattower_name", "cattower_eng", "cattower_price", "cattower_num", "cattower_level", "cattower_new",
         "cattower_position", "toilet_name", "toilet_eng", "toilet_price", "toilet_num", "toilet_level",
         "toilet_new", "scratcher_name", "scratcher_eng", "scratcher_price", "scratcher_num",
         "scratcher_level"});
    static constexpr auto house_item =
        std::to_array<std::string_view>({"wall_name", "wall_eng", "wall_price", "wall_star", "floor_name",
                                         "floor_eng", "floor_price", "floor_new", "floor_star", "carpet_name",
                                         "carpet_eng", "carpet_price", "carpet_new", "carpet_star"});
    static constexpr auto biscuit_item = std::to_array<std::string_view>(
        {"biscuit_name", "biscuit_eng", "biscuit_price", "biscuit_num", "biscuit_star", "biscuit_new"});
    static constexpr auto petfood_item = std::to_array<std::string_view>(
        {"food_name", "food_eng", "food_price", "food_num", "food_star", "food_new"});
    static constexpr auto level_item = std::to_array<std::string_view>({"exp"});
    static constexpr auto clothes_item = std::to_array<std::string_view>(
        {"clothes_name", "clothes_eng", "clothes_price", "clothes_ruby", "clothes_new", "clothes_star",
         "neck_name", "neck_eng", "neck_price", "neck_ruby", "neck_new", "neck_star", "hat_name", "hat_eng",
         "hat_price", "hat_new", "hat_star"});
    static constexpr auto cat_clothes_item = clothes_item;
    static constexpr auto achievement_item =
        std::to_array<std::string_view>({"title", "title_j", "title_e", "goal", "pay", "pay_status"});

    // Dog furniture; bowls and toys serve both pets.
    static inline texts<bowl_amount> bowl_name;
    static inline wholes<bowl_amount> bowl_price;
    static inline flags<bowl_amount> bowl_new;
    static inline texts<cousion_amount> cousion_name;
    static inline wholes<cousion_amount> cousion_price;
    static inline decimals<cousion_amount> cousion_num;  // energy gained per second of sleep on it
    static inline wholes<cousion_amount> cousion_level;
    static inline flags<cousion_amount> cousion_new;
    static inline decimals<cousion_amount> cousion_position;  // height of the sleeping place
    static inline texts<toilet_amount> toilet_name;
    static inline wholes<toilet_amount> toilet_price;
    static inline decimals<toilet_amount> toilet_num;  // cleanliness lost per poo on it
    static inline wholes<toilet_amount> toilet_level;
    static inline flags<toilet_amount> toilet_new;
    static inline texts<toys_num> toy_name;
    static inline wholes<toys_num> toy_price;
    static inline decimals<toys_num> toy_num;  // mood gained per ball play
    static inline wholes<toys_num> toy_level;
    static inline flags<toys_num> toy_new;
    static inline texts<toys_num> bokbok_name;
    static inline wholes<toys_num> bokbok_price;
    static inline decimals<toys_num> bokbok_num;  // mood gained per squeaky-toy play
    static inline wholes<toys_num> bokbok_level;

    // Cat furniture.
    static inline texts<cousion_amount> cat_cousion_name;
    static inline wholes<cousion_amount> cat_cousion_price;
    static inline decimals<cousion_amount> cat_cousion_num;
    static inline wholes<cousion_amount> cat_cousion_level;
    static inline flags<cousion_amount> cat_cousion_new;
    static inline decimals<cousion_amount> cat_cousion_position;
    static inline texts<toilet_amount> cat_toilet_name;
    static inline wholes<toilet_amount> cat_toilet_price;
    static inline decimals<toilet_amount> cat_toilet_num;
    static inline wholes<toilet_amount> cat_toilet_level;
    static inline flags<toilet_amount> cat_toilet_new;
    static inline texts<toys_num> scratcher_name;
    static inline wholes<toys_num> scratcher_price;
    static inline decimals<toys_num> scratcher_num;
    static inline wholes<toys_num> scratcher_level;

    // Room surfaces, priced in rubies.
    static inline texts<wall_num> wall_name;
    static inline wholes<wall_num> wall_price;
    static inline wholes<wall_num> wall_star;
    static inline flags<wall_num> wall_new;
    static inline texts<floor_num> floor_name;
    static inline wholes<floor_num> floor_price;
    static inline flags<floor_num> floor_new;
    static inline wholes<floor_num> floor_star;
    static inline texts<carpet_num> carpet_name;
    static inline wholes<carpet_num> carpet_price;
    static inline flags<carpet_num> carpet_new;
    static inline wholes<carpet_num> carpet_star;

    // Food and treats, priced in coins per unit.
    static inline texts<petfood_num> food_name;
    static inline wholes<petfood_num> food_price;
    static inline decimals<petfood_num> food_num;  // hunger gained per meal from the bowl
    static inline wholes<petfood_num> food_star;
    static inline flags<petfood_num> food_new;
    static inline texts<biscuit_total_num> biscuit_name;
    static inline wholes<biscuit_total_num> biscuit_price;
    static inline decimals<biscuit_total_num> biscuit_num;  // hunger and mood gained per treat
    static inline wholes<biscuit_total_num> biscuit_star;
    static inline flags<biscuit_total_num> biscuit_new;

    // Experience needed to go from household level L to L + 1.
    static inline wholes<level_num> exp;

    // Wardrobes. Row 0 stands for nothing worn. The currency texts are "coin" or
    // "ruby"; the badge texts "True"/"False" (any letter case), "EVENT" or
    // "FINISH", kept as written. Hats are always priced in rubies.
    static inline texts<clothes_num> clothes_name;
    static inline wholes<clothes_num> clothes_price;
    static inline texts<clothes_num> clothes_ruby;
    static inline texts<clothes_num> clothes_new;
    static inline wholes<clothes_num> clothes_star;
    static inline texts<neck_num> neck_name;
    static inline wholes<neck_num> neck_price;
    static inline texts<neck_num> neck_ruby;
    static inline texts<neck_num> neck_new;
    static inline wholes<neck_num> neck_star;
    static inline texts<hat_num> hat_name;
    static inline wholes<hat_num> hat_price;
    static inline texts<hat_num> hat_new;
    static inline wholes<hat_num> hat_star;
    static inline texts<cat_clothes_num> cat_clothes_name;
    static inline wholes<cat_clothes_num> cat_clothes_price;
    static inline texts<cat_clothes_num> cat_clothes_ruby;
    static inline texts<cat_clothes_num> cat_clothes_new;
    static inline wholes<cat_clothes_num> cat_clothes_star;
    static inline texts<cat_neck_num> cat_neck_name;
    static inline wholes<cat_neck_num> cat_neck_price;
    static inline texts<cat_neck_num> cat_neck_ruby;
    static inline texts<cat_neck_num> cat_neck_new;
    static inline wholes<cat_neck_num> cat_neck_star;
    static inline texts<cat_hat_num> cat_hat_name;
    static inline wholes<cat_hat_num> cat_hat_price;
    static inline texts<cat_hat_num> cat_hat_new;
    static inline wholes<cat_hat_num> cat_hat_star;

    // Achievement i counts with achievement counter i of the profile. Goals and
    // rewards hold one whole number per achievement level, joined by "/"; the
    // reward kind is "coin", "ruby", "ticket" or "exp".
    static inline texts<achievement_num> achievement_title;
    static inline texts<achievement_num> achievement_goal;
    static inline texts<achievement_num> achievement_pay;
    static inline texts<achievement_num> achievement_pay_status;

    // Scene fields: the name of the scene that carries the object, and the
    // text slots that follow the language (empty slots are skipped).
    std::string scenes;
    std::array<engine::Text*, 60> txt_change{};

    void awake() override;

    // Loads this object's documents into the catalog arrays, in the player's
    // language (logo::language).
    void GetData() const;

    // Loads documents into the catalog arrays. `language` is the player's
    // language name: "Korean" takes the Korean names and titles, "Japanese"
    // the other names and the Japanese titles, anything else the other names
    // and the English titles.
    static void load(const CatalogDocuments& documents, std::string_view language);

    // Loads the asset folder's documents.
    static void load_catalogs(std::string_view language);
};
