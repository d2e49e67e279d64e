#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

// Big enough that SDL's software renderer still finds source pixels when it clips a stretched
// fill; from a single pixel it would round the clipped source away and draw nothing.
constexpr int kWhiteSize = 16;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// A grey copy of a part of an atlas image (luminance, alpha kept).
SDL_Surface* Grayscale(SDL_Surface* image) {
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            Uint8* p = row + x * 4;
            const auto grey = static_cast<Uint8>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = grey;
        }
    }
    SDL_UnlockSurface(copy);
    return copy;
}

// Screen blending (1 - (1 - src)(1 - dst)) where the renderer can compose it, else additive.
void SetScreenBlend(SDL_Texture* texture) {
    const SDL_BlendMode screen = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(texture, screen) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, kWhiteSize, kWhiteSize, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
    SDL_FreeSurface(pixel);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    ReadSize();
}

Painter::~Painter() {
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(white_);
    for (SDL_Surface* image : held_) SDL_FreeSurface(image);
}

void Painter::ReadSize() { SDL_GetRendererOutputSize(renderer_, &width_, &height_); }

void Painter::Clear(Color color) {
    ReadSize();
    SetClip(std::nullopt);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer_);
    drawCount_ = 0;
}

void Painter::SetClip(std::optional<Rect> clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int top = static_cast<int>(std::floor(static_cast<float>(height_) - clip->yMax()));
    const SDL_Rect area{static_cast<int>(std::floor(clip->x)), top,
                        std::max(0, static_cast<int>(std::ceil(clip->width))),
                        std::max(0, static_cast<int>(std::ceil(clip->height)))};
    SDL_RenderSetClipRect(renderer_, &area);
}

bool Painter::Visible(const ScreenQuad& quad) const {
    if (quad.size.x <= 0 || quad.size.y <= 0) return false;
    // The circle around a turned quad bounds it.
    const float reach = quad.angle == 0.f ? 0.f : quad.size.Magnitude() * 0.5f;
    const Vector2 half = reach > 0 ? Vector2{reach, reach} : quad.size * 0.5f;
    const Rect bounds = Rect::MinMax(quad.center - half, quad.center + half);
    Rect target{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    if (clip_) target = target.Intersect(*clip_);
    return bounds.Overlaps(target);
}

void Painter::Fill(const ScreenQuad& quad, Color color) { Draw(nullptr, {}, {0, 0, kWhiteSize, kWhiteSize}, quad, color); }

void Painter::Draw(SDL_Surface* image, ImageRegion page, ImageRegion region, const ScreenQuad& quad, Color color,
                   MaterialKind material) {
    if (pageList_ || color.a <= 0.f || !Visible(quad)) return;
    SDL_Texture* texture = white_;
    if (image) {
        texture = TextureFor(image, page, material);
        region.x -= page.x;
        region.y -= page.y;
    }
    if (!texture) return;
    if (material == MaterialKind::Grayscale) {
        // The tint greys too, so a tinted grey sprite stays grey.
        color.r = color.g = color.b = color.r * 0.299f + color.g * 0.587f + color.b * 0.114f;
    }
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    const SDL_Rect source{region.x, region.y, region.width, region.height};
    SDL_FRect target{quad.center.x - quad.size.x * 0.5f, static_cast<float>(height_) - quad.center.y - quad.size.y * 0.5f, quad.size.x,
                     quad.size.y};
    if (quad.angle == 0.f) {
        // Whole pixels from rounded edges, so neighbouring pieces (a nine-slice) leave no seams.
        const float left = std::round(target.x), top = std::round(target.y);
        target = {left, top, std::round(target.x + target.w) - left, std::round(target.y + target.h) - top};
    }
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen, which is our counter-clockwise.
    SDL_RenderCopyExF(renderer_, texture, &source, &target, -quad.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++drawCount_;
}

SDL_Texture* Painter::TextureFor(SDL_Surface* image, ImageRegion& page, MaterialKind material) {
    // A page is viewed in place; one outside the image, or an image that cannot be viewed in
    // part, is made whole.
    const SDL_Rect all{0, 0, image->w, image->h};
    const SDL_Rect wanted{page.x, page.y, page.width, page.height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&wanted, &all, &inside) || SDL_MUSTLOCK(image) || SDL_ISPIXELFORMAT_INDEXED(image->format->format)) {
        inside = all;
    }
    page = {inside.x, inside.y, inside.w, inside.h};
    const TextureKey key{image, page.x, page.y, page.width, page.height, material};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    // SDL frees a surface only when its last reference goes.
    if (held_.insert(image).second) ++image->refcount;
    SDL_Surface* view = image;
    if (page != ImageRegion{0, 0, image->w, image->h}) {
        auto* first = static_cast<Uint8*>(image->pixels) + page.y * image->pitch + page.x * image->format->BytesPerPixel;
        view = SDL_CreateRGBSurfaceWithFormatFrom(first, page.width, page.height, image->format->BitsPerPixel, image->pitch,
                                                  image->format->format);
    }
    SDL_Texture* texture = nullptr;
    if (view && material == MaterialKind::Grayscale) {
        SDL_Surface* grey = Grayscale(view);
        if (grey) texture = SDL_CreateTextureFromSurface(renderer_, grey);
        SDL_FreeSurface(grey);
    } else if (view) {
        texture = SDL_CreateTextureFromSurface(renderer_, view);
    }
    if (view != image) SDL_FreeSurface(view);
    if (!texture) {
        Log::Error("Cannot make a texture: ", SDL_GetError());
    } else if (material == MaterialKind::Screen) {
        SetScreenBlend(texture);
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    textures_.emplace(key, texture);
    return texture;
}

}  // namespace engine
