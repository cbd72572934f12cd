/*
 * Turns marked-up text into plain letters and colour spans in one pass from left to right. A stack
 * of open colours decides what a letter gets: a tag first closes the run of letters before it into
 * a span, then pushes or pops a colour. Text whose tags do not pair is handed back whole, with no
 * spans.
 */
#include "engine/render/TextMarkup.h"

#include <optional>

namespace engine {

namespace {

std::optional<uint32_t> hex_colour(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char ch : digits) {
        const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    // Six digits get full alpha, so ff8000 gives 0xFF8000FF; eight digits bring their own.
    return digits.size() == 6 ? value << 8 | 0xFF : value;
}

// The colour of an opening tag at the start of `text`, and the tag's length.
std::optional<std::pair<uint32_t, size_t>> opening_tag(std::string_view text) {
    constexpr std::string_view head = "<color=#";
    if (!text.starts_with(head)) return std::nullopt;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // All that stands before the first '>' must be digits, so even a stray space there makes it
    // plain text.
    const auto colour = hex_colour(text.substr(head.size(), close - head.size()));
    if (!colour) return std::nullopt;
    return std::pair{*colour, close + 1};
}

}  // namespace

MarkedText parse_markup(std::string_view text) {
    constexpr std::string_view closing = "</color>";
    MarkedText out;
    std::vector<uint32_t> open;
    // Letters from `from` to here take the innermost open colour.
    auto flush = [&](size_t from) {
        // Two tags with no letter between them give no span, which keeps every span non-empty.
        if (open.empty() || from >= out.plain.size()) return;
        out.spans.push_back({from, out.plain.size(), open.back()});
    };
    size_t run_start = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const auto tag = opening_tag(text.substr(i));
            const bool closes = !tag && text.substr(i).starts_with(closing);
            if (closes && open.empty()) return {std::string(text), {}};
            if (tag || closes) {
                // With red opened after a, green after b and both closed after c, abc gets red for
                // bytes 1-2 and green for 2-3.
                flush(run_start);
                if (tag) {
                    open.push_back(tag->first);
                    i += tag->second;
                } else {
                    open.pop_back();
                    i += closing.size();
                }
                run_start = out.plain.size();
                continue;
            }
        }
        out.plain += text[i++];
    }
    if (!open.empty()) return {std::string(text), {}};
    return out;
}

}  // namespace engine
