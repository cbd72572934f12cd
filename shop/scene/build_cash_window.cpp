// The cash tab's window: the clothes packages, the video offers with their daily counters, the potions,
// the coin packs and the renaming, in one scrolling list; and the lotto window over it.
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shop/rules/cash_items.h"
#include "shop/scene/ShopArt.h"
#include "shop/scene/ShopBuild.h"
#include "shop/shop.h"

namespace {

using engine::GameObject;
using scene_kit::Place;

constexpr engine::Color list_colour{0.97f, 0.93f, 0.87f, 1};
constexpr engine::Color section_colour{1.0f, 0.99f, 0.96f, 1};
constexpr engine::Color badge_colour{0.96f, 0.45f, 0.5f, 1};
constexpr engine::Color white{1, 1, 1, 1};
const Place list_place{{0, -150}, {1040, 1260}};
const engine::Vec2 offer_size{300, 150};
constexpr float section_width = 1000;

struct Offer {
    const char* name;
    const char* label;
};
constexpr Offer video_offers[] = {
    {"video", "동영상\n루비 15개"},      {"video1", "동영상"},
    {"video2", "동영상\n에너지"},        {"energy_video", "동영상\n에너지 드링크"},
    {"lotto", "동영상\n뽑기"},           {"dog_video", "동영상\n강아지 미션"},
    {"cat_video", "동영상\n고양이 미션"}};
constexpr Offer potion_offers[] = {{"hungry", "황금 뼈다귀\n루비 10개"},
                                   {"feel", "하트 물약\n루비 10개"},
                                   {"energy", "에너지 드링크\n루비 20개"},
                                   {"all", "바카스\n루비 30개"},
                                   {"expx2", "경험치 2배 1시간\n루비 50개"}};
constexpr Offer coin_offers[] = {{"coin_1", "10,000 코인\n루비 100개"},
                                 {"coin_2", "55,000 코인\n루비 500개"},
                                 {"coin_3", "120,000 코인\n루비 1000개"}};

// Inside a video offer with a daily counter: the counter's strip at the bottom and the lines above it.
const Place counter_place{{0, -47}, {280, 42}};
const Place counted_label_place{{0, 25}, {276, 100}};
const Place coin_title_place{{0, 44}, {280, 50}};
const Place coin_amount_place{{0, -2}, {280, 50}};

// The slot of `video_num_txt` an offer's counter fills, for the offers that count their views.
std::optional<size_t> video_counter(const std::string& offer) {
    if (offer == "lotto") return 0;
    if (offer == "video") return 1;
    if (offer == "video1") return 2;
    if (offer == "video2") return 3;
    return std::nullopt;
}

// A section of offers three to a row, with its title.
GameObject& section(ShopBuild& b, GameObject& list, const std::string& name, const std::string& title,
                    size_t offers) {
    const size_t rows = (offers + 2) / 3;
    const float height = 90 + static_cast<float>(rows) * (offer_size.y + 20);
    GameObject& o = b.kit.panel(name, &list, {{0, 0}, {section_width, height}}, section_colour).game_object();
    b.kit.text(name + "_title", &o, {{-section_width / 2 + 220, height / 2 - 45}, {400, 60}}, title, 40);
    return o;
}

Place offer_place(size_t k, float section_height) {
    const float x = (static_cast<float>(k % 3) - 1) * (offer_size.x + 20);
    const float y =
        section_height / 2 - 90 - offer_size.y / 2 - static_cast<float>(k / 3) * (offer_size.y + 20);
    return {{x, y}, offer_size};
}

GameObject& badge(ShopBuild& b, const std::string& name, GameObject& on, engine::Vec2 at) {
    GameObject& o = b.kit.panel(name, &on, {at, {40, 40}}, badge_colour).game_object();
    b.kit.text(name + "_mark", &o, {{0, 0}, {40, 40}}, "!", 26, white);
    return o;
}

}  // namespace

