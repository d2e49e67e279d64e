#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name. "Default" (0) and "UI" (5) always exist; the game names the
// rest at start ("Effect", "PowerSaving").
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    // False for an index out of range or a name already used by another layer.
    static bool Define(int layer, std::string name);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
