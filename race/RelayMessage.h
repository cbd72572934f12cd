#pragma once
// The texts the two racers' games relay to each other: a kind, "&", a value ("score&12", "over&9.5",
// "nickname&Bori"). Anything a peer sends is untrusted: parse() takes only the eight kinds, a value that
// reads whole as its kind's number, and an index inside the catalogs; everything else is dropped.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace relay {

enum class Kind { clothes, neck, hat, skin, nickname, score, over, emo };

struct Message {
    Kind kind;
    int number = 0;    // clothes, neck, hat, skin, score
    float time = 0;    // over
    std::string text;  // nickname, emo
};

// The six emoticons, by their buttons' names; the index is their picture's.
inline constexpr const char* emoticons[] = {"smaile", "heart", "merong", "upset", "sad", "hi"};
// The emoticon's index, or -1 for any other name.
int emoticon_index(const std::string& name);

// The longest text a peer may send; longer relays are dropped.
inline constexpr size_t max_message_bytes = 256;
// The highest race score a peer can claim.
inline constexpr int max_score = 150;

std::optional<Message> parse(std::span<const uint8_t> bytes);

// The texts this game sends.
std::string look(Kind kind, int index);
std::string nickname(const std::string& name);
std::string score(int score);
// A finish time in the shortest form that reads back as the same float, with a point.
std::string over(float time);
// What a racer who leaves a running match sends: a time nobody can beat.
std::string over_leaving();
std::string emo(const std::string& name);

}  // namespace relay
