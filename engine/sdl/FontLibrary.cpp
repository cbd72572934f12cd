/*
 * Picks a font file for each face and weight when constructed, then opens it per size and style
 * through a cache. Drawing and glyph checks share that cache, and its age is counted in calls to
 * sweep, not in time. A font handed out stays open until a sweep drops it or the library is
 * destroyed, so callers must not close it or keep it for long.
 */
#include "engine/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FaceWanted {
    const char* family;
    const char* language;  // asked for when the family is missing
    FcChar32 sample;       // a letter the face must have
    const char* harfbuzz_script;
};

// The house face has Hangul, kana and Latin; the Japanese one adds kanji.
constexpr FaceWanted wanted[face_count] = {
    {"NanumSquareRound", "ko", 0xD55C, nullptr},
    {"Noto Sans CJK JP", "ja", 0x6F22, nullptr},
    {"Loma", "th", 0x0E01, "Thai"},
};

using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Fontconfig answers with its nearest font even when nothing truly fits, so the result has to be
// checked with has_family or has_letter. The two substitute calls must come before the match, as
// they fill in the configured rules and defaults.
PatternPtr match(const FaceWanted& want, bool bold, bool by_language) {
    PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
    if (by_language) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(want.language));
    } else {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(want.family));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    return PatternPtr(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
}

bool has_family(FcPattern* font, const char* family) {
    FcChar8* name;
    // A font may list several family names, so each is compared until the index runs out.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    }
    return false;
}

bool has_letter(FcPattern* font, FcChar32 letter) {
    FcCharSet* chars;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch &&
           FcCharSetHasChar(chars, letter);
}

}  // namespace

FontLibrary::FontLibrary() {
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) log(std::string("text: font engine failed: ") + TTF_GetError());
    for (int f = 0; f < face_count; ++f) {
        for (int bold = 0; bold < 2; ++bold) files_[f][bold] = face_file(static_cast<Face>(f), bold);
        if (!files_[f][0]) log(std::string("text: no font for ") + wanted[f].family);
    }
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, open] : open_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    if (ttf_ready_) TTF_Quit();
}

std::optional<FontLibrary::FaceFile> FontLibrary::face_file(Face face, bool bold) const {
    const FaceWanted& want = wanted[static_cast<int>(face)];
    PatternPtr found = match(want, bold, false);
    // A substitute for a missing family is thrown away and the search repeated by language, where
    // any family will do as long as it has the sample letter.
    if (!found || !has_family(found.get(), want.family)) found = match(want, bold, true);
    if (!found || !has_letter(found.get(), want.sample)) return std::nullopt;
    FcChar8* file;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    FcPatternGetInteger(found.get(), FC_WEIGHT, 0, &weight);
    // The path is copied because the file string belongs to the pattern, which is freed on return.
    // The weight is that of the font found, not the one asked for.
    return FaceFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD};
}

TTF_Font* FontLibrary::font(Face face, FontStyle style) {
    if (!ttf_ready_ || style.pixel_size <= 0) return nullptr;
    // The entry is made before the font is opened, so a failure is remembered as null and neither
    // retried nor logged again while the entry lives.
    auto [it, fresh] = open_.try_emplace({face, style});
    it->second.last_used = sweeps_;
    if (!fresh) return it->second.font;
    const auto& file = files_[static_cast<int>(face)][style.bold ? 1 : 0];
    if (!file) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), style.pixel_size, file->index);
    if (!font) {
        log("text: cannot open " + file->path + ": " + TTF_GetError());
        return nullptr;
    }
    // Bold is synthesised only when the file isn't bold already, or it would be thickened twice.
    // Italic is always synthesised, since the files were matched with an upright slant.
    int flags = (style.bold && !file->bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    TTF_SetFontStyle(font, flags);
    if (const char* script = wanted[static_cast<int>(face)].harfbuzz_script)
        TTF_SetFontScriptName(font, script);
    it->second.font = font;
    return font;
}

bool FontLibrary::has_glyph(Face face, char32_t code_point) {
    // Which glyphs a file has doesn't depend on size, so one fixed size serves every check and
    // stays in the cache.
    TTF_Font* probe = font(face, {32, false, false});
    return probe && TTF_GlyphIsProvided32(probe, code_point);
}

void FontLibrary::sweep(int age) {
    ++sweeps_;
    std::erase_if(open_, [&](auto& entry) {
        // With an age of 600, a font last used at sweep 10 is kept at sweep 610 and closed at 611.
        if (sweeps_ - entry.second.last_used <= age) return false;
        if (entry.second.font) TTF_CloseFont(entry.second.font);
        return true;
    });
}

}  // namespace engine
