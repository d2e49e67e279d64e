#pragma once

#include "engine/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace Features {

// A scroll view inside another: a drag across the axes it scrolls on goes to the scroll views
// and drag handlers above it instead, until the next drag starts.
class CustomScrollRect : public engine::ui::ScrollRect {
public:
    bool routeToParent = false;

    void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

private:
    // Runs action on every handler of kind H on each ancestor, from the parent up to the root.
    template <class H, class F>
    void DoForParents(F action) const {
        for (engine::GameObject* o = gameObject().parent(); o; o = o->parent()) {
            for (H* handler : o->GetComponents<H>()) action(*handler);
        }
    }
};

}  // namespace Features
