#pragma once

#include <functional>

#include "core/UI_Base.h"
#include "engine/Object.h"

namespace engine::ui {
class Canvas;
}

namespace UIs {

// A panel that lies over its popup on a canvas of its own, some orders above the popup, and hides
// itself when done. It binds its controls and hides itself when first set up.
class UI_PetPanel : public UIBases::UI_Base {
public:
    bool Init() override;

    // Keeps the popup's order and draws the panel the panel's distance above it.
    void SetOrder(int order);
    int GetOrder() const;
    bool IsInit() const { return isInit_; }

    // Runs the action, then what follows every close, then hides the panel.
    void OnAction();
    // Runs what follows every close, then hides the panel.
    void OnClose();

protected:
    explicit UI_PetPanel(int orderAbove) : orderAbove_(orderAbove) {}

    // The panel's own controls; called once, before it hides.
    virtual void SetUp() = 0;
    // Shows the panel with the actions of its next close; either may be empty.
    void Open(std::function<void()> action = {}, std::function<void()> afterClose = {});

private:
    const int orderAbove_;
    engine::Handle<engine::ui::Canvas> canvas_;
    int parentOrder_ = 0;
    std::function<void()> action_;
    std::function<void()> afterClose_;
};

}  // namespace UIs
