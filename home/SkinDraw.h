#pragma once
// The odds and outcomes of the skin and grade draw. A coin-kind draw gives grade 100 or 300 and one of the
// eight common skins; a ruby-kind draw gives grade 100, 300 or 1000 and a common or rare skin. A draw
// never leaves the pet with the skin it had.
#include "pets/PetKind.h"

namespace skin_draw {

// The highest grade a draw gives.
inline constexpr int top_grade = 1000;

// r is a whole draw in [0, 100).
int ruby_grade(int r);  // 70 % 100, 28 % 300, 2 % top_grade
int coin_grade(int r);  // 80 % 100, 20 % 300

// How many draw indexes a ruby-kind draw has for the pet: the eight common skins and its rare ones.
int ruby_draw_count(PetKind pet);
// The skin of ruby draw index e (0 to ruby_draw_count - 1): e itself up to 7, then the rare ids from 30.
int ruby_skin(PetKind pet, int e, int current);
// The skin of coin draw s (0 to 7).
int coin_skin(int s, int current);

// The badge sprite of a grade: 0 for 100, 1 for 300, 2 for 1000, -1 for any other grade.
int badge(int grade);

}  // namespace skin_draw
