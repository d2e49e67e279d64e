#pragma once

#include "core/UI_Base.h"

namespace UIBases {

// A screen on the UI manager's popup stack, closed by the back key or its own close.
class UI_Popup : public UI_Base {
public:
    // The first time: sets up the canvas, keeping the sorting order the stack gave it.
    bool Init() override;
    // Whether the popup takes touches.
    virtual bool NeedRaycast() = 0;
    // Plays the close sound and closes the top popup.
    virtual void ClosePopupUI();
    // The same for this popup wherever it stands, for closes that do not come from a touch on it.
    void CloseThisPopup();
    // Called after the popup left the stack, before its object is released.
    virtual void WhenPopupClosed() = 0;
    // False refuses being closed.
    virtual bool CanClose() { return true; }
};

}  // namespace UIBases
