#pragma once

#include <filesystem>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

// Open font faces in fallback order. Each character is drawn by the first face that has it;
// one that no face has is drawn by the first face, as its missing-glyph box.
class FontSet {
public:
    // Files that cannot be opened are logged and left out.
    explicit FontSet(const std::vector<std::filesystem::path>& files);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool empty() const { return faces_.empty(); }
    std::size_t faceCount() const { return faces_.size(); }
    int FaceFor(char32_t code);
    // The face at the pixel size; sizes switch in place, so the pointer is only good until the next call.
    TTF_Font* Sized(int face, int pixelSize);

private:
    struct Face {
        TTF_Font* font;
        int size;
    };
    std::vector<Face> faces_;
    std::unordered_map<char32_t, int> faceOf_;
    bool initialised_ = false;
};

}  // namespace engine::text
