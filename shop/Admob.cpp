// The ads' set-up: consent first, then the ads network with its banner, rewarded ad and interstitial;
// the second video network beside it. Every loaded ad is replaced once it has been used.
#include "shop/Admob.h"

#include "core/buy_effect.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/files/AssetPath.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"
#include "shop/CurrentGdpr.h"

namespace {

using platform::AdResult;
using platform::FullScreenAd;

platform::Ads* ads() { return platform::has_services() ? platform::services().ads.get() : nullptr; }
platform::VideoAds* videos() {
    return platform::has_services() ? platform::services().video_ads.get() : nullptr;
}

// Both flags are text and must read exactly "false"; with any other value, an empty one included,
// the banner is refused.
bool banner_allowed() {
    return std::string(logo::baner_video_st) == "false" && std::string(logo::ad_st) == "false";
}

// A failed load of the video network is tried again after this long.
constexpr double video_retry_seconds = 5;

}  // namespace

void Admob::start() {
    // Set before any service is called, because the callbacks registered below capture nothing:
    // they find the component through scrip and leave it alone once scrip is null.
    scrip = this;
    Ads::scrip = this;
    const platform::AdSettings settings =
        platform::load_platform_settings(engine::asset_path("settings/platform.json")).ads;
    rewarded_unit_ = settings.rewarded_unit;
    interstitial_unit_ = settings.interstitial_unit;
    banner_unit_ = settings.banner_unit;
    video_game_id_ = settings.video_game_id;
    video_placement_ = settings.video_rewarded_placement;

    if (platform::has_services() && platform::services().consent) {
        platform::services().consent->update_info([](const std::optional<std::string>& error) {
            // A missing error becomes an empty string, which OnConsentInfoUpdated takes as
            // success.
            if (scrip) scrip->OnConsentInfoUpdated(error.value_or(""));
        });
    }
    if (platform::VideoAds* network = videos()) {
        network->initialize(video_game_id_, [](bool ok, const std::string& error) {
            engine::log(ok ? "video ads ready" : "video ads failed to start: " + error);
        });
    }
}

void Admob::popup_bonus_ad(const std::string& kind, int amount) {
    // Kind and amount are stored before show_ad, because with the video-skip setting gift runs
    // inside that call. gift reaches them only while logo::ad_type is "mission", which is left to
    // the caller to set.
    ad_temp_type = kind;
    ad_temp_num = amount;
    show_ad();
}

void Admob::on_destroy() {
    // Each pointer is cleared only while it still names this object, so destroying an older
    // instance leaves a newer one reachable.
    if (scrip == this) scrip = nullptr;
    if (Ads::scrip == this) Ads::scrip = nullptr;
}

void Admob::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        engine::log("consent update failed: " + error);
        // The ads network is not started on this path, so ads_started_ stays false and the banner
        // and interstitial calls have no effect.
        return;
    }
    platform::Consent& consent = *platform::services().consent;
    consent.show_form_if_required([](const std::optional<std::string>& form_error) {
        if (!scrip) return;
        if (form_error) {
            engine::log("consent form failed: " + *form_error);
            return;
        }
        scrip->consent_report();
        // Asked after the form, whose answer can change it. This result decides whether the
        // network starts; isNoAd has no part in it.
        if (!platform::services().consent->can_request_ads()) {
            engine::log("consent: ads may not be requested");
            return;
        }
        if (platform::Ads* network = ads())
            network->initialize([] {
                if (scrip) scrip->StartAdSet();
            });
    });
}

void Admob::consent_report() {
    // Read afresh, since the form may just have changed the stored values and read_once would keep
    // earlier ones.
    CurrentGdpr::SetData();
    // CanAdShow does not look at whether GDPR applies and takes missing consent strings as a
    // refusal, so _isGdprOn has to be tested beside it.
    isNoAd = CurrentGdpr::_isGdprOn && !CurrentGdpr::CanAdShow();
    engine::log(std::string("consent report: gdpr ") +
                (CurrentGdpr::_isGdprOn ? "applies" : "does not apply") + ", ads " + (isNoAd ? "off" : "on") +
                ", personalised " + (CurrentGdpr::CanShowPersonalizedAds() ? "yes" : "no"));
}

void Admob::StartAdSet() {
    // Opens the guard that has_banner_view, AdsShow and ad_show test. ads() is dereferenced below
    // without a check because this method runs from that network's own initialize callback.
    ads_started_ = true;
    platform::Ads& network = *ads();
    if (banner_allowed()) {
        network.create_banner(banner_unit_, platform::BannerPosition::top);
        network.hide_banner();
    }
    LoadAd();
    load_video();
    interstitial_load();
}

void Admob::LoadAd() {
    ads()->load(FullScreenAd::rewarded, rewarded_unit_, [](bool loaded, const std::string& error) {
        if (!loaded) engine::log("rewarded ad failed to load: " + error);
    });
}

void Admob::interstitial_load() {
    ads()->load(FullScreenAd::interstitial, interstitial_unit_, [](bool loaded, const std::string& error) {
        if (!loaded) engine::log("interstitial failed to load: " + error);
    });
}

void Admob::load_video() {
    if (!videos()) return;
    videos()->load(video_placement_, [](bool loaded, const std::string& error) {
        // A failure starts a wait and then another load, so attempts repeat about every 5 seconds
        // until one succeeds or scrip is null.
        if (loaded || !scrip) return;
        engine::log("video placement failed to load: " + error);
        scrip->start_routine(scrip->load_video_later());
    });
}

engine::Routine Admob::load_video_later() {
    co_await engine::real_seconds(video_retry_seconds);
    load_video();
}

void Admob::AdsShow() {
    platform::Ads* network = ads();
    // ads_started_ is tested first: it is set only after a network was found, so the pointer is
    // not used before then.
    if (!ads_started_ || !network->loaded(FullScreenAd::interstitial)) return;
    network->show(FullScreenAd::interstitial, [](const AdResult& result) {
        if (!scrip) return;
        if (result == AdResult::failed) {
            // A failed show leaves logo::game_play_num as it was; the count goes back to 1 only on
            // the path below. Both paths load the next interstitial.
            scrip->interstitial_load();
            engine::log("interstitial failed to show");
            return;
        }
        logo::game_play_num = 1;
        engine::log("interstitial closed");
        scrip->interstitial_load();
    });
}

bool Admob::has_banner_view() const { return ads_started_ && ads()->has_banner(); }

void Admob::show_banner_view_at_top() {
    if (!has_banner_view()) return;
    // Moved before it is shown, because move_banner_to_bottom may have left it at the bottom.
    ads()->move_banner(platform::BannerPosition::top);
    ads()->show_banner();
}

float Admob::banner_view_height_px() const {
    if (!has_banner_view()) return 0;
    const engine::Engine& engine = engine::Engine::current();
    // Scales the banner's height from a layout 1920 high to the real screen: a height of 150 on a
    // screen 2400 high gives 150 * 2400 / 1920 = 187.5.
    return ads()->banner_height() * engine.screen_size().y / 1920.0f;
}

void Admob::move_banner_to_bottom() {
    // The flags are read again at this call, so a change since the banner was created counts.
    if (has_banner_view() && banner_allowed()) ads()->move_banner(platform::BannerPosition::bottom);
}

void Admob::destroy_banner() {
    if (has_banner_view()) ads()->destroy_banner();
}
