/*
 * Binds each pet's profile variables in logo and its cushion strengths in File_Load to one set of
 * references, built on first use and kept for the whole run.
 */
#include "home/PetProfile.h"

#include "core/File_Load.h"

const PetProfile& PetProfile::dog() {
    // The values follow the field order of PetProfile. Several neighbours share a type, so
    // swapping two, such as energy and feel, would compile and silently mix them up.
    static const PetProfile needs{PetKind::dog,        logo::dog_first,    logo::dog_name, logo::hungry,
                                logo::energy,        logo::feel,         logo::dirty,    logo::dog_grade,
                                logo::dog_skin,      logo::poo_,         logo::poo_set,  logo::cousion,
                                File_Load::cousion_num, "dog"};
    return needs;
}

const PetProfile& PetProfile::cat() {
    static const PetProfile needs{PetKind::cat,           logo::cat_first,      logo::cat_name,  logo::cat_hungry,
                                logo::cat_energy,       logo::cat_feel,       logo::cat_dirty, logo::cat_grade,
                                logo::cat_skin,         logo::poo_cat,        logo::cat_poo_set, logo::cat_cousion,
                                File_Load::cat_cousion_num, "cat"};
    return needs;
}

const PetProfile& PetProfile::current() { return std::string(logo::pet) == "dog" ? dog() : cat(); }
