// pref int|float|string KEY, pref-set int|float|string KEY VALUE (through the
// game's integrity-tagged store); raw int|float|string KEY [VALUE] and
// raw-delete KEY (the engine's store itself, tags untouched).
#include <cmath>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "core/EncryptedPlayerPrefs.h"

namespace app {

namespace {

bool is_kind(const std::string& word) { return word == "int" || word == "float" || word == "string"; }

// Only int and float get here, as parse_value takes any text for a string; "raw int takes a whole
// number" is one result.
std::string wrong_value(const std::string& command, const std::string& kind) {
    return command + " " + kind + " takes " + (kind == "int" ? "a whole number" : "a number");
}

// Parses VALUE for the kind; nullopt-like false when it does not fit.
bool parse_value(const std::string& kind, const std::string& text, engine::PrefValue& value) {
    if (kind == "int") {
        auto v = parse_whole(text);
        // Kept within 32 bits before the cast: 2147483647 passes, and 2147483648 is refused
        // instead of turning into another number.
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
        // The type stored in value decides which setter the commands call, so each branch has to
        // assign exactly int32_t, float or std::string.
        value = static_cast<int32_t>(*v);
    } else if (kind == "float") {
        auto v = parse_decimal(text);
        if (!v) return false;
        value = static_cast<float>(*v);
    } else {
        value = text;
    }
    return true;
}

}  // namespace

void add_pref_commands(CommandRunner& runner) {
    runner.add("raw", [&runner](const Command& c) {
        const std::string& kind = c.word(1);
        const std::string& key = c.word(2);
        if (!is_kind(kind) || key.empty()) return Reply::error("raw takes int|float|string KEY [VALUE]");
        engine::PreferenceStore& store = runner.host().engine().prefs();
        // The command word counts, so three words are a read and a fourth makes a write: "raw int
        // coins" reads, "raw int coins 5" sets.
        if (c.size() == 3) {
            if (kind == "int") return Reply::value(std::to_string(store.get_int(key)));
            if (kind == "float") return Reply::value(format_float(store.get_float(key)));
            return Reply::value(store.get_string(key));
        }
        engine::PrefValue value;
        if (!parse_value(kind, c.rest_from(3), value)) return Reply::error(wrong_value("raw", kind));
        // value holds one type at a time, so just one of the three setters runs.
        if (auto* i = std::get_if<int32_t>(&value)) store.set_int(key, *i);
        if (auto* f = std::get_if<float>(&value)) store.set_float(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) store.set_string(key, *s);
        return Reply::ok();
    });
    runner.add("raw-delete", [&runner](const Command& c) {
        if (c.word(1).empty()) return Reply::error("raw-delete takes KEY");
        // The answer is ok whether or not the key existed.
        runner.host().engine().prefs().delete_key(c.word(1));
        return Reply::ok();
    });
    // No runner is captured: EncryptedPlayerPrefs is reached by static calls, while raw asks the
    // host's engine for its store each time it runs.
    runner.add("pref", [](const Command& c) {
        const std::string& kind = c.word(1);
        const std::string& key = c.word(2);
        // Exactly three words, unlike raw: "pref int coins 5" is refused rather than read with the
        // 5 ignored.
        if (!is_kind(kind) || key.empty() || c.size() != 3)
            return Reply::error("pref takes int|float|string KEY");
        if (kind == "int") return Reply::value(std::to_string(EncryptedPlayerPrefs::GetInt(key)));
        if (kind == "float") return Reply::value(format_float(EncryptedPlayerPrefs::GetFloat(key)));
        return Reply::value(EncryptedPlayerPrefs::GetString(key));
    });
    runner.add("pref-set", [](const Command& c) {
        const std::string& kind = c.word(1);
        const std::string& key = c.word(2);
        // At least four words and no upper bound, as a string value may run over several;
        // rest_from takes in everything from word 3 on.
        if (!is_kind(kind) || key.empty() || c.size() < 4)
            return Reply::error("pref-set takes int|float|string KEY VALUE");
        engine::PrefValue value;
        if (!parse_value(kind, c.rest_from(3), value)) return Reply::error(wrong_value("pref-set", kind));
        if (auto* i = std::get_if<int32_t>(&value)) EncryptedPlayerPrefs::SetInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) EncryptedPlayerPrefs::SetFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) EncryptedPlayerPrefs::SetString(key, *s);
        return Reply::ok();
    });
}

}  // namespace app
