#pragma once
// ScoreTracker: the 2048 score and its label.
#include "engine/object/Component.h"

namespace engine {
class Text;
}

class ScoreTracker : public engine::Component {
  public:
    engine::Text* scoreText = nullptr;

    int Score() const { return score; }
    // Stores the score and shows it.
    void Score(int value);

  private:
    int score = 0;
};
