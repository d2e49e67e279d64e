#pragma once

namespace engine {

class AtlasLibrary;
class ComponentRegistry;
class PropertyReader;
namespace ui {
class RectTransform;
}

// Image, Text, LocalizeText, Button, Toggle, Slider, InputField, Canvas, CanvasScaler, GraphicRaycaster,
// CanvasGroup, Mask, the layout groups, ContentSizeFitter, ScrollRect and SpriteRenderer, with
// sprites looked up in the given atlases.
void RegisterEngineComponents(ComponentRegistry& registry, AtlasLibrary& atlases);

// The "rect" of a template node.
void ReadRectSettings(ui::RectTransform& rect, PropertyReader& settings);

}  // namespace engine
