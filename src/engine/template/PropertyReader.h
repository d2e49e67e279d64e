#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/template/TemplateFault.h"

namespace engine {

// "<source> at <node>", and " (<what>)" unless what is empty.
std::string FaultPlace(std::string_view source, std::string_view node, std::string_view what = {});

// Reads the settings of one component (or rect) of a template node. Each getter gives none
// when the key is absent, and none plus a fault when its value has the wrong form. Finish
// reports the keys nobody read.
class PropertyReader {
public:
    // The fault's place (see FaultPlace) is made only for a fault; the three outlive the reader.
    PropertyReader(const rapidjson::Value* settings, GameObject& object, std::string_view source,
                   std::string_view node, std::string_view what, std::vector<TemplateFault>& faults);
    // For settings read before any object exists (a node's placement, when its template is
    // parsed): object, Object and ComponentAt are not for such a reader.
    PropertyReader(const rapidjson::Value* settings, std::string_view source, std::string_view node,
                   std::string_view what, std::vector<TemplateFault>& faults);

    GameObject& object() const { return *object_; }

    std::optional<float> Float(std::string_view key);
    std::optional<int> Int(std::string_view key);
    std::optional<bool> Bool(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    // The same text, valid while the settings' document is.
    std::optional<std::string_view> StringView(std::string_view key);
    std::optional<Vector2> Vec2(std::string_view key);
    std::optional<Vector3> Vec3(std::string_view key);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
    std::optional<Color> ColorValue(std::string_view key);
    // A list of numbers of the given length.
    std::optional<std::vector<float>> Numbers(std::string_view key, std::size_t count);
    template <class E>
    std::optional<E> Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names);
    // An object named by a path of child names from this node ("Viewport/Content"; "." for itself).
    GameObject* Object(std::string_view key);
    template <class T>
    T* ComponentAt(std::string_view key);

    void Fault(std::string message);
    void Finish();

private:
    const rapidjson::Value* Find(std::string_view key);
    void WrongType(std::string_view key, const char* expected);
    // The list of count numbers at key into to; false when absent or (with a fault) malformed.
    bool ReadNumbers(std::string_view key, float* to, std::size_t count);
    bool WasRead(std::size_t member) const;
    const std::string& Where();

    const rapidjson::Value* settings_;
    GameObject* object_;
    std::string where_;
    std::string_view source_, node_, what_;
    std::vector<TemplateFault>& faults_;
    // The marks (see Find) of the settings' keys.
    std::uint64_t keyMarks_ = 0;
    // The settings read, by their place among the members: a bit each for the first 64.
    std::uint64_t readFirst_ = 0;
    std::set<std::size_t> readLater_;
};

template <class E>
std::optional<E> PropertyReader::Enum(std::string_view key,
                                      std::initializer_list<std::pair<std::string_view, E>> names) {
    const std::optional<std::string_view> text = StringView(key);
    if (!text) return std::nullopt;
    for (const auto& [name, value] : names) {
        if (name == *text) return value;
    }
    std::string choices;
    for (const auto& [name, value] : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
    Fault("'" + std::string(key) + "' is '" + std::string(*text) + "', not one of " + choices);
    return std::nullopt;
}

template <class T>
T* PropertyReader::ComponentAt(std::string_view key) {
    GameObject* target = Object(key);
    if (!target) return nullptr;
    T* component = target->GetComponent<T>();
    if (!component) Fault("'" + std::string(key) + "' names an object without the component it needs");
    return component;
}

}  // namespace engine
