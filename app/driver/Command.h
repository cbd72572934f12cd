#pragma once
// One driver command line, split into words. The last word of some commands
// is "the rest of the line" (a text with spaces): rest_from(i) gives it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Command {
  public:
    explicit Command(std::string line);

    const std::string& line() const { return line_; }
    const std::string& name() const { return words_.empty() ? empty_ : words_.front(); }
    size_t size() const { return words_.size(); }
    const std::string& word(size_t i) const { return i < words_.size() ? words_[i] : empty_; }
    // The line from word i to its end, spaces kept.
    std::string rest_from(size_t i) const;

  private:
    std::string line_;
    std::vector<std::string> words_;
    std::vector<size_t> starts_;
    static inline const std::string empty_;
};

// What a command answers: its lines, or an error, or that the game quit.
struct Reply {
    enum class Kind { value, error, quit };
    Kind kind = Kind::value;
    std::vector<std::string> lines;

    static Reply ok() { return value("ok"); }
    static Reply value(std::string line) { return {Kind::value, {std::move(line)}}; }
    static Reply error(std::string reason) { return {Kind::error, {"error: " + std::move(reason)}}; }
    static Reply quit() { return {Kind::quit, {"quit"}}; }
};

// Number parsing for command words; nullopt when the word is not one.
std::optional<long long> parse_whole(std::string_view word);
std::optional<double> parse_decimal(std::string_view word);
// The first line of a text, or fallback when it has none.
std::string first_line(const std::string& text, const std::string& fallback);
// The shortest text that reads back as the same float ("0.5", "1", "0.1").
std::string format_float(float value);

}  // namespace app
