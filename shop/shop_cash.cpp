// The cash-item window's ruby purchases: potions into the cash-item bag, coin packs, the clothes
// packages and a pet's new name. Every button reaches cash_item with its own name; the offer buttons ask,
// and only the dialog's OK buys.

#include "core/buy_effect.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/network.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "shop/CashPurchase.h"
#include "shop/VideoOffers.h"
#include "shop/rules/cash_items.h"
#include "shop/shop.h"

namespace {

// Message numbers for room::show_message, used when an offer is for a pet that isn't adopted.
constexpr int no_dog = 22;
constexpr int no_cat = 23;

// Without a current buy_effect the reward is simply not shown; the purchase made before the call
// stands.
void show_reward(const engine::Sprite& icon, const std::string& text) {
    if (buy_effect::current) buy_effect::current->effect_start(icon, text);
}

}  // namespace

// The first matching test decides where the name goes, and a name that matches none has no effect
// beyond being stored in temp_cash_item. The same name comes through here twice for an offer: with
// confirming_ false the buy method opens its dialog, with confirming_ true it pays.
void shop::cash_item(const std::string& name) {
    logo::ad_type = "shop";
    temp_cash_item = name;
    if (shop_rules::potion_offer(name)) {
        buy_potion(name);
    } else if (shop_rules::coin_pack_offer(name)) {
        buy_coin_pack(name);
    } else if (shop_rules::package_offer(name)) {
        buy_package(name);
    } else if (name == "name" || name == "dog_name" || name == "cat_name" || name == "name_exit" ||
               name == "name_out") {
        rename(name);
    } else if (name == "clse_cash_win") {
        room::play(open_sound);
        room::set_shown(shop_cash_alram, false);
    } else if (const std::optional<int> offer = VideoOffers::offer_named(name)) {
        ask_video(*offer);
    } else if (name == "lotto_click") {
        // The tap area is switched off before the routine starts, so a second tap can't start
        // another draw while the animation runs. lotto_open switches it on again.
        if (lotto_click) {
            if (auto* tap_area = lotto_click->game_object().get_component<engine::Button>())
                tap_area->interactable = false;
        }
        start_routine(lotto_ani());
    }
}

void shop::open_quantity(const std::string& question) {
    // The quantity starts at 1 for each question, field and text together; otherwise the amount
    // chosen in an earlier dialog would be paid for on the confirming pass.
    amount = 1;
    if (food_amount_txt) food_amount_txt->text = "1";
    room::play(open_sound);
    room::set_shown(food_shop_alram, true);
    if (food_alram_txt) food_alram_txt->text = question;
    pop(food_shop_alram);
}

// The name has to be one that potion_offer knows, because the result is dereferenced without a
// test; cash_item makes sure of that before calling. The network is checked on both passes, before
// asking and again before paying.
void shop::buy_potion(const std::string& name) {
    const shop_rules::PotionOffer& potion = *shop_rules::potion_offer(name);
    if (!network::check()) return;
    if (!confirming_) {
        open_quantity(potion.question.pick(logo::language));
        return;
    }
    // A confirmation counts only while its dialog is open, so a further OK after the dialog has
    // closed doesn't buy again.
    if (!room::shown(food_shop_alram)) return;
    const PurchaseOutcome outcome = cash_purchase_.potion(potion, amount);
    // When rubies are short the dialog stays open with its amount; every other outcome closes it,
    // whether or not something was bought.
    if (outcome != PurchaseOutcome::rubies_short) room::set_shown(food_shop_alram, false);
    if (tell_shortage(outcome)) return;
    room::play(runu_use_sound);
    show_reward(sp[static_cast<size_t>(potion.icon)], potion.reward.pick(logo::language));
}

