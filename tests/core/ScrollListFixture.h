#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/DynamicScrollObject.h"
#include "core/DynamicScrollRect.h"
#include "core/HubFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Features::test {

// A row that remembers every item it was asked to show.
class TestRow : public DynamicScrollObject<int> {
public:
    std::vector<int> shown;

    void UpdateScrollObject(const int& pass, int index) override {
        shown.push_back(pass);
        DynamicScrollObject<int>::UpdateScrollObject(pass, index);
    }

    // Changes its height and tells the list, as a row whose content grew would.
    void Resize(float height) {
        SetCurrentHeight(height);
        if (refreshListAction) refreshListAction();
    }
};

using TestList = DynamicScroll<int, TestRow>;

// A 1000 x 1000 screen with a canvas in screen pixels, a scroll view whose viewport's lower left
// corner is at (100, 100), and a poolable row template "Prefabs/UI/SubItem/UI_TestRow" that hangs
// from its parent's top left corner.
class ScrollListFixture : public Managers::test::HubFixture {
protected:
    static constexpr float kDt = 1.f / 60;
    static constexpr const char* kRowPath = "Prefabs/UI/SubItem/UI_TestRow";

    ScrollListFixture() {
        engine::Screen::SetSize(1000, 1000);
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::ui::Canvas>();
        canvas_->AddComponent<engine::ui::GraphicRaycaster>();
        WriteRow({500, 100});
    }

    void WriteRow(engine::Vector2 size) {
        WriteTemplate(kRowPath, R"("poolable": true, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], )"
                                R"("sizeDelta": [)" + std::to_string(size.x) + ", " + std::to_string(size.y) + "]}, "
                                R"("components": [{"type": "Image", "color": "#FF0000FF"}])");
    }

    // The scroll view with a viewport (masked) and its content, carrying a vertical layout group
    // as a template would.
    DynamicScrollRect* MakeView(engine::Vector2 size, bool vertical = true) {
        engine::GameObject* view = Box("ScrollView", canvas_, {100, 100}, size);
        view->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 1};
        engine::GameObject* viewport = engine::GameObject::Create("Viewport", view);
        engine::ui::RectTransform::Of(*viewport).Stretch();
        viewport->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 1};
        viewport->AddComponent<engine::ui::Mask>();
        engine::GameObject* content = engine::GameObject::Create("Content", viewport);
        auto& rect = engine::ui::RectTransform::Of(*content);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 300});
        if (vertical) {
            content->AddComponent<engine::ui::VerticalLayoutGroup>();
        } else {
            content->AddComponent<engine::ui::HorizontalLayoutGroup>();
        }
        auto* scroll = view->AddComponent<DynamicScrollRect>();
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        return scroll;
    }

    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                   engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto& rect = engine::ui::RectTransform::Of(*object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }

    static std::vector<int> Items(int count) {
        std::vector<int> items(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) items[static_cast<std::size_t>(i)] = i;
        return items;
    }

    // The indices of the rows in use, in order.
    static std::vector<int> ShownIndices(TestList& list) {
        std::vector<int> indices;
        for (TestRow* row : list.objectPool.GetAllWithState(true)) indices.push_back(row->CurrentIndex());
        std::sort(indices.begin(), indices.end());
        return indices;
    }

    static engine::ui::RectTransform& Content(TestList& list) { return *list.ScrollRect()->content; }
    static float ContentY(TestList& list) { return Content(list).anchoredPosition().y; }
    static float ContentX(TestList& list) { return Content(list).anchoredPosition().x; }

    // Puts the content there and lets a frame pass, as a scroll would.
    void ScrollTo(TestList& list, engine::Vector2 at) {
        Content(list).SetAnchoredPosition(at);
        engine_.RunFrame();
    }

    void Press(engine::Vector2 at) { Pointer(&engine::ui::EventSystem::PointerDown, at); }
    void MoveTo(engine::Vector2 at) { Pointer(&engine::ui::EventSystem::PointerMove, at); }
    void Release(engine::Vector2 at) { Pointer(&engine::ui::EventSystem::PointerUp, at); }
    // Presses at from and moves by step each frame, count times, holding on.
    void Drag(engine::Vector2 from, engine::Vector2 step, int count) {
        Press(from);
        for (int i = 1; i <= count; ++i) MoveTo(from + step * static_cast<float>(i));
    }

    engine::ui::EventSystem events_{engine_};
    engine::GameObject* canvas_ = nullptr;

private:
    void Pointer(void (engine::ui::EventSystem::*action)(int, engine::Vector2), engine::Vector2 at) {
        (events_.*action)(engine::ui::EventSystem::kMousePointer, at);
        engine_.RunFrame();
    }
};

}  // namespace Features::test
