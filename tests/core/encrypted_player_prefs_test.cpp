/*
 * Checks a profile that stores a value as three entries: the value itself, a tag under
 * `_encryption_check` and a salt index under `_used_key`. The tag is an MD5 over the type, the
 * private key, the chosen salt and the value's text, and a read whose tag does not match gives the
 * caller's default. Tests queue a salt with `next_salt`, write through the profile class, then
 * read or edit the raw `store` beneath it. The queue must be filled before the write that is meant
 * to use it.
 */
#include <openssl/evp.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/core/Log.h"
#include "tests/core/profile_fixture.h"

namespace {

// Gives lower-case hex, two digits a byte, so MD5's 16 bytes become 32 characters. The case
// matters: a stored tag in upper case does not match.
std::string md5_hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // Two hex digits and the terminating zero.
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// Builds the tag apart from the class's own code, using only its key and salts. The parts are
// joined by underscores, so -42 written as a whole number ends in "_-42" and starts with "int_".
// `salt` indexes `keys` directly and must be 0 to 4.
std::string expected_tag(const std::string& type, int salt, const std::string& value_text) {
    return md5_hex(type + "_" + EncryptedPlayerPrefs::privateKey + "_" +
                   EncryptedPlayerPrefs::keys[static_cast<size_t>(salt)] + "_" + value_text);
}

}  // namespace

using EncryptedPlayerPrefsTest = ProfileTest;

// A change of the private key or of any salt makes every stored profile unreadable; these pin them.
TEST_F(EncryptedPlayerPrefsTest, SettingsGiveTheTagsEveryInstallHas) {
    // Element i is the tag of the whole number 3000 written under salt i, so the order here must
    // follow the order of the salts.
    const char* pinned[] = {"eefa2a0e0c225b436fcf255b4101e4ee", "5c1be853ade10db74c113716e09abed1",
                            "c7e6121bf696210e01e6690bccba390d", "da34847867bf068686b334afe7af544a",
                            "74c752c46c8ce6487303ab0ed18fa33a"};
    for (int salt = 0; salt < 5; ++salt) {
        next_salt(salt);
        EncryptedPlayerPrefs::SetInt("Money", 3000);
        EXPECT_EQ(store.get_string("Money_encryption_check"), pinned[salt]) << "salt " << salt;
        EXPECT_EQ(store.get_int("Money_used_key"), salt);
    }
    EXPECT_EQ(EncryptedPlayerPrefs::privateKey.size(), 20u);
    for (const auto& salt : EncryptedPlayerPrefs::keys) EXPECT_EQ(salt.size(), 8u);
}

TEST_F(EncryptedPlayerPrefsTest, TagCoversTypeSaltAndValueText) {
    // `write` stores one value under "k"; `value_text` is the text its tag must cover. A float is
    // covered as its value times 1000, rounded down: 0.5 gives "500", and -0.0005 gives -0.5,
    // which rounds down to "-1".
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* type;
        const char* value_text;
    };
    const Case cases[] = {
        {"negative int", [] { EncryptedPlayerPrefs::SetInt("k", -42); }, "int", "-42"},
        {"half", [] { EncryptedPlayerPrefs::SetFloat("k", 0.5f); }, "float", "500"},
        {"one", [] { EncryptedPlayerPrefs::SetFloat("k", 1.0f); }, "float", "1000"},
        {"rounded toward minus infinity", [] { EncryptedPlayerPrefs::SetFloat("k", -0.0005f); }, "float",
         "-1"},
        // 0.7f is 0.69999998...: times 1000 in single precision it is exactly 700, in double 699.99998.
        {"single precision", [] { EncryptedPlayerPrefs::SetFloat("k", 0.7f); }, "float", "700"},
        {"general form from ten million", [] { EncryptedPlayerPrefs::SetFloat("k", 12345.678f); }, "float",
         "1.234568E+07"},
        {"empty text", [] { EncryptedPlayerPrefs::SetString("k", ""); }, "string", ""},
        {"text as bytes", [] { EncryptedPlayerPrefs::SetString("k", "\xeb\xbd\x80 a_b"); }, "string",
         "\xeb\xbd\x80 a_b"},
    };
    int salt = 0;
    for (const auto& c : cases) {
        // Runs 1, 2, 3, 4, 0, 1, 2, 3 over the eight cases, so the five salts are all used.
        salt = (salt + 1) % 5;
        next_salt(salt);
        c.write();
        EXPECT_EQ(store.get_string("k_encryption_check"), expected_tag(c.type, salt, c.value_text)) << c.what;
    }
}

