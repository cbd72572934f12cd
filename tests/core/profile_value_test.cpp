/*
 * Uses the static profile values of logo as ordinary numbers, texts and bools, and checks what
 * reaches the preference store behind them. Reads and writes go to the current store through
 * EncryptedPlayerPrefs, which keeps a tag beside each value; an entry whose tag does not match
 * reads as its default. The tests also cover the limits of whole numbers, skipped writes,
 * reopening from disk and rollback of a transaction.
 */
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

#include "core/list_text.h"
#include "core/logo.h"
#include "tests/core/profile_fixture.h"
#include "tests/support/TempFolder.h"

using ProfileValueTest = ProfileTest;

TEST_F(ProfileValueTest, AFreshProfileReadsTheDefaultOfEachKind) {
    EXPECT_EQ(logo::coin, 0);
    EXPECT_EQ(logo::hungry, 0.0f);
    EXPECT_EQ(logo::pet, "");
    for (bool value : {bool(logo::sound), bool(logo::bgm), bool(logo::effect), bool(logo::ui_status),
                       bool(logo::t_camera), bool(logo::camera_alram), bool(logo::token_login_check)}) {
        EXPECT_TRUE(value);
    }
    for (bool value :
         {bool(logo::update), bool(logo::update_2), bool(logo::video_skip), bool(logo::game_down)}) {
        EXPECT_FALSE(value);
    }
}

TEST_F(ProfileValueTest, ValuesReadAndWriteLikePlainValues) {
    logo::coin = 3000;
    logo::coin = logo::coin - 120;
    logo::coin += 20;
    // Starts from the default 0 and gives -5: the subtraction itself does not stop at zero.
    logo::ruby -= 5;
    logo::feel = 0.5f;
    logo::feel += 0.25f;
    logo::dog_name = "Bori";
    // Assigning one profile value to another must copy the text into Catname's own entry, which is
    // read back below.
    logo::cat_name = logo::dog_name;
    EXPECT_EQ(logo::coin, 2900);
    EXPECT_EQ(logo::ruby, -5);
    EXPECT_EQ(logo::feel, 0.75f);
    EXPECT_TRUE(logo::cat_name == "Bori");
    EXPECT_TRUE("Bori" != logo::pet);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Money"), 2900);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Catname"), "Bori");
    // A change behind the property is seen at the next read.
    EncryptedPlayerPrefs::SetInt("Money", 10);
    EXPECT_EQ(logo::coin.get(), 10);
}

// A stored balance may already stand at the edge of what it holds (an edited profile, a loaded record):
// a reward or a price moves it to the edge and no further, never round to the other end.
TEST_F(ProfileValueTest, AWholeNumberStopsAtTheEdgeOfWhatItHolds) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
    logo::coin = top - 1;
    logo::coin += 1000;
    EXPECT_EQ(logo::coin, top);
    // The amount is larger than an int32_t, so it must arrive as 64 bits and be limited only after
    // that; cutting it down first would add a wrong number.
    logo::coin += int64_t{top} * 4;
    EXPECT_EQ(logo::coin, top);
    logo::ruby = bottom + 1;
    logo::ruby -= 2;
    EXPECT_EQ(logo::ruby, bottom);
    // The smallest int64_t cannot be negated, so a subtraction done as adding the negated amount
    // would overflow. Taking away a huge negative amount must end at the top.
    logo::ruby -= std::numeric_limits<int64_t>::min();
    EXPECT_EQ(logo::ruby, top);
    int counter = top;
    add_bounded(counter, 2);
    EXPECT_EQ(counter, top);
}

