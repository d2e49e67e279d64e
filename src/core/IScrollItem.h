#pragma once

namespace engine::ui {
class RectTransform;
}

namespace Features {

// A row of a recycling list as the list places it: the index it shows and its rect.
class IScrollItem {
public:
    virtual ~IScrollItem() = default;

    virtual void Reset() = 0;
    virtual int CurrentIndex() const = 0;
    virtual void SetCurrentIndex(int index) = 0;
    virtual engine::ui::RectTransform& RectTransform() = 0;
};

}  // namespace Features
