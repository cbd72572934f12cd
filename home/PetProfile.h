#pragma once
// The profile values of one pet, so that the room's rules are written once for both twins:
//     const PetProfile& p = PetProfile::of(PetKind::cat);
//     if (p.owned() && p.hungry < 0.1f) ...
#include <array>
#include <string>

#include "core/catalog_counts.h"
#include "core/logo.h"
#include "pets/PetKind.h"

struct PetProfile {
    PetKind kind;
    ProfileInt& first;  // 1 when adopted
    ProfileText& name;
    ProfileFloat& hungry;
    ProfileFloat& energy;
    ProfileFloat& feel;
    ProfileFloat& dirty;  // cleanliness, 1 clean
    ProfileInt& grade;
    ProfileInt& skin;
    std::array<bool, 3>& poo;
    void (*poo_set)();
    // The pet's cushions and their energy strengths.
    std::array<std::string, catalog::cousion_amount>& cousion;
    const std::array<float, catalog::cousion_amount>& cousion_num;
    // "dog" or "cat".
    const char* label;

    bool owned() const { return first == 1; }

    static const PetProfile& dog();
    static const PetProfile& cat();
    static const PetProfile& of(PetKind kind) { return kind == PetKind::dog ? dog() : cat(); }
    // The pet named by logo::pet: "dog" is the dog, anything else the cat.
    static const PetProfile& current();
};
