#pragma once
// While one of these lives on a thread, the preference store's commits begun there need only outlive a
// killed game, not a power cut.
//
// Every commit reaches the store's write-ahead log before the call returns, so a killed process keeps
// it, whole or not at all. Outside such a scope a commit is also synced to the disk, which is most of
// its time. Inside one the sync is left to the system and to the next synced commit, which carries the
// earlier ones with it: a power cut may undo the latest of them, never part of one and never one
// without those after it. So it fits only writes the game makes good anyway after such a loss (the
// needs, caught up from the last time at every start); purchases, rewards and results stay outside.
// Keep one to a block that does not wait: a routine suspended inside it would leave every later commit
// of its thread without its sync.
namespace engine {

class KillSafeCommits {
  public:
    KillSafeCommits();
    ~KillSafeCommits();
    KillSafeCommits(const KillSafeCommits&) = delete;
    KillSafeCommits& operator=(const KillSafeCommits&) = delete;
};

}  // namespace engine