void build_cash_window(ShopBuild& b) {
    shop& s = *b.store;
    scene_kit::Kit& kit = b.kit;
    engine::Image& viewport_image = kit.panel("cash_item_win", b.window, list_place, list_colour, false);
    viewport_image.raycast_target = true;
    GameObject& viewport = viewport_image.game_object();
    viewport.add_component<engine::Mask>();
    GameObject& list = kit.object("cash_content", &viewport, {{0, 0}, {list_place.size.x, 0}});
    list.set_pivot({0.5f, 1});
    auto& layout = list.add_component<engine::LayoutGroup>(engine::LayoutGroup::Kind::vertical);
    layout.spacing = 16;
    layout.padding_left = layout.padding_top = layout.padding_bottom = 20;
    layout.fit_content = true;
    auto& scroll = viewport.add_component<engine::ScrollRect>();
    scroll.content = &list;
    s.cash_item_win = &viewport;
    s.cash_scroll = &scroll;

    // The clothes packages.
    GameObject& packs = section(b, list, "pack_section", "할로윈 의상", 2);
    for (size_t k = 0; k < 2; ++k) {
        const shop_rules::PackageOffer& offer =
            *shop_rules::package_offer(k == 0 ? "package_dog" : "package_cat");
        Place place = offer_place(k, packs.size().y);
        place.size.x = 470;
        place.at.x = k == 0 ? -245.0f : 245.0f;
        GameObject& panel = kit.object(std::string(offer.id) + "_offer", &packs, place);
        s.pack_item[k] = &panel;
        kit.sprite_picture(std::string(offer.id) + "_icon", &panel, {{-160, 0}, {110, 110}},
                           s.sp[static_cast<size_t>(offer.icon)]);
        // Two lines in a smaller size than the kit's, clear of the button's round ends in every language.
        b.cash_button(offer.id, &panel, {{70, 0}, {330, 130}},
                      std::string(offer.reward.korean) + "\n루비 3500개")
            .game_object()
            .get_component<engine::Text>()
            ->font_size = 30;
    }

    // The video offers and their counters: text 0 the lotto, 1 the rubies, 2 the coins, 3 the energy. An
    // offer with a counter keeps its lines above the counter's strip, so the taller faces never reach it.
    GameObject& videos = section(b, list, "video_section", "동영상 보기", std::size(video_offers));
    for (size_t k = 0; k < std::size(video_offers); ++k) {
        const Offer& offer = video_offers[k];
        const std::string name = offer.name;
        const std::optional<size_t> counter = video_counter(name);
        engine::Button& button =
            b.cash_button(offer.name, &videos, offer_place(k, videos.size().y), counter ? "" : offer.label);
        GameObject& o = button.game_object();
        if (counter) {
            s.video_num_txt[*counter] = &kit.text(name + "_count", &o, counter_place, "", 28);
            // The coin offer's amount changes, so its label is two texts: the title on the first line and
            // the amount on the second.
            if (name == "video1") {
                kit.text("video1_title", &o, coin_title_place, offer.label, 32);
                s.coin_title_txt = &kit.text("coin_title_txt", &o, coin_amount_place, "", 32);
            } else {
                kit.text(name + "_title", &o, counted_label_place, offer.label, 32);
            }
        }
        if (name == "energy_video") s.notice[2] = &badge(b, "notice_2", o, {140, 65});
    }
    s.notice[1] = &badge(b, "notice_1", videos, {section_width / 2 - 40, videos.size().y / 2 - 40});
    if (s.tap[4]) s.notice[0] = &badge(b, "notice_0", s.tap[4]->game_object(), {80, 35});

    GameObject& potions = section(b, list, "potion_section", "물약", std::size(potion_offers));
    for (size_t k = 0; k < std::size(potion_offers); ++k) {
        b.cash_button(potion_offers[k].name, &potions, offer_place(k, potions.size().y),
                      potion_offers[k].label);
    }
    GameObject& coin_packs = section(b, list, "coin_section", "코인", std::size(coin_offers));
    for (size_t k = 0; k < std::size(coin_offers); ++k) {
        b.cash_button(coin_offers[k].name, &coin_packs, offer_place(k, coin_packs.size().y),
                      coin_offers[k].label);
    }
    GameObject& naming = section(b, list, "name_section", "이름", 1);
    b.cash_button("name", &naming, offer_place(0, naming.size().y), "새 이름\n루비 50개");

    // The lotto: the prize picture and the tap area that draws it.
    GameObject& lotto =
        kit.panel("lotto_win", b.window, {{0, 0}, {1080, 1920}}, {0.2f, 0.18f, 0.22f, 0.6f}, false)
            .game_object();
    lotto.get_component<engine::Image>()->raycast_target = true;
    s.lotto_win = &lotto;
    s.lotto_img = &kit.sprite_picture("lotto_img", &lotto, {{0, 250}, {300, 300}});
    engine::Button& tap_area = b.cash_button("lotto_click", &lotto, {{0, -200}, {500, 300}}, "누르기!");
    s.lotto_click = tap_area.game_object().get_component<engine::Image>();
    // The prizes' pictures by prize image, and the box that opens over the draw.
    const char* prizes[] = {"",     "coin",      "coin_pack_1", "heart_potion", "gold_bone",  "energy_drink",
                            "ruby", "all_drink", "ruby_pile",   "ruby_pile",    "ruby_chest", "coin_pack_3",
                            "ruby"};
    for (size_t k = 1; k < s.lotto_sp.size(); ++k) s.lotto_sp[k] = shop_art::icon(prizes[k], {300, 300});
    for (size_t k = 0; k < s.lotto_c_sp.size(); ++k) {
        s.lotto_c_sp[k] =
            shop_art::icon(k + 1 < s.lotto_c_sp.size() ? "lotto_box" : "lotto_box_open", {500, 300});
    }
    s.lotto_click->sprite = s.lotto_c_sp[0];
}
