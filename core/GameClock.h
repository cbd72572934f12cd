#pragma once
// The game clock, sever_time and sever_time_walk of the account component
// google: the clock of every daily reset, mission, attendance stamp, walk
// timer, offer and the seasonal background, as the text "yyyy-MM-dd-HH-mm-ss"
// in the device's time zone.
//
// Online, the server's time is fetched at the first call of a run and kept in
// today_inDate; from then on the clock is that moment moved on by the time the device's
// monotonic clock has counted since the fetch (the background included), so the clock runs and a timed item
// (the double-experience hour) ends when it should. sever_time_walk fetches the server's time again. The
// server's UTC is given in the device's zone, like every other clock text. Offline, without a running
// backend, or when the server's answer cannot be read: the device's own local time. A failed fetch leaves
// today_inDate empty, so the next call asks again.
//
// The account component inherits it, so that every caller reads
// google::sever_time().
#include <cstdint>
#include <string>

class GameClock {
  public:
    static std::string sever_time();
    static std::string sever_time_walk();

    // The server's time as it answered ("utcTime"); "" until the first fetch of
    // the run.
    static inline std::string today_inDate;

  private:
    static std::string clock_text(bool fetch_again);
    static bool fetch();
    // Real time of the engine when today_inDate was fetched, microseconds.
    static inline double fetched_at_seconds_ = 0;
};
