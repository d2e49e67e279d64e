#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"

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
};

// Draws quads into one SDL renderer, a window's or a software one. Textures are made from
// atlas images on first use and kept for the life of the painter.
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
    // Later draws keep inside the rectangle; none lifts the clip.
    void SetClip(std::optional<Rect> clip);
    void Fill(const ScreenQuad& quad, Color color);
    void Draw(SDL_Surface* image, ImageRegion region, const ScreenQuad& quad, Color color,
              MaterialKind material = MaterialKind::Default);

private:
    SDL_Texture* TextureFor(SDL_Surface* image, MaterialKind material);
    bool Visible(const ScreenQuad& quad) const;
    void ReadSize();

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::map<std::pair<SDL_Surface*, MaterialKind>, SDL_Texture*> textures_;
    std::optional<Rect> clip_;
    int width_ = 0;
    int height_ = 0;
    int drawCount_ = 0;
};

}  // namespace engine
