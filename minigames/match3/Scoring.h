#pragma once
// The points of a match-3 game and its combo. A destroyed block scores its base points, raised by a
// tenth of them for each step of the combo past the first; every swap that clears blocks (or fires a
// combination) is the combo's next step and opens its window again; once the board has settled, the
// combo lapses when 1.3 s have passed. The shown score counts up from preScore to curScore.
namespace match3 {

struct Scoring {
    int preScore = 0;
    int curScore = 0;
    int combo = 0;
    float comboCheckTime = 0;
    bool comboCheck = false;

    void AddScore(int basePoint);
    // The next step of the combo begins: its window opens again. Gives the step's number.
    int next_combo();
    // Time passes on the board: true once the combo of a settled board has lapsed (and its window
    // closes).
    bool lapses(float seconds, bool settled);
};

}  // namespace match3
