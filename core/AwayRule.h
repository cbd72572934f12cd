#pragma once
// The ten-minute rule of every scene the game can be sent away from (the room, the walk, every
// mini-game, the races): a game that comes back after ten whole minutes or more in the background
// quits, so that the next start ages the pets by the time away. The span is the device's local clock in
// whole minutes, its seconds dropped; a clock set back counts as no time.
struct AwayRule {
    static constexpr int quit_after_minutes = 10;

    // The engine's notice: `paused` when the game goes to the background, `now` the device's local time
    // in seconds. A second notice while away changes nothing. True when the game is back too late, and
    // then it stays away.
    bool should_quit(bool paused, long long now);
    // The same on the device's clock now. With `stamp`, the first notice away also writes the time into
    // logo::last_time, which the next start's catch-up counts from.
    bool should_quit_now(bool paused, bool stamp);

    bool bPaused = false;
    // When the game went away.
    long long paused_at = 0;
};
