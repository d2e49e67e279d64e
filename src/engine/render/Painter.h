#pragma once

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A rectangle on the screen, turned about its centre (degrees, counter-clockwise).
// Screen coordinates are pixels with y from the bottom.
struct ScreenQuad {
    Vector2 center;
    Vector2 size;
    float angle = 0;
    bool flipX = false;
    bool flipY = false;
};

// A region of an image in pixels from its top left.
struct ImageRegion {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ImageRegion&) const = default;
};

// Draws quads into one SDL renderer, a window's or a software one. Textures are made from the
// parts of atlas images that are drawn (a sprite each), on first use, and kept for the life of
// the painter: a tall atlas is never copied whole for the few sprites a frame shows. The painter
// holds a reference to each image it made a texture from, so that no other image is made at the
// same address while its textures are kept.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // For drawing SDL can do and the painter cannot, such as a text renderer's own textures.
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Clear reads the output size again, so a resized window draws at its new size.
    // Quads drawn since the last Clear; rendered checks use it to see that a frame drew.
    int drawCount() const { return drawCount_; }

    void Clear(Color color);
    // While a list is given, draws draw nothing, and sprite draws add their atlas page to the
    // list instead of decoding it: a frame's pages can be decoded side by side before it draws.
    void ListPages(std::vector<AtlasPageRef>* list) { pageList_ = list; }
    std::vector<AtlasPageRef>* pageList() const { return pageList_; }
    // Later draws keep inside the rectangle; none lifts the clip.
    void SetClip(std::optional<Rect> clip);
    void Fill(const ScreenQuad& quad, Color color);
    // Draws the region of the image, which lies inside page (the sprite it belongs to): the page
    // is what becomes one texture.
    void Draw(SDL_Surface* image, ImageRegion page, ImageRegion region, const ScreenQuad& quad, Color color,
              MaterialKind material = MaterialKind::Default);

private:
    using TextureKey = std::tuple<SDL_Surface*, int, int, int, int, MaterialKind>;

    // The texture of the page, which it sets to the part of the image the texture holds.
    SDL_Texture* TextureFor(SDL_Surface* image, ImageRegion& page, MaterialKind material);
    bool Visible(const ScreenQuad& quad) const;
    void ReadSize();

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::map<TextureKey, SDL_Texture*> textures_;
    std::set<SDL_Surface*> held_;
    std::vector<AtlasPageRef>* pageList_ = nullptr;
    std::optional<Rect> clip_;
    int width_ = 0;
    int height_ = 0;
    int drawCount_ = 0;
};

}  // namespace engine