// Asks and pays in the same two passes as buy_potion, but the dialog closes only after
// tell_shortage has let the purchase through, so a refused one leaves it open.
void shop::buy_coin_pack(const std::string& name) {
    const shop_rules::CoinPackOffer& pack = *shop_rules::coin_pack_offer(name);
    if (!confirming_) {
        open_quantity(pack.question.pick(logo::language));
        return;
    }
    if (!room::shown(food_shop_alram)) return;
    if (tell_shortage(cash_purchase_.coin_pack(pack, amount))) return;
    room::play(runu_use_sound);
    room::set_shown(food_shop_alram, false);
    // The coins are worked out from the same pack and amount that were just paid for, so the text
    // follows the chosen quantity.
    show_reward(sp[static_cast<size_t>(pack.icon)], std::to_string(CashPurchase::coins_of(pack, amount)) +
                                                        std::string(in_language("코인", "", "Coin")));
}

void shop::buy_package(const std::string& name) {
    const shop_rules::PackageOffer& package = *shop_rules::package_offer(name);
    if (!network::check()) return;
    // Adoption is tested before the question as well as before payment, so a player without that
    // pet gets the message and never sees the dialog.
    if (!CashPurchase::adopted(package.cat)) {
        room::show_message(package.cat ? no_cat : no_dog);
        return;
    }
    if (!confirming_) {
        room::play(open_sound);
        room::set_shown(shop_cash_alram, true);
        if (cash_alram_txt) cash_alram_txt->text = package.question.pick(logo::language);
        pop(shop_cash_alram);
        return;
    }
    if (!room::shown(shop_cash_alram)) return;
    // The purchase fills this list with the pieces the pet now wears, each with its category and
    // the items it replaced; the loop below brings the window in line with it.
    std::vector<CashPurchase::Worn> worn;
    if (tell_shortage(cash_purchase_.package(package, worn))) return;
    room::play(runu_use_sound);
    room::set_shown(shop_cash_alram, false);
    for (const CashPurchase::Worn& piece : worn) {
        // The replaced items' rows are relabelled first, then the new piece is put on and its own
        // row relabelled, so both the old and the new rows show the changed state.
        for (int put_back : piece.put_back) relabel(*piece.category, put_back);
        dress(*piece.category, piece.item);
        relabel(*piece.category, piece.item);
    }
    if (buy_effect::current) {
        buy_effect::current->effect_start_pack(sp[static_cast<size_t>(package.icon)],
                                               package.reward.pick(logo::language));
    }
    // The bought package's entry disappears from the window; the offer's value is its index in
    // pack_item.
    room::set_shown(pack_item[static_cast<size_t>(package.offer)], false);
    // The outfit has changed, so the clothes part of the decoration score is counted again. This
    // only updates the shown score; the upload waits for close_shop.
    set_deco_clothes();
}

// Opening and closing the window return early, so what goes on below is a paid renaming, for the
// cat on "cat_name" and for the dog on the other name.
void shop::rename(const std::string& name) {
    if (name == "name") {
        room::play(open_sound);
        room::set_shown(name_win, true);
        pop(name_win);
        return;
    }
    if (name == "name_exit" || name == "name_out") {
        room::play(name == "name_exit" ? btn_sound : open_sound);
        room::set_shown(name_win, false);
        return;
    }
    if (!network::check()) return;
    const bool cat_pet = name == "cat_name";
    if (!CashPurchase::adopted(cat_pet)) {
        room::show_message(cat_pet ? no_cat : no_dog);
        return;
    }
    const std::string typed = input ? input->text() : "";
    const PurchaseOutcome outcome = cash_purchase_.rename(cat_pet, typed);
    // Any outcome but paid leaves the window open and the old label in place, so the label changes
    // only for a name that was paid for.
    if (outcome != PurchaseOutcome::paid) {
        tell_shortage(outcome);
        return;
    }
    room::play(runu_use_sound);
    if (engine::Text* label = cat_pet ? cat_name_txt : dog_name_txt) label->text = typed;
    room::set_shown(name_win, false);
}
