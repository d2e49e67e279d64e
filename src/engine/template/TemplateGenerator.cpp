/*
 * Streams the JSON text of a template from a screen's declaration. FromScreen writes the root with
 * its column layout, NamesWithKinds merges the bindings into one entry per name, and Child writes
 * each entry either as a reference to another screen's template or as an object with components.
 * The writer emits in call order, so every key must be followed at once by its value and every
 * start matched by its end.
 */
#include "engine/template/TemplateGenerator.h"

#include <algorithm>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr float kRowWidth = 600;
constexpr float kRowHeight = 72;

void Pair(Writer& w, float a, float b) {
    w.StartArray();
    w.Double(a);
    w.Double(b);
    w.EndArray();
}

// A "rect" from both anchors (the same corner) or a stretch over the parent, and a size delta.
void RectKey(Writer& w, bool stretch, float width, float height) {
    w.Key("rect");
    w.StartObject();
    w.Key("anchorMin");
    // Stretching gives the anchors (0, 0) and (1, 1); otherwise both are (0, 1).
    Pair(w, 0, stretch ? 0 : 1);
    w.Key("anchorMax");
    Pair(w, stretch ? 1 : 0, 1);
    w.Key("sizeDelta");
    Pair(w, width, height);
    w.EndObject();
}

// The bound names in first-bound order, each with every kind it is bound as.
std::vector<std::pair<std::string, std::vector<std::string>>> NamesWithKinds(const ScreenDecl& screen) {
    std::vector<std::pair<std::string, std::vector<std::string>>> result;
    for (const BindingDecl& binding : screen.bindings) {
        for (const std::string& name : binding.names) {
            // A linear search keeps the first-bound order, which a sorted map would lose. A name
            // bound as Button and later as Image gives one entry with the kinds Button, Image.
            auto it = std::find_if(result.begin(), result.end(), [&](const auto& entry) { return entry.first == name; });
            // Inserting can reallocate the vector, so the iterator is taken from insert's result.
            if (it == result.end()) it = result.insert(result.end(), {name, {}});
            it->second.push_back(binding.kind);
        }
    }
    return result;
}

void Child(Writer& w, const std::string& name, const std::vector<std::string>& kinds, const ScreenDecl& screen,
           const ScreenCatalog& catalog, const ComponentRegistry& registry) {
    w.StartObject();
    w.Key("name");
    w.String(name.c_str());
    RectKey(w, false, kRowWidth, kRowHeight);
    for (const std::string& kind : kinds) {
        // The first kind that names another screen decides the whole node: a reference has no
        // components, so the other kinds are dropped. The screen itself is excluded by address,
        // which needs the caller to pass the catalog's own entry and not a copy.
        if (const ScreenDecl* nested = catalog.Find(kind); nested && nested != &screen) {
            w.Key("template");
            w.String(nested->templatePath.c_str());
            w.EndObject();
            return;
        }
    }
    w.Key("components");
    w.StartArray();
    const bool drawn = std::any_of(kinds.begin(), kinds.end(), [](const std::string& k) { return k == "Text" || k == "Image"; });
    // The extra Image goes ahead of the bound kinds: a name bound only as Button gets Image, then
    // Button.
    if (!drawn) {
        // Something to see and to touch.
        w.StartObject();
        w.Key("type");
        w.String("Image");
        w.Key("color");
        w.String("#D8DCE6FF");
        w.EndObject();
    }
    for (const std::string& kind : kinds) {
        if (kind == "GameObject") continue;
        // Leaving the kind out here spares each instance an unknown component fault when the
        // builder fails to find it.
        if (!registry.Has(kind)) {
            Log::Warning("Screen ", screen.className, " binds ", name, " as ", kind, ", which no template can add");
            continue;
        }
        w.StartObject();
        w.Key("type");
        w.String(kind.c_str());
        if (kind == "Text") {
            w.Key("text");
            w.String(name.c_str());
            w.Key("color");
            w.String("#20242CFF");
            w.Key("alignment");
            w.String("MiddleLeft");
        }
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

}  // namespace

std::string TemplateGenerator::FromScreen(const ScreenDecl& screen, const ScreenCatalog& catalog,
                                          const ComponentRegistry& registry) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("poolable");
    w.Bool(screen.poolable);
    RectKey(w, true, 0, 0);
    w.Key("components");
    w.StartArray();
    w.StartObject();
    w.Key("type");
    w.String("VerticalLayoutGroup");
    w.Key("padding");
    w.StartArray();
    for (int v : {40, 40, 120, 40}) w.Int(v);
    w.EndArray();
    w.Key("spacing");
    w.Int(12);
    w.Key("childControlWidth");
    w.Bool(true);
    w.EndObject();
    w.EndArray();
    w.Key("children");
    w.StartArray();
    for (const auto& [name, kinds] : NamesWithKinds(screen)) Child(w, name, kinds, screen, catalog, registry);
    w.EndArray();
    w.EndObject();
    // The text is copied into the returned string before the buffer is destroyed.
    return buffer.GetString();
}

}  // namespace engine
