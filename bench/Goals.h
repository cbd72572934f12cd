#pragma once
// The figures the engine is held to, each printed beside its goal once the
// benchmarks have run.
#include <functional>
#include <string>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    std::string goal;
    bool met = false;
};

// Records (or replaces) a figure by name; the last run of a benchmark wins.
void record(Figure figure);
// A figure met when value <= limit (or >= limit when at_least).
void record_against(const std::string& name, double value, const std::string& unit, double limit,
                    bool at_least = false);
// A figure already recorded, or 0.
double recorded(const std::string& name);
void print_goals();

}  // namespace bench
