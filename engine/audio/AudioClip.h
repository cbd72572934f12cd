#pragma once
// A sound by name: the file it plays from and its length. A clip is a small
// value that game code keeps in its fields; the back end loads the samples
// when the clip first plays. An empty clip (its file missing or unreadable)
// keeps its name, lasts no time and plays nothing.
#include <filesystem>
#include <string>

namespace engine {

class AudioClip {
  public:
    AudioClip() = default;
    AudioClip(std::string name, std::filesystem::path file, double length_seconds)
        : name_(std::move(name)), file_(std::move(file)), length_(length_seconds) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    double length() const { return length_; }  // seconds
    bool empty() const { return file_.empty(); }

  private:
    std::string name_;
    std::filesystem::path file_;
    double length_ = 0;
};

}  // namespace engine
