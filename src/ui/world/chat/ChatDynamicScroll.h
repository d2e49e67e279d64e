#pragma once

#include <utility>
#include <vector>

#include "core/DynamicScroll.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UIs {

// A recycling list whose rows differ in height, as chat messages do: it keeps the content's
// anchors, starts it at the origin on every change and makes it as high as all its rows.
template <class T, class T1>
class ChatDynamicScroll : public Features::DynamicScroll<T, T1> {
public:
    void ChangeList(std::vector<T> infoList, int startIndex = -1, bool = false) override {
        Features::DynamicScroll<T, T1>::ChangeList(std::move(infoList), startIndex, false);
        FitContentHeight();
    }

    void DisableGridComponents() override { this->DisableLayoutComponents(); }

private:
    // Every child of the content counts, shown or not: released rows stay under it.
    void FitContentHeight() {
        engine::ui::RectTransform& content = *this->ScrollRect()->content;
        float height = 0;
        engine::GameObject& contentObject = content.gameObject();
        for (std::size_t i = 0; i < contentObject.childCount(); ++i) {
            if (auto* child = contentObject.GetChild(i)->template GetComponent<engine::ui::RectTransform>()) {
                height += child->size().y;
            }
        }
        content.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
    }
};

}  // namespace UIs
