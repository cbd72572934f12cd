// The cloud save record: a profile written and read back on an empty install is the same profile, and a
// record that is short, old or damaged changes only what its rules allow.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "account/CloudRecord.h"
#include "core/WalkSpots.h"
#include "core/list_text.h"
#include "tests/account/account_profile.h"

namespace {

using cloud_record::Texts;

// One profile value: how a test sets it, and its value as text for comparing.
struct Value {
    // Printed when a comparison fails, to tell which field was lost.
    std::string name;
    std::function<void()> set;
    // Reads the profile at the moment of the call, so the same entry serves before the save and
    // after the load.
    std::function<std::string()> get;
};

// The profile value is captured by reference and the given one by copy, so the entry stays valid
// after this function returns as long as the profile value lives. T also picks how the value is
// read, which is why texts are passed as std::string and not as bare literals.
template <class Profile, class T>
Value value(const std::string& name, Profile& profile, T given) {
    return {name, [&profile, given] { profile = given; },
            [&profile] {
                // The choice has to be made at compile time, because std::to_string has no
                // overload for a string and the other branch would not compile.
                if constexpr (std::is_same_v<T, std::string>)
                    return std::string(profile);
                else
                    return std::to_string(profile.get());
            }};
}

// A list is compared as one joined text, so a change in any element shows. The fill function is
// passed in because each list is assigned in its own way.
template <class List>
Value list(const std::string& name, List& items, std::function<void()> fill) {
    return {name, std::move(fill), [&items] { return list_text::join(std::span(items)); }};
}

// Gives a list a mix of all the item states. For six items with 2 selected the result is buy,
// not_buy, select, buy, not_buy, not_buy. The selected index must lie inside the list.
void fill_states(std::span<std::string> states, std::size_t selected) {
    for (std::size_t i = 0; i < states.size(); ++i) states[i] = i % 3 == 0 ? "buy" : "not_buy";
    // Written last so that it replaces whatever the loop put there.
    states[selected] = "select";
}

// Every field of the record with a value unlike the empty install's.
std::vector<Value> full_profile() {
    using S = std::string;
    // Each value has to survive the record's own format. The needs are whole hundredths because
    // they are written with two decimals: 0.333 would come back as 0.33. The dog's name holds "&",
    // which also separates a column's fields, so it comes back only if the writer escapes it. Each
    // _sel value repeats the index given to fill_states, since loading takes the selection from
    // the list.
    return {
        value("coin", logo::coin, 123456),
        value("ruby", logo::ruby, 321),
        value("dog_name", logo::dog_name, S("Bori & Co 100%")),
        value("cat_name", logo::cat_name, S("Nabi")),
        value("dog_start_date", logo::dog_start_date, S("2026-01-02-03-04-05")),
        value("cat_start_date", logo::cat_start_date, S("2026-02-02-03-04-05")),
        value("dog_first", logo::dog_first, 1),
        value("cat_first", logo::cat_first, 1),
        value("ad_skip", logo::ad_skip, 4),
        value("indate", logo::indate, S("2026-01-01T00:00:00.000Z")),
        value("skin_ticket", logo::skin_ticket, 2),
        list("pocket_cash", logo::pocket_cash,
             [] {
                 logo::pocket_cash = {"hungry", "expx2", "", "", ""};
             }),
        list("pocket_cash_num", logo::pocket_cash_num,
             [] {
                 // Counts go with the ids of pocket_cash slot by slot: three of "hungry", one of
                 // "expx2".
                 logo::pocket_cash_num = {3, 1, 0, 0, 0};
             }),
        value("big_check", logo::big_check, 1),
        value("video_time", logo::video_time, S("2026-03-01-10-00-00")),
        value("video_time1", logo::video_time1, S("2026-03-01-11-00-00")),
        value("video_time2", logo::video_time2, S("2026-03-01-12-00-00")),
        value("multi_star", logo::multi_star, 17),
        value("nickname", logo::nickcname, S("Bori")),
        value("skip_status", logo::skip_status, S("true")),
        value("save2_indate", logo::save2_indate, S("d2")),
        value("save3_indate", logo::save3_indate, S("d3")),
        value("check_date", logo::check_date, S("2026-03-01-09-00-00")),
        value("game_ruby", logo::game_ruby, 8),
        list("achievement_lv", logo::achievement_lv,
             [] { logo::achievement_lv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}; }),
        list("achievement_num", logo::achievement_num,
             [] { logo::achievement_num = {99, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1400}; }),
        value("update_2", logo::update_2, true),
        value("sns_share_num", logo::sns_share_num, 3),
        value("food_amount", logo::food_amount, 40),
        value("hungry", logo::hungry, 0.25f),
        value("energy", logo::energy, 0.5f),
        value("feel", logo::feel, 0.75f),
        value("dirty", logo::dirty, 1.0f),
        list("wall", logo::wall, [] { fill_states(logo::wall, 58); }),
        value("wall_sel", logo::wall_sel, 58),
        list("floor", logo::floor, [] { fill_states(logo::floor, 2); }),
        value("floor_sel", logo::floor_sel, 2),
        list("carpet", logo::carpet, [] { fill_states(logo::carpet, 5); }),
        value("carpet_sel", logo::carpet_sel, 5),
        list("bowl", logo::bowl, [] { fill_states(logo::bowl, 7); }),
        value("bowl_sel", logo::bowl_sel, 7),
        list("cousion", logo::cousion, [] { fill_states(logo::cousion, 45); }),
        value("cousion_sel", logo::cousion_sel, 45),
        list("toy", logo::toy, [] { fill_states(logo::toy, 1); }),
        value("toy_sel", logo::toy_sel, 1),
        list("bbok", logo::bbok, [] { fill_states(logo::bbok, 19); }),
        value("bbok_sel", logo::bbok_sel, 19),
        list("toilet", logo::toilet, [] { fill_states(logo::toilet, 36); }),
        value("toilet_sel", logo::toilet_sel, 36),
        list("pocket", logo::pocket,
             [] { logo::pocket = {"food_3", "biscuit_12", "", "", "", "", "food_0"}; }),
        list("pocket_num", logo::pocket_num, [] { logo::pocket_num = {5, 2, 0, 0, 0, 0, 1}; }),
        value("last_time", logo::last_time, S("2026-03-01-10-30-00")),
        value("food_choice", logo::food_choice, 3),
        list("training", logo::training,
             [] {
                 // A third is no whole hundredth, unlike the needs, so rounding this list to two
                 // decimals would change its joined text and fail the comparison.
                 logo::training = {1.0f, 0.3333333f, 0.1f, 0.0f};
             }),
        value("dog_grade", logo::dog_grade, 2),
        value("level", logo::level, 12),
        value("exp", logo::exp, 4567),
        value("dog_num", WalkSpots::dog_num, 3),
        list("clothes", logo::clothes, [] { fill_states(logo::clothes, 4); }),
        value("exp_time", logo::exp_time, S("2026-03-01-08-00-00")),
        list("neck", logo::neck, [] { fill_states(logo::neck, 17); }),
        list("hat", logo::hat, [] { fill_states(logo::hat, 20); }),
        value("dog_skin", logo::dog_skin, 5),
        value("oneday_video", logo::oneday_video, 2),
        value("baner_video_st", logo::baner_video_st, S("false")),
        value("game_down", logo::game_down, true),
        value("cat_hungry", logo::cat_hungry, 0.01f),
        value("cat_energy", logo::cat_energy, 0.99f),
        value("cat_feel", logo::cat_feel, 0.37f),
        value("cat_dirty", logo::cat_dirty, 0.5f),
        value("ad_st", logo::ad_st, S("true")),
        value("video_skip", logo::video_skip, true),
        list("cat_cousion", logo::cat_cousion, [] { fill_states(logo::cat_cousion, 9); }),
        value("cat_cousion_sel", logo::cat_cousion_sel, 9),
        list("scratcher", logo::scratcher, [] { fill_states(logo::scratcher, 11); }),
        value("scratcher_sel", logo::scratcher_sel, 11),
        list("cat_toilet", logo::cat_toilet, [] { fill_states(logo::cat_toilet, 30); }),
        value("cat_toilet_sel", logo::cat_toilet_sel, 30),
        value("cat_num", WalkSpots::cat_num, 4),
        list("cat_clothes", logo::cat_clothes, [] { fill_states(logo::cat_clothes, 32); }),
        list("cat_neck", logo::cat_neck, [] { fill_states(logo::cat_neck, 1); }),
        list("cat_hat", logo::cat_hat, [] { fill_states(logo::cat_hat, 2); }),
        value("cat_skin", logo::cat_skin, 6),
        value("daily_date", logo::daily_date, S("2026-03-01-09-00-00")),
        value("daily_num", logo::daily_num, 5),
        value("cat_grade", logo::cat_grade, 1),
        value("sport_num", logo::sport_num, 9),
        value("sport_score_rank", logo::sport_score_rank, 21),
        value("sport_rank_indate", logo::sport_rank_indate, S("r1")),
        value("day_cat_sport", logo::day_cat_sport, 2),
        value("day_dog_sport", logo::day_dog_sport, 3),
        value("dog_video_skin", logo::dog_video_skin, 1),
        value("cat_video_skin", logo::cat_video_skin, 2),
    };
}

