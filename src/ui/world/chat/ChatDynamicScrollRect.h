#pragma once

#include "core/DynamicScrollRect.h"

namespace UIs {

// The scroll view of a chat list, whose rows differ in height: its vertical pull measures the
// content from the top of the view.
class ChatDynamicScrollRect : public Features::DynamicScrollRect {
public:
    engine::Vector2 InternalCalculateOffset(const engine::Rect& viewBounds, engine::Vector2 delta) override;
};

}  // namespace UIs
