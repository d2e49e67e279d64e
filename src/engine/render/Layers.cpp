/*
 * Keeps one process-wide table of layer names and turns names into layer numbers and bit masks; an
 * empty entry stands for an undefined layer.
 */
#include "engine/render/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> initial;
        initial[Layers::kDefault] = "Default";
        initial[Layers::kUI] = "UI";
        return initial;
    }();
    return names;
}

}  // namespace

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty()) return false;
    // A name belongs to one layer at most: naming a layer again replaces its name, while a name
    // held by another layer is refused.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) return false;
    Names()[layer] = std::move(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (!names[i].empty() && names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < kCount ? Names()[layer] : std::string(); }

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add nothing; names of layers 3 and 5 give 8 + 32 = 40.
        if (layer >= 0) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

}  // namespace engine