// The tests change the lists in place, so each needs its own _set call, whereas single values are
// simply assigned. Run this after the last change and before write_profile. A list added to
// full_profile needs its call here too.
void store_lists() {
    logo::pocket_cash_set();
    logo::achievement_set();
    logo::wall_set();
    logo::floor_set();
    logo::carpet_set();
    logo::bowl_set();
    logo::cousion_set();
    logo::toilet_set();
    logo::toy_set();
    logo::bbok_set();
    logo::pocket_set();
    logo::training_set();
    logo::clothes_set();
    logo::neck_set();
    logo::hat_set();
    logo::cat_cousion_set();
    logo::scratcher_set();
    logo::cat_toilet_set();
    logo::cat_clothes_set();
    logo::cat_neck_set();
    logo::cat_hat_set();
}

// Tests build a record with record_of, damage single fields through fields and joined, then change
// the live profile and load the record. Whatever differs afterwards comes from the load.
class CloudRecordTest : public AccountProfileTest {
  protected:
    // Reads a record into the profile as the cloud load does; false when the record is refused.
    bool load(const Texts& texts) {
        // Parsing comes first and apply is a separate step, so a refused record returns before
        // anything in the profile is written.
        auto restore = cloud_record::parse(texts);
        if (!restore) return false;
        // All restored values are written inside one transaction.
        logo::transaction([&] { restore->apply(); });
        return true;
    }

