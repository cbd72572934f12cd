#pragma once
// shop: the shop of the home room and the room's keeper of what the shop sold.
//
// The window opens over the room on its cash tab and shows five main tabs (food, clothes, house,
// interior, cash), four of them with sub-tabs. A catalog tab lists one pooled row per item (ObjPooling):
// picture, name, price in coins or rubies, stars, level lock, owned or selected label, badge and
// decoration points. A tap on a row moves the item along its states: a first tap asks, the question's
// OK pays in the item's currency and makes it owned ("buy"); a tap on an owned item selects it, wears it
// or places it in the room, and turns the category's previous selection back to owned. Food and treats
// go into the food bag by the amount. Furniture still locked by the player's level can be bought at
// once for rubies. A preview shows an item in the room or on the pet without buying it.
//
// The cash tab sells potions into the cash-item bag, coin packs, a pet's new name and the clothes
// packages for rubies, and offers rewarded videos with daily limits (rubies, coins, energy, an energy
// drink, a lotto draw, a pet's daily mission). The EXP x2 potion's hour runs here.
//
// setting_item keeps the room's furniture and both bags in step with the profile; the decoration score
// is the sum of four stored parts and is uploaded with the public room snapshot when the window closes
// after a change.
//
// Purchases pay only for the item their question names: a row or offer tapped while a question shows
// asks about that one instead, and only the question's OK pays, judged on the balance at that moment.
//
// This class is the face: the fields the builder sets, the handlers the buttons call, the routines that
// move what the player sees. Each rule is an object it owns below: Purchase (a row's tap, the question's
// item and its payment), CashPurchase (the cash tab's ruby offers), VideoOffers (the videos' limits and
// rewards), DecoParts (the decoration score), ShopBags (the bags' slots) and ShopTabs (the tabs kept).
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "home/seams/RoomShop.h"
#include "shop/CashPurchase.h"
#include "shop/DecoParts.h"
#include "shop/Purchase.h"
#include "shop/ShopBags.h"
#include "shop/ShopTabs.h"
#include "shop/VideoOffers.h"
#include "shop/seams/ShopOffers.h"

namespace engine {
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

class shop : public engine::Component, public RoomShop, public ShopOffers {
  public:
    // The live shop of the home room (also RoomShop::shop_scrip and ShopOffers::current).
    static inline shop* current = nullptr;

    // The tab shown and the last sub-tab of each main tab; they keep their values while the room lives.
    static inline std::string tap_tamp, inter_tamp, house_tamp, food_tamp, clothes_tamp;
    // The item of the last toy-tab row handled.
    static inline int temp_num = 0;
    // The video offer in progress (0 to 7; 4 is none).
    static inline int video_num = 0;

    // Scene fields: the window.
    engine::GameObject* choice_win = nullptr;
    engine::RoutineHandle btn_ani;
    engine::GameObject* shop_item_group = nullptr;
    engine::ScrollRect* item_scroll = nullptr;
    engine::GameObject* cash_item_win = nullptr;
    engine::ScrollRect* cash_scroll = nullptr;
    std::array<engine::Image*, 5> tap{};
    std::array<engine::Sprite, 10> tap_sprite;
    std::array<engine::Image*, 2> food_tap{};
    std::array<engine::Sprite, 4> food_tap_sprite;
    engine::GameObject* food_tap_gp = nullptr;
    std::array<engine::Image*, 3> house_tap{};
    std::array<engine::Sprite, 6> house_tap_sprite;
    engine::GameObject* house_tap_gp = nullptr;
    std::array<engine::Image*, 3> clothes_tap{};
    std::array<engine::Sprite, 6> clothes_tap_sprite;
    engine::GameObject* clothes_tap_gp = nullptr;
    std::array<engine::Image*, 4> interior_tap{};
    std::array<engine::Sprite, 8> interior_tap_sprite;
    engine::GameObject* interior_tap_gp = nullptr;
    engine::GameObject* temp_btn = nullptr;

    // Each item's picture, by catalog index (bbok_sp the squeaky toys, cat_bbok_sp the scratchers).
    std::vector<engine::Sprite> clothes_sp, neck_sp, hat_sp, cat_clothes_sp, cat_neck_sp, cat_hat_sp, food_sp,
        biscuit_sp, bowl_sp, cousion_sp, toy_sp, bbok_sp, toilet_sp, cat_cousion_sp, cat_bbok_sp,
        cat_toilet_sp, wall_sp, floor_sp, carpet_sp;
    // The icons: 0 energy drink, 1 heart potion, 2 gold bone, 4 all-needs drink, 8 EXP x2, 5 to 7 the coin
    // packs, 10 rubies, 11 coins, 12 and 13 the packages.
    std::array<engine::Sprite, 14> sp;

    engine::AudioClip btn_sound, buy_sound, open_sound, runu_use_sound, lotto_sound, lotto_get, lotto_get_100;

    // The dialogs: the question, the quantity dialog and the package dialog (their objects are RoomShop's).
    engine::Text* alram_txt = nullptr;
    engine::Text* food_alram_txt = nullptr;
    engine::Text* food_amount_txt = nullptr;
    engine::Text* cash_alram_txt = nullptr;
    int num_temp = 0;
    engine::GameObject* obj_temp = nullptr;
    std::string temp_cash_item;
    bool cash_alram = false;
    int amount = 1;

