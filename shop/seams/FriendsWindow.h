#pragma once
// FriendsWindow: what the pooled friend, request and message rows call of the friends window. The
// friends window (of the leaderboards and friends) implements it and makes itself script while it exists;
// without it the rows' buttons do nothing. Every row passes its row number, which is the entry's index
// in the window's own list because the window fills its rows in list order after a reset.
#include <string>

class FriendsWindow {
  public:
    static inline FriendsWindow* script = nullptr;

    virtual ~FriendsWindow() = default;

    // A new message to a friend (message_num -1) or a reply to received message message_num.
    virtual void sand_message_befor(const std::string& nick, int message_num) = 0;
    virtual void del_message(int num) = 0;
    virtual void apply(int num) = 0;
    virtual void reject(int num) = 0;
    virtual void miri_click(int num) = 0;
    virtual void breach(int num) = 0;
};
