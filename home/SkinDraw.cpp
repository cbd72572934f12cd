/*
 * Turns whole draw numbers into grades and skin ids by fixed thresholds, without drawing at random
 * itself.
 */
#include "home/SkinDraw.h"

namespace skin_draw {

namespace {

int last_rare(PetKind pet) { return pet == PetKind::cat ? 35 : 36; }

}  // namespace

int ruby_grade(int r) { return r < 70 ? 100 : r < 98 ? 300 : top_grade; }

int coin_grade(int r) { return r < 80 ? 100 : 300; }

// For a dog 8 + (36 - 30 + 1) = 15, so e ends at 14 and ruby_skin gives 30 + (14 - 8) = 36; for a
// cat the count is 14.
int ruby_draw_count(PetKind pet) { return 8 + (last_rare(pet) - 30 + 1); }

int ruby_skin(PetKind pet, int e, int current) {
    int id = e <= 7 ? e : 30 + (e - 8);
    if (id != current) return id;
    // The same skin again moves on along 0..7, 30..last; the last one steps back instead.
    if (id == last_rare(pet)) return id - 1;
    return id == 7 ? 30 : id + 1;
}

int coin_skin(int s, int current) {
    if (s != current) return s;
    return s == 7 ? 6 : s + 1;
}

int badge(int grade) {
    switch (grade) {
        case 100:
            return 0;
        case 300:
            return 1;
        case 1000:
            return 2;
        default:
            return -1;
    }
}

}  // namespace skin_draw
