/*
 * Holds what each finished action pays as constant data and looks a row up by key and pet. The
 * change lists stand apart from the rows, which only hold spans over them, so the lists must live
 * as long as the table. The pointer handed out refers to the table itself and stays valid while
 * the program runs.
 */
#include "pets/RewardTable.h"

#include <array>

namespace {

using N = Need;
using S = Strength;

// An amount of 1 with a strength passes the table value on whole: food of 0.2 raises hunger by
// 0.2, as this need grows with eating. Entries without a strength apply as written.
constexpr std::array<NeedChange, 3> eat{
    {{N::hunger, 1, S::food}, {N::cleanliness, -0.01f}, {N::energy, -0.002f}}};
constexpr std::array<NeedChange, 3> treat{
    {{N::hunger, 1, S::treat}, {N::energy, -0.01f}, {N::feel, 1, S::treat}}};
constexpr std::array<NeedChange, 3> ball{{{N::feel, 1, S::toy}, {N::hunger, -0.03f}, {N::energy, -0.01f}}};
constexpr std::array<NeedChange, 3> scratcher{
    {{N::feel, 1, S::scratcher}, {N::hunger, -0.03f}, {N::energy, -0.01f}}};
constexpr std::array<NeedChange, 3> squeaky{
    {{N::feel, 1, S::squeaky_toy}, {N::hunger, -0.03f}, {N::energy, -0.01f}}};
constexpr std::array<NeedChange, 3> poo{
    {{N::energy, -0.03f}, {N::hunger, -0.05f}, {N::cleanliness, -1, S::toilet}}};
constexpr std::array<NeedChange, 3> bath{{{N::energy, -0.08f}, {N::hunger, -0.1f}, {N::feel, -0.15f}}};
constexpr std::array<NeedChange, 3> trick_success{
    {{N::feel, -0.04f}, {N::hunger, -0.04f}, {N::energy, -0.03f}}};
constexpr std::array<NeedChange, 3> trick_fail{{{N::feel, -0.07f}, {N::hunger, -0.04f}, {N::energy, -0.03f}}};

constexpr auto dog = PetKind::dog;
constexpr auto cat = PetKind::cat;
// Left empty on purpose of the lookup: a row without a pet matches either one.
constexpr std::optional<PetKind> both;

// "eat" is paid for each portion and brings no hearts; the mission, counter and hearts of a meal
// wait for "eat_after". The size must equal the number of rows, since a larger one would leave
// rows with an empty key.
const std::array<RewardRow, 14> rows{{
    {"eat", both, TickEffect::stop, "", -1, false, Hearts::none, eat},
    {"eat_after", both, TickEffect::stop, "food", 2, true, Hearts::normal, {}},
    {"biscuit", both, TickEffect::stop, "biscuit", 10, false, Hearts::normal, treat},
    {"ball", both, TickEffect::stop, "play", 3, false, Hearts::normal, ball},
    {"scratcher", cat, TickEffect::stop, "play", 3, false, Hearts::normal, scratcher},
    {"bbok", dog, TickEffect::stop, "play", 3, false, Hearts::normal, squeaky},
    {"poo", both, TickEffect::stop, "", -1, false, Hearts::normal, poo},
    {"shower", both, TickEffect::stop, "shower", 4, false, Hearts::normal, bath},
    {"touch", both, TickEffect::keep, "", 9, true, Hearts::normal, {}},
    {"mission", both, TickEffect::keep, "", -1, false, Hearts::mission, {}},
    {"training_success", dog, TickEffect::stop, "training", -1, false, Hearts::normal, trick_success},
    {"training_fail", dog, TickEffect::stop, "training", -1, false, Hearts::none, trick_fail},
    {"basic", both, TickEffect::restart, "", -1, false, Hearts::none, {}},
    {"sleep", both, TickEffect::restart, "", -1, false, Hearts::none, {}},
}};

}  // namespace

const RewardRow* reward_row(std::string_view key, PetKind pet) {
    for (const RewardRow& row : rows) {
        // A key that belongs to the other pet finds nothing, so "bbok" gives null for the cat.
        if (row.key == key && (!row.only || *row.only == pet)) return &row;
    }
    return nullptr;
}
