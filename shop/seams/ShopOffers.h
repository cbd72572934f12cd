#pragma once
// ShopOffers: what the layers above the shop (the account's missions) may ask of it. The shop component
// implements it and makes itself current while it lives in the room; until then the calls do nothing.
#include <string_view>

class ShopOffers {
  public:
    static inline ShopOffers* current = nullptr;

    virtual ~ShopOffers() = default;

    // Offers the rewarded video that lets a pet's daily mission start again: "dog" the
    // dog's, anything else the cat's.
    virtual void offer_mission_video(std::string_view pet) = 0;

    static void mission_video(std::string_view pet);
};
