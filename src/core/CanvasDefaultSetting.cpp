/*
 * Sets the match once, on Awake, from the screen size at that moment; an object without a
 * CanvasScaler is left alone.
 */
#include "core/CanvasDefaultSetting.h"

#include "core/Define.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace UIBases {

void CanvasDefaultSetting::Awake() {
    if (auto* scaler = GetComponent<engine::ui::CanvasScaler>()) {
        scaler->matchWidthOrHeight = Define::GetCanvasRatio(engine::Screen::width(), engine::Screen::height());
    }
}

}  // namespace UIBases
