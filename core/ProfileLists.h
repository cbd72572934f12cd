#pragma once
// The lists of the player profile: statics of logo, each stored as one text under its key of the
// integrity-tagged store (the form is in list_text.h). The arrays are the working copy: game code changes
// elements in place, then calls the list's serialiser, which stores the list and reads the stored text
// back, so that the array holds exactly what the store holds (floats to 7 significant digits).
//
// Item states: "not_buy", "buy" (owned), "select" (owned and in use: placed or worn; one per list).
// Element 0 of every item list is the category's starting item; in a wardrobe list it stands for nothing
// worn.
#include <array>
#include <string>

#include "core/catalog_counts.h"

struct ProfileLists {
    // Item state lists, one element per catalog row.
    static inline std::array<std::string, catalog::wall_num> wall;
    static inline std::array<std::string, catalog::floor_num> floor;
    static inline std::array<std::string, catalog::carpet_num> carpet;
    static inline std::array<std::string, catalog::bowl_amount> bowl;
    static inline std::array<std::string, catalog::cousion_amount> cousion;
    static inline std::array<std::string, catalog::toilet_amount> toilet;
    static inline std::array<std::string, catalog::toys_num> toy;
    static inline std::array<std::string, catalog::toys_num> bbok;
    static inline std::array<std::string, catalog::clothes_num> clothes;
    static inline std::array<std::string, catalog::neck_num> neck;
    static inline std::array<std::string, catalog::hat_num> hat;
    static inline std::array<std::string, catalog::cousion_amount> cat_cousion;
    static inline std::array<std::string, catalog::toilet_amount> cat_toilet;
    static inline std::array<std::string, catalog::toys_num> scratcher;
    static inline std::array<std::string, catalog::cat_clothes_num> cat_clothes;
    static inline std::array<std::string, catalog::cat_neck_num> cat_neck;
    static inline std::array<std::string, catalog::cat_hat_num> cat_hat;

    // Food bag: "food_" or "biscuit_" followed by the catalog index, "" for an empty slot; and the counts.
    static inline std::array<std::string, 7> pocket;
    static inline std::array<int, 7> pocket_num;
    // Cash-item bag: "hungry", "energy", "feel", "all" or "expx2", "" for an empty slot; and the counts.
    static inline std::array<std::string, 5> pocket_cash;
    static inline std::array<int, 5> pocket_cash_num;
    // Poo lying on spot 0, 1, 2: the dog's and the cat's.
    static inline std::array<bool, 3> poo_;
    static inline std::array<bool, 3> poo_cat;
    // The dog's progress in sit, paw, lie down and bark; 1 means learned.
    static inline std::array<float, 4> training;
    // Position of each room object, in the room edit mode's object order: dog cushion, bowl, dog toilet,
    // ball, squeaky toy, carpet, room object 6, cat cushion, cat toilet, scratcher.
    static inline std::array<float, 10> interior_location_x;
    static inline std::array<float, 10> interior_location_y;
    // Level reached and running count of each achievement; count 1 is the coins earned.
    static inline std::array<int, catalog::achievement_num> achievement_lv;
    static inline std::array<int, catalog::achievement_num> achievement_num;

    // Where the room objects stand on a first run.
    static constexpr std::array<float, 10> default_interior_location_x = {
        448.0f, -431.0f, -448.0f, -98.99997f, 422.0f, -28.0f, -1.0f, 416.0f, -414.0f, 142.1363f};
    static constexpr std::array<float, 10> default_interior_location_y = {
        197.0f, -382.0f, 168.0f, -388.0f, -407.0f, -330.6139f, 200.0f, 253.0f, 305.0f, -300.0f};

    // Serialisers: each stores its list under the key named like the list and reads it back.
    static void wall_set();
    static void floor_set();
    static void carpet_set();
    static void bowl_set();
    static void cousion_set();
    static void toilet_set();
    static void toy_set();
    static void bbok_set();
    static void clothes_set();
    static void neck_set();
    static void hat_set();
    static void cat_cousion_set();
    static void cat_toilet_set();
    static void scratcher_set();
    static void cat_clothes_set();
    static void cat_neck_set();
    static void cat_hat_set();
    // "pocket" and "pocket_num".
    static void pocket_set();
    // "pocket_cash" and "pocket_cash_num".
    static void pocket_cash_set();
    // "poo_" and "cat_poo_".
    static void poo_set();
    static void cat_poo_set();
    static void training_set();
    // "interior_location_x" and "interior_location_y".
    static void interior_location_set();
    // "achievement_lv" then "achievement_num"; reads nothing back.
    static void achievement_set();

    // Reloads every list but the cash-item bag from the store, repairing what is missing, and follows the
    // wardrobe's worn items (WornItems.h). The home room's display calls it when it is set up, before the
    // furniture is placed. A missing or altered list is rebuilt: room items all "not_buy", a wardrobe with
    // its starting item selected, an empty food bag, no poo, training, positions and achievements 0. A
    // list that grew since it was stored gets "not_buy" (or 0) for its new elements.
    static void get_all();

    // Reloads the cash-item bag: a stored bag whose first slot is empty comes back all empty.
    static void load_pocket_cash();

    // Every list back to its start state (no texts, zeros, false), as after a wipe of the profile.
    static void clear_lists();
};
