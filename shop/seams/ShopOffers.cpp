// The shop's calls for the layers above it, each a no-op while no shop is there.
#include "shop/seams/ShopOffers.h"

void ShopOffers::mission_video(std::string_view pet) {
    if (current) current->offer_mission_video(pet);
}
