/*
 * Keeps failure rules by call name in the faults table, with a copy in memory that answers when no
 * other process may change the table. Setting and clearing write the table first, then the copy,
 * both under lock_, and call the changed handler once the lock is free. Taking a rule uses the
 * copy where it can; a rule with a limited number of uses is counted down in the table, and the
 * copy then follows what the table said.
 */
#include "platform/backend/FaultTable.h"

#include <cctype>

namespace backend {

namespace {
// Reads mode, code, polls and remaining from `first` on.
Fault read_fault(const Statement& row, int first) {
    // The stored word for an error rule is "error", which mode_from_text does not accept because
    // it expects the status code itself, so that word is tested first.
    std::string mode = row.text(first);
    return Fault{mode == "error" ? Fault::Mode::error : *FaultTable::mode_from_text(mode),
                 row.text(first + 1), static_cast<int>(row.integer(first + 2)),
                 static_cast<int>(row.integer(first + 3))};
}
}  // namespace

std::optional<Fault::Mode> FaultTable::mode_from_text(const std::string& text) {
    if (text == "none") return Fault::Mode::no_answer;
    if (text == "missing") return Fault::Mode::missing_members;
    if (text == "delay") return Fault::Mode::delay;
    // A status code such as "503" means an error rule; only its shape is checked, and the code
    // itself is not returned. The cast keeps isdigit defined for negative char values.
    if (text.size() == 3 && std::isdigit(static_cast<unsigned char>(text[0])) &&
        std::isdigit(static_cast<unsigned char>(text[1])) &&
        std::isdigit(static_cast<unsigned char>(text[2])))
        return Fault::Mode::error;
    return std::nullopt;
}

const char* FaultTable::mode_text(Fault::Mode mode) {
    switch (mode) {
        case Fault::Mode::no_answer:
            return "none";
        case Fault::Mode::missing_members:
            return "missing";
        case Fault::Mode::delay:
            return "delay";
        case Fault::Mode::error:
            break;
    }
    return "error";
}

FaultTable::FaultTable(ServiceDatabase& database, bool changed_elsewhere)
    : database_(database), changed_elsewhere_(changed_elsewhere) {
    reload();
}

void FaultTable::reload() {
    std::map<std::string, Fault> stored;
    auto select =
        database_.db().prepare("SELECT call, mode, code, polls, remaining FROM faults ORDER BY call");
    while (select.step()) stored[select.text(0)] = read_fault(select, 1);
    std::lock_guard held(lock_);
    rules_ = std::move(stored);
    any_ = !rules_.empty();
}

void FaultTable::tell_changed() {
    if (changed) changed();
}

void FaultTable::set(const std::string& call, const Fault& fault) {
    {
        std::lock_guard held(lock_);
        database_.db()
            .prepare(
                "INSERT INTO faults (call, mode, code, polls, remaining) VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT (call) DO UPDATE SET mode = excluded.mode, code = excluded.code, "
                "polls = excluded.polls, remaining = excluded.remaining")
            .bind(call)
            .bind(mode_text(fault.mode))
            .bind(fault.code)
            .bind(fault.polls)
            .bind(fault.times)
            .run();
        rules_[call] = fault;
        any_ = true;
    }
    // Called after the block has released lock_: a handler that runs reload() locks it again, and
    // one thread cannot lock a std::mutex twice.
    tell_changed();
}

void FaultTable::clear(const std::string& call) {
    {
        std::lock_guard held(lock_);
        database_.db().prepare("DELETE FROM faults WHERE call = ?").bind(call).run();
        rules_.erase(call);
        any_ = !rules_.empty();
    }
    tell_changed();
}

void FaultTable::clear_all() {
    {
        std::lock_guard held(lock_);
        database_.db().execute_script("DELETE FROM faults");
        rules_.clear();
        any_ = false;
    }
    tell_changed();
}

bool FaultTable::has(const std::string& call) {
    if (changed_elsewhere_)
        return database_.db().prepare("SELECT 1 FROM faults WHERE call = ?").bind(call).step();
    // The flag spares calls the mutex while no rule is set.
    if (!any_) return false;
    std::lock_guard held(lock_);
    return rules_.count(call) > 0;
}

std::optional<Fault> FaultTable::take(const std::string& call) {
    if (changed_elsewhere_) return take_stored(call);
    if (!any_) return std::nullopt;
    {
        std::lock_guard held(lock_);
        auto found = rules_.find(call);
        if (found == rules_.end()) return std::nullopt;
        // Without a use limit there is nothing to count, so the copy answers without a query.
        if (found->second.times == 0) return found->second;
    }
    // A rule for a number of calls has its uses left in the store, which every server of a group takes
    // from, so the rule applies that many times in all rather than on each server; a restarted service
    // finds them there too.
    const std::optional<Fault> fault = take_stored(call);
    std::lock_guard held(lock_);
    // The lock was free during the query, so the rule is looked up again; it may be gone or have
    // become unlimited by now.
    if (auto found = rules_.find(call); found != rules_.end() && found->second.times > 0) {
        // fault holds the count from before this use. With 3 left in the table, take_stored
        // returns 3 and writes 2, and the copy becomes 2; with 1 left the row is deleted and the
        // copy's rule goes too.
        if (!fault || fault->times == 1) {
            rules_.erase(found);
        } else {
            found->second = *fault;
            if (fault->times > 1) --found->second.times;
        }
        any_ = !rules_.empty();
    }
    return fault;
}

std::optional<Fault> FaultTable::take_stored(const std::string& call) {
    auto find = [&]() -> std::optional<Fault> {
        auto select =
            database_.db().prepare("SELECT mode, code, polls, remaining FROM faults WHERE call = ?");
        select.bind(call);
        if (!select.step()) return std::nullopt;
        return read_fault(select, 0);
    };
    // Most calls have no rule: look before taking the write lock, and again under it, since
    // another connection may have taken the last use in between.
    if (!find()) return std::nullopt;
    // A conflict can run this work again, so its result lives inside it and starts fresh on every
    // attempt.
    return database_.db().in_transaction([&] {
        std::optional<Fault> fault = find();
        if (fault && fault->times == 1)
            database_.db().prepare("DELETE FROM faults WHERE call = ?").bind(call).run();
        else if (fault && fault->times > 1)
            database_.db()
                .prepare("UPDATE faults SET remaining = remaining - 1 WHERE call = ?")
                .bind(call)
                .run();
        return fault;
    });
}

std::vector<std::pair<std::string, Fault>> FaultTable::all() {
    if (!changed_elsewhere_) {
        std::lock_guard held(lock_);
        return {rules_.begin(), rules_.end()};
    }
    std::vector<std::pair<std::string, Fault>> rules;
    auto select =
        database_.db().prepare("SELECT call, mode, code, polls, remaining FROM faults ORDER BY call");
    while (select.step()) rules.push_back({select.text(0), read_fault(select, 1)});
    return rules;
}

}  // namespace backend
