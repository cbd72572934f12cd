#pragma once
// Admob: all of the game's advertising, set up once per run and kept across scenes (reached through
// scrip). At its start it asks the consent service, and once the player's consent allows ads it starts
// the ads network, makes the banner (hidden; the room shows it) and keeps one rewarded ad and one
// interstitial loaded; the second video network starts at once and keeps its rewarded placement loaded,
// the fallback whenever the ads network has no rewarded ad ready.
//
// A feature that wants a rewarded video writes its name into logo::ad_type and calls show_ad (the home
// room's features: the video-skip setting pays at once, owned ad-skip tickets open the room's prompt) or
// ad_show (the video itself). A finished video, a spent ticket or the skip setting ends in gift, which
// pays the feature named by ad_type; a video closed before its end pays nothing. Features outside this
// layer register their payout in Ads::rewards under their ad_type (the walk's "take_a_walk", the
// mini-game results' "game", the races' "multi_dog" and "multi_cat", the attendance card's
// "ad_check"); gift pays nothing for a feature without one.
//
// Interstitials follow the game's cadence: the mini-game and race results count logo::game_play_num
// and ask for one through Ads::interstitial past 2; a closed interstitial sets the count back to 1.
#include <array>
#include <string>

#include "core/seams/Ads.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

class Admob : public engine::Component, public Ads {
  public:
    static inline Admob* scrip = nullptr;

    // The bonus a reward popup's ad button is waiting to pay ("skin", "ruby" or "coin") and its amount.
    std::string ad_temp_type;
    int ad_temp_num = 0;
    // The consent's answer to whether ads may be shown, kept for the report.
    bool isNoAd = false;
    // The icons of a bonus's payout: 0 rubies, 2 a skin ticket, 3 coins.
    std::array<engine::Sprite, 4> UI_sp;

    void show_ad() override;
    void ad_show() override;
    void gift() override;
    // The interstitial, when one is loaded.
    void AdsShow() override;
    // The room's, the windows' and the skin window's banner calls: nothing to do.
    void show_banner() override {}
    void hide_banner() override {}

    // The banner as the scenes place it (only while both banner flags read "false").
    bool has_banner_view() const override;
    void show_banner_view_at_top() override;
    float banner_view_height_px() const override;
    void move_banner_to_bottom() override;
    void destroy_banner();

    void start() override;
    void on_destroy() override;

  private:
    void OnConsentInfoUpdated(const std::string& error);
    void consent_report();
    void StartAdSet();
    void LoadAd();
    void interstitial_load();
    void load_video();
    void video_shown(bool completed);
    void GetReward();
    void pay_bonus();
    void race_entry(bool cat);
    engine::Routine load_video_later();

    bool ads_started_ = false;
    std::string rewarded_unit_, interstitial_unit_, banner_unit_, video_game_id_, video_placement_;
};
