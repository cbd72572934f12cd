// The shipped catalog documents: every row of every catalog is there, in every
// language, with values the shop, the pets and the level-up can use.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/CatalogValues.h"
#include "core/File_Load.h"
#include "engine/core/Log.h"

using F = File_Load;

namespace {

// Tells English text from Korean or Japanese, whose UTF-8 bytes are 0x80 and above. Without the
// cast such a byte could be negative and pass as small. An empty text counts as ASCII, so
// emptiness has to be checked separately.
bool ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A label for failure messages and a view of one name column. The span copies nothing, so it shows
// whatever the catalog holds when it is read.
struct Names {
    const char* catalog;
    std::span<const std::string> names;
};

std::vector<Names> item_names() {
    return {{"bowl", F::bowl_name},
            {"cousion", F::cousion_name},
            {"toilet", F::toilet_name},
            {"toy", F::toy_name},
            {"bokbok", F::bokbok_name},
            {"cattower", F::cat_cousion_name},
            {"cat toilet", F::cat_toilet_name},
            {"scratcher", F::scratcher_name},
            {"wall", F::wall_name},
            {"floor", F::floor_name},
            {"carpet", F::carpet_name},
            {"food", F::food_name},
            {"biscuit", F::biscuit_name},
            {"clothes", F::clothes_name},
            {"neck", F::neck_name},
            {"hat", F::hat_name},
            {"cat clothes", F::cat_clothes_name},
            {"cat neck", F::cat_neck_name},
            {"cat hat", F::cat_hat_name}};
}

// Splits at each slash and keeps empty pieces: "10/20" gives "10" and "20", "1/" gives "1" and "",
// and an empty text gives one empty piece. A stray slash therefore shows up as a piece that is no
// number.
std::vector<std::string> pieces(const std::string& joined) {
    std::vector<std::string> out(1);
    for (char c : joined) {
        if (c == '/') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

}  // namespace

TEST(CatalogDocuments, EveryRowIsFilledInEveryLanguage) {
    // Item names and achievement titles follow the language separately: Japanese has its own
    // titles but English item names, and Thai takes English for both.
    const struct {
        const char* language;
        bool ascii_names;
        bool ascii_titles;
    } languages[] = {
        {"Korean", false, false}, {"Japanese", true, false}, {"English", true, true}, {"Thai", true, true}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        // Throws away lines left by earlier work, so that the check after the load sees only what
        // this load logged.
        engine::current_log().take_new_lines();
        F::load_catalogs(l.language);
        EXPECT_TRUE(engine::current_log().take_new_lines().empty());
        for (const Names& catalog : item_names()) {
            for (size_t i = 0; i < catalog.names.size(); ++i) {
                const std::string& name = catalog.names[i];
                EXPECT_FALSE(name.empty()) << catalog.catalog << " row " << i;
                // Compared for equality, so it works both ways: a Korean name with no Korean in it
                // fails just as an English name with a foreign letter does.
                EXPECT_EQ(ascii(name), l.ascii_names) << catalog.catalog << " row " << i << ": " << name;
            }
        }
        for (const std::string& title : F::achievement_title) {
            EXPECT_FALSE(title.empty());
            EXPECT_EQ(ascii(title), l.ascii_titles) << title;
        }
    }
}

TEST(CatalogDocuments, ValuesFitTheirUsers) {
    F::load_catalogs("English");
    constexpr int max_level = 42;

    // Row 0 is the free starting item; everything else costs something, and the
    // first-run purse (3000 coins, 50 rubies) buys the cheapest of each. Food and
    // treats are used up, so even their first row has a price.
    constexpr int32_t coins = 3000, rubies = 50;
    // `purse` is the starting amount of the currency the catalog is checked against, and `used_up`
    // marks the catalogs whose first row must have a price too.
    const struct {
        const char* catalog;
        std::span<const int32_t> price;
        int32_t purse;
        bool used_up = false;
    } prices[] = {{"bowl", F::bowl_price, coins},
                  {"cousion", F::cousion_price, coins},
                  {"toilet", F::toilet_price, coins},
                  {"toy", F::toy_price, coins},
                  {"bokbok", F::bokbok_price, coins},
                  {"cattower", F::cat_cousion_price, coins},
                  {"cat toilet", F::cat_toilet_price, coins},
                  {"scratcher", F::scratcher_price, coins},
                  {"food", F::food_price, coins, true},
                  {"biscuit", F::biscuit_price, coins, true},
                  {"clothes", F::clothes_price, coins},
                  {"neck", F::neck_price, coins},
                  {"cat clothes", F::cat_clothes_price, coins},
                  {"cat neck", F::cat_neck_price, coins},
                  {"wall", F::wall_price, rubies},
                  {"floor", F::floor_price, rubies},
                  {"carpet", F::carpet_price, rubies},
                  {"hat", F::hat_price, rubies},
                  {"cat hat", F::cat_hat_price, rubies}};
    for (const auto& p : prices) {
        if (p.used_up) {
            EXPECT_GT(p.price[0], 0) << p.catalog;
        } else {
            EXPECT_EQ(p.price[0], 0) << p.catalog;
        }
        for (size_t i = 1; i < p.price.size(); ++i) EXPECT_GT(p.price[i], 0) << p.catalog << " row " << i;
        // Row 0 is left out, because a free first row would always be the cheapest. The result is
        // dereferenced at once, so a catalog needs at least two rows.
        EXPECT_LE(*std::min_element(p.price.begin() + 1, p.price.end()), p.purse) << p.catalog;
    }

    // Grades: the shop draws at most seven circles, and the level that unlocks
    // an item (grade × step − step) must be reachable.
    const struct {
        // `lock_step` is the number of levels between two grades, and 0 means that no level lock
        // is checked. With step 5, grade 1 unlocks at level 0 and grade 9 at 40, while grade 10
        // would need 45 and fail. With step 6, grade 8 needs exactly 42 and is the last that
        // passes.
        const char* catalog;
        std::span<const int32_t> grade;
        int lock_step;
    } grades[] = {{"cousion", F::cousion_level, 5},
                  {"toilet", F::toilet_level, 5},
                  {"toy", F::toy_level, 6},
                  {"bokbok", F::bokbok_level, 6},
                  {"cattower", F::cat_cousion_level, 5},
                  {"cat toilet", F::cat_toilet_level, 5},
                  {"scratcher", F::scratcher_level, 6},
                  {"food", F::food_star, 5},
                  {"biscuit", F::biscuit_star, 6},
                  {"wall", F::wall_star, 0},
                  {"floor", F::floor_star, 0},
                  {"carpet", F::carpet_star, 0},
                  {"clothes", F::clothes_star, 0},
                  {"neck", F::neck_star, 0},
                  {"hat", F::hat_star, 0},
                  {"cat clothes", F::cat_clothes_star, 0},
                  {"cat neck", F::cat_neck_star, 0},
                  {"cat hat", F::cat_hat_star, 0}};
    for (const auto& g : grades) {
        for (size_t i = 0; i < g.grade.size(); ++i) {
            EXPECT_GE(g.grade[i], 1) << g.catalog << " row " << i;
            EXPECT_LE(g.grade[i] * g.lock_step - g.lock_step, max_level) << g.catalog << " row " << i;
            // Catalogs without a lock are bounded only here, by seven, since step 0 makes the line
            // above compare 0 with the top level. For the others the line above is already the
            // stricter one.
            EXPECT_LE(g.grade[i], g.lock_step == 0 ? 7 : max_level) << g.catalog << " row " << i;
        }
    }

    // Effect strengths are fractions of the 0 to 1 need scale.
    const std::vector<std::pair<const char*, std::span<const float>>> strengths = {
        {"cousion", F::cousion_num},
        {"toilet", F::toilet_num},
        {"toy", F::toy_num},
        {"bokbok", F::bokbok_num},
        {"cattower", F::cat_cousion_num},
        {"cat toilet", F::cat_toilet_num},
        {"scratcher", F::scratcher_num},
        {"food", F::food_num},
        {"biscuit", F::biscuit_num}};
    for (const auto& [catalog, strength] : strengths) {
        for (size_t i = 0; i < strength.size(); ++i) {
            // Both bounds are strict: a strength of 0 and one of a full 1 are refused alike.
            EXPECT_GT(strength[i], 0.0f) << catalog << " row " << i;
            EXPECT_LT(strength[i], 1.0f) << catalog << " row " << i;
        }
    }
    // One index serves both arrays, so the cat array must be at least as long as the other.
    for (size_t i = 0; i < F::cousion_position.size(); ++i) {
        EXPECT_GT(F::cousion_position[i], 0.0f) << i;
        EXPECT_GT(F::cat_cousion_position[i], 0.0f) << i;
    }

    // The first entry must be at least 1 and no later one may be smaller than the one before it,
    // so all are positive. Equal neighbours are allowed.
    for (size_t level = 0; level < F::exp.size(); ++level) {
        EXPECT_GE(F::exp[level], level > 0 ? F::exp[level - 1] : 1) << level;
    }

    using Texts = std::span<const std::string>;
    // The comparison is exact, so "Coin" or a trailing space would fail.
    for (Texts currency :
         {Texts(F::clothes_ruby), Texts(F::neck_ruby), Texts(F::cat_clothes_ruby), Texts(F::cat_neck_ruby)}) {
        for (const std::string& c : currency) EXPECT_TRUE(c == "coin" || c == "ruby") << c;
    }
    // These badges are held as text because a cell may read EVENT or FINISH as well as a plain
    // flag.
    for (Texts badge : {Texts(F::clothes_new), Texts(F::neck_new), Texts(F::hat_new),
                        Texts(F::cat_clothes_new), Texts(F::cat_neck_new), Texts(F::cat_hat_new)}) {
        for (const std::string& b : badge) {
            EXPECT_TRUE(catalog_values::parse_flag(b) || b == "EVENT" || b == "FINISH") << b;
        }
    }

    for (int i = 0; i < F::achievement_num; ++i) {
        // Goals and pays are parallel lists: goals "1/2" need two pays, such as "10/20". A
        // differing count would leave a goal without a pay or a pay without a goal.
        const auto goals = pieces(F::achievement_goal[i]);
        const auto pays = pieces(F::achievement_pay[i]);
        EXPECT_EQ(goals.size(), pays.size()) << "achievement " << i;
        // A piece that is not a whole number becomes 0 through `value_or` and fails the same check
        // as a real 0.
        for (const auto& piece : goals) EXPECT_GT(catalog_values::parse_whole(piece).value_or(0), 0) << i;
        for (const auto& piece : pays) EXPECT_GT(catalog_values::parse_whole(piece).value_or(0), 0) << i;
        // One kind holds for all the pays of an achievement, however many pieces there are.
        const std::string& kind = F::achievement_pay_status[i];
        EXPECT_TRUE(kind == "coin" || kind == "ruby" || kind == "ticket" || kind == "exp") << kind;
    }
}
