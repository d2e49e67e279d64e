#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// A headless engine with an event system and a screen of the given size, and helpers that
// place UI objects in screen pixels: a canvas drawn straight in pixels at scale 1, and boxes
// given by their lower left corner and size inside their parent.
class UiTestScene {
public:
    explicit UiTestScene(int width = 1000, int height = 1000) : events_(engine_) { Screen::SetSize(width, height); }

    Engine& engine() { return engine_; }
    ui::EventSystem& events() { return events_; }

    GameObject* Canvas(const std::string& name, int sortingOrder, bool raycaster = true, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        auto* canvas = object->AddComponent<ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->overrideSorting = parent != nullptr;
        if (raycaster) object->AddComponent<ui::GraphicRaycaster>();
        if (parent) ui::RectTransform::Of(*object).Stretch();
        return object;
    }

    static GameObject* Box(const std::string& name, GameObject* parent, Rect area) {
        GameObject* object = GameObject::Create(name, parent);
        auto& rect = ui::RectTransform::Of(*object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(area.size());
        rect.SetAnchoredPosition(area.min());
        return object;
    }

    // A box with an image, so it is drawn and touched.
    static GameObject* Panel(const std::string& name, GameObject* parent, Rect area) {
        GameObject* object = Box(name, parent, area);
        object->AddComponent<ui::Image>();
        return object;
    }

    void Tap(Vector2 at) {
        events_.PointerDown(ui::EventSystem::kMousePointer, at);
        events_.PointerUp(ui::EventSystem::kMousePointer, at);
        engine_.RunFrame();
    }

private:
    Engine engine_;
    ui::EventSystem events_;
};

}  // namespace engine::test
