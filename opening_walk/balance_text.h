#pragma once
// How the walk shows a coin or ruby balance: digits in groups of three with "," between them
// ("1,234,567"), and "0" for nothing.
#include <string>

std::string balance_text(int balance);
