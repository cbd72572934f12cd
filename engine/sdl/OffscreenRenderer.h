#pragma once
// Renders frames into memory, without any display (SDL's software renderer
// on a surface), and saves them as PNG. The same frame gives the same bytes
// on every run, so screenshots can be compared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class OffscreenRenderer : public Renderer {
  public:
    // A frame of width x height pixels; the portrait canvas is fitted into it.
    explicit OffscreenRenderer(int width = 1080, int height = 1920);
    ~OffscreenRenderer() override;

    void present(const DrawList& list) override;
    bool save_png(const std::string& path, std::string& error) override;

    int width() const;
    int height() const;
    // The last frame as RGBA bytes, row by row from the top.
    std::vector<uint8_t> rgba() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
