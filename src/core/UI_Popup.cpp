/*
 * Gives a popup its canvas at Init and sends both ways of closing through the UI manager, close
 * sound first.
 */
#include "core/UI_Popup.h"

#include "core/Manager.h"
#include "core/UIManager.h"

namespace UIBases {

bool UI_Popup::Init() {
    if (!UI_Base::Init()) return false;
    if (auto* ui = Managers::Manager::UI()) ui->SetCanvas(gameObject(), NeedRaycast(), true);
    return true;
}

void UI_Popup::ClosePopupUI() {
    Managers::Base::UIManager::PlayCloseSound();
    // Without a manager only the sound plays.
    if (auto* ui = Managers::Manager::UI()) ui->ClosePopupUI();
}

void UI_Popup::CloseThisPopup() {
    Managers::Base::UIManager::PlayCloseSound();
    if (auto* ui = Managers::Manager::UI()) ui->ClosePopupUI(*this);
}

}  // namespace UIBases
