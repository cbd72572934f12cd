/*
 * Opens an SVG through librsvg for its size and drawing, and reads the same file again with
 * pugixml for the data- attributes. Opening settles the size, pivot and trim flag once; rendering
 * then needs only the kept handle. Failures of either step come back as text in error.
 */
#include "SvgArt.h"

#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <sstream>
#include <string_view>

namespace atlas_tool {

// Owns the librsvg reference. Copies of an SvgArt share one Handle, so the reference is dropped
// once, with the last copy, and also when open() returns early.
struct SvgArt::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

namespace {

// Frees the GError after copying its text, so the caller must not use it afterwards.
std::string take_message(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

std::optional<SvgArt> SvgArt::open(const std::filesystem::path& path, std::string& error) {
    SvgArt art;
    art.name_ = path.stem().string();
    art.handle_ = std::make_shared<Handle>();
    GError* gerror = nullptr;
    art.handle_->rsvg = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!art.handle_->rsvg) {
        error = path.string() + ": " + take_message(gerror);
        return std::nullopt;
    }
    // Set before the size is asked for, since physical units depend on it: a width of 1in becomes
    // 96 pixels.
    rsvg_handle_set_dpi(art.handle_->rsvg, 96);
    if (!rsvg_handle_get_intrinsic_size_in_pixels(art.handle_->rsvg, &art.width_, &art.height_)) {
        gboolean has_width, has_height, has_viewbox;
        RsvgLength w, h;
        RsvgRectangle viewbox;
        rsvg_handle_get_intrinsic_dimensions(art.handle_->rsvg, &has_width, &w, &has_height, &h, &has_viewbox,
                                             &viewbox);
        if (!has_viewbox) {
            error = path.string() + ": no size (give the root width and height or a viewBox)";
            return std::nullopt;
        }
        art.width_ = viewbox.width;
        art.height_ = viewbox.height;
    }
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(art.width_ >= 1 && art.height_ >= 1 && art.width_ <= 4096 && art.height_ <= 4096)) {
        error = path.string() + ": size out of range";
        return std::nullopt;
    }
    pugi::xml_document doc;
    if (doc.load_file(path.c_str())) {
        art.trim_ = std::string_view(doc.document_element().attribute("data-trim").value()) == "true";
        if (auto pivot = doc.document_element().attribute("data-pivot")) {
            std::istringstream in(pivot.value());
            double px, py;
            // Both numbers must parse, or the centre default stays whole.
            if (in >> px >> py) {
                art.pivot_x_ = px;
                art.pivot_y_ = py;
            }
        }
    }
    return art;
}

bool SvgArt::render(cairo_t* target, double x, double y, double width, double height,
                    std::string& error) const {
    RsvgRectangle viewport{x, y, width, height};
    GError* gerror = nullptr;
    if (!rsvg_handle_render_document(handle_->rsvg, target, &viewport, &gerror)) {
        error = name_ + ": " + take_message(gerror);
        return false;
    }
    return true;
}

}  // namespace atlas_tool
