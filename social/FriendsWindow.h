#pragma once
// FriendsWindow: what the friends window's rows call of the window. Every row passes its row number,
// which is the entry's index in the window's own list because the window fills its rows in list order
// after a reset.
#include <string>

class FriendsWindow {
  public:
    virtual ~FriendsWindow() = default;

    // A new message to a friend (message_num -1) or a reply to received message message_num.
    virtual void sand_message_befor(const std::string& nick, int message_num) = 0;
    virtual void del_message(int num) = 0;
    virtual void apply(int num) = 0;
    virtual void reject(int num) = 0;
    virtual void miri_click(int num) = 0;
    virtual void breach(int num) = 0;
};
