#pragma once
// The ads network: a banner, and full-screen interstitial and rewarded ads.
// Every callback runs on the main thread, during the call or later.
#include <functional>
#include <string>

namespace platform {

// How a full-screen ad ended: watched to its end, closed before its end, or
// never shown (nothing loaded, or it could not open).
enum class AdResult { completed, skipped, failed };

enum class BannerPosition { top, bottom };
enum class FullScreenAd { interstitial, rewarded };

using LoadDone = std::function<void(bool loaded, const std::string& error)>;
using ShowDone = std::function<void(const AdResult&)>;

class Ads {
  public:
    virtual ~Ads() = default;

    // Starts the network; ready runs once it serves ads.
    virtual void initialize(std::function<void()> ready) = 0;

    // The banner: at most one (creating another replaces it), created hidden.
    virtual void create_banner(const std::string& unit, BannerPosition position) = 0;
    virtual bool has_banner() const = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void move_banner(BannerPosition position) = 0;
    virtual void destroy_banner() = 0;
    // How far the banner reaches in from its screen edge, in canvas units; 0 without one.
    virtual float banner_height() const = 0;

    // One ad of each kind can be loaded; showing it uses it up.
    virtual void load(FullScreenAd kind, const std::string& unit, LoadDone done) = 0;
    virtual bool loaded(FullScreenAd kind) const = 0;
    virtual void show(FullScreenAd kind, ShowDone done) = 0;
};

}  // namespace platform
