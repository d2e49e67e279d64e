#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/Math.h"
#include "engine/template/TemplateFault.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

// A timed call of an animation clip: a method name and its argument.
struct ClipEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// What a screen's animation needs to know of a clip: its length, whether it loops, its events.
struct ClipDescriptor {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipEvent> events;
};

// A component to add: its registered type and its settings (a JSON object, or none).
struct ComponentDecl {
    std::string type;
    const rapidjson::Value* settings = nullptr;
};

// A node's "transform": what is given of it.
struct TransformSettings {
    std::optional<Vector3> position, scale;
    std::optional<float> rotation;
};

// One object of a template, or a reference to another template placed here.
struct TemplateNode {
    std::string name;
    std::string path;  // names from the root, for messages
    bool active = true;
    bool activeGiven = false;  // a reference shows or hides the nested root only when it says so
    std::string layer;  // a layer name; empty keeps the parent's
    // Read once when parsing; their faults are given with each instance, where they are placed.
    std::optional<TransformSettings> transform;
    std::optional<ui::RectPlacement> rect;
    std::vector<TemplateFault> placementFaults;
    std::vector<ComponentDecl> components;
    std::vector<ClipDescriptor> clips;
    std::string reference;  // a nested template's path; such a node has no components or children
    std::vector<TemplateNode> children;
};

// A parsed template. The settings point into the JSON document it keeps.
struct Template {
    std::string path;  // logical, "Prefabs/UI/Scene/UI_Sample"
    std::string name;  // the path's last part; instances are named after it
    bool poolable = false;
    bool generated = false;  // built from a screen's bound names, not read from a file
    bool readable = true;    // false when the file is not a JSON object; such a template makes nothing
    TemplateNode root;
    std::vector<TemplateFault> faults;  // found while parsing
    std::shared_ptr<rapidjson::Document> document;
};

}  // namespace engine
