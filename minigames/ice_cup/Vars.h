#pragma once
// Vars: what the ice cup game's pieces share, set back at every game start.
struct Vars {
    // A tap may start a jump.
    static inline bool canJump = true;
    // Added to every swing step; grows with each landing.
    static inline float cupMovementSpeed = 0;
    // Landings counted so far.
    static inline int score = 0;
};