    // The record of a profile that only sets what given sets.
    Texts record_of(const std::function<void()>& given) {
        // The changes have to come before store_lists, which would otherwise store the lists as
        // they were. They also stay in the live profile after the return, so a test must overwrite
        // a value before loading if it wants to see it restored.
        given();
        store_lists();
        return cloud_record::write_profile();
    }

    // A column's fields, and back.
    static std::vector<std::string> fields(const std::string& text) {
        // Starts with one empty field, so n separators give n + 1 fields: "a&&b" gives "a", "" and
        // "b", and an empty text gives one empty field. Escapes are left as they are.
        std::vector<std::string> out(1);
        for (char c : text) {
            if (c == '&')
                out.emplace_back();
            else
                out.back().push_back(c);
        }
        return out;
    }
    // Puts "&" between fields and none at the ends, so joining the result of fields gives back the
    // same text. That way a test changes only the field it means to.
    static std::string joined(const std::vector<std::string>& parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "&" : "") + parts[i];
        return text;
    }
};

TEST_F(CloudRecordTest, AFullProfileComesBackOnAnEmptyInstallFieldByField) {
    const std::vector<Value> profile = full_profile();
    for (const auto& v : profile) v.set();
    store_lists();
    std::vector<std::string> saved;
    // The expected texts are taken now, before the switch to the other store, because get reads
    // the live profile.
    for (const auto& v : profile) saved.push_back(v.get());
    const Texts texts = cloud_record::write_profile();

    engine::PreferenceStore other_install;
    engine::set_current_prefs(&other_install);
    // Replacing the store does not by itself empty the lists held in memory. They are cleared and
    // everything is read again from the empty store, otherwise the old values could pass for
    // restored ones.
    logo::clear_lists();
    logo::get_all();
    ASSERT_TRUE(load(texts));
    for (std::size_t i = 0; i < profile.size(); ++i) EXPECT_EQ(profile[i].get(), saved[i]) << profile[i].name;
    EXPECT_EQ(std::string(logo::dog_name), "Bori & Co 100%");
    // Writing the restored profile again must give the identical three texts. This also covers
    // record fields that full_profile does not list.
    EXPECT_EQ(cloud_record::write_profile(), texts);
}

