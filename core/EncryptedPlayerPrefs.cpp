/*
 * Each write turns its value into a text, draws a salt, and hands the value, its tag and the salt
 * index to the store in one call. Each read goes through checked, which answers from a map in
 * memory and falls back to sound_value and CheckEncryption for a key not yet in it. Writing and
 * checking must build the same text and type name, or the value reads as the default. The map is
 * tied to the store's revision number, so a write has to compare revisions before it touches the
 * store.
 */
#include "core/EncryptedPlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/list_text.h"
#include "core/profile_secrets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/crypto/Digest.h"

namespace {

// Both suffixes are part of the stored format: with another spelling, the companions of values
// already stored are no longer found and those values read as defaults.
constexpr std::string_view tag_suffix = "_encryption_check";
constexpr std::string_view salt_suffix = "_used_key";

std::string with_suffix(std::string_view key, std::string_view suffix) {
    std::string joined(key);
    joined += suffix;
    return joined;
}

std::string int_text(int32_t value) { return std::to_string(value); }

// The value times 1000 in single precision, rounded toward minus infinity, as a whole number; from
// 10,000,000 on (and for values that are not finite) the general form with 7 significant digits.
std::string float_text(float value) {
    // 1.2345 becomes 1234.5 and gives "1234"; -0.0005 becomes -0.5 and gives "-1", since floor
    // goes down and not toward zero.
    float thousandths = std::floor(value * 1000.0f);
    // The bound keeps the cast within int32_t. A NaN or an infinity fails the comparison too, so
    // neither reaches the cast.
    if (std::fabs(thousandths) < 1e7f) return std::to_string(static_cast<int32_t>(thousandths));
    return list_text::format_float(thousandths);
}

// The store's entries whose tag has been checked, each as its value or as nothing when it has no sound
// value, as of one revision of the store. The profile's own writes keep it current; any other change
// of the store (a cloud load, a rollback, another store) empties it.
struct CheckedValues {
    uint64_t revision = 0;
    std::map<std::string, std::optional<engine::PrefValue>, std::less<>> values;
};

CheckedValues& checked_values() {
    static CheckedValues checked;
    return checked;
}

// What a read of a value just written gives: a float that is not finite reads as the default.
std::optional<engine::PrefValue> as_read(const engine::PrefValue& value) {
    // Keeps the map in step with sound_value, which refuses the same floats when it reads them
    // from the store.
    const auto* real = std::get_if<float>(&value);
    if (real && !std::isfinite(*real)) return std::nullopt;
    return value;
}

// A sound value read as another type reads as the read's default; the log says so once for each value a
// key holds and type it is read as (one table for each type), since the game reads some values every
// frame.
template <class Wanted>
const Wanted* as_type(std::string_view key, const engine::PrefValue* value, const char* wanted) {
    if (!value) return nullptr;
    if (const auto* typed = std::get_if<Wanted>(value)) return typed;
    // Only the value told last is kept for a key, so one that goes from 3 to 4 and back to 3 is
    // logged three times.
    static std::map<std::string, engine::PrefValue, std::less<>> told;
    auto found = told.find(key);
    if (found != told.end() && found->second == *value) return nullptr;
    told.insert_or_assign(std::string(key), *value);
    engine::log("profile: " + std::string(key) + " holds " +
                (std::holds_alternative<int32_t>(*value) ? "a whole number"
                 : std::holds_alternative<float>(*value) ? "a float"
                                                         : "a text") +
                ", read as " + wanted + ": the default is used");
    return nullptr;
}

std::array<std::string, 5> salts_from_settings() {
    std::array<std::string, 5> salts;
    // The order counts: a value is stored with its salt's index, so moving a salt to another place
    // breaks the tags made with it.
    for (size_t i = 0; i < salts.size(); ++i) salts[i] = std::string(profile_secrets::salts()[i]);
    return salts;
}

}  // namespace

const std::string EncryptedPlayerPrefs::privateKey{profile_secrets::private_key()};
const std::array<std::string, 5> EncryptedPlayerPrefs::keys = salts_from_settings();

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) {
    return platform::md5_hex(strToEncrypt);
}

// The digest covers type, private key, salt and value text joined by "_", so a whole number 250
// ends in "_250". `salt` indexes `keys` unchecked and must be 0 to 4.
std::string EncryptedPlayerPrefs::tag(std::string_view type, int salt, std::string_view value_text) {
    std::string joined;
    joined.reserve(type.size() + privateKey.size() + keys[static_cast<size_t>(salt)].size() +
                   value_text.size() + 3);
    joined.append(type).append("_").append(privateKey).append("_").append(keys[static_cast<size_t>(salt)]);
    joined.append("_").append(value_text);
    return Md5(joined);
}

