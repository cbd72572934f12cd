#pragma once
// FriendRows: the friends window's own pooled rows (friends, received requests and messages), made once
// when the window is built and wired to the window's handlers, so that loading a list makes no new
// objects. A row is free while it is hidden itself (a row shown in a closed window is still taken); a
// getter fills the first free row and hands it out still hidden, and gives none when every row is in
// use. The window resets a list before filling it again, so row k shows the k-th entry and its buttons
// report k.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class FriendsWindow;

class FriendRows {
  public:
    // Friend row: child 0 nickname, 2 visit, 3 message, 4 delete. Request row: 0 label, 1 accept, 2
    // reject. Message row: 1 nickname, 2 message, 3 reply, 4 delete.
    struct FriendRow {
        engine::GameObject* row = nullptr;
        engine::Text* label = nullptr;
        engine::Text* message = nullptr;
        std::vector<engine::Button*> buttons;
    };

    // Scene fields: the templates, the lists the rows stand in and the pool sizes.
    engine::Prefab PoolObj_friends, PoolObj_re_friends, PoolObj_message;
    engine::GameObject* friends_group = nullptr;
    engine::GameObject* message_group = nullptr;
    int PoolAmount_friends = 20;
    int PoolAmount_message = 20;
    // What the rows' buttons call; none: they do nothing.
    FriendsWindow* window = nullptr;

    std::vector<FriendRow> PoolObjs_friends, PoolObjs_re_friends, PoolObjs_message;

    // Makes every row from the templates, under the lists.
    void make_rows();

    // The first free row filled and wired, still hidden; none when all are in use.
    engine::GameObject* GetPooledObject_friends(const std::string& nick);
    engine::GameObject* GetPooledObject_re_f(const std::string& nick);
    engine::GameObject* GetPooledObject_message(const std::string& nick, const std::string& talk);
    // "all" or one row number: hides those rows and unwires their buttons.
    void friends_reset(const std::string& status);
    void friends_r_reset(const std::string& status);
    void message_reset(const std::string& status);

  private:
    void make_friend_rows(std::vector<FriendRow>& pool, const engine::Prefab& prefab,
                          engine::GameObject* parent, int amount, const std::string& suffix);
    static FriendRow* free_row(std::vector<FriendRow>& pool, int& number);
    static void reset_rows(std::vector<FriendRow>& pool, const std::string& status);
    void wire(engine::Button* button, std::function<void(FriendsWindow&)> call);
};
