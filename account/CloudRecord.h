#pragma once
// The player's cloud save record: the whole profile as the three texts of one "save_data" row. Each text
// is a column's fields joined by "&"; a field is an integer, a need with two decimals, a flag
// ("True"/"False"), a text, or a list whose every element is followed by ",". Item state lists are kept
// compact: "s," selected, "b," bought, "," not bought.
//
// Reading is in two steps so that a bad record never half-changes the profile: parse checks every column
// and every field against its bounds and keeps only what passed, then restore writes it (run it inside
// one logo::transaction). A field that is absent or out of bounds leaves its value as it is, or takes
// the value its rule names for that case; a column that is not a text of at most its fields refuses the
// whole record. Texts the player typed are kept as typed: "&" and "%" travel as "%26" and "%25".
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cloud_record {

inline constexpr const char* table = "save_data";
// The general profile; the dog and the room; the cat and the daily counters.
inline constexpr std::array<const char*, 3> columns = {"save_data_1", "save_data_2", "save_data_3"};
inline constexpr std::array<std::size_t, 3> field_counts = {34, 31, 40};

using Texts = std::array<std::string, 3>;

// The record of the profile as it is now.
Texts write_profile();

class Restore {
  public:
    // Writes every field that passed, then stores the restored lists. Run it inside a transaction.
    void apply() const;

  private:
    friend std::optional<Restore> parse(const Texts& texts);
    std::vector<std::function<void()>> writes_;
};

// Nothing when a column is not a record column (too many fields, or too long to be one).
std::optional<Restore> parse(const Texts& texts);

// The rows of the dog's and the cat's text in the older tables: the ids a general text carries, else the
// device's own.
std::array<std::string, 2> legacy_row_ids(const std::string& general_text);

}  // namespace cloud_record
