#pragma once

#include "engine/template/Template.h"

namespace engine {

class AtlasLibrary;
class ComponentRegistry;
class PropertyReader;
class Transform;
namespace ui {
class RectTransform;
}

// Image, Text, LocalizeText, Button, Toggle, Slider, InputField, Canvas, CanvasScaler, GraphicRaycaster,
// CanvasGroup, Mask, the layout groups, ContentSizeFitter, ScrollRect and SpriteRenderer, with
// sprites looked up in the given atlases.
void RegisterEngineComponents(ComponentRegistry& registry, AtlasLibrary& atlases);

// The "transform" and "rect" of a template node, and how an instance takes them.
TransformSettings ReadTransformSettings(PropertyReader& settings);
RectSettings ReadRectSettings(PropertyReader& settings);
void Apply(const TransformSettings& settings, Transform& transform);
void Apply(const RectSettings& settings, ui::RectTransform& rect);

}  // namespace engine
