#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "core/DynamicScrollObject.h"
#include "core/DynamicScrollRect.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace Features {

// The directions in which a list's content may not move further (flags).
enum class ScrollDirection { NONE = 1, LEFT = 2, RIGHT = 4, UP = 8, DOWN = 16 };

constexpr ScrollDirection operator|(ScrollDirection a, ScrollDirection b) {
    return static_cast<ScrollDirection>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ScrollDirection set, ScrollDirection flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// The part of a recycling list that does not depend on its item and row types: the layout of
// the rows along one axis, their recycling while the content moves, the limits at both ends of
// the list, the row at the viewport's centre and the move to an index. DynamicScroll<T, T1>
// gives it the items and the rows.
//
// Rows hang from the content's top left corner (anchor and pivot there): in a vertical list the
// first row sits at y = 0 and the others below it, in a horizontal list at x = 0 and rightwards.
class DynamicScrollBase {
public:
    // Gap between neighbouring rows along the axis; set it before Initiate.
    float spacing = 15;
    // Snap the centred row to the centre when the movement stops.
    bool centralizeOnStop = false;
    // Told the content's movement at every scroll event.
    std::function<void(engine::Vector2)> OnDragEvent;
    std::function<void(engine::ui::PointerEventData*)> OnBeginDragEvent;
    std::function<void(engine::ui::PointerEventData*)> OnEndDragEvent;

    DynamicScrollBase() = default;
    DynamicScrollBase(const DynamicScrollBase&) = delete;
    DynamicScrollBase& operator=(const DynamicScrollBase&) = delete;
    virtual ~DynamicScrollBase();

    DynamicScrollRect* ScrollRect() const { return scrollRect_.Get(); }

    // Animates the content (out-quint) so that the row of that index sits at the viewport's
    // centre, over totalTime, or timePerElement for each index between the centred row and the
    // target. Nothing happens while scrolling is off; std::runtime_error when neither time is given.
    void MoveToIndex(int index, std::optional<float> totalTime = std::nullopt,
                     std::optional<float> timePerElement = std::nullopt);
    // The first row holding that index shows its item again.
    void ForceUpdate(int curIdx);
    // ForceUpdate for every index shown.
    void ForceUpdateList();
    // Switches the scroll view on or off and stretches the viewport over it; off also puts the
    // content back at the start.
    void ToggleScroll(bool active);
    // Re-stacks the shown rows after one of them changed its size.
    void RefreshPosition();
    // False when the last scroll event found a limit in any of the given directions.
    bool CanMove(ScrollDirection directions) const;
    // Switches off the content's layout components and stretches it over the viewport: the list
    // places the rows itself.
    virtual void DisableGridComponents();

protected:
    // Checks the arguments of Initiate (std::runtime_error), then listens to the scroll view,
    // takes over its movement and finds the content's layout components.
    void BeginInitiate(DynamicScrollRect* scrollRect, std::size_t itemCount, int startIndex,
                       std::string_view objReference);
    // Lays the rows out once the pool is ready.
    void EndInitiate(int startIndex);
    // Clears the shown rows for a new data list; answers the index to lay out from.
    int BeginChangeList(int startIndex, bool resetContentPosition);
    // Lays rows out from startIndex until they cover two viewport lengths.
    void CreateList(int startIndex);

    // Switches off the content's layout group and size fitter components, where present.
    void DisableLayoutComponents();
    engine::GameObject* ContentObject() const;
    DynamicScrollObjectBase* Centralized() const { return centralized_; }
    // The row nearest the viewport centre; updates every shown row's viewport position.
    DynamicScrollObjectBase* FindCentralized();
    // The shown rows with the smallest and greatest position along the axis.
    DynamicScrollObjectBase* Lowest() const;
    DynamicScrollObjectBase* Highest() const;

    virtual std::size_t ItemCount() const = 0;
    virtual std::size_t RowCount() const = 0;
    virtual DynamicScrollObjectBase& RowAt(std::size_t index) const = 0;
    virtual DynamicScrollObjectBase* CollectRow() = 0;
    virtual void ReleaseRow(DynamicScrollObjectBase& row) = 0;
    // The row shows the item at index.
    virtual void ShowItem(DynamicScrollObjectBase& row, int index) = 0;

private:
    void OnScroll(engine::Vector2 position);
    void OnBeginDrag(engine::ui::PointerEventData* eventData);
    void OnEndDrag(engine::ui::PointerEventData* eventData);
    void OnStopMoving();
    ScrollDirection LimitScroll();
    void HoldAtLimit();
    void Recycle();
    bool RecycleOnce(bool forward);
    // Releases a row and shows the item at next in a free one, placed by where(row).
    bool Replace(DynamicScrollObjectBase& released, int next, bool drawFirst,
                 const std::function<engine::Vector2(DynamicScrollObjectBase&)>& where);
    void SetCentralized(DynamicScrollObjectBase* row);
    DynamicScrollObjectBase* FirstRowHolding(int index) const;
    void KillMove();

    bool Horizontal() const { return isHorizontal_ && !isVertical_; }
    float Along(engine::Vector2 v) const { return Horizontal() ? v.x : v.y; }
    float LengthOf(DynamicScrollObjectBase& row) const { return Horizontal() ? row.CurrentWidth() : row.CurrentHeight(); }
    engine::Vector2 ViewSize() const;
    engine::Vector2 ContentPosition() const;
    int ItemTotal() const { return static_cast<int>(ItemCount()); }

    engine::Handle<DynamicScrollRect> scrollRect_;
    DynamicScrollObjectBase* centralized_ = nullptr;
    engine::Handle<engine::ui::VerticalLayoutGroup> verticalLayoutGroup_;
    engine::Handle<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup_;
    engine::Handle<engine::ui::GridLayoutGroup> gridLayoutGroup_;
    engine::Handle<engine::ui::ContentSizeFitter> contentSizeFitter_;
    bool isVertical_ = false;
    bool isHorizontal_ = false;
    bool isDragging_ = false;
    ScrollDirection lastInvalidDirections_ = ScrollDirection::NONE;
    engine::ui::MovementType movementType_ = engine::ui::MovementType::Unrestricted;
    engine::Vector2 newAnchoredPosition_;
    engine::Vector2 scrollVelocity_;
    engine::Vector2 lastPos_;
    engine::Vector2 clampedPosition_;
    engine::TweenId forceMoveTween_;
    int listeners_[4] = {0, 0, 0, 0};
};

}  // namespace Features
