#pragma once
// The game clock, sever_time and sever_time_walk of the account component
// google: the clock of every daily reset, mission, attendance stamp, walk
// timer, offer and the seasonal background, as the text "yyyy-MM-dd-HH-mm-ss"
// in the device's time zone.
//
// Online, the server's time is asked for at the first read of a run (or by
// fetch_server_time, which the login awaits) and kept in today_inDate; from
// then on the clock is that moment moved on by the time the device's
// monotonic clock has counted since the fetch (the background included), so
// the clock runs and a timed item (the double-experience hour) ends when it
// should. sever_time_walk asks for the server's time again. The server's UTC
// is given in the device's zone, like every other clock text. Offline,
// without a running backend, until the first answer, or when the server's
// answer cannot be read: the device's own local time. A failed fetch leaves
// today_inDate as it was, so a later read asks again. A read never waits
// for the server.
//
// The account component inherits it, so that every caller reads
// google::sever_time().
#include <cstdint>
#include <string>

#include "engine/routine/Later.h"

class GameClock {
  public:
    static std::string sever_time();
    static std::string sever_time_walk();
    // Asks the server's time (once at a time); true once an answer was read.
    static engine::Later<bool> fetch_server_time();

    // The server's time as it answered ("utcTime"); "" until the first fetch of
    // the run.
    static inline std::string today_inDate;

  private:
    static std::string clock_text(bool fetch_again);
    // Real time of the engine when today_inDate was fetched, microseconds.
    static inline double fetched_at_seconds_ = 0;
};
