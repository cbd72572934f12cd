#pragma once
// SystemDialog: the room's yes-or-no dialog for the questions the room itself asks: whether to quit
// ("exit") and whether to watch a video for one more race ("ad_dog", "ad_cat"). Its OK button takes the
// type's name while the dialog shows and acts by it; the close button only hides the dialog.
#include <string>

#include "engine/object/Component.h"

namespace engine {
class Text;
}

class SystemDialog : public engine::Component {
  public:
    static inline SystemDialog* current = nullptr;

    engine::GameObject* alram_win = nullptr;
    engine::Text* alram_text = nullptr;
    engine::GameObject* ok = nullptr;
    engine::GameObject* close = nullptr;

    // The room's questions: the account's system dialog while there is an account, else this one.
    static void ask(const std::string& type);

    // Opens the dialog of a type; a type the room does not ask is ignored.
    void open(const std::string& type);
    void ok_btn();
    void close_btn();

    void awake() override;
    void on_destroy() override;
};
