#pragma once

#include <string>
#include <string_view>

namespace engine {

// How a material changes the way a sprite is drawn.
enum class MaterialKind { Default, Grayscale, Screen };

// A named drawing style. The game checks names (a grey material's name holds "Gray").
struct Material {
    std::string name;
    MaterialKind kind = MaterialKind::Default;

    // "Materials/UI_GrayScale" and "Materials/Sprites-Screen"; null and logged once otherwise.
    static const Material* Load(std::string_view path);
};

}  // namespace engine
