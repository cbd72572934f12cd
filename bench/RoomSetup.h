#pragma once
// The home room with both pets, as a player who has adopted both finds it: a
// data folder of its own (so the need tick writes to disk as it does for a
// player), the boot run once to set the profile up, then the room opened.
#include <filesystem>
#include <memory>

#include "app/GameHost.h"

namespace bench {

class RoomSetup {
  public:
    RoomSetup();
    ~RoomSetup();
    RoomSetup(const RoomSetup&) = delete;
    RoomSetup& operator=(const RoomSetup&) = delete;

    // A game on the prepared folder; first_scene empty starts at the boot.
    std::unique_ptr<app::GameHost> start(const std::string& first_scene = "home", int width = 1080,
                                         int height = 1920) const;
    // A game on a folder prepared before, by another process too.
    static std::unique_ptr<app::GameHost> start_in(const std::filesystem::path& folder,
                                                   const std::string& first_scene, int width, int height);
    const std::filesystem::path& data_folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

// Counts of the room's object tree, to show what was measured.
struct TreeCounts {
    int objects = 0, active = 0, components = 0;
};
TreeCounts count_tree(const engine::Engine& engine);

}  // namespace bench
