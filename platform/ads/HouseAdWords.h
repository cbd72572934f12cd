#pragma once
// What the house's own ads say, in the player's language: the banner's line, the interstitial's and the
// rewarded video's headlines. Korean, Japanese and Thai have their own (the game's name written in
// Korean and Japanese letters too, as its notifications write it); every other language reads English.
#include <string>

namespace platform {

struct HouseAdWords {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string video;
};

HouseAdWords house_ad_words(const std::string& language);

}  // namespace platform