TEST_F(EncryptedPlayerPrefsTest, SaltsComeFromTheSaltStreamNeverTheGameStream) {
    // A number waiting in the game stream shows whether the write draws from it: it must still be
    // queued afterwards, while the salt comes out as the 1 queued for salts.
    engine::game_random().queue_next(4);
    next_salt(1);
    EncryptedPlayerPrefs::SetInt("Level", 3);
    EXPECT_EQ(engine::game_random().queued_count(), 1u);
    EXPECT_EQ(store.get_int("Level_used_key"), 1);
    // Draws the number queued above, so that it is not left over when the test ends.
    engine::game_random().range_int(0, 5);
}

TEST_F(EncryptedPlayerPrefsTest, WrittenValuesReadBackAndMissingOnesReadTheDefault) {
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("never"), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("never", 7), 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("never", 0.25f), 0.25f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("never", "x"), "x");

    // The lowest whole number checks that the sign and the full range survive the round trip.
    EncryptedPlayerPrefs::SetInt("int", std::numeric_limits<int32_t>::min());
    // The tag covers only whole thousandths, but the stored float keeps its full precision, so the
    // read must return exactly this value.
    EncryptedPlayerPrefs::SetFloat("float", -12.3456f);
    // An empty text that was stored is not a missing one: the read below must give "" and not the
    // default "x".
    EncryptedPlayerPrefs::SetString("empty", "");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("int", 7), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("float", 1.0f), -12.3456f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("empty", "x"), "");

    // The same value under salts 1 and 3 gets two different tags, and the second write must
    // replace tag and index together for the value to read back.
    next_salt(1);
    EncryptedPlayerPrefs::SetInt("twice", 5);
    std::string first_tag = store.get_string("twice_encryption_check");
    next_salt(3);
    EncryptedPlayerPrefs::SetInt("twice", 5);
    EXPECT_NE(store.get_string("twice_encryption_check"), first_tag);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("twice"), 5);
}

TEST_F(EncryptedPlayerPrefsTest, AReadOfAnotherTypeGivesTheDefaultAndTheLogSaysSo) {
    // A log of its own, so that the list compared at the end holds only this test's lines.
    engine::Log log;
    engine::set_current_log(&log);
    EncryptedPlayerPrefs::SetInt("int", 5);
    EncryptedPlayerPrefs::SetString("text", "5");
    EncryptedPlayerPrefs::SetFloat("float", 5.0f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("float", -1), -1);
    // Zero has the same tag text whatever the read, so the stored type must match as well.
    EncryptedPlayerPrefs::SetInt("zero", 0);
    // Only the value entry changes here; the tag still belongs to the whole number 0. This read
    // gives the default but adds no line to the list expected below.
    store.set_string("zero", "not a number");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("zero", 9), 9);

    // Once for each value the key holds and type it is read as, however often it is read.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(EncryptedPlayerPrefs::GetInt("text", -1), -1);
    // A new value under the key lets the same mismatch be logged once more, which is the fifth
    // expected line. The three repeated reads above add none.
    EncryptedPlayerPrefs::SetString("text", "6");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(log.take_new_lines(),
              (std::vector<std::string>{
                  "profile: int holds a whole number, read as a text: the default is used",
                  "profile: int holds a whole number, read as a float: the default is used",
                  "profile: text holds a text, read as a whole number: the default is used",
                  "profile: float holds a float, read as a whole number: the default is used",
                  "profile: text holds a text, read as a whole number: the default is used",
              }));
    // `log` is a local, so it must stop being the current log before it is destroyed.
    engine::set_current_log(nullptr);
}

// Hand edits of the store: each leaves the three entries in place and the value reading as the default.
TEST_F(EncryptedPlayerPrefsTest, AnyHandEditReadsAsTheDefault) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> edit;
    };
    const Case cases[] = {
        {"value", [](auto& s) { s.set_int("Money", 999999); }},
        {"tag", [](auto& s) { s.set_string("Money_encryption_check", "0123456789abcdef0123456789abcdef"); }},
        {"tag in upper case",
         [](auto& s) {
             std::string tag = s.get_string("Money_encryption_check");
             // The cast keeps `toupper` within its valid range, as a plain char may be negative.
             for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             s.set_string("Money_encryption_check", tag);
         }},
        {"salt index", [](auto& s) { s.set_int("Money_used_key", 3); }},
        {"salt index above the salts", [](auto& s) { s.set_int("Money_used_key", 5); }},
        {"negative salt index", [](auto& s) { s.set_int("Money_used_key", -1); }},
        {"value of another type", [](auto& s) { s.set_float("Money", 3000.0f); }},
        {"tag of another type", [](auto& s) { s.set_int("Money_encryption_check", 1); }},
        {"tag removed", [](auto& s) { s.delete_key("Money_encryption_check"); }},
    };
    for (const auto& c : cases) {
        // Written under salt 2, so that the index edits all change something: 3 names a real salt
        // that gives another tag, while 5 and -1 lie outside the five salts and must give the
        // default as well.
        next_salt(2);
        EncryptedPlayerPrefs::SetInt("Money", 3000);
        c.edit(store);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Money", -7), -7) << c.what;
    }
    store.delete_all();
    store.set_int("Money", 3000);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Money"), 0) << "a value written without its tag";
}