    // The room the shop dresses: the pets' objects, the surfaces, the furniture and the cushions' holders.
    engine::GameObject* star = nullptr;
    engine::GameObject* star_cat = nullptr;
    engine::Image* wall = nullptr;
    engine::Image* floor = nullptr;
    engine::Image* carpet = nullptr;
    std::array<engine::Image*, 2> bowl{};
    engine::Image* cousion = nullptr;
    engine::GameObject* cousion_space = nullptr;
    engine::Image* toy = nullptr;
    engine::Image* bbok = nullptr;
    engine::Image* toilet = nullptr;
    engine::Image* cat_cousion = nullptr;
    engine::GameObject* cat_cousion_space = nullptr;
    engine::Image* cat_bbok = nullptr;
    engine::Image* cat_toilet = nullptr;

    // The cash-item window: renaming, the package offers, the video offers and the lotto.
    engine::GameObject* name_win = nullptr;
    engine::InputField* input = nullptr;
    engine::Text* dog_name_txt = nullptr;
    engine::Text* cat_name_txt = nullptr;
    std::array<engine::GameObject*, 2> pack_item{};
    std::array<engine::Text*, 4> video_num_txt{};
    std::array<engine::GameObject*, 3> notice{};
    engine::Text* coin_title_txt = nullptr;
    engine::GameObject* lotto_win = nullptr;
    engine::Image* lotto_img = nullptr;
    engine::Image* lotto_click = nullptr;
    std::array<engine::Sprite, 13> lotto_sp;
    std::array<engine::Sprite, 8> lotto_c_sp;

    // The double-experience icon's fill and countdown, and the two decoration score texts.
    engine::Image* exp_fill = nullptr;
    engine::Text* time_txt = nullptr;
    engine::Text* deco_score = nullptr;
    engine::Text* shop_deco_score = nullptr;

    // The window's buttons by name, its sub-tabs, the tab images and the pet chooser.
    void clcik(engine::GameObject& obj);
    void interior_clcik(engine::GameObject& obj);
    void house_clcik(engine::GameObject& obj);
    void food_clcik(engine::GameObject& obj);
    void clothes_clcik(engine::GameObject& obj);
    void tap_img_setting(const std::string& tap_name);
    void inter_tap_img_setting(const std::string& tap_name);
    void house_tap_img_setting(const std::string& tap_name);
    void food_tap_img_setting(const std::string& tap_name);
    void clothes_tap_img_setting(const std::string& tap_name);
    void choice_btn(engine::GameObject& btn);
    void choice_btn_pet(const std::string& pet);
    engine::Routine button_ani(engine::GameObject& btn);

    // A row's buttons, the dialogs' buttons.
    void buy_btn(int num, engine::GameObject* obj);
    void lock_buy_btn(int num, engine::GameObject* obj);
    void buy_btn_();
    void food_buy_btn_();
    void ok();
    void close_btn();
    void plus_miuns(engine::GameObject& btn);

    // The preview and the package rows.
    void see_btn(int num);
    void see_exit() override;
    void pack_btn();
    void pack_finish_btn();

    // The cash-item window's buttons by name, the video reward, the daily counters.
    void cash_item(const std::string& name);
    void close_ad();
    void offer_mission_video(std::string_view pet) override;
    void set_video();
    engine::Routine lotto_ani();

    // The bags and the room.
    void setting_item() override;

    // The parts of the decoration score, and its upload.
    void set_deco_interiol();
    void set_deco_furniture();
    void set_deco_clothes();
    void set_deco_skin() override;
    void set_deco_score() override;

    engine::Routine exp_time() override;
    engine::Component& owner() override { return *this; }

    // The picture set of a category ("wall", "cat_cousion", "scratcher", ...).
    std::vector<engine::Sprite>* sprites_of(std::string_view kind) override;

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    void pop(engine::GameObject* target);
    void click_head(engine::GameObject& btn);
    void open_shop();
    void close_shop();
    void show_tab(const std::string& sub_tab);
    void fill_rows(const std::string& sub_tab);
    std::string current_sub_tab() const;

    void ask(const ItemCategory& category, int index, int row, engine::GameObject* dialog,
             engine::Text* question);
    bool tell_shortage(PurchaseOutcome outcome);
    void pay_pending();
    void pay_pending_lock();
    void pay_pending_food();
    void select(const ItemCategory& category, int index);
    void after_tap(const ItemCategory* category, int row);
    void relabel(const ItemCategory& category, int index);
    bool shows(const ItemCategory& category) const;
    void dress(const ItemCategory& category, int index) const;

    void buy_potion(const std::string& name);
    void buy_coin_pack(const std::string& name);
    void buy_package(const std::string& name);
    void rename(const std::string& name);
    void ask_video(int offer);
    void open_quantity(const std::string& question);
    void lotto_open();

    void refresh_food_bag();
    void refresh_cash_bag();
    void refresh_room();
    void show_deco();

    // The rules, and the question's OK being pressed (the offers' own handlers then buy instead of ask).
    Purchase purchase_;
    CashPurchase cash_purchase_;
    VideoOffers video_offers_;
    DecoParts deco_parts_;
    ShopBags bags_;
    ShopTabs tabs_{{tap_tamp, house_tamp, clothes_tamp, inter_tamp, food_tamp}};
    bool confirming_ = false;
};
