// Draws placeholder atlases: PNG pages and one JSON description per sprite list. Each sprite gets
// a shape and a colour picked from its name, and its name written on it where it fits, so a
// screenshot shows which sprite is where.
//
//   atlasgen LIST.txt OUT_DIR FONT.ttf
//
// LIST.txt has one sprite a line: "name width height [left bottom right top]" (a name with spaces
// in double quotes), the optional
// four numbers being nine-slice borders in pixels; '#' starts a comment. The outputs are the
// pages OUT_DIR/<list name>_<n>.png, from 0, and OUT_DIR/<list name>.json, written last.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name;
    int width = 0, height = 0;
    int border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    int page = 0, x = 0, y = 0;
};

constexpr int kPadding = 2;
// Small pages decode side by side on a few threads, and fit the texture size of any GPU. A
// frame waits for the pages it draws, so a short page is a short wait; the tallest sprite, 512
// high, still fits with its padding.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 520;

std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

bool ReadList(const std::filesystem::path& file, std::vector<Entry>& entries, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        Entry e;
        // A name with spaces is quoted: "Scythe (1)" 36 110.
        if (!(fields >> std::ws) || fields.eof()) continue;
        if (fields.peek() == '"') {
            fields.get();
            if (!std::getline(fields, e.name, '"') || e.name.empty()) {
                error = file.string() + ":" + std::to_string(number) + ": unterminated quoted name";
                return false;
            }
        } else {
            fields >> e.name;
        }
        std::vector<int> numbers;
        for (int v; fields >> v;) numbers.push_back(v);
        const bool sized = (numbers.size() == 2 || numbers.size() == 6) && numbers[0] > 0 && numbers[1] > 0;
        if (!sized || !fields.eof()) {
            error = file.string() + ":" + std::to_string(number) + ": expected 'name width height [left bottom right top]'";
            return false;
        }
        e.width = numbers[0];
        e.height = numbers[1];
        for (std::size_t i = 2; i < numbers.size(); ++i) e.border[i - 2] = numbers[i];
        if (e.width > kPageWidth - 2 * kPadding || e.height > kPageHeight - 2 * kPadding) {
            error = file.string() + ":" + std::to_string(number) + ": larger than a page";
            return false;
        }
        entries.push_back(e);
    }
    return true;
}

// Shelf packing, tallest first, a new page where a shelf would not fit; returns the pages'
// heights, the last one only as tall as its sprites need.
std::vector<int> Pack(std::vector<Entry>& entries) {
    std::vector<Entry*> order;
    for (Entry& e : entries) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->height > b->height; });
    std::vector<int> heights{kPageHeight};
    int x = kPadding, y = kPadding, shelf = 0;
    for (Entry* e : order) {
        if (x + e->width + kPadding > kPageWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        if (y + e->height + kPadding > kPageHeight) {
            heights.push_back(kPageHeight);
            x = y = kPadding;
            shelf = 0;
        }
        e->page = static_cast<int>(heights.size()) - 1;
        e->x = x;
        e->y = y;
        x += e->width + kPadding;
        shelf = std::max(shelf, e->height);
    }
    heights.back() = y + shelf + kPadding;
    return heights;
}

struct Rgb {
    float r, g, b;
};

Rgb FromHue(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue * 6.f;
    const float x = c * (1.f - std::abs(std::fmod(h, 2.f) - 1.f));
    Rgb rgb{0, 0, 0};
    switch (static_cast<int>(h) % 6) {
        case 0: rgb = {c, x, 0}; break;
        case 1: rgb = {x, c, 0}; break;
        case 2: rgb = {0, c, x}; break;
        case 3: rgb = {0, x, c}; break;
        case 4: rgb = {x, 0, c}; break;
        default: rgb = {c, 0, x}; break;
    }
    const float m = value - c;
    return {rgb.r + m, rgb.g + m, rgb.b + m};
}

bool IsSliced(const Entry& e) { return e.border[0] || e.border[1] || e.border[2] || e.border[3]; }

enum class Shape { RoundedBox, Ellipse, Diamond, Hexagon };

// Signed distance-like test: how far inside the shape (in pixels) a point of the sprite is.
float Inside(Shape shape, float px, float py, float w, float h, float radius) {
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float dx = std::abs(px - cx), dy = std::abs(py - cy);
    switch (shape) {
        case Shape::RoundedBox: {
            const float qx = dx - (cx - radius), qy = dy - (cy - radius);
            const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f);
            return radius - outside;
        }
        case Shape::Ellipse: {
            const float k = std::hypot(dx / cx, dy / cy);
            return (1.f - k) * std::min(cx, cy);
        }
        case Shape::Diamond:
            return (1.f - (dx / cx + dy / cy)) * std::min(cx, cy) * 0.7f;
        case Shape::Hexagon: {
            const float edge = std::max(dx / cx + dy / cy * 0.5f, dy / cy);
            return (1.f - edge) * std::min(cx, cy);
        }
    }
    return 0;
}