// The writer gives a negative value its "-"; the reader takes it back, in a field and in a list.
TEST_F(CloudRecordTest, NegativeWholeNumbersComeBackAsWritten) {
    const Texts texts = record_of([] {
        logo::coin = -5;
        // The lowest int32 has no positive counterpart in that type, so a reader that took the
        // digits first and negated afterwards would overflow on it.
        logo::ruby = std::numeric_limits<int32_t>::min();
        logo::pocket_num[1] = -2;
        logo::achievement_num[3] = -7;
        // This value opens the race block, which the reader passes over when its field is empty;
        // sport_score_rank below is restored only as part of that block.
        logo::sport_num = 4;
        logo::sport_score_rank = -1;
        logo::dog_video_skin = -4;
    });
    engine::PreferenceStore other_install;
    engine::set_current_prefs(&other_install);
    logo::clear_lists();
    logo::get_all();
    // A value unlike the record's, so that the -5 can only come from the load.
    logo::coin = 3000;
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::coin, -5);
    EXPECT_EQ(logo::ruby, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(logo::pocket_num[1], -2);
    EXPECT_EQ(logo::achievement_num[3], -7);
    EXPECT_EQ(logo::sport_score_rank, -1);
    EXPECT_EQ(logo::dog_video_skin, -4);
}

// Pins the number of fields in each column, since the reader finds values by position. Adding or
// moving a field changes these counts and the indexes used throughout the tests below.
TEST_F(CloudRecordTest, AFreshProfileWritesItsFixedShape) {
    const Texts texts = record_of([] { logo::hungry = 0.5f; });
    EXPECT_EQ(fields(texts[0]).size(), 34u);
    EXPECT_EQ(fields(texts[1]).size(), 31u);
    EXPECT_EQ(fields(texts[2]).size(), 40u);
    // The row ids keep their mark and commas even when all of them are empty.
    EXPECT_EQ(fields(texts[0])[26], "indata,,,,");
    EXPECT_EQ(fields(texts[1])[1], "0.50");
    // The first field of this column and its last two are empty on a fresh profile, yet their
    // separators are still written so that positions hold.
    EXPECT_TRUE(texts[2].starts_with("&"));
    EXPECT_TRUE(texts[2].ends_with("&&"));
    // An item list with nothing bought is one comma per item.
    EXPECT_EQ(fields(texts[1])[5], std::string(59, ','));
}

TEST_F(CloudRecordTest, NeedsAreWrittenWithTwoDecimalsRoundedHalfAwayFromZero) {
    struct Case {
        float need;
        const char* text;
    };
    // 0.125 is exact in binary and so a true tie between 0.12 and 0.13; rounding half to even
    // would give 0.12. The value 0.994 shows that the rest is rounded to the nearest and not
    // upwards.
    for (Case c : {Case{0.5f, "0.50"}, Case{1.0f, "1.00"}, Case{0.125f, "0.13"}, Case{0.0f, "0.00"},
                   Case{0.994f, "0.99"}}) {
        const Texts texts = record_of([&] { logo::energy = c.need; });
        EXPECT_EQ(fields(texts[1])[2], c.text) << c.need;
    }
}

