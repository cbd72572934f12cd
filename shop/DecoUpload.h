#pragma once
// DecoUpload: publishes the decoration score as the player's public room snapshot (their row of
// "rank_Info": level, pet names, skins, grades, worn clothes, furniture and where it stands) and as
// their row of "Ranking", whose "deco" column the decoration leaderboard ranks.
//
// Each table's steps run in order: the row id stored in the profile is used when known; otherwise the
// player's own row is looked up, and a row is inserted only when none exists; an update is sent only
// with a known row id, and the leaderboard is updated only once the row exists. A failed update forgets
// nothing but looks the row up again (inserting it when none exists) and sends the update once more.
// Answers come through the backend client's result poll. A step the service never answered (the server
// gone or silent) is not dropped: the upload waits and goes again, with the newest score, once the line
// to the service is back.
#include <nlohmann/json.hpp>

class DecoUpload {
  public:
    // The snapshot record of the room as it is now, with this score. A pet without a name gets "." as
    // its name, in the profile too.
    static nlohmann::json snapshot(int deco);
    static void upload(int deco);
};
