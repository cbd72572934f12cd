#pragma once
// One scalar value of the player profile, bound to its key in the integrity-tagged store. It reads like
// the value it holds: every read goes to the store, every assignment writes the value and its tag, so
//     logo::coin = logo::coin - price;
// reads the store once and writes it once. It keeps no copy of its own; a change made behind it (a cloud
// load) is seen by the next read.
//
// The kinds: ProfileInt, ProfileFloat, ProfileText, and the two bools kept as the text "True"/"False":
// ProfileBoolDefaultTrue reads false only for "False" or "false" (missing reads true),
// ProfileBoolDefaultFalse reads true only for "True" or "true".
//
// A value is a name for a key, never a copy of it: `int coins = logo::coin;` takes the value, while
// `auto coins = logo::coin;` does not compile.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BoundedSum.h"
#include "core/EncryptedPlayerPrefs.h"

// The kinds that add and subtract: whole numbers and floats.
template <class T>
concept profile_number = (std::integral<T> || std::floating_point<T>)&&!std::same_as<T, bool>;

namespace profile_kind {

struct Int {
    using value_type = int32_t;
    static value_type read(std::string_view key) { return EncryptedPlayerPrefs::GetInt(key); }
    static void write(std::string_view key, value_type value) { EncryptedPlayerPrefs::SetInt(key, value); }
};

struct Float {
    using value_type = float;
    static value_type read(std::string_view key) { return EncryptedPlayerPrefs::GetFloat(key); }
    static void write(std::string_view key, value_type value) { EncryptedPlayerPrefs::SetFloat(key, value); }
};

struct Text {
    using value_type = std::string;
    static value_type read(std::string_view key) { return EncryptedPlayerPrefs::GetString(key); }
    static void write(std::string_view key, const value_type& value) {
        EncryptedPlayerPrefs::SetString(key, value);
    }
};

template <bool default_true>
struct Bool {
    using value_type = bool;
    static value_type read(std::string_view key) {
        std::string text = EncryptedPlayerPrefs::GetString(key);
        if constexpr (default_true) {
            return text != "False" && text != "false";
        } else {
            return text == "True" || text == "true";
        }
    }
    static void write(std::string_view key, value_type value) {
        EncryptedPlayerPrefs::SetString(key, value ? "True" : "False");
    }
};

}  // namespace profile_kind

template <class Kind>
class ProfileValue {
  public:
    using value_type = typename Kind::value_type;

    // mirror, when given, receives every value read or written (for a static that code also sets alone).
    constexpr explicit ProfileValue(const char* key, value_type* mirror = nullptr)
        : key_(key), mirror_(mirror) {}
    ProfileValue(const ProfileValue&) = delete;

    value_type get() const {
        value_type value = Kind::read(key_);
        if (mirror_) *mirror_ = value;
        return value;
    }
    void set(const value_type& value) const {
        if (mirror_) *mirror_ = value;
        Kind::write(key_, value);
    }
    operator value_type() const { return get(); }
    // Sets the value unless the profile holds it already: a value written again unchanged would cost
    // a store write and its digest and change nothing.
    void set_if_changed(value_type value) const requires profile_number<value_type> {
        if (mirror_) *mirror_ = value;
        if (!EncryptedPlayerPrefs::Holds(key_, engine::PrefValue(value))) Kind::write(key_, value);
    }

    ProfileValue& operator=(const value_type& value) {
        set(value);
        return *this;
    }
    // Assigning one profile value to another copies the value, not the key.
    ProfileValue& operator=(const ProfileValue& other) { return *this = other.get(); }

    // A whole number stops at its type's bounds (BoundedSum.h) instead of wrapping round.
    ProfileValue& operator+=(int64_t delta) requires std::same_as<value_type, int32_t> {
        return *this = bounded_sum(get(), delta);
    }
    ProfileValue& operator-=(int64_t delta) requires std::same_as<value_type, int32_t> {
        return *this = bounded_sum(get(), delta == INT64_MIN ? INT64_MAX : -delta);
    }
    ProfileValue& operator+=(value_type delta) requires std::floating_point<value_type> {
        return *this = static_cast<value_type>(get() + delta);
    }
    ProfileValue& operator-=(value_type delta) requires std::floating_point<value_type> {
        return *this = static_cast<value_type>(get() - delta);
    }

    // Text values compare with text directly: logo::pet == "dog".
    friend bool operator==(const ProfileValue& value,
                           std::string_view text) requires std::same_as<value_type, std::string> {
        return value.get() == text;
    }

  private:
    const char* key_;
    value_type* mirror_;
};

using ProfileInt = ProfileValue<profile_kind::Int>;
using ProfileFloat = ProfileValue<profile_kind::Float>;
using ProfileText = ProfileValue<profile_kind::Text>;
using ProfileBoolDefaultTrue = ProfileValue<profile_kind::Bool<true>>;
using ProfileBoolDefaultFalse = ProfileValue<profile_kind::Bool<false>>;
