#pragma once
// DayChange: the day's video offers start again once the game clock's date has moved past the date of
// the last reset (logo::check_date). Clearing the daily counters belongs to the account layer's login;
// until that layer is part of the game (BackendSession::no_account_layer), the shop clears its own four
// counters when it starts.
class DayChange {
  public:
    static void clear_video_counters_on_a_new_day();
};
