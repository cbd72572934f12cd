#pragma once
// Failure injection by call name, kept in the service database so that the
// operator tool and the driver reach a running game's service alike. A rule
// answers with an error code or gives no answer (the call is then not carried
// out), answers without members, or holds a polled answer back for some
// polls; it applies to the next `times` calls, or to every call when times
// is 0.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ServiceDatabase.h"

namespace backend {

struct Fault {
    enum class Mode { error, no_answer, missing_members, delay };
    Mode mode = Mode::error;
    std::string code;  // for error
    int polls = 0;     // for delay
    int times = 0;     // 0: until cleared
};

class FaultTable {
  public:
    explicit FaultTable(ServiceDatabase& database) : database_(database) {}

    void set(const std::string& call, const Fault& fault);
    void clear(const std::string& call);
    void clear_all();
    // The rule for this call, counting one use of it.
    std::optional<Fault> take(const std::string& call);
    // Whether a rule is set for this call; no use of it is counted.
    bool has(const std::string& call);
    std::vector<std::pair<std::string, Fault>> all();

    // "none", "missing", "delay", or a three-digit status code.
    static std::optional<Fault::Mode> mode_from_text(const std::string& text);
    static const char* mode_text(Fault::Mode mode);

  private:
    ServiceDatabase& database_;
};

}  // namespace backend
