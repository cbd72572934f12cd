#pragma once
// CustomGridLayout: lays its children out once, 0.1 s after it starts, in square cells of `coloumns`
// columns filling rows left to right from the top, `padding` around and `spacing` between them, and
// then sets its own height to hold the rows; with no children the height is 0. A column count of 0 or
// less, or a negative spacing or padding, is logged and leaves the children as they are.
#include "engine/object/Component.h"

class CustomGridLayout : public engine::Component {
  public:
    int coloumns = 1;
    float padding = 0;
    float spacing = 0;

    void start() override;

  private:
    engine::Routine lay_out();
};
