#pragma once
// The loader scene "loading": every scene change but a mini-game restart and
// the re-boot goes through it, by open with a build index of core/SceneIndex.h.
// open stores the index in Loadlevel and loads "loading" by name; the loader
// loads that scene in the background, shows "Loading...N%" (in the player's
// language) and lets it replace itself at 90 %.
#include <string>

#include "engine/object/Component.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Text;
}

class loading : public engine::Component {
  public:
    // Build index of the scene to open next; kept for the whole run.
    static inline int Loadlevel = 0;

    engine::Text* progressLabel = nullptr;
    std::string basic_font = "basic";
    std::string japan_font = "japanese";

    void start() override;
    // Puts the language's font on every text of the loader, hidden ones included.
    void change_txt();
    engine::Routine Load();

    // The progress in whole percent, halves to even.
    static long progress_percent(float progress);
    // "Loading..." in the language, then the whole percent and "%".
    static std::string progress_text(float progress, const std::string& language);

    // The scene change every caller makes. An index with no scene in the build
    // is refused: the error is logged and the current scene goes on as it was.
    static void open(int build_index);
};
