/*
 * Turns the profile's global values into three "&"-separated texts and back. One rule table per
 * text serves both ways: write_profile calls each rule's write in table order, and parse hands
 * each rule its own index, so a rule's place in the table is the stored format. parse changes no
 * profile value; it collects closures in a Restore, and apply runs them later, so a refused record
 * leaves the profile as it was. A single unreadable field does not refuse the record: its rule
 * decides what happens.
 */
#include "account/CloudRecord.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "core/WalkSpots.h"
#include "core/list_text.h"
#include "core/logo.h"
#include "engine/core/WholeNumber.h"

namespace cloud_record {

namespace {

// A field of a stored column; none when the text is shorter than the field's place.
using Field = std::optional<std::string_view>;
using Writes = std::vector<std::function<void()>>;

// The views point into the text that was split, so a Column must not outlive it. An index past the
// end gives none, which keeps an absent field apart from one that is present but empty; the
// Missing cases depend on that difference.
struct Column {
    std::vector<std::string_view> fields;
    Field at(std::size_t index) const { return index < fields.size() ? Field(fields[index]) : std::nullopt; }
};

// Far above what a full profile writes, so only a text that is no record is refused.
constexpr std::size_t max_column_bytes = 32 * 1024;
// A text over this limit reads as no value, while an over-long list entry or row id ends its list.
// The limit applies to the escaped form, where one "&" takes three bytes.
constexpr std::size_t max_text_bytes = 256;
constexpr std::size_t max_list_entry_bytes = 32;
constexpr std::size_t max_row_id_bytes = 64;
constexpr int int_min = std::numeric_limits<int32_t>::min();
constexpr int int_max = std::numeric_limits<int32_t>::max();

// What a field that is absent, empty or out of bounds gives instead of a value.
enum class Missing {
    keep,                  // nothing: the value stays
    empty_zero,            // an empty field gives zero (false, ""); an absent one keeps
    absent_or_empty_zero,  // an absent or empty field gives zero
    absent_or_bad_zero,    // anything that is no value gives zero
};

// Asked only once parsing gave no value. For a malformed field, such as "abc" under an integer
// rule, only absent_or_bad_zero answers true.
bool takes_zero(Missing missing, Field field) {
    switch (missing) {
        case Missing::keep:
            return false;
        case Missing::empty_zero:
            return field && field->empty();
        case Missing::absent_or_empty_zero:
            return !field || field->empty();
        case Missing::absent_or_bad_zero:
            return true;
    }
    return false;
}

// Keeps empty parts, because fields are found by position: "5&&x" gives "5", "" and "x". The
// result has at least one part even for an empty text, so named_row_ids can call front() without a
// check.
std::vector<std::string_view> split_all(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // The prefix is cut after the push, so at is an offset into what is left of the text, not into
    // the whole.
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

// Text forms.

std::string escaped(const std::string& text) {
    // "%" has to be escaped along with "&": a name holding the literal "%26" is written as "%2526"
    // and comes back unchanged, where it would otherwise return as "&".
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "%26";
        else if (c == '%')
            out += "%25";
        else
            out += c;
    }
    return out;
}

// Decodes in one pass and does not look again at what it put out, so "%2526" gives "%26" and not
// "&". A "%" that starts neither mark is kept as it stands.
std::optional<std::string> unescaped(std::string_view field) {
    if (field.size() > max_text_bytes) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        std::string_view rest = field.substr(i);
        if (rest.starts_with("%26") || rest.starts_with("%25")) {
            out += rest[2] == '6' ? '&' : '%';
            // Two here and one from the loop skip the three bytes of the mark.
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The writer gives a negative value its "-", so the reader takes the whole 32-bit range back.
std::optional<int> parse_int(std::string_view field, int min = int_min, int max = int_max) {
    auto value = engine::parse_whole_number(field, min, max);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// Needs and training progress: a point as decimal separator, whatever the device's settings; 0 to 1.
std::optional<float> parse_fraction(std::string_view field) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it can't use, so the end is compared as well: "0.5x"
    // would otherwise pass as 0.5.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    // from_chars also accepts "nan" and "inf", and NaN would slip through both range comparisons,
    // hence the isfinite test.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f) return std::nullopt;
    return value;
}

// Letter case does not count, since flag writes "True" and "False". The words compared against
// must stay lower case, as only the field's side is folded. Other texts, "1" among them, are no
// flag.
std::optional<bool> parse_flag(std::string_view field) {
    auto is = [&](std::string_view word) {
        if (field.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(field[i])) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

// Two decimals, rounded half away from zero.
std::string need_text(float value) {
    // parse_fraction refuses the empty text, so a need saved this way keeps its current value on
    // restore.
    if (!std::isfinite(value)) return "";
    // Working in whole hundredths keeps the device's decimal separator out of the text: 0.256
    // becomes 26 and then "0.26". For 0.05 the hundredths are 5, and the padding zero makes "0.05"
    // instead of "0.5".
    long long hundredths = std::llround(static_cast<double>(value) * 100.0);
    unsigned long long whole = static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
    std::string cents = std::to_string(whole % 100);
    // The sign is taken from hundredths, because whole / 100 is 0 for -0.05 and would lose it.
    return (hundredths < 0 ? "-" : "") + std::to_string(whole / 100) + "." + (cents.size() < 2 ? "0" : "") +
           cents;
}

// Each state adds one token ended by a comma, so the position names the item: "select", "not_buy",
// "buy" gives "s,,b,". A state other than "select" and "buy" is written empty, which item_states
// reads as "not_buy".
std::string compact_states(std::span<const std::string> states) {
    std::string text;
    for (const auto& state : states) text += state == "select" ? "s," : state == "buy" ? "b," : ",";
    return text;
}

// The fields' rules: how each is written, and what reading it back stages.
struct Rule {
    // Called at save time, so it gives the text of the value as it is then, not as it was when the
    // table was built.
    std::function<std::string()> write;
    // Only adds closures to the list and changes no profile value itself. The index is the rule's
    // own place in its table, yet a rule may also look at the fields after it, as
    // achievement_levels and race_block do.
    std::function<void(const Column&, std::size_t index, Writes&)> read;
};

// The rule of a single value: parse gives an optional, and zero stands in when takes_zero allows
// it. With neither, nothing is staged and the profile keeps its value. The value is captured by
// reference, so it has to live as long as the static rule tables.
template <class Value, class Parse, class Zero>
Rule scalar(Value& value, Missing missing, Parse parse, Zero zero, std::function<std::string()> write) {
    return {std::move(write),
            [&value, missing, parse, zero](const Column& column, std::size_t index, Writes& w) {
                Field field = column.at(index);
                auto parsed = field ? parse(*field) : std::nullopt;
                if (!parsed && takes_zero(missing, field)) parsed = zero;
                // The closure owns a copy of the parsed value, because the field is a view into a
                // text that may be gone by the time apply runs.
                if (parsed) w.push_back([&value, got = *parsed] { value = got; });
            }};
}

// A number outside min to max counts as no value and is not clamped, so a level above
// logo::max_level leaves the current level in place.
Rule integer(ProfileInt& value, Missing missing = Missing::keep, int min = int_min, int max = int_max) {
    return scalar(
        value, missing, [min, max](std::string_view f) { return parse_int(f, min, max); }, 0,
        [&value] { return std::to_string(static_cast<int>(value)); });
}

// An empty field is a valid text and overwrites the value with "", so missing only decides for a
// field that is absent or too long.
Rule text(ProfileText& value, Missing missing = Missing::keep) {
    return scalar(value, missing, unescaped, std::string(), [&value] { return escaped(value); });
}

Rule need(ProfileFloat& value) {
    return scalar(value, Missing::keep, parse_fraction, 0.0f, [&value] { return need_text(value); });
}

template <class Flag>
Rule flag(Flag& value, Missing missing) {
    return scalar(value, missing, parse_flag, false,
                  [&value] { return std::string(value ? "True" : "False"); });
}

Rule written_only(std::function<std::string()> write) {
    // The read does nothing, but the entry still takes up its place, so the fields after it keep
    // their index.
    return {std::move(write), [](const Column&, std::size_t, Writes&) {}};
}
Rule written_only(ProfileText& value) {
    return written_only([&value] { return escaped(value); });
}
Rule written_only(ProfileInt& value) {
    return written_only([&value] { return std::to_string(static_cast<int>(value)); });
}
// Holds the place of a field that carries no value; taking it out would shift every later field of
// the column.
Rule reserved_text() {
    return written_only([] { return std::string(); });
}
Rule reserved_integer() {
    return written_only([] { return std::string("0"); });
}

// Part i into element i; the entries before one that is out of bounds stay, the rest keep their values.
template <class T, std::size_t N, class Parse>
void stage_list(std::array<T, N>& list, std::string_view field, Parse parse, Writes& w) {
    // Staging at most N entries keeps a longer text from writing past the array.
    std::vector<T> entries;
    for (std::string_view part : list_text::split(field)) {
        if (entries.size() == N) break;
        auto entry = parse(part);
        // Skipping the bad part and going on would move later parts to the wrong element: from 1,
        // x, 3 only the 1 is staged, and 3 does not become the second element.
        if (!entry) break;
        entries.push_back(*entry);
    }
    w.push_back([&list, entries] {
        for (std::size_t i = 0; i < entries.size(); ++i) list[i] = entries[i];
    });
}

std::optional<std::string> parse_list_entry(std::string_view part) {
    if (part.size() > max_list_entry_bytes) return std::nullopt;
    return std::string(part);
}
// Gives parse_int a one-argument form, since default arguments are lost when a function is passed
// as a callable.
std::optional<int> parse_list_int(std::string_view part) { return parse_int(part); }

// An absent field stages nothing, so the array keeps its values.
template <std::size_t N>
Rule plain_list(std::array<std::string, N>& list) {
    return {[&list] { return list_text::join(std::span<const std::string>(list)); },
            [&list](const Column& column, std::size_t index, Writes& w) {
                if (Field field = column.at(index)) stage_list(list, *field, parse_list_entry, w);
            }};
}

template <std::size_t N>
Rule plain_list(std::array<int, N>& list) {
    return {[&list] { return list_text::join(std::span<const int>(list)); },
            [&list](const Column& column, std::size_t index, Writes& w) {
                if (Field field = column.at(index)) stage_list(list, *field, parse_list_int, w);
            }};
}

// An element outside 0 to 1 ends the list like any other bad part: those before it are restored,
// and the rest stay.
template <std::size_t N>
Rule fraction_list(std::array<float, N>& list) {
    return {[&list] { return list_text::join(std::span<const float>(list)); },
            [&list](const Column& column, std::size_t index, Writes& w) {
                if (Field field = column.at(index)) stage_list(list, *field, parse_fraction, w);
            }};
}

// A compact item state list; the list's selection index, when it has one, follows its "s".
template <std::size_t N>
Rule item_states(std::array<std::string, N>& list, ProfileInt* selection = nullptr) {
    return {[&list] { return compact_states(list); },
            [&list, selection](const Column& column, std::size_t index, Writes& w) {
                Field field = column.at(index);
                if (!field) return;
                std::vector<std::string_view> tokens = list_text::split(*field);
                // Unlike stage_list, a field that is present replaces the whole array: elements
                // without a token become "not_buy", and tokens past N are ignored.
                std::array<std::string, N> states;
                std::optional<int> selected;
                for (std::size_t i = 0; i < N; ++i) {
                    std::string_view token = i < tokens.size() ? tokens[i] : "";
                    states[i] = token == "s" ? "select" : token == "b" ? "buy" : "not_buy";
                    // If several tokens are "s", the last one gives the selection index.
                    if (token == "s") selected = static_cast<int>(i);
                }
                w.push_back([&list, selection, states, selected] {
                    list = states;
                    // A text without an "s" leaves the selection index alone, although the states
                    // are replaced.
                    if (selection && selected) *selection = *selected;
                });
            }};
}

// The place of row_ids() in general_rules, counted from 0. legacy_row_ids reads the field directly
// by this number, so the two have to change together.
constexpr std::size_t row_ids_field = 26;

// The cloud row ids a field names, in order; none unless it begins with its mark.
std::vector<std::string> named_row_ids(Field field) {
    if (!field || field->empty()) return {};
    std::vector<std::string_view> parts = split_all(*field, ',');
    if (parts.front() != "indata") return {};
    std::vector<std::string> ids;
    // Part 0 is the mark. "indata,a,b,c," splits into the mark, a, b, c and an empty last part,
    // which the limit of three leaves out.
    for (std::size_t i = 1; i < parts.size() && ids.size() < 3; ++i) {
        // Ends the list instead of skipping the id, because an id's position tells which row it
        // belongs to.
        if (parts[i].size() > max_row_id_bytes) break;
        ids.emplace_back(parts[i]);
    }
    return ids;
}

Rule row_ids() {
    return {
        [] {
            return "indata," + std::string(logo::save1_indate) + "," + std::string(logo::save2_indate) + "," +
                   std::string(logo::save3_indate) + ",";
        },
        [](const Column& column, std::size_t index, Writes& w) {
            std::array<ProfileText*, 3> ids = {&logo::save1_indate, &logo::save2_indate, &logo::save3_indate};
            std::vector<std::string> named = named_row_ids(column.at(index));
            // named holds at most three ids, so ids[i] stays in range. An id the field does not
            // name keeps its value.
            for (std::size_t i = 0; i < named.size(); ++i)
                w.push_back([id = ids[i], value = named[i]] { *id = value; });
        }};
}

// Both achievement lists travel together: without the counts neither changes.
Rule achievement_levels() {
    return {[] { return list_text::join(std::span<const int>(logo::achievement_lv)); },
            [](const Column& column, std::size_t index, Writes& w) {
                // The counts are in the next field, written by the written_only entry right behind
                // this rule in general_rules; the two have to stay neighbours.
                Field levels = column.at(index), counts = column.at(index + 1);
                if (!levels || !counts) return;
                stage_list(logo::achievement_lv, *levels, parse_list_int, w);
                stage_list(logo::achievement_num, *counts, parse_list_int, w);
            }};
}

// The day's ad-video count comes back only onto a profile that has none of its own yet.
Rule oneday_video() {
    return {[] { return std::to_string(static_cast<int>(logo::oneday_video)); },
            [](const Column& column, std::size_t index, Writes& w) {
                Field field = column.at(index);
                if (!field) return;
                // An empty field clears the count whatever the profile holds, while an absent
                // field or a count below 1 changes nothing.
                if (field->empty()) {
                    w.push_back([] { logo::oneday_video = 0; });
                } else if (auto count = parse_int(*field); count && *count >= 1) {
                    w.push_back([got = *count] {
                        // Tested when apply runs and not while parsing, so a count that has
                        // appeared in between is kept.
                        if (logo::oneday_video == 0) logo::oneday_video = got;
                    });
                }
            }};
}

// The race values restore in order up to the first that is no value, and only when the first is there.
Rule race_block() {
    return {[] { return std::to_string(static_cast<int>(logo::sport_num)); },
            [](const Column& column, std::size_t index, Writes& w) {
                Field first = column.at(index);
                if (!first || first->empty()) return;
                // The targets of the fields from index on. The null holds the place of the third
                // one, which is a text and handled apart; the fifth, day_dog_sport, lies past the
                // array and is chosen when i is 4.
                std::array<ProfileInt*, 4> numbers = {&logo::sport_num, &logo::sport_score_rank, nullptr,
                                                      &logo::day_cat_sport};
                for (std::size_t i = 0; i < 5; ++i) {
                    Field field = column.at(index + i);
                    // Returning keeps what is already staged: with "3", "12", "id", "x" the first
                    // three values are restored, and day_cat_sport and day_dog_sport stay.
                    if (!field) return;
                    if (i == 2) {
                        auto id = unescaped(*field);
                        if (!id) return;
                        w.push_back([got = *id] { logo::sport_rank_indate = got; });
                        continue;
                    }
                    auto number = parse_int(*field);
                    if (!number) return;
                    ProfileInt* value = i < numbers.size() ? numbers[i] : &logo::day_dog_sport;
                    w.push_back([value, got = *number] { *value = got; });
                }
            }};
}

// An entry's position is its field's place in the stored text. A new rule belongs at the end,
// since one put in between would shift the later fields of every record already stored.
const std::vector<Rule>& general_rules() {
    static const std::vector<Rule> rules = {
        integer(logo::coin),
        integer(logo::ruby),
        text(logo::dog_name),
        text(logo::cat_name),
        text(logo::dog_start_date),
        text(logo::cat_start_date),
        integer(logo::dog_first),
        integer(logo::cat_first),
        integer(logo::ad_skip),
        reserved_text(),
        reserved_text(),
        text(logo::indate),
        integer(logo::skin_ticket),
        plain_list(logo::pocket_cash),
        plain_list(logo::pocket_cash_num),
        reserved_integer(),
        integer(logo::big_check, Missing::empty_zero),
        text(logo::video_time),
        text(logo::video_time1),
        text(logo::video_time2),
        integer(logo::multi_star, Missing::empty_zero),
        text(logo::nickcname),
        // The device keeps its own ranking rows.
        written_only(logo::ranking_indate),
        written_only(logo::rank_indate),
        reserved_integer(),
        text(logo::skip_status),
        row_ids(),
        text(logo::check_date),
        integer(logo::game_ruby, Missing::empty_zero),
        achievement_levels(),
        written_only([] { return list_text::join(std::span<const int>(logo::achievement_num)); }),
        flag(logo::update_2, Missing::absent_or_bad_zero),
        integer(logo::sns_share_num, Missing::absent_or_bad_zero),
        reserved_integer(),
    };
    return rules;
}

// The lists given a selection index restore it together with their states; clothes, neck and hat
// have none here, so only their states come back. The level is the one integer in this table with
// bounds of its own.
const std::vector<Rule>& dog_room_rules() {
    static const std::vector<Rule> rules = {
        integer(logo::food_amount),
        need(logo::hungry),
        need(logo::energy),
        need(logo::feel),
        need(logo::dirty),
        item_states(logo::wall, &logo::wall_sel),
        item_states(logo::floor, &logo::floor_sel),
        item_states(logo::carpet, &logo::carpet_sel),
        item_states(logo::bowl, &logo::bowl_sel),
        item_states(logo::cousion, &logo::cousion_sel),
        item_states(logo::toy, &logo::toy_sel),
        item_states(logo::bbok, &logo::bbok_sel),
        item_states(logo::toilet, &logo::toilet_sel),
        plain_list(logo::pocket),
        plain_list(logo::pocket_num),
        text(logo::last_time),
        integer(logo::food_choice),
        fraction_list(logo::training),
        reserved_integer(),
        integer(logo::dog_grade, Missing::empty_zero),
        integer(logo::level, Missing::keep, 0, logo::max_level),
        integer(logo::exp),
        integer(WalkSpots::dog_num),
        item_states(logo::clothes),
        text(logo::exp_time),
        item_states(logo::neck),
        item_states(logo::hat),
        integer(logo::dog_skin, Missing::empty_zero),
        oneday_video(),
        text(logo::baner_video_st),
        flag(logo::game_down, Missing::absent_or_empty_zero),
    };
    return rules;
}

// race_block reads its own field and the four after it, so the four written_only entries behind it
// must keep their order. Some rules act even on an absent field: a text that ends before cat_skin
// still sets cat_skin, daily_num and cat_grade to 0 and empties daily_date.
const std::vector<Rule>& cat_daily_rules() {
    static const std::vector<Rule> rules = {
        reserved_text(),
        need(logo::cat_hungry),
        need(logo::cat_energy),
        need(logo::cat_feel),
        need(logo::cat_dirty),
        text(logo::ad_st),
        flag(logo::video_skip, Missing::absent_or_bad_zero),
        reserved_text(),
        reserved_text(),
        item_states(logo::cat_cousion, &logo::cat_cousion_sel),
        reserved_text(),
        item_states(logo::scratcher, &logo::scratcher_sel),
        item_states(logo::cat_toilet, &logo::cat_toilet_sel),
        reserved_text(),
        reserved_text(),
        reserved_text(),
        reserved_text(),
        reserved_text(),
        reserved_text(),
        reserved_text(),
        reserved_text(),
        integer(WalkSpots::cat_num),
        item_states(logo::cat_clothes),
        reserved_text(),
        item_states(logo::cat_neck),
        item_states(logo::cat_hat),
        integer(logo::cat_skin, Missing::absent_or_empty_zero),
        text(logo::daily_date, Missing::absent_or_empty_zero),
        integer(logo::daily_num, Missing::absent_or_empty_zero),
        integer(logo::cat_grade, Missing::absent_or_empty_zero),
        race_block(),
        written_only(logo::sport_score_rank),
        written_only(logo::sport_rank_indate),
        written_only(logo::day_cat_sport),
        written_only(logo::day_dog_sport),
        reserved_text(),
        integer(logo::dog_video_skin),
        integer(logo::cat_video_skin),
        reserved_text(),
        reserved_text(),
    };
    return rules;
}

// The order is that of Texts: general, dog room, cat. cloud_fetch::fetch fills the array in the
// same order from the older tables, so a swap here would read each text with the wrong rules.
const std::array<const std::vector<Rule>*, 3>& column_rules() {
    static const std::array<const std::vector<Rule>*, 3> all = {&general_rules(), &dog_room_rules(),
                                                                &cat_daily_rules()};
    return all;
}

}  // namespace

Texts write_profile() {
    Texts texts;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        const auto& rules = *column_rules()[c];
        for (std::size_t i = 0; i < rules.size(); ++i) {
            // The separator goes between fields only, so n rules add n - 1 of them. One after the
            // last rule would make an extra field, and parse would refuse the text for having more
            // fields than rules.
            if (i > 0) texts[c] += '&';
            texts[c] += rules[i].write();
        }
    }
    return texts;
}

std::optional<Restore> parse(const Texts& texts) {
    Restore restore;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        // A refusal in a later column also drops the writes staged for the earlier ones, since
        // restore is never handed out.
        if (texts[c].size() > max_column_bytes) return std::nullopt;
        Column column{split_all(texts[c], '&')};
        const auto& rules = *column_rules()[c];
        // Only too many fields refuse the text. A shorter column is accepted, and its absent
        // fields are left to their rules.
        if (column.fields.size() > rules.size()) return std::nullopt;
        // Runs over the rules and not over the fields, so a rule whose field is absent can still
        // stage its zero.
        for (std::size_t i = 0; i < rules.size(); ++i) rules[i].read(column, i, restore.writes_);
    }
    return restore;
}

// The second and third ids name the dog and the cat row: "indata,a,b,c," gives b and c. A place
// the field does not name falls back to the id in the current profile. For an id that is empty,
// cloud_fetch::fetch reads the player's newest row of that table.
std::array<std::string, 2> legacy_row_ids(const std::string& general_text) {
    std::vector<std::string> ids = named_row_ids(Column{split_all(general_text, '&')}.at(row_ids_field));
    return {ids.size() > 1 ? ids[1] : std::string(logo::save2_indate),
            ids.size() > 2 ? ids[2] : std::string(logo::save3_indate)};
}

void Restore::apply() const {
    // The writes run in the order they were staged, and the logo calls below come only after all
    // of them, so they meet the restored values and not a half-restored profile.
    for (const auto& write : writes_) write();
    logo::pocket_cash_set();
    logo::achievement_set();
    logo::neck_set();
    logo::hat_set();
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
    logo::cat_clothes_set();
    logo::cat_neck_set();
    logo::cat_hat_set();
    logo::cat_cousion_set();
    logo::cat_toilet_set();
    logo::scratcher_set();
}

}  // namespace cloud_record
