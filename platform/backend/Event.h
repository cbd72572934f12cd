#pragma once
// A list of handlers for one kind of event; handlers run in the order they
// were added. `event += handler` adds one.
#include <functional>
#include <vector>

namespace backend {

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    void fire(Args... args) const {
        for (const auto& handler : handlers_) handler(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace backend
