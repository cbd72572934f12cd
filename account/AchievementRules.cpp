/*
 * Works out where an achievement stands from "/"-separated goal and reward texts. The number of
 * goals is the number of levels, and the reached level serves as a 0-based index into both texts.
 * Everything comes from the arguments, and no state is kept between calls.
 */
#include "account/AchievementRules.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/in_language.h"

namespace achievement_rules {

namespace {

// Empty pieces count: "10/20/30" gives three pieces, and "" gives one empty piece.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (true) {
        const size_t slash = text.find('/', from);
        pieces.push_back(text.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) return pieces;
        from = slash + 1;
    }
}

// Text that starts with no number, or a number too large for int, leaves the 0; "12a" reads as 12.
int whole(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int exp_share(int level, std::span<const int32_t> exp_table) {
    if (exp_table.empty()) return 0;
    // A negative level is raised to 0 before the cast, which would otherwise turn it into a huge
    // index. The empty check above keeps size() - 1 from wrapping.
    const size_t row = std::min(static_cast<size_t>(std::max(level, 0)), exp_table.size() - 1);
    // The cast drops the fraction: a row of 1007 pays 151.
    return static_cast<int>(0.15f * static_cast<float>(exp_table[row]));
}

Step step(const std::string& kind, const std::string& goals, const std::string& pays, int reached, int level,
          std::span<const int32_t> exp_table) {
    const std::vector<std::string> goal_pieces = split(goals);
    Step s;
    s.levels = static_cast<int>(goal_pieces.size());
    // Past this check reached is a valid index. The finished step keeps goal and amount at 0.
    if (reached >= s.levels || reached < 0) {
        s.complete = true;
        return s;
    }
    s.goal = whole(goal_pieces[static_cast<size_t>(reached)]);
    if (kind == "exp") {
        s.amount = reached < 3 ? 10 : exp_share(level, exp_table);
        s.shown = reached < 3 ? "10" : "15%";
    } else {
        const std::vector<std::string> pay_pieces = split(pays);
        // With pays "5/7", reached 1 pays 7 and reached 2 pays 0.
        s.amount = static_cast<size_t>(reached) < pay_pieces.size()
                       ? whole(pay_pieces[static_cast<size_t>(reached)])
                       : 0;
        s.shown = std::to_string(s.amount);
    }
    return s;
}

std::string goal_label(int counter, int goal, const std::string& language) {
    // A counter equal to the goal already counts as reached.
    if (counter < goal)
        return "<color=#000000>" + std::to_string(counter) + "/" + std::to_string(goal) + "</color>";
    const std::string_view claim =
        for_language(language, "보상받으세요!", "補償を受けてください!", "You can get reward!", "รับรางวัล!");
    return "<color=#ff0000>" + std::string(claim) + "</color>";
}

}  // namespace achievement_rules
