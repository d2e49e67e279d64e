#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/template/Template.h"

namespace engine {

// Reads the JSON form of a template (see assets/Prefabs/README.md). It always returns a
// template; its faults list what was wrong, and a file that is not JSON leaves an empty root.
class TemplateParser {
public:
    static std::shared_ptr<Template> Parse(std::string_view text, std::string path);
};

}  // namespace engine
