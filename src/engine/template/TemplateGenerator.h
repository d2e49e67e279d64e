#pragma once

#include <string>

namespace engine {

class ComponentRegistry;
class ScreenCatalog;
struct ScreenDecl;

// Writes a stand-in template (in the file format) for a screen that has no template file: one
// child per bound name, in binding order, stacked in a column, carrying every kind the name is
// bound as. A name bound as another screen becomes a reference to that screen's template.
class TemplateGenerator {
public:
    static std::string FromScreen(const ScreenDecl& screen, const ScreenCatalog& catalog,
                                  const ComponentRegistry& registry);
};

}  // namespace engine
