#pragma once

#include <functional>
#include <utility>

#include "core/IScrollItem.h"
#include "core/PoolingObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Features {

// What every row of a recycling list has whatever its item type: the index it shows, its
// rect, whether it is the row at the viewport's centre, and the list's refresh callback.
class DynamicScrollObjectBase : public PoolingObject, public IScrollItem {
public:
    bool IsCentralized = false;
    // The row's centre measured from the viewport's top left, and its distance from the
    // viewport's centre per axis.
    engine::Vector2 PositionInViewport;
    engine::Vector2 DistanceFromCenter;

    // Fetched once and kept.
    engine::ui::RectTransform& RectTransform() override;
    virtual float CurrentHeight();
    // Changes only the height.
    virtual void SetCurrentHeight(float height);
    virtual float CurrentWidth();
    // Changes only the width.
    virtual void SetCurrentWidth(float width);
    int CurrentIndex() const override { return currentIndex_; }
    void SetCurrentIndex(int index) override { currentIndex_ = index; }
    void Reset() override {}
    // A row that changes its own size calls it so the list re-stacks its rows.
    virtual void SetRefreshListAction(std::function<void()> action) { refreshListAction = std::move(action); }
    virtual void SetPositionInViewport(engine::Vector2 position, engine::Vector2 distanceFromCenter);
    // Rows may override these to highlight the centred row.
    virtual void OnObjectIsCentralized() { IsCentralized = true; }
    virtual void OnObjectIsNotCentralized() { IsCentralized = false; }

protected:
    std::function<void()> refreshListAction;

private:
    engine::ui::RectTransform* rectTransform_ = nullptr;
    int currentIndex_ = 0;
};

// A row of a recycling list of items of type T. Row classes override UpdateScrollObject to show
// the item and call the base.
template <class T>
class DynamicScrollObject : public DynamicScrollObjectBase {
public:
    // -1 for no row or a row of another kind, else the order of the two rows' indices.
    virtual int CompareTo(const engine::Object* obj) const {
        const auto* other = dynamic_cast<const DynamicScrollObject*>(obj);
        if (!other) return -1;
        return CurrentIndex() < other->CurrentIndex() ? -1 : (CurrentIndex() > other->CurrentIndex() ? 1 : 0);
    }

    virtual void UpdateScrollObject(const T& pass, int index) {
        static_cast<void>(pass);
        SetCurrentIndex(index);
        OnObjectIsNotCentralized();
    }
};

}  // namespace Features