void DrawShape(SDL_Surface* atlas, const Entry& e) {
    const std::uint32_t h = Hash(e.name);
    const bool sliced = IsSliced(e);
    const Shape shape = sliced ? Shape::RoundedBox : static_cast<Shape>(h % 4);
    // Frames and panels are nearly white, as such art usually is, so a tint shows true.
    const Rgb fill = sliced ? Rgb{0.96f, 0.96f, 0.96f} : FromHue(static_cast<float>((h >> 8) % 360) / 360.f, 0.55f, 0.9f);
    const Rgb edge = sliced ? Rgb{0.62f, 0.62f, 0.66f} : Rgb{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f};
    const int minBorder = sliced ? std::max(1, *std::min_element(e.border, e.border + 4)) : 0;
    const auto shorter = static_cast<float>(std::min(e.width, e.height));
    const float radius = sliced ? std::min(static_cast<float>(minBorder), shorter * 0.5f) : shorter * 0.18f;
    const float outline = std::max(2.f, shorter * 0.06f);
    auto* pixels = static_cast<std::uint8_t*>(atlas->pixels);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            // 4x4 samples smooth the edges.
            float coverage = 0, ring = 0;
            for (int s = 0; s < 16; ++s) {
                const float d = Inside(shape, static_cast<float>(x) + (static_cast<float>(s % 4) + 0.5f) / 4.f,
                                       static_cast<float>(y) + (static_cast<float>(s / 4) + 0.5f) / 4.f,
                                       static_cast<float>(e.width), static_cast<float>(e.height), radius);
                if (d > 0) coverage += 1.f / 16.f;
                if (d > 0 && d < outline) ring += 1.f / 16.f;
            }
            const float t = coverage > 0 ? ring / coverage : 0;
            // A soft light from the top makes the shape read as a button or an icon.
            const float light = 1.f + 0.12f * (0.5f - static_cast<float>(y) / static_cast<float>(e.height));
            std::uint8_t* p = pixels + (e.y + y) * atlas->pitch + (e.x + x) * 4;
            const auto mix = [&](float a, float b) {
                return static_cast<std::uint8_t>(std::clamp((a * (1 - t) + b * t) * light, 0.f, 1.f) * 255.f);
            };
            p[0] = mix(fill.r, edge.r);
            p[1] = mix(fill.g, edge.g);
            p[2] = mix(fill.b, edge.b);
            p[3] = static_cast<std::uint8_t>(coverage * 255.f);
        }
    }
}

void DrawLabel(SDL_Surface* atlas, const Entry& e, const std::string& fontFile) {
    if (IsSliced(e)) return;  // stretching would tear the name apart
    // The name in the largest size that fits, down to a readable minimum.
    for (int size = std::min(28, e.height / 3); size >= 9; --size) {
        TTF_Font* font = TTF_OpenFont(fontFile.c_str(), size);
        if (!font) return;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, e.name.c_str(), &w, &h);
        if (w > e.width - 8 || h > e.height - 4) {
            TTF_CloseFont(font);
            continue;
        }
        SDL_Surface* shadow = TTF_RenderUTF8_Blended(font, e.name.c_str(), SDL_Color{0, 0, 0, 200});
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, e.name.c_str(), SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(font);
        if (shadow && text) {
            SDL_Rect at{e.x + (e.width - w) / 2 + 1, e.y + (e.height - h) / 2 + 1, w, h};
            SDL_BlitSurface(shadow, nullptr, atlas, &at);
            at.x -= 1;
            at.y -= 1;
            SDL_BlitSurface(text, nullptr, atlas, &at);
        }
        SDL_FreeSurface(shadow);
        SDL_FreeSurface(text);
        return;
    }
}

std::string PageName(const std::string& atlas, int page) { return atlas + "_" + std::to_string(page) + ".png"; }

std::string Describe(const std::vector<Entry>& entries, const std::string& atlas, int pages) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("pages");
    w.StartArray();
    for (int page = 0; page < pages; ++page) w.String(PageName(atlas, page).c_str());
    w.EndArray();
    w.Key("sprites");
    w.StartArray();
    for (const Entry& e : entries) {
        w.StartObject();
        w.Key("name");
        w.String(e.name.c_str());
        for (const auto& [key, value] : {std::pair{"page", e.page}, {"x", e.x}, {"y", e.y}, {"w", e.width}, {"h", e.height}}) {
            w.Key(key);
            w.Int(value);
        }
        w.Key("border");
        w.StartArray();
        for (int b : e.border) w.Int(b);
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString()) + "\n";
}

bool DrawPage(const std::vector<Entry>& entries, int page, int height, const std::string& fontFile,
              const std::filesystem::path& png) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kPageWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(image, nullptr, 0);
    for (const Entry& e : entries) {
        if (e.page != page) continue;
        DrawShape(image, e);
        DrawLabel(image, e, fontFile);
    }
    const bool saved = IMG_SavePNG(image, png.string().c_str()) == 0;
    SDL_FreeSurface(image);
    if (!saved) std::cerr << "atlasgen: cannot write " << png << ": " << IMG_GetError() << "\n";
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: atlasgen LIST.txt OUT_DIR FONT.ttf\n";
        return 2;
    }
    const std::filesystem::path list = argv[1];
    const std::filesystem::path outDir = argv[2];
    const std::string name = list.stem().string();
    std::vector<Entry> entries;
    std::string error;
    if (!ReadList(list, entries, error)) {
        std::cerr << "atlasgen: " << error << "\n";
        return 1;
    }
    if (TTF_Init() != 0) {
        std::cerr << "atlasgen: " << TTF_GetError() << "\n";
        return 1;
    }
    const std::vector<int> heights = Pack(entries);
    std::filesystem::create_directories(outDir);
    for (int page = 0; page < static_cast<int>(heights.size()); ++page) {
        if (!DrawPage(entries, page, heights[static_cast<std::size_t>(page)], argv[3], outDir / PageName(name, page))) {
            TTF_Quit();
            return 1;
        }
    }
    TTF_Quit();
    std::ofstream json(outDir / (name + ".json"), std::ios::trunc);
    json << Describe(entries, name, static_cast<int>(heights.size()));
    if (!json.flush()) {
        std::cerr << "atlasgen: cannot write " << (outDir / (name + ".json")) << "\n";
        return 1;
    }
    return 0;
}
