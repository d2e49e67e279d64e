#pragma once

#include "engine/template/Template.h"

namespace engine {

class AtlasLibrary;
class ComponentRegistry;
class PropertyReader;
class Transform;

// Image, Text, LocalizeText, Button, Toggle, Slider, InputField, Canvas, CanvasScaler, GraphicRaycaster,
// CanvasGroup, Mask, the layout groups, ContentSizeFitter, ScrollRect and SpriteRenderer, with
// sprites looked up in the given atlases.
void RegisterEngineComponents(ComponentRegistry& registry, AtlasLibrary& atlases);

// The "transform" and "rect" of a template node, and how an instance takes its transform (a
// rect is placed by RectTransform::Place).
TransformSettings ReadTransformSettings(PropertyReader& settings);
ui::RectPlacement ReadRectSettings(PropertyReader& settings);
void Apply(const TransformSettings& settings, Transform& transform);

}  // namespace engine
