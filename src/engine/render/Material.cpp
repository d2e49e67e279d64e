/*
 * Looks a path up in a small fixed table and hands out a pointer to the shared entry, which lives
 * until the process ends and must not be freed.
 */
#include "engine/render/Material.h"

#include <array>
#include <mutex>
#include <set>

#include "engine/Log.h"

namespace engine {

const Material* Material::Load(std::string_view path) {
    static const std::array<std::pair<std::string_view, Material>, 2> known{{
        {"Materials/UI_GrayScale", {"UI_GrayScale", MaterialKind::Grayscale}},
        {"Materials/Sprites-Screen", {"Sprites-Screen", MaterialKind::Screen}},
    }};
    for (const auto& [knownPath, material] : known) {
        if (knownPath == path) return &material;
    }
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard lock(mutex);
    // The set's insert result is true only for a new path, so repeated lookups stay quiet.
    if (reported.emplace(path).second) Log::Warning("No material at ", path);
    return nullptr;
}

}  // namespace engine
