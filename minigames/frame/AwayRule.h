#pragma once
// The ten-minute rule of the scenes a result is shown in (every mini-game, the races): a game that
// comes back after ten whole minutes or more in the background quits, so that the next start ages the
// pets by the time away. The span is the device's local clock in whole minutes, its seconds dropped; a
// clock set back counts as no time.
struct AwayRule {
    static constexpr int quit_after_minutes = 10;

    // The engine's notice: `paused` when the game goes to the background, `now` the device's local time
    // in seconds. A second notice while away changes nothing. True when the game is back too late, and
    // then it stays away.
    bool should_quit(bool paused, long long now);

    bool bPaused = false;
    // When the game went away.
    long long paused_at = 0;
};
