#pragma once
// The only way the game persists its profile. A value stays readable in the engine's preference store
// under its key K and gets two companion entries: K + "_encryption_check", the tag (an MD5 digest, in
// lower-case hex, over the type name, a private key, one of five salts and the value's text), and
// K + "_used_key", the index of the salt. A value whose tag is missing or does not match reads as the
// default of the read, so an entry edited by hand or written by anything else is ignored: a changed
// value, tag or salt index, a salt index outside 0 to 4, a stored float that is not finite, an entry of
// another type than the read's (which the engine log tells, once for each value and read type).
//
// A float's tag covers its value times 1000 in single precision, rounded down: a hand edit within the
// same thousandth still matches.
//
// A value's tag is checked once, when the value is first read after a change of the store that the
// profile did not make itself (a start, a cloud load, a rollback), or when the profile writes it; the
// checked value is then served from memory until the store changes again.
//
// All three entries of a write reach the store in one transaction. The store is engine::prefs(); the
// salt is drawn from engine::salt_random(), never the game's stream. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

class EncryptedPlayerPrefs {
  public:
    EncryptedPlayerPrefs() = delete;

    // From the profile settings (core/profile_secrets.h); in place from the first use on.
    static const std::string privateKey;
    static const std::array<std::string, 5> keys;

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Whether the store holds an entry under the key itself; the tag is not looked at.
    static bool HasKey(std::string_view key);
    // Whether the key holds this very value with a sound tag, so that writing it again would change
    // nothing any read gives.
    static bool Holds(std::string_view key, const engine::PrefValue& value);
    // Removes the value and both companion entries.
    static void DeleteKey(std::string_view key);

  private:
    static std::string Md5(std::string_view strToEncrypt);
    static std::string tag(std::string_view type, int salt, std::string_view value_text);
    // Stores the value, then a fresh salt index and the tag for it.
    static void SaveEncryption(std::string_view key, engine::PrefValue value, std::string_view type,
                               std::string_view value_text);
    static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value_text);
    // The stored value when its tag matches, else nothing.
    static std::optional<engine::PrefValue> sound_value(std::string_view key);
    // sound_value, from memory while the store has not changed behind the profile.
    static const engine::PrefValue* checked(std::string_view key);
};
