#pragma once
// How the game writes a count of coins, rubies or points: the digits in groups of three with ","
// between them ("1,234,567"), a "-" in front of a negative count ("-123", never "-,123"), and "0" for
// nothing. Every counter in the game uses this one form.
#include <string>

std::string grouped_digits(long long value);