// Missing fields are not all treated alike: the achievement levels keep what the profile has,
// while update_2 and sns_share_num go back to false and 0.
TEST_F(CloudRecordTest, AShortOldGeneralColumnKeepsTheAchievementsAndResetsTheLaterFlags) {
    Texts texts = record_of([] { logo::coin = 77; });
    std::vector<std::string> general = fields(texts[0]);
    // Drops fields 30 to 33 of the 34, as in a record that ends earlier.
    general.resize(30);
    texts[0] = joined(general);
    // The live profile now differs from the record in each value checked, so a kept, a restored
    // and a reset value can be told apart.
    logo::coin = 5;
    logo::achievement_lv[3] = 4;
    logo::achievement_set();
    logo::update_2 = true;
    logo::sns_share_num = 9;
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::coin, 77);
    EXPECT_EQ(logo::achievement_lv[3], 4);
    EXPECT_FALSE(logo::update_2);
    EXPECT_EQ(logo::sns_share_num, 0);
}

TEST_F(CloudRecordTest, FieldsOutOfBoundsLeaveTheirValueAndTheOthersStillRestore) {
    struct Case {
        std::size_t column, field;
        std::string text;
    };
    // Each entry names a column, a field in it and the bad text. Coin gets a number beyond int32,
    // trailing letters and nothing at all; hungry gets values outside 0 to 1, "nan" and a decimal
    // comma; level gets 99 and -1; the dog's name gets 300 characters.
    const std::vector<Case> bad = {
        {0, 0, "99999999999"}, {0, 0, "12abc"}, {0, 0, ""},    {1, 1, "1.5"}, {1, 1, "nan"},
        {1, 1, "0,50"},        {1, 1, "-0.1"},  {1, 20, "99"}, {1, 20, "-1"}, {0, 2, std::string(300, 'x')},
    };
    for (const Case& c : bad) {
        Texts texts = record_of([] {
            logo::coin = 10;
            logo::hungry = 0.2f;
            logo::level = 3;
            logo::dog_name = "Bori";
            logo::ruby = 4;
        });
        std::vector<std::string> column = fields(texts[c.column]);
        column[c.field] = c.text;
        texts[c.column] = joined(column);
        // Only ruby is moved away from the record's value. Its return to 4 proves that the fields
        // after a bad coin, or in another column than the bad one, are still applied.
        logo::ruby = 0;
        // A bad field does not refuse the record: the load succeeds and skips that field alone.
        ASSERT_TRUE(load(texts)) << c.text;
        EXPECT_EQ(logo::coin, 10) << c.text;
        EXPECT_FLOAT_EQ(logo::hungry, 0.2f) << c.text;
        EXPECT_EQ(logo::level, 3) << c.text;
        EXPECT_EQ(std::string(logo::dog_name), "Bori") << c.text;
        EXPECT_EQ(logo::ruby, 4) << c.text;
    }
}

// The counterpart of the single bad field: a column with too many fields or of excessive length
// makes the load fail as a whole.
TEST_F(CloudRecordTest, AColumnThatIsNoRecordRefusesTheWholeRecord) {
    const Texts good = record_of([] { logo::coin = 10; });
    for (std::size_t column = 0; column < 3; ++column) {
        // Ten more separators mean ten fields too many; the other text is a single field of 40000
        // characters.
        for (const std::string& junk : {good[column] + "&&&&&&&&&&", std::string(40000, '1')}) {
            Texts texts = good;
            texts[column] = junk;
            logo::coin = 3;
            EXPECT_FALSE(load(texts));
            // Coin sits in column 0, yet it stays at 3 even when column 1 or 2 is the bad one, so
            // nothing of the good columns is applied either.
            EXPECT_EQ(logo::coin, 3);
        }
    }
}

