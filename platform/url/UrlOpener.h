#pragma once
// Opens a link outside the game: a web page, a store page, a mail form.
#include <string_view>

namespace platform {

// Only web and mail links leave the game: an "http:", "https:" or "mailto:"
// scheme (in any case), something after it, and no spaces or control
// characters (the game escapes what it puts into a link).
bool is_openable_url(std::string_view url);

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the link is refused or could not be handed on.
    virtual bool open(std::string_view url) = 0;
};

}  // namespace platform
