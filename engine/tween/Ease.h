#pragma once
// Easing curves: each maps the share of a tween's time gone (0 to 1) to the share of the way its value has
// gone. Every curve starts at 0 and ends at exactly 1; out_back overshoots on the way.
namespace engine {

enum class Ease { linear, out_quad, out_sine, in_out_sine, out_expo, out_bounce, out_back };

float eased(Ease ease, float t);

}  // namespace engine