TEST_F(CloudRecordTest, ItemListsFromAnotherCatalogSize) {
    Texts texts = record_of([] {});
    std::vector<std::string> column = fields(texts[1]);
    // With every wall bought beforehand, a "not_buy" after the load must have come from the
    // record.
    logo::wall.fill("buy");
    logo::wall_sel = 7;
    logo::wall_set();

    column[5] = "b,s,";  // a smaller catalog: the rest is not bought
    texts[1] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::wall[0], "buy");
    EXPECT_EQ(logo::wall[1], "select");
    EXPECT_EQ(logo::wall[2], "not_buy");
    EXPECT_EQ(logo::wall[58], "not_buy");
    // The selection is taken from the position of "s" in the list, index 1, and replaces the 7 set
    // above.
    EXPECT_EQ(logo::wall_sel, 1);

    column[5] = "";  // nothing bought: the selection stays
    texts[1] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::wall[1], "not_buy");
    EXPECT_EQ(logo::wall_sel, 1);

    // The "s" stands after 30 commas and so belongs to item 30, while the hats end at index 20.
    column[26] = std::string(30, ',') + "s,";  // more than the hats: the surplus is ignored
    texts[1] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::hat[20], "not_buy");
}

// A count already in the profile wins over the record's: 3 onto 1 stays 1, and only 3 onto 0
// becomes 3. An empty field differs from an unreadable one: empty sets the count to 0, while "x"
// keeps the 2.
TEST_F(CloudRecordTest, TheDaysVideoCountComesOnlyOntoAProfileWithoutOne) {
    struct Case {
        const char* field;
        int before, after;
    };
    for (Case c : {Case{"3", 0, 3}, Case{"3", 1, 1}, Case{"", 2, 0}, Case{"0", 0, 0}, Case{"x", 2, 2}}) {
        Texts texts = record_of([] {});
        std::vector<std::string> column = fields(texts[1]);
        column[28] = c.field;
        texts[1] = joined(column);
        // Set after the record is built, because record_of would otherwise write this count into
        // it.
        logo::oneday_video = c.before;
        ASSERT_TRUE(load(texts));
        EXPECT_EQ(logo::oneday_video, c.after) << c.field << " onto " << c.before;
    }
}

TEST_F(CloudRecordTest, TheRaceBlockNeedsItsFirstFieldAndStopsAtTheFirstBadOne) {
    Texts texts = record_of([] {
        logo::sport_num = 4;
        logo::sport_score_rank = 5;
        logo::sport_rank_indate = "r";
        logo::day_cat_sport = 6;
        logo::day_dog_sport = 7;
    });
    std::vector<std::string> column = fields(texts[2]);
    // The live values are all set to 1, unlike the record's 4 to 7, so each check tells whether
    // its field was read.
    logo::sport_num = 1;
    logo::sport_score_rank = 1;
    logo::day_cat_sport = 1;
    logo::day_dog_sport = 1;

    // Field 30 is the block's first; left empty, sport_num is not even reset to 0.
    column[30] = "";
    texts[2] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::sport_num, 1);

    column[30] = "4";
    // Fields 30 to 32 are read before the bad one, so sport_num and the rank are restored. The
    // reader stops at 33, and day_dog_sport keeps its 1 although the record holds a readable 7 for
    // it.
    column[33] = "x";
    texts[2] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(logo::sport_num, 4);
    EXPECT_EQ(logo::sport_score_rank, 5);
    EXPECT_EQ(logo::day_cat_sport, 1);
    EXPECT_EQ(logo::day_dog_sport, 1);
}

TEST_F(CloudRecordTest, RowIdsComeBackOnlyUnderTheirMark) {
    Texts texts = record_of([] {});
    std::vector<std::string> column = fields(texts[0]);
    logo::save2_indate = "mine";
    // The text has the right shape but another mark in front, so its ids are ignored and "mine"
    // stays.
    column[26] = "other,a,b,c,";
    texts[0] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(std::string(logo::save2_indate), "mine");

    // Under the right mark the ids go by position, the first to save1_indate and the third to
    // save3_indate.
    column[26] = "indata,a,b,c,";
    texts[0] = joined(column);
    ASSERT_TRUE(load(texts));
    EXPECT_EQ(std::string(logo::save1_indate), "a");
    EXPECT_EQ(std::string(logo::save3_indate), "c");
}

}  // namespace
