#pragma once
// One SVG drawing, opened for rasterising. Its size in canvas units comes
// from the root's width and height (else its view box); an optional root
// attribute data-pivot="x y" gives the sprite's pivot (0 0 is the lower left
// corner, as on the canvas; the default is the centre). A root attribute
// data-trim="true" asks for the frame to be cut to what the drawing covers, its
// pivot staying on the same point of the drawing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

typedef struct _cairo cairo_t;

namespace atlas_tool {

class SvgArt {
  public:
    // Nothing when the file cannot be read as SVG; the reason goes to error.
    static std::optional<SvgArt> open(const std::filesystem::path& path, std::string& error);

    const std::string& name() const { return name_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double pivot_x() const { return pivot_x_; }
    double pivot_y() const { return pivot_y_; }
    bool trimmed() const { return trim_; }

    // Draws the art into a width x height box at (x, y) of the target.
    bool render(cairo_t* target, double x, double y, double width, double height, std::string& error) const;

  private:
    struct Handle;
    std::shared_ptr<Handle> handle_;
    std::string name_;
    double width_ = 0, height_ = 0;
    double pivot_x_ = 0.5, pivot_y_ = 0.5;
    bool trim_ = false;
};

}  // namespace atlas_tool
