/*
 * Writes the profile's arrays to the store and empties them in memory. Nearly every serialiser
 * goes through the store template, which joins the array, saves the text, reads it back and parses
 * it into the same array through the read_element overload for its element type. The achievements
 * are the exception: they are written only.
 */
#include "core/ProfileLists.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/list_text.h"

namespace {

void read_element(std::string& element, std::string_view piece) { element = piece; }
void read_element(int& element, std::string_view piece) { element = list_text::parse_int(piece); }
void read_element(float& element, std::string_view piece) { element = list_text::parse_float(piece); }
// A bool piece that is neither "True" nor "False" leaves the element as it was.
void read_element(bool& element, std::string_view piece) {
    if (piece == "True") element = true;
    if (piece == "False") element = false;
}

// The array is overwritten from the text read back, so pointers to its elements stay valid but
// their values may change.
template <class T, size_t N>
void store(const char* key, std::array<T, N>& list) {
    EncryptedPlayerPrefs::SetString(key, list_text::join(std::span<const T>(list)));
    std::string text = EncryptedPlayerPrefs::GetString(key);
    // The pieces are views into text, which must outlive them.
    auto pieces = list_text::split(text);
    // Stops at the shorter of the two: with 5 elements and 3 pieces, elements 3 and 4 keep their
    // values, and surplus pieces are ignored.
    for (size_t i = 0; i < pieces.size() && i < N; ++i) read_element(list[i], pieces[i]);
}

// Fills each list with its element type's empty value, whatever the type or length.
template <class... Lists>
void clear(Lists&... lists) {
    (lists.fill({}), ...);
}

}  // namespace

// get_all passes many of these serialisers as plain function pointers, so they must stay static,
// without parameters.
void ProfileLists::wall_set() { store("wall", wall); }
void ProfileLists::floor_set() { store("floor", floor); }
void ProfileLists::carpet_set() { store("carpet", carpet); }
void ProfileLists::bowl_set() { store("bowl", bowl); }
void ProfileLists::cousion_set() { store("cousion", cousion); }
void ProfileLists::toilet_set() { store("toilet", toilet); }
void ProfileLists::toy_set() { store("toy", toy); }
void ProfileLists::bbok_set() { store("bbok", bbok); }
void ProfileLists::clothes_set() { store("clothes", clothes); }
void ProfileLists::neck_set() { store("neck", neck); }
void ProfileLists::hat_set() { store("hat", hat); }
void ProfileLists::cat_cousion_set() { store("cat_cousion", cat_cousion); }
void ProfileLists::cat_toilet_set() { store("cat_toilet", cat_toilet); }
void ProfileLists::scratcher_set() { store("scratcher", scratcher); }
void ProfileLists::cat_clothes_set() { store("cat_clothes", cat_clothes); }
void ProfileLists::cat_neck_set() { store("cat_neck", cat_neck); }
void ProfileLists::cat_hat_set() { store("cat_hat", cat_hat); }
void ProfileLists::poo_set() { store("poo_", poo_); }
// The key is "cat_poo_" although the array is poo_cat; load_poo_flags reads by the same key.
void ProfileLists::cat_poo_set() { store("cat_poo_", poo_cat); }
void ProfileLists::training_set() { store("training", training); }

// A slot's name and count share an index, so both lists are saved together.
void ProfileLists::pocket_set() {
    store("pocket", pocket);
    store("pocket_num", pocket_num);
}

void ProfileLists::pocket_cash_set() {
    store("pocket_cash", pocket_cash);
    store("pocket_cash_num", pocket_cash_num);
}

void ProfileLists::interior_location_set() {
    store("interior_location_x", interior_location_x);
    store("interior_location_y", interior_location_y);
}

void ProfileLists::achievement_set() {
    EncryptedPlayerPrefs::SetString("achievement_lv", list_text::join(std::span<const int>(achievement_lv)));
    EncryptedPlayerPrefs::SetString("achievement_num",
                                    list_text::join(std::span<const int>(achievement_num)));
}

// Changes memory only: the stored texts remain until a serialiser runs, and get_all would bring
// them back. The selections kept in WornItems and ProfileScalars are not touched. A new list must
// be added here by hand.
void ProfileLists::clear_lists() {
    clear(wall, floor, carpet, bowl, cousion, toilet, toy, bbok, clothes, neck, hat, cat_cousion, cat_toilet,
          scratcher, cat_clothes, cat_neck, cat_hat, pocket, pocket_num, pocket_cash, pocket_cash_num, poo_,
          poo_cat, training, interior_location_x, interior_location_y, achievement_lv, achievement_num);
}
