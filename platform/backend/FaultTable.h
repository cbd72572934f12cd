#pragma once
// Failure injection by call name, kept in the service database so that the
// operator tool and the driver reach a running game's service alike. A
// service whose rules change only through its own table (a server, which
// takes operator commands over its lines) keeps them in memory as well, so
// that a call without a rule costs no query; a game's embedded service looks
// in the database at each call, where the tool may have changed them. A rule
// answers with an error code or gives no answer (the call is then not carried
// out), answers without members, or holds a polled answer back for some
// polls; it applies to the next `times` calls, or to every call when times
// is 0. The uses left of a rule with `times` are taken from the database, so
// that the servers of a group use it that many times in all.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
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
    // changed_elsewhere: other processes (the operator tool on the same data) may change the rules.
    FaultTable(ServiceDatabase& database, bool changed_elsewhere);

    void set(const std::string& call, const Fault& fault);
    void clear(const std::string& call);
    void clear_all();
    // The rule for this call, counting one use of it.
    std::optional<Fault> take(const std::string& call);
    // Whether a rule is set for this call; no use of it is counted.
    bool has(const std::string& call);
    std::vector<std::pair<std::string, Fault>> all();
    // Called after a set or a clear is stored, so the other servers of a group take the rules again.
    std::function<void()> changed;
    // Takes the stored rules again.
    void reload();

    // "none", "missing", "delay", or a three-digit status code.
    static std::optional<Fault::Mode> mode_from_text(const std::string& text);
    static const char* mode_text(Fault::Mode mode);

  private:
    void tell_changed();
    std::optional<Fault> take_stored(const std::string& call);

    ServiceDatabase& database_;
    const bool changed_elsewhere_;
    std::mutex lock_;
    std::map<std::string, Fault> rules_;
    // Whether rules_ holds any rule: most calls need only this.
    std::atomic<bool> any_ = false;
};

}  // namespace backend
