/*
 * Keeps one list of measured figures for the whole process, ordered by when each name first
 * arrived, and prints it as a table. Every change to the list goes through record; record_against
 * only works out the goal text and the verdict first.
 */
#include "Goals.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace bench {

namespace {

std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

// Fewer decimals as values grow: 5.25 stays "5.25", 12.34 gives "12.3" and 300 gives "300".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : "%.2f", v);
    return text;
}

}  // namespace

void record(Figure figure) {
    for (auto& f : figures()) {
        if (f.name == figure.name) {
            f = std::move(figure);
            return;
        }
    }
    figures().push_back(std::move(figure));
}

void record_against(const std::string& name, double value, const std::string& unit, double limit,
                    bool at_least) {
    // A value equal to the limit meets an "at least" goal but not an "under" one.
    record({name, value, unit, (at_least ? "at least " : "under ") + number(limit) + " " + unit,
            at_least ? value >= limit : value < limit});
}

double recorded(const std::string& name) {
    for (const auto& f : figures()) {
        if (f.name == name) return f.value;
    }
    // A missing name therefore looks the same as a figure measured as 0.
    return 0;
}

void print_goals() {
    std::printf("\n%-52s %14s   %-24s %s\n", "figure", "measured", "goal", "");
    for (const auto& f : figures()) {
        std::string measured = number(f.value) + " " + f.unit;
        std::printf("%-52s %14s   %-24s %s\n", f.name.c_str(), measured.c_str(), f.goal.c_str(),
                    f.met ? "met" : "NOT MET");
    }
    // A loaded machine slows every figure alike; the load says how much to trust them.
    std::ifstream load("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    if (load >> one >> five >> fifteen)
        std::printf("\nload average while measured: %.2f, %.2f, %.2f (1, 5, 15 minutes)\n", one, five,
                    fifteen);
}

}  // namespace bench
