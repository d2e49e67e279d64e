/*
 * Opens the font files as SDL_ttf faces and picks one per character. FaceFor gives the index of a
 * face, which Sized turns into a font at the wanted size.
 */
#include "engine/text/FontSet.h"

#include <SDL_ttf.h>

#include "engine/Log.h"

namespace engine::text {
namespace {

// Faces open at this size; Sized changes it on demand.
constexpr int kOpenSize = 32;

}  // namespace

FontSet::FontSet(const std::vector<std::filesystem::path>& files) {
    if (TTF_Init() != 0) {
        Log::Error("Cannot start the font library: ", TTF_GetError());
        return;
    }
    initialised_ = true;
    for (const std::filesystem::path& file : files) {
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), kOpenSize)) {
            // Files that fail to open are skipped, so an index counts opened faces, not the files
            // given.
            faces_.push_back({font, kOpenSize});
        } else {
            Log::Error("Cannot open the font ", file.string(), ": ", TTF_GetError());
        }
    }
    if (faces_.empty()) Log::Error("No font could be opened; texts are drawn as bars");
}

FontSet::~FontSet() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (const Face& face : faces_) TTF_CloseFont(face.font);
    if (initialised_) TTF_Quit();
}

int FontSet::FaceFor(char32_t code) {
    if (auto it = faceOf_.find(code); it != faceOf_.end()) return it->second;
    // Face 0 is also the answer when no face has the character, and it is cached like a real
    // match.
    int chosen = 0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (TTF_GlyphIsProvided32(faces_[i].font, code)) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    faceOf_.emplace(code, chosen);
    return chosen;
}

TTF_Font* FontSet::Sized(int face, int pixelSize) {
    Face& f = faces_.at(static_cast<std::size_t>(face));
    // Each face has one font object, so asking for another size also changes the font returned
    // earlier. If resizing fails, the old size stays recorded and the next call tries again.
    if (f.size != pixelSize && TTF_SetFontSize(f.font, pixelSize) == 0) f.size = pixelSize;
    return f.font;
}

}  // namespace engine::text
