#pragma once
// The ten levels of the card match: how many cards a deal lays out and how fast the time bar drains.
// Clearing a deal moves one level up; the last level deals itself again.
#include <array>

struct CardLevel {
    int cards;
    int pairs;
    // Seconds the bar takes to lose one hundredth of its length.
    float seconds_per_step;
};

inline constexpr int card_max_level = 9;
inline constexpr int card_most_cards = 30;

inline constexpr std::array<CardLevel, card_max_level + 1> card_levels{{
    {12, 6, 0.3f},
    {16, 8, 0.3f},
    {20, 10, 0.3f},
    {24, 12, 0.3f},
    {30, 15, 0.3f},
    {30, 15, 0.2f},
    {30, 15, 0.1f},
    {30, 15, 0.08f},
    {30, 15, 0.06f},
    {30, 15, 0.04f},
}};
