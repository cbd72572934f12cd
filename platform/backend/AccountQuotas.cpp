#include "platform/backend/AccountQuotas.h"

#include "platform/backend/CallError.h"

namespace backend {

namespace {
int64_t minute_start(int64_t now) { return now - ((now % 60) + 60) % 60; }
}  // namespace

void AccountQuotas::row_written(const std::string& account, int64_t bytes, int64_t now) {
    // Quotas turned off count nothing, so they cost a group's store nothing either.
    if (quotas_.row_writes == 0 && quotas_.row_bytes == 0) return;
    const std::string name = "rows " + account;
    const int64_t minute = minute_start(now);
    if (counts_->add(name, minute, minute + 60, 1, bytes, {quotas_.row_writes, quotas_.row_bytes})) return;
    // Refused: the counts tell which quota the write would have passed.
    const bool rows_full =
        quotas_.row_writes > 0 && counts_->read(name, minute).count + 1 > quotas_.row_writes;
    throw CallError(
        "429", rows_full ? "too many row writes this minute" : "too many bytes of rows written this minute");
}

void AccountQuotas::game_logged(const std::string& account, int64_t now) {
    if (quotas_.game_logs == 0) return;
    const int64_t minute = minute_start(now);
    if (!counts_->add("logs " + account, minute, minute + 60, 1, 0, {quotas_.game_logs, 0}))
        throw CallError("429", "too many game logs this minute");
}

}  // namespace backend
