// The rewarded video's way to its reward: the home room's entry with its ad-skip prompt, the video of
// either network, and the dispatch that pays the feature waiting in logo::ad_type.
#include "core/RewardWords.h"
#include "core/SceneIndex.h"
#include "core/buy_effect.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "home/RoomCalls.h"
#include "home/skin_change.h"
#include "platform/Services.h"
#include "shop/Admob.h"
#include "shop/shop.h"

namespace {

using platform::AdResult;
using platform::FullScreenAd;

}  // namespace

// With the skip setting the reward is paid at once. Otherwise the ticket prompt is tried only when
// at least one ticket is owned, and the video plays if there is none or offer_ad_skip returns
// false. When it returns true, this call pays nothing itself.
void Admob::show_ad() {
    if (logo::video_skip) {
        gift();
    } else if (logo::ad_skip <= 0 || !room::offer_ad_skip()) {
        ad_show();
    }
}

void Admob::ad_show() {
    platform::Ads* network = platform::has_services() ? platform::services().ads.get() : nullptr;
    // The ads network goes first. If it is absent, not started yet or has no rewarded ad loaded,
    // control falls through to the video network.
    if (ads_started_ && network && network->loaded(FullScreenAd::rewarded)) {
        network->show(FullScreenAd::rewarded, [](const AdResult& result) {
            if (!scrip) return;
            if (result == AdResult::completed) {
                scrip->GetReward();
                return;
            }
            // A closed or failed ad is used up: the next one starts loading.
            engine::log(result == AdResult::failed ? "rewarded ad failed to show"
                                                   : "rewarded ad closed early");
            scrip->LoadAd();
        });
        return;
    }
    platform::VideoAds* videos = platform::has_services() ? platform::services().video_ads.get() : nullptr;
    if (!videos) return;
    videos->show(video_placement_, [](const AdResult& result) {
        if (!scrip) return;
        if (result == AdResult::failed) {
            engine::log("video placement failed to show");
            return;
        }
        scrip->video_shown(result == AdResult::completed);
    });
}

void Admob::video_shown(bool completed) {
    engine::log(completed ? "video placement completed" : "video placement skipped");
    // The placement is used up whether the video was completed or skipped, so the next load is
    // requested in both cases, and before any reward is paid.
    load_video();
    if (completed) gift();
}

void Admob::GetReward() {
    // The replacement is requested first, because gift may go on to open another scene.
    LoadAd();
    gift();
}

void Admob::gift() {
    // Taken as a copy, so a payout that changes logo::ad_type cannot change the name being
    // dispatched here.
    const std::string type = logo::ad_type;
    engine::log("ad reward " + type);
    if (type == "shop") {
        if (shop::current) shop::current->close_ad();
    } else if (type == "skin") {
        if (skin_change::scrip) skin_change::scrip->ad_skin();
    } else if (type == "mission") {
        pay_bonus();
    } else if (type == "ad_dog" || type == "ad_cat") {
        race_entry(type == "ad_cat");
    } else {
        pay_registered(type);
    }
}

// The bonus of the reward popup whose ad button asked for the video; paid once.
void Admob::pay_bonus() {
    // Taking the values out also clears them, so a second call finds an empty kind and matches no
    // branch. With "ruby" and 30, logo::ruby rises by 30 once and the next call adds nothing.
    const std::string kind = std::exchange(ad_temp_type, "");
    const int amount = std::exchange(ad_temp_num, 0);
    auto show = [](const engine::Sprite& icon, const std::string& text) {
        // Only the display depends on buy_effect: the balances are raised before show is called,
        // so the bonus is paid even with no effect object present.
        if (buy_effect::current) buy_effect::current->effect_start(icon, text);
    };
    if (kind == "skin") {
        // A skin bonus is one ticket whatever the stored amount says.
        logo::skin_ticket += 1;
        show(UI_sp[2], std::string(in_language("뷰티스킨쿠폰x1", "", "Skin Ticket x1")));
    } else if (kind == "ruby") {
        logo::ruby += amount;
        show(UI_sp[0], reward_words::amount(amount, reward_words::Currency::ruby, logo::language, "Ruby"));
    } else if (kind == "coin") {
        logo::coin += amount;
        show(UI_sp[3], reward_words::amount(amount, reward_words::Currency::coin, logo::language, "Coin"));
    }
}

void Admob::race_entry(bool cat) {
    // The same flag picks the pet here and the scene below, so the two agree. The race's settings
    // are written before the load is requested.
    logo::pet = cat ? "cat" : "dog";
    logo::last_time = room::now_text();
    logo::multi_mode = "Multi";
    loading::open(cat ? scene_index::cat_race : scene_index::dog_race);
}
