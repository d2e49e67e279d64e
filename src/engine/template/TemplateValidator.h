#pragma once

#include <string_view>
#include <vector>

#include "engine/template/TemplateFault.h"

namespace engine {

class TemplateLibrary;
struct ScreenDecl;

// Checks templates without running the game. For every template file: it parses, every key
// and setting is known and well formed, every component type is registered, every sprite,
// layer, material and named object exists, nested templates exist and do not contain
// themselves, clips have names and lengths and their events lie inside them, the root's name
// is the file's, and no two files in different folders share a name. For every registered
// screen class (its file, or the template generated for it): every bound name is found exactly
// once among the active objects with the bound kind, every child read by path is there, once,
// with its kind, and a pooled screen's template is poolable.
class TemplateValidator {
public:
    explicit TemplateValidator(TemplateLibrary& library) : library_(library) {}

    std::vector<TemplateFault> CheckAll();
    std::vector<TemplateFault> CheckFile(std::string_view path);
    std::vector<TemplateFault> CheckScreen(const ScreenDecl& screen);

private:
    TemplateLibrary& library_;
};

}  // namespace engine