TEST_F(ProfileValueTest, AnUnchangedValueIsNotWrittenAgainUnlessItsTagIsBroken) {
    logo::feel = 0.5f;
    logo::coin = 40;
    // The revision changes with a write, so an equal number afterwards shows that nothing was
    // stored.
    const uint64_t written = store.revision();
    logo::feel.set_if_changed(0.5f);
    logo::coin.set_if_changed(40);
    EXPECT_EQ(store.revision(), written);

    logo::feel.set_if_changed(0.25f);
    EXPECT_NE(store.revision(), written);
    EXPECT_EQ(logo::feel, 0.25f);
    // A hand edit reads as the default, and the default set again is written with a sound tag.
    store.set_string("Feel_encryption_check", "edited");
    // The fallback -1 tells a refused entry from a stored 0.
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Feel", -1.0f), -1.0f);
    // The edited entry already reads as 0, so comparing values alone would skip this write and
    // leave the broken tag in place.
    logo::feel.set_if_changed(0.0f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Feel", -1.0f), 0.0f);
}

TEST_F(ProfileValueTest, BoolsAreStoredAsTextAndReadByTheirRule) {
    logo::sound = false;
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Sound"), "False");
    EXPECT_FALSE(logo::sound);
    logo::video_skip = true;
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Video_skip"), "True");
    EXPECT_TRUE(logo::video_skip);

    struct Case {
        const char* stored;
        bool default_true_reads;
        bool default_false_reads;
    };
    // "True", "true", "False" and "false" are read as they say by both kinds. The other texts fall
    // back to the default, so "FALSE" reads true for bgm and false for game_down.
    for (const Case& c : {Case{"True", true, true}, Case{"true", true, true}, Case{"TRUE", true, false},
                          Case{"1", true, false}, Case{"", true, false}, Case{"False", false, false},
                          Case{"false", false, false}, Case{"FALSE", true, false}}) {
        EncryptedPlayerPrefs::SetString("Bgm", c.stored);
        EncryptedPlayerPrefs::SetString("Game_down_01", c.stored);
        EXPECT_EQ(logo::bgm, c.default_true_reads) << '"' << c.stored << '"';
        EXPECT_EQ(logo::game_down, c.default_false_reads) << '"' << c.stored << '"';
    }
}

TEST_F(ProfileValueTest, TheRaceModeStaticFollowsItsKeyButCanBeSetAlone) {
    logo::multi_mode = "Multi";
    EXPECT_EQ(logo::Multi_mode, "Multi");
    logo::Multi_mode = "AI";
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Multi_mode"), "Multi");
    // This read copies the stored mode into the static again, which is why the next line finds
    // "Multi" and not "AI".
    EXPECT_EQ(logo::multi_mode, "Multi");
    EXPECT_EQ(logo::Multi_mode, "Multi");
}

// The inner scopes close the store, so each reopening reads what was saved in the file. The
// current store is set to null before its object goes away, or the profile values would use a
// dangling pointer.
TEST(ProfileValueOnDisk, ValuesSurviveReopeningAndAHandEditReadsAsTheDefault) {
    TempFolder folder;
    auto file = folder / engine::PreferenceStore::file_name;
    {
        engine::PreferenceStore store(file);
        engine::set_current_prefs(&store);
        logo::coin = 3000;
        logo::energy = 0.3f;
        logo::last_time = "2025-03-01-12-00-00";
        logo::bgm = false;
        logo::update = true;
        engine::set_current_prefs(nullptr);
    }
    {
        engine::PreferenceStore store(file);
        engine::set_current_prefs(&store);
        EXPECT_EQ(logo::coin, 3000);
        EXPECT_EQ(logo::energy, 0.3f);
        EXPECT_EQ(logo::last_time, "2025-03-01-12-00-00");
        EXPECT_FALSE(logo::bgm);
        EXPECT_TRUE(logo::update);
        // Writing to the store directly changes the value but not its tag, so these three read as
        // defaults below. The energy entry is not touched and keeps 0.3.
        store.set_int("Money", 999999);
        store.set_string("Last_time", "2099-01-01-00-00-00");
        store.set_string("Bgm", "True");
        engine::set_current_prefs(nullptr);
    }
    engine::PreferenceStore store(file);
    engine::set_current_prefs(&store);
    EXPECT_EQ(logo::coin, 0);
    EXPECT_EQ(logo::energy, 0.3f);
    EXPECT_EQ(logo::last_time, "");
    EXPECT_TRUE(logo::bgm) << "an edited bool reads its rule's default";
    engine::set_current_prefs(nullptr);
}

TEST_F(ProfileValueTest, AProfileTransactionKeepsTagsAndSaltsAndRollsBackAsOne) {
    logo::coin = 3000;
    // Queued after the first coin write, so that write does not use them up. Inside the
    // transaction the coin takes 3 and the bowl list takes 1, in the order queued.
    next_salt(3);
    next_salt(1);
    logo::transaction([] {
        logo::coin = logo::coin - 300;
        logo::bowl[1] = "buy";
        logo::bowl_set();
        EXPECT_EQ(logo::coin, 2700) << "reads inside see the change's own writes";
    });
    EXPECT_EQ(store.get_int("Money_used_key"), 3);
    EXPECT_EQ(store.get_int("bowl_used_key"), 1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("bowl"),
              list_text::join(std::span<const std::string>(logo::bowl)));

    // The exception must pass through to the caller after the rollback. Ruby had no entry before,
    // so afterwards not even its tag may remain.
    EXPECT_THROW(logo::transaction([] {
                     logo::coin = 0;
                     logo::ruby = 99;
                     throw std::runtime_error("refused");
                 }),
                 std::runtime_error);
    EXPECT_EQ(logo::coin, 2700) << "the value and its tag came back together";
    EXPECT_EQ(logo::ruby, 0);
    EXPECT_FALSE(store.has_key("Ruby_encryption_check"));
}
