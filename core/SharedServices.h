#pragma once
// Builders of the objects of the services every scene holds. Each creates its named objects under
// `parent` (the scene's canvas) and returns the service's component, wired to them. Build the
// background first, so that it draws behind the room, and the popups last, so that they draw over it.
#include "engine/scene/Scene.h"

class alram;
class back_check;
class buy_effect;

// "message_popup" (the alram component) with its hidden "message_box", "message_text" and the notice's
// OK button "message_close".
alram& build_message_popup(engine::Scene& scene, engine::GameObject& parent);

// "reward_popup" (the buy_effect component) with the hidden "reward_title", its paper "reward_frame"
// (shown around the slots shown) and five hidden slots "reward_slot_k" (k = 0 to 4), each holding
// "reward_icon_k", "reward_text_k", "reward_title_k" and the ad button "reward_ad_k" with its label
// "reward_ad_label_k". Tapping a slot closes it.
buy_effect& build_reward_popup(engine::Scene& scene, engine::GameObject& parent);

// "season_background" (the back_check component) with its three images "back_img_0" to "back_img_2" (apart
// from the music tracks, which are "background_" + number) and the eight backgrounds "back_0" to "back_7" of
// the atlas "backgrounds" (stand-ins where the art lacks them).
back_check& build_seasonal_background(engine::Scene& scene, engine::GameObject& parent);
