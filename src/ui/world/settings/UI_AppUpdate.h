#pragma once

#include <functional>

#include "engine/Component.h"

namespace UIs {

// The update prompt: its yes button runs what the caller gives. A plain scene component; the
// popup stack does not hold it.
class UI_AppUpdate : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/Popup/UI_AppUpdate";
    static constexpr const char* kYesButton = "YesButton";

    // Each call replaces the button's action.
    void Set(std::function<void()> toDo);
};

}  // namespace UIs