TEST_F(EncryptedPlayerPrefsTest, AMissingSaltIndexMeansSaltZero) {
    // Salt 0 is required here. With the index entry gone the read takes index 0, and a tag made
    // with another salt would not match.
    next_salt(0);
    EncryptedPlayerPrefs::SetString("Pet", "cat");
    store.delete_key("Pet_used_key");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Pet"), "cat");
}

TEST_F(EncryptedPlayerPrefsTest, FloatTagCoversWholeThousandths) {
    // 0.5 and 0.5004 share the whole thousandth 500, so the tag still fits and the edited value is
    // returned; 0.501 does not share it and reads as the default.
    EncryptedPlayerPrefs::SetFloat("Feel", 0.5f);
    store.set_float("Feel", 0.5004f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Feel"), 0.5004f);
    store.set_float("Feel", 0.501f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Feel"), 0.0f);
}

TEST_F(EncryptedPlayerPrefsTest, AFloatThatIsNotFiniteReadsAsTheDefault) {
    for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        EncryptedPlayerPrefs::SetFloat("Energy", value);
        EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Energy", 0.75f), 0.75f) << value;
    }
}

TEST_F(EncryptedPlayerPrefsTest, DeleteKeyRemovesTheValueAndItsCompanions) {
    EncryptedPlayerPrefs::SetInt("Ruby", 50);
    EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("Ruby"));
    store.set_int("Ruby_encryption_check", 0);
    EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("Ruby")) << "HasKey does not look at the tag";
    EncryptedPlayerPrefs::DeleteKey("Ruby");
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("Ruby"));
    // Zero entries left means that the value, the tag and the salt index went together.
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Ruby", 1), 1);
}

// A checked value is kept between reads; every change of the store that the profile did not write
// itself is still seen by the next read.
TEST_F(EncryptedPlayerPrefsTest, AValueKeptFromAnEarlierReadFollowsEveryChangeOfTheStore) {
    struct Case {
        const char* what;
        // How many salts `change` uses up: one for a write through the profile, none for a raw
        // edit of the store. Queuing exactly that many leaves none over for the next case.
        int salts_drawn;
        std::function<void(engine::PreferenceStore&)> change;
        // The value expected after the change; -1 is the default passed to the read.
        int32_t reads;
    };
    const Case cases[] = {
        {"a rolled-back transaction", 1,
         [](auto& s) {
             // The read inside sees 10, so 10 may be kept by then. Once the throw has rolled the
             // store back, the next read must return to 3000.
             try {
                 s.transaction([] {
                     EncryptedPlayerPrefs::SetInt("Money", 10);
                     EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Money"), 10) << "reads inside see its writes";
                     throw std::runtime_error("refused");
                 });
             } catch (const std::runtime_error&) {
             }
         },
         3000},
        {"another profile's entries copied in", 1,
         [](auto& s) {
             engine::PreferenceStore cloud;
             engine::set_current_prefs(&cloud);
             EncryptedPlayerPrefs::SetInt("Money", 42);
             // `cloud` dies with this lambda, so the old store must be current again before that.
             // It is emptied next, so that the copied entries replace its own and do not mix with
             // them.
             engine::set_current_prefs(&s);
             s.delete_all();
             s.set_entries(cloud.all_entries());
         },
         42},
        {"a value written without its tag", 0, [](auto& s) { s.set_int("Money", 5); }, -1},
    };
    for (const auto& c : cases) {
        store.delete_all();
        next_salt(1);
        EncryptedPlayerPrefs::SetInt("Money", 3000);
        // This read is part of the setup: it gives the profile a checked value to keep, without
        // which the change below would prove nothing about kept values.
        ASSERT_EQ(EncryptedPlayerPrefs::GetInt("Money", -1), 3000) << c.what;
        for (int i = 0; i < c.salts_drawn; ++i) next_salt(4);
        c.change(store);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Money", -1), c.reads) << c.what;
    }
}
