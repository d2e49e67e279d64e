#pragma once

#include <memory>

#include "data/UIField.h"

namespace UIs {

// The flag a guide step listens to: a screen negates it whenever it changes what it shows. When
// the screen hides, its listeners are let go, so a step never hears of a screen it has left.
class GuideCheck {
public:
    Data::UIField<bool>& Field() { return *field_; }
    void Flip() { field_->SetValue(!field_->Value()); }
    // A fresh flag of the same value: the old one's subscriptions turn inert.
    void DropListeners() { field_ = std::make_unique<Data::UIField<bool>>(field_->Value()); }

private:
    std::unique_ptr<Data::UIField<bool>> field_ = std::make_unique<Data::UIField<bool>>(false);
};

}  // namespace UIs