void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, engine::PrefValue value,
                                          std::string_view type, std::string_view value_text) {
    int salt = engine::salt_random().range_int(0, static_cast<int>(keys.size()));
    std::vector<engine::PrefEntry> entries;
    entries.reserve(3);
    entries.push_back({std::string(key), std::move(value)});
    entries.push_back({with_suffix(key, tag_suffix), tag(type, salt, value_text)});
    entries.push_back({with_suffix(key, salt_suffix), salt});
    auto& store = engine::prefs();
    auto& checked = checked_values();
    // Must be read before set_entries, which changes the store and with it the revision being
    // compared.
    const bool current = checked.revision == store.revision();
    store.set_entries(entries);
    // When the map was already behind, its revision stays old, so that the next read clears it.
    // Taking over the new revision here would keep values from before the outside change.
    if (current) {
        checked.revision = store.revision();
        checked.values.insert_or_assign(std::string(key), as_read(entries.front().value));
    }
}

const engine::PrefValue* EncryptedPlayerPrefs::checked(std::string_view key) {
    const auto& store = engine::prefs();
    auto& checked = checked_values();
    if (checked.revision != store.revision()) {
        checked.values.clear();
        checked.revision = store.revision();
    }
    auto found = checked.values.find(key);
    // A missing or unsound value is remembered as nothing, so repeated reads of it compute no
    // digest. The pointer returned leads into the map and holds only until the map is cleared or
    // the key is written again.
    if (found == checked.values.end())
        found = checked.values.emplace(std::string(key), sound_value(key)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<engine::PrefValue> EncryptedPlayerPrefs::sound_value(std::string_view key) {
    const auto* stored = engine::prefs().entry(key);
    if (!stored) return std::nullopt;
    bool sound = false;
    // The stored type picks the type name in the tag, so a whole number 5 and a text "5" have
    // different tags.
    if (const auto* whole = std::get_if<int32_t>(stored)) {
        sound = CheckEncryption(key, "int", int_text(*whole));
    } else if (const auto* real = std::get_if<float>(stored)) {
        sound = std::isfinite(*real) && CheckEncryption(key, "float", float_text(*real));
    } else {
        sound = CheckEncryption(key, "string", std::get<std::string>(*stored));
    }
    return sound ? std::optional<engine::PrefValue>(*stored) : std::nullopt;
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type,
                                           std::string_view value_text) {
    const auto& store = engine::prefs();
    int32_t salt = store.get_int(with_suffix(key, salt_suffix));
    // Has to come before the call of tag, which uses the index as it is.
    if (salt < 0 || salt >= static_cast<int32_t>(keys.size())) return false;
    const auto* stored = store.entry(with_suffix(key, tag_suffix));
    const auto* stored_tag = stored ? std::get_if<std::string>(stored) : nullptr;
    return stored_tag && *stored_tag == tag(type, salt, value_text);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int32_t value) {
    SaveEncryption(key, value, "int", int_text(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
    SaveEncryption(key, value, "float", float_text(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // The text for the tag views the caller's characters, not the copy, so it stays valid when
    // SaveEncryption moves the copy into the entries.
    SaveEncryption(key, std::string(value), "string", value);
}

int32_t EncryptedPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    // A missing key, an unsound value and a value of another type all end as a null pointer here,
    // and so as the default.
    const auto* whole = as_type<int32_t>(key, checked(key), "a whole number");
    return whole ? *whole : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* real = as_type<float>(key, checked(key), "a float");
    return real ? *real : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* text = as_type<std::string>(key, checked(key), "a text");
    return text ? *text : std::string(defaultValue);
}

bool EncryptedPlayerPrefs::HasKey(std::string_view key) { return engine::prefs().has_key(key); }

bool EncryptedPlayerPrefs::Holds(std::string_view key, const engine::PrefValue& value) {
    const engine::PrefValue* held = checked(key);
    // Type and value must both match: a stored whole number 1 is not equal to a float 1.0. Floats
    // are compared exactly, not by thousandths.
    return held && *held == value;
}

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
    // The map is not updated here; the next read relies on the changed revision to clear it.
    auto& store = engine::prefs();
    store.delete_key(key);
    store.delete_key(with_suffix(key, tag_suffix));
    store.delete_key(with_suffix(key, salt_suffix));
}
