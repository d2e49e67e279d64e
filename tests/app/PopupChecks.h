#pragma once

#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/notices/UI_Toast.h"

namespace AppTest {

// How many lines of the log read exactly the text.
inline int LogCount(const engine::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.text == text ? 1 : 0;
    return count;
}

// The reward toast shown last; none before the first.
inline UIs::UI_RewardToast* RewardToast() {
    engine::GameObject* toast = engine::GameObject::Find("UI_RewardToast");
    return toast ? toast->GetComponent<UIs::UI_RewardToast>() : nullptr;
}

inline std::string RewardToastTitle() {
    UIs::UI_RewardToast* toast = RewardToast();
    return toast ? toast->Get<engine::ui::Text>(UIs::UI_RewardToast::Texts::T_RewardInfo)->text : std::string();
}

// Closes the reward toast, as the player's touch does once it allows it: while it shows it takes
// every touch.
inline void CloseRewardToast() {
    if (UIs::UI_RewardToast* toast = RewardToast()) Managers::Manager::UI()->CloseSingleUI(toast);
}

// The text of the toast on screen; empty while none shows.
inline std::string ToastText() {
    engine::GameObject* toast = engine::GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// The control shows with the grey material of a refused press.
inline bool Greyed(const engine::ui::Image* image) { return image->material == Define::GetUIMaterial(true); }

}  // namespace AppTest
