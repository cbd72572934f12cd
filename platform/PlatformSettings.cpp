#include "platform/PlatformSettings.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/files/JsonFile.h"

namespace platform {

namespace {

using nlohmann::json;

// Reads one setting of a section, keeping the fallback (and saying so) when it is unfit.
class SectionReader {
  public:
    SectionReader(const json& document, std::string section) : section_(std::move(section)) {
        if (auto it = document.find(section_); it != document.end() && it->is_object()) values_ = &*it;
    }

    void text(const char* key, std::string& out) const {
        if (const json* v = find(key)) {
            if (v->is_string() && v->get_ref<const std::string&>().size() <= 200) {
                out = v->get<std::string>();
            } else {
                ignored(key);
            }
        }
    }
    void flag(const char* key, bool& out) const {
        if (const json* v = find(key)) {
            if (v->is_boolean()) {
                out = v->get<bool>();
            } else {
                ignored(key);
            }
        }
    }
    template <class Number>
    void number(const char* key, Number& out, double min, double max) const {
        if (const json* v = find(key)) {
            if (v->is_number() && v->get<double>() >= min && v->get<double>() <= max) {
                out = static_cast<Number>(v->get<double>());
            } else {
                ignored(key);
            }
        }
    }
    void whole_list(const char* key, std::vector<int>& out, int min, int max) const {
        const json* v = find(key);
        if (!v) return;
        std::vector<int> read;
        bool fit = v->is_array() && v->size() <= 100;
        for (size_t i = 0; fit && i < v->size(); ++i) {
            const json& item = (*v)[i];
            fit = item.is_number_integer() && item.get<int64_t>() >= min && item.get<int64_t>() <= max;
            if (fit) read.push_back(item.get<int>());
        }
        if (fit) {
            out = std::move(read);
        } else {
            ignored(key);
        }
    }

  private:
    const json* find(const char* key) const {
        if (!values_) return nullptr;
        auto it = values_->find(key);
        return it == values_->end() ? nullptr : &*it;
    }
    void ignored(const char* key) const {
        engine::log("platform setting " + section_ + "." + key + " ignored: not a fitting value");
    }

    std::string section_;
    const json* values_ = nullptr;
};

}  // namespace

PlatformSettings load_platform_settings(const std::filesystem::path& file) {
    PlatformSettings settings;
    auto document = read_json_file(file);
    if (!document || !document->is_object()) {
        engine::log("platform settings unreadable: " + file.string() + "; using fallbacks");
        return settings;
    }

    SectionReader game(*document, "game");
    game.text("app_version", settings.game.app_version);
    game.text("support_address", settings.game.support_address);
    game.text("contact_address", settings.game.contact_address);
    game.text("coupon_page", settings.game.coupon_page);
    game.text("store_page", settings.game.store_page);

    SectionReader ads(*document, "ads");
    ads.text("publisher_id", settings.ads.publisher_id);
    ads.text("banner_unit", settings.ads.banner_unit);
    ads.text("interstitial_unit", settings.ads.interstitial_unit);
    ads.text("rewarded_unit", settings.ads.rewarded_unit);
    ads.text("video_game_id", settings.ads.video_game_id);
    ads.text("video_rewarded_placement", settings.ads.video_rewarded_placement);
    ads.number("interstitial_seconds", settings.ads.interstitial_seconds, 1, 60);
    ads.number("rewarded_seconds", settings.ads.rewarded_seconds, 1, 60);
    ads.number("banner_height", settings.ads.banner_height, 40, 400);

    SectionReader consent(*document, "consent");
    consent.flag("required", settings.consent.required);
    consent.whole_list("vendors", settings.consent.vendors, 1, 10000);

    SectionReader sign_in(*document, "sign_in");
    sign_in.text("apple_service_id", settings.apple_service_id);

    SectionReader network(*document, "network");
    network.flag("online", settings.online);
    return settings;
}

namespace {

GameSettings& installed_game_settings() {
    static GameSettings installed;
    return installed;
}

}  // namespace

const GameSettings& game_settings() { return installed_game_settings(); }

void install_game_settings(GameSettings settings) { installed_game_settings() = std::move(settings); }

}  // namespace platform
