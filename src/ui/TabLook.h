#pragma once

namespace engine::ui {
class Image;
}

namespace UIs {

// The look of a popup's tab buttons: the open one sits lower and shows the selected sprite.
struct TabLook {
    static constexpr const char* kSprite = "UI_TAB_Btn";
    static constexpr const char* kOpenSprite = "UI_TAB_Btn_Selected";
    static constexpr float kHeight = 22.83f;
    static constexpr float kOpenHeight = 7.92f;

    // Moves the button to its height, keeping x and depth, and gives it its sprite.
    static void Show(engine::ui::Image& button, bool open);
};

}  // namespace UIs
