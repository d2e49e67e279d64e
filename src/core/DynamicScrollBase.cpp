/*
 * Lays out, moves and reuses the rows of a one-axis list, while the derived template supplies the
 * items and the pool. Setup runs BeginInitiate, lets the derived class store its items and fill
 * the pool, then runs EndInitiate; a list change is split the same way around BeginChangeList and
 * CreateList. Scroll events enter OnScroll, which checks the ends of the list first and recycles
 * rows only when no end is exceeded. The first and last rows are found from row positions on
 * demand, so code that moves a row must keep positions in step with item indices.
 */
#include "core/DynamicScrollBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace Features {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// Positions are in the content's space and stand for a row's leading edge: vertical rows run down
// into negative y, horizontal ones right into positive x.
Vector2 PositionOf(DynamicScrollObjectBase& row) { return row.RectTransform().anchoredPosition(); }

}  // namespace

DynamicScrollBase::~DynamicScrollBase() {
    // The tween's completion callback and the four listeners capture this, so they must be gone
    // before the object is. The view may have been destroyed first, hence the handle check.
    KillMove();
    if (DynamicScrollRect* view = scrollRect_.Get()) {
        view->onValueChanged.RemoveListener(listeners_[0]);
        view->onBeginDrag.RemoveListener(listeners_[1]);
        view->onEndDrag.RemoveListener(listeners_[2]);
        view->onStopMoving.RemoveListener(listeners_[3]);
    }
}

void DynamicScrollBase::BeginInitiate(DynamicScrollRect* scrollRect, std::size_t itemCount, int startIndex,
                                      std::string_view objReference) {
    // All checks come before the first assignment or subscription, so a throwing call leaves the
    // list untouched.
    if (!scrollRect) throw std::runtime_error("DynamicScroll: the object has no DynamicScrollRect");
    if (!scrollRect->content) throw std::runtime_error("DynamicScroll: the DynamicScrollRect has no content");
    if (objReference.empty()) throw std::runtime_error("DynamicScroll: no reference template has been set");
    // With no items a startIndex of 0 throws while -1 passes, so a list that may be empty has to
    // be set up with a negative index.
    if (startIndex >= static_cast<int>(itemCount)) throw std::runtime_error("Invalid index: " + std::to_string(startIndex));
    scrollRect_ = scrollRect;
    // The slot numbers must match the RemoveListener calls in the destructor. A second setup would
    // overwrite the ids and leave the earlier listeners attached.
    listeners_[0] = scrollRect->onValueChanged.AddListener([this](Vector2 position) { OnScroll(position); });
    listeners_[1] = scrollRect->onBeginDrag.AddListener([this](engine::ui::PointerEventData* data) { OnBeginDrag(data); });
    listeners_[2] = scrollRect->onEndDrag.AddListener([this](engine::ui::PointerEventData* data) { OnEndDrag(data); });
    listeners_[3] = scrollRect->onStopMoving.AddListener([this](engine::ui::PointerEventData*) { OnStopMoving(); });

    // The list keeps the rows inside its ends; the view only pulls back where the list says.
    movementType_ = scrollRect->movementType;
    // The view's own setting has to be copied before the next line overwrites it; HoldAtLimit
    // still decides by the saved value.
    scrollRect->realMovementType = movementType_;
    scrollRect->movementType = engine::ui::MovementType::Unrestricted;

    engine::GameObject& content = *ContentObject();
    verticalLayoutGroup_ = content.GetComponent<engine::ui::VerticalLayoutGroup>();
    horizontalLayoutGroup_ = content.GetComponent<engine::ui::HorizontalLayoutGroup>();
    gridLayoutGroup_ = content.GetComponent<engine::ui::GridLayoutGroup>();
    contentSizeFitter_ = content.GetComponent<engine::ui::ContentSizeFitter>();
    if (verticalLayoutGroup_) verticalLayoutGroup_->spacing = spacing;
    if (horizontalLayoutGroup_) horizontalLayoutGroup_->spacing = spacing;
    if (gridLayoutGroup_) gridLayoutGroup_->spacing = {spacing, spacing};

    isHorizontal_ = scrollRect->horizontal;
    isVertical_ = scrollRect->vertical;
}

void DynamicScrollBase::EndInitiate(int startIndex) {
    // Needs the item list and the pool in place, which is why the derived Initiate fills both
    // between the two halves.
    CreateList(startIndex);
    for (std::size_t i = 0; i < RowCount(); ++i) {
        DynamicScrollObjectBase& row = RowAt(i);
        row.SetRefreshListAction([this] { RefreshPosition(); });
        // Puts the rows into the same non-central state first, so that the SetCentralized call
        // below marks just one of them.
        row.OnObjectIsNotCentralized();
    }
    SetCentralized(FindCentralized());
    DisableGridComponents();
    if (isHorizontal_ && isVertical_) {
        engine::Log::Error("DynamicScroll doesn't support scrolling in both directions, please choose one direction "
                           "(horizontal or vertical)");
        isHorizontal_ = false;
    }
}

int DynamicScrollBase::BeginChangeList(int startIndex, bool resetContentPosition) {
    if (startIndex == -1) {
        // Has to be read before the rows are released below, because Highest considers only rows
        // in use.
        const DynamicScrollObjectBase* highest = Highest();
        startIndex = highest ? highest->CurrentIndex() : 0;
    }
    DynamicScrollRect& view = *scrollRect_;
    view.StopMovement();
    // CreateList places rows from the content's origin, so a scroll offset left from the previous
    // list would show the new one displaced.
    view.content->SetAnchoredPosition({0, 0});
    for (std::size_t i = 0; i < RowCount(); ++i) {
        if (RowAt(i).isUsing()) ReleaseRow(RowAt(i));
    }
    if (resetContentPosition) view.content->SetAnchoredPosition({isHorizontal_ ? spacing : 0, isVertical_ ? spacing : 0});
    return startIndex;
}

void DynamicScrollBase::CreateList(int startIndex) {
    const int count = ItemTotal();
    if (count == 0) {
        ToggleScroll(false);
        return;
    }
    // Along picks the component on the scroll axis, so the length tests below serve both
    // orientations.
    const float viewLength = Along(ViewSize());
    Vector2 next;
    float laidOut = 0;
    // A start index past the end (kept from a longer list) starts the list over.
    int index = startIndex >= count ? 0 : std::max(startIndex, 0);
    do {
        DynamicScrollObjectBase* row = CollectRow();
        // A pool that hands out no row ends the layout with the rows placed so far.
        if (!row) break;
        ShowItem(*row, index);
        Vector2 at = next;
        // Item 0 sits at the origin and later items are preceded by a gap. With rows 100 high and
        // spacing 10, items 0, 1 and 2 land at y 0, -110 and -220; a list starting at item 5 puts
        // its first row at -10.
        if (index != 0) {
            if (Horizontal()) {
                at.x += spacing;
            } else {
                at.y -= spacing;
            }
        }
        row->RectTransform().SetAnchoredPosition(at);
        next = Horizontal() ? Vector2{at.x + row->CurrentWidth(), at.y} : Vector2{at.x, at.y - row->CurrentHeight()};
        laidOut += LengthOf(*row) + spacing;
    } while (++index < count && laidOut < 2 * viewLength);
    // A list that fits the viewport is not scrollable, which also makes MoveToIndex return at
    // once.
    ToggleScroll(laidOut > viewLength);
}

void DynamicScrollBase::OnScroll(Vector2 position) {
    // This is the difference between two reported positions, not a speed per second; Recycle uses
    // just its sign.
    scrollVelocity_ = position - lastPos_;
    lastPos_ = position;
    // Raised on any change of position, with or without a drag, and before the limits are applied.
    if (OnDragEvent) OnDragEvent(scrollVelocity_);
    // Kept in a field because CanMove answers from it later.
    lastInvalidDirections_ = LimitScroll();
    if (!HasFlag(lastInvalidDirections_, ScrollDirection::NONE)) {
        // No row moves while the content is held at a limit.
        scrollRect_->needElasticReturn = true;
        return;
    }
    // Back inside the limits, a drag cancels the pull-back requested by an earlier event.
    if (isDragging_) scrollRect_->needElasticReturn = false;
    SetCentralized(FindCentralized());
    Recycle();
}

// Finds which ends of the list have been pulled too far into the viewport and works out the
// content position that would put them right. An end counts only when its row holds the first or
// last item; otherwise more rows can still be recycled in.
ScrollDirection DynamicScrollBase::LimitScroll() {
    DynamicScrollObjectBase* lowest = Lowest();
    DynamicScrollObjectBase* highest = Highest();
    if (!lowest) return ScrollDirection::NONE;
    const Vector2 c = ContentPosition();
    const Vector2 view = ViewSize();
    const Vector2 low = PositionOf(*lowest);
    const Vector2 high = PositionOf(*highest);
    const int last = ItemTotal() - 1;
    // Zero means nothing found yet; it becomes NONE on return because OnScroll tests for that
    // flag.
    auto found = static_cast<ScrollDirection>(0);
    if (Horizontal()) {
        if (lowest->CurrentIndex() == 0 && low.x + c.x > 0) {
            found = found | ScrollDirection::RIGHT;
            clampedPosition_ = {-low.x, c.y};
            HoldAtLimit();
        }
        // The right end keeps one spacing free. With a view of 500, the last row at x 990, width
        // 100 and spacing 10, the content is held at 500 - 10 - 990 - 100 = -600.
        if (highest->CurrentIndex() == last && spacing + high.x + c.x + highest->CurrentWidth() < view.x) {
            found = found | ScrollDirection::LEFT;
            clampedPosition_ = {view.x - spacing - high.x - highest->CurrentWidth(), c.y};
            scrollRect_->clampedPosition = clampedPosition_;
            HoldAtLimit();
        }
    } else {
        // With item 0 at y 0 and spacing 10, the content may sink to -10; at -25 the sum is -15,
        // so it is clamped back to -10.
        if (highest->CurrentIndex() == 0 && high.y + c.y + spacing < 0) {
            found = found | ScrollDirection::DOWN;
            clampedPosition_ = {c.x, -high.y - spacing};
            HoldAtLimit();
        }
        // With a view of 500, the last row at y -990, height 100 and spacing 10, a content y of
        // 620 gives 120 > 100, so the clamp is 100 + 990 - 500 + 10 = 600. The row's lower edge
        // then sits 10 above the viewport's.
        if (lowest->CurrentIndex() == last && low.y + c.y + view.y - spacing > lowest->CurrentHeight()) {
            found = found | ScrollDirection::UP;
            clampedPosition_ = {c.x, lowest->CurrentHeight() - low.y - view.y + spacing};
            scrollRect_->clampedPosition = clampedPosition_;
            HoldAtLimit();
        }
    }
    return static_cast<int>(found) == 0 ? ScrollDirection::NONE : found;
}

void DynamicScrollBase::HoldAtLimit() {
    // A running move would keep pushing the content past the end, so it stops for every movement
    // type; the position is forced only for Clamped.
    KillMove();
    if (movementType_ != engine::ui::MovementType::Clamped) return;
    DynamicScrollRect& view = *scrollRect_;
    view.StopMovement();
    view.SetEnabled(false);
    view.content->SetAnchoredPosition(clampedPosition_);
    view.SetEnabled(true);
}

void DynamicScrollBase::Recycle() {
    const float velocity = Along(scrollVelocity_);
    if (velocity == 0) return;
    // One event can jump over several rows, so replacement repeats until no row is far enough out.
    // It ends at the list's ends at the latest, where Replace refuses.
    while (RecycleOnce(velocity > 0)) {
    }
}

// forward: the content moves right (horizontal) or up (vertical).
bool DynamicScrollBase::RecycleOnce(bool forward) {
    DynamicScrollObjectBase* lowest = Lowest();
    DynamicScrollObjectBase* highest = Highest();
    if (!lowest) return false;
    const Vector2 c = ContentPosition();
    const Vector2 view = ViewSize();
    // Positions are copied now because the pool may hand back the very row being released, and
    // placing it must not disturb the reference point.
    const Vector2 low = PositionOf(*lowest);
    const Vector2 high = PositionOf(*highest);
    if (Horizontal() && forward) {
        // For a view of 500 and a row of 100, the last row is reused once its left edge passes
        // 510.
        if (!(high.x + c.x > view.x + 0.1f * highest->CurrentWidth())) return false;
        const float x = low.x - lowest->CurrentWidth() - spacing;
        return Replace(*highest, lowest->CurrentIndex() - 1, true, [&](DynamicScrollObjectBase&) { return Vector2{x, low.y}; });
    }
    if (Horizontal()) {
        const float width = lowest->CurrentWidth();
        // On the leading side a row stays until its centre is half a viewport outside: for the
        // same sizes, until the centre is left of -260.
        if (!(low.x + c.x + width / 2 < -view.x / 2 - 0.1f * width)) return false;
        return Replace(*lowest, highest->CurrentIndex() + 1, true, [&](DynamicScrollObjectBase& row) {
            return Vector2{high.x + row.CurrentWidth() + spacing, high.y};
        });
    }
    if (forward) {
        const float height = highest->CurrentHeight();
        // The top row goes once its centre is more than half a viewport plus a tenth of its height
        // above the upper edge. Vertical lists number downwards, so the replacement takes the
        // index after the lowest row's.
        if (!(high.y + c.y - height / 2 > view.y / 2 + 0.1f * height)) return false;
        const float y = low.y - lowest->CurrentHeight() - spacing;
        return Replace(*highest, lowest->CurrentIndex() + 1, false, [&](DynamicScrollObjectBase&) { return Vector2{low.x, y}; });
    }
    // With a view of 500 and rows of 100, the bottom row goes once its top edge is more than 560
    // below the viewport's top, which is 60 past the lower edge.
    if (!(low.y + c.y + highest->CurrentHeight() / 2 < -(view.y + 0.1f * lowest->CurrentHeight()))) return false;
    return Replace(*lowest, highest->CurrentIndex() - 1, true, [&](DynamicScrollObjectBase& row) {
        return Vector2{high.x, high.y + row.CurrentHeight() + spacing};
    });
}

bool DynamicScrollBase::Replace(DynamicScrollObjectBase& released, int next, bool drawFirst,
                                const std::function<Vector2(DynamicScrollObjectBase&)>& where) {
    // Tested before the release, so that at either end of the list the outermost row stays in
    // place.
    if (next < 0 || next >= ItemTotal()) return false;
    // Releasing before collecting lets the pool serve the request from this row instead of needing
    // another one.
    ReleaseRow(released);
    DynamicScrollObjectBase* row = CollectRow();
    if (!row) return false;
    // The item goes in before the position is computed, since where may read the row's size and
    // that can depend on the item.
    ShowItem(*row, next);
    newAnchoredPosition_ = where(*row);
    if (drawFirst) {
        row->gameObject().SetAsFirstSibling();
    } else {
        row->gameObject().SetAsLastSibling();
    }
    row->RectTransform().SetAnchoredPosition(newAnchoredPosition_);
    return true;
}

// Returns the row in use whose middle is closest to the viewport's middle, or null when none is in
// use. It also stores the viewport position in the rows it visits, so calling it has an effect
// even if the result is dropped.
DynamicScrollObjectBase* DynamicScrollBase::FindCentralized() {
    const Vector2 view = ViewSize();
    const Vector2 c = ContentPosition();
    DynamicScrollObjectBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < RowCount(); ++i) {
        DynamicScrollObjectBase& row = RowAt(i);
        if (!row.isUsing()) continue;
        const Vector2 at = PositionOf(row);
        // Row and content offsets have opposite signs while scrolling, so subtracting magnitudes
        // works on both axes. A row at y -330, 100 high, with the content at 200 gives 330 - 200 +
        // 50 = 180, which is 70 from the middle of a 500 view.
        const Vector2 position{std::abs(at.x) - std::abs(c.x) + row.CurrentWidth() / 2,
                               std::abs(at.y) - std::abs(c.y) + row.CurrentHeight() / 2};
        row.SetPositionInViewport(position, {std::abs(position.x - view.x / 2), std::abs(position.y - view.y / 2)});
        const float distance = std::abs(Along(position) - Along(view) / 2);
        // On equal distances the row later in the pool wins.
        if (distance <= nearestDistance) {
            nearest = &row;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Rows are told only when the central one changes, the old before the new. The field is updated
// last, so code run by these callbacks still finds the previous row in it.
void DynamicScrollBase::SetCentralized(DynamicScrollObjectBase* row) {
    if (row != centralized_) {
        if (centralized_) centralized_->OnObjectIsNotCentralized();
        if (row) row->OnObjectIsCentralized();
    }
    centralized_ = row;
}

// Compares positions, not indices: in a vertical list this is the bottom row, which holds the
// largest index shown. Null when no row is in use.
DynamicScrollObjectBase* DynamicScrollBase::Lowest() const {
    DynamicScrollObjectBase* lowest = nullptr;
    for (std::size_t i = 0; i < RowCount(); ++i) {
        DynamicScrollObjectBase& row = RowAt(i);
        if (row.isUsing() && (!lowest || Along(PositionOf(row)) < Along(PositionOf(*lowest)))) lowest = &row;
    }
    return lowest;
}

DynamicScrollObjectBase* DynamicScrollBase::Highest() const {
    DynamicScrollObjectBase* highest = nullptr;
    for (std::size_t i = 0; i < RowCount(); ++i) {
        DynamicScrollObjectBase& row = RowAt(i);
        if (row.isUsing() && (!highest || Along(PositionOf(row)) > Along(PositionOf(*highest)))) highest = &row;
    }
    return highest;
}

// Does not look at whether the row is in use; RefreshPosition tests that on the result.
DynamicScrollObjectBase* DynamicScrollBase::FirstRowHolding(int index) const {
    for (std::size_t i = 0; i < RowCount(); ++i) {
        if (RowAt(i).CurrentIndex() == index) return &RowAt(i);
    }
    return nullptr;
}

// Glides the content until the item is centred, with out-of-range indices clamped to the list.
// totalTime wins when both times are given.
void DynamicScrollBase::MoveToIndex(int index, std::optional<float> totalTime, std::optional<float> timePerElement) {
    DynamicScrollRect& view = *scrollRect_;
    if (!view.enabled()) return;
    const int count = ItemTotal();
    index = std::min(index, count - 1);
    if (!totalTime && !timePerElement) {
        throw std::runtime_error("Either send totalTime or timePerElement to make MoveToIndex work.");
    }
    DynamicScrollObjectBase* sample = nullptr;
    for (std::size_t i = 0; i < RowCount() && !sample; ++i) {
        if (RowAt(i).isUsing()) sample = &RowAt(i);
    }
    // An empty list ends here, before std::clamp below would get an upper bound of -1.
    if (!sample) return;
    // One row's length stands for all of them, so the target is exact only for rows of equal
    // length.
    const float length = LengthOf(*sample);
    KillMove();
    view.StopMovement();
    view.needElasticReturn = false;
    const int to = std::clamp(index, 0, count - 1);
    const int from = centralized_ ? centralized_->CurrentIndex() : to;
    // Moving from item 2 to item 7 at 0.1 per element takes 0.5. Without a central row the
    // distance is 0, and so is the duration.
    const float duration = totalTime ? *totalTime : *timePerElement * static_cast<float>(std::abs(from - to));
    const Vector2 viewSize = ViewSize();
    const bool horizontal = Horizontal();
    // For length 100, spacing 10, item 5 and a view of 500 the offset is 550 - 250 + 50 = 350,
    // negated when horizontal. Targets near the ends are not clamped: item 0 gives -200, and the
    // tween is killed by HoldAtLimit once a limit is found.
    const float target = horizontal ? -((length + spacing) * static_cast<float>(to) - viewSize.x / 2 + length / 2)
                                    : (length + spacing) * static_cast<float>(to) - viewSize.y / 2 + length / 2;
    // The tween holds a handle rather than a pointer, so it does nothing if the content is
    // destroyed during the move.
    const engine::Handle<RectTransform> content = view.content;
    forceMoveTween_ = engine::Engine::Current()
                          .tweens()
                          .To([content, horizontal] {
                                  const RectTransform* list = content.Get();
                                  return !list ? 0.f : (horizontal ? list->anchoredPosition().x : list->anchoredPosition().y);
                              },
                              [content, horizontal](float value) {
                                  RectTransform* list = content.Get();
                                  if (!list) return;
                                  // Reading the position afresh keeps the other axis as it is.
                                  Vector2 at = list->anchoredPosition();
                                  (horizontal ? at.x : at.y) = value;
                                  list->SetAnchoredPosition(at);
                              },
                              target, duration)
                          .SetEase(engine::Ease::OutQuint)
                          .OnComplete([this] { FindCentralized(); });
}

void DynamicScrollBase::KillMove() {
    // The list may outlive the engine, so the tweens are reached only while one exists.
    if (forceMoveTween_ && engine::Engine::HasCurrent()) engine::Engine::Current().tweens().Kill(forceMoveTween_);
    forceMoveTween_ = {};
}

void DynamicScrollBase::OnBeginDrag(engine::ui::PointerEventData* eventData) {
    isDragging_ = true;
    // The drag takes over from a running move, which would otherwise fight it for the position.
    KillMove();
    if (OnBeginDragEvent) OnBeginDragEvent(eventData);
}

void DynamicScrollBase::OnEndDrag(engine::ui::PointerEventData* eventData) {
    isDragging_ = false;
    if (OnEndDragEvent) OnEndDragEvent(eventData);
}

void DynamicScrollBase::OnStopMoving() {
    if (centralizeOnStop && centralized_) MoveToIndex(centralized_->CurrentIndex(), 0.2f);
}

// Redraws the item if a row holds it. Others need nothing, because ShowItem fills them from the
// current data when they come in.
void DynamicScrollBase::ForceUpdate(int curIdx) {
    if (curIdx < 0 || curIdx >= ItemTotal()) return;
    if (DynamicScrollObjectBase* row = FirstRowHolding(curIdx)) ShowItem(*row, curIdx);
}

void DynamicScrollBase::ForceUpdateList() {
    const DynamicScrollObjectBase* lowest = Lowest();
    const DynamicScrollObjectBase* highest = Highest();
    if (!lowest) return;
    // Vertical lists have the smaller index at the highest position and horizontal ones at the
    // lowest, so the two are sorted before the loop.
    const int first = std::min(lowest->CurrentIndex(), highest->CurrentIndex());
    const int last = std::max(lowest->CurrentIndex(), highest->CurrentIndex());
    for (int index = first; index <= last; ++index) ForceUpdate(index);
}

void DynamicScrollBase::ToggleScroll(bool active) {
    DynamicScrollRect& view = *scrollRect_;
    view.SetEnabled(active);
    if (RectTransform* viewport = view.viewport.Get()) viewport->Stretch();
    // A list that cannot scroll must sit at its origin, or an old offset could not be scrolled
    // away.
    if (!active) view.content->SetAnchoredPosition({0, 0});
}

// Rows call this through the action set in EndInitiate. In a vertical list the top row stays put
// and later ones are hung below it in index order: with rows at 0, -110 and -220, a first row
// grown from 100 to 160 moves the others to -170 and -280.
void DynamicScrollBase::RefreshPosition() {
    DynamicScrollObjectBase* previous = Highest();
    if (!previous) return;
    int shown = 0;
    for (std::size_t i = 0; i < RowCount(); ++i) shown += RowAt(i).isUsing() ? 1 : 0;
    const int first = previous->CurrentIndex();
    float total = 0;
    for (int index = first; index < first + shown; ++index) {
        DynamicScrollObjectBase* row = FirstRowHolding(index);
        // Skips the starting row itself and indices without a shown row, so the chain continues
        // from the last row placed.
        if (!row || !row->isUsing() || row->CurrentIndex() == previous->CurrentIndex()) continue;
        const Vector2 before = PositionOf(*previous);
        Vector2 at = PositionOf(*row);
        if (Horizontal()) {
            at.x = before.x + previous->CurrentWidth() + spacing;
        } else {
            at.y = before.y - previous->CurrentHeight() - spacing;
        }
        row->RectTransform().SetAnchoredPosition(at);
        total += LengthOf(*previous);
        previous = row;
    }
    // The loop adds a row's length when its successor is placed, so the last one is still missing.
    total += LengthOf(*previous);
    // Can turn scrolling on after rows grow, but does not turn it off.
    if (total > Along(ViewSize())) ToggleScroll(true);
    SetCentralized(FindCentralized());
    LimitScroll();
}

// Judges by the limits the last scroll event found. One blocked direction is enough: asking for UP
// and LEFT together fails if just UP is blocked.
bool DynamicScrollBase::CanMove(ScrollDirection directions) const {
    for (ScrollDirection d : {ScrollDirection::UP, ScrollDirection::DOWN, ScrollDirection::LEFT, ScrollDirection::RIGHT}) {
        if (HasFlag(directions, d) && HasFlag(lastInvalidDirections_, d)) return false;
    }
    return true;
}

// The rows are positioned by hand here, and an active layout group or size fitter would override
// those positions and sizes.
void DynamicScrollBase::DisableLayoutComponents() {
    if (verticalLayoutGroup_) verticalLayoutGroup_->SetEnabled(false);
    if (horizontalLayoutGroup_) horizontalLayoutGroup_->SetEnabled(false);
    if (gridLayoutGroup_) gridLayoutGroup_->SetEnabled(false);
    if (contentSizeFitter_) contentSizeFitter_->SetEnabled(false);
}

void DynamicScrollBase::DisableGridComponents() {
    DisableLayoutComponents();
    RectTransform& content = *scrollRect_->content;
    // Stretched with zero offsets, the content matches its parent's size, so its anchored position
    // alone expresses the scrolling.
    content.SetAnchors({0, 0}, {1, 1});
    content.SetOffsetMin({0, 0});
    content.SetOffsetMax({0, 0});
}

// Null once the view or its content is gone; BeginInitiate dereferences the result only after
// checking both.
engine::GameObject* DynamicScrollBase::ContentObject() const {
    const DynamicScrollRect* view = scrollRect_.Get();
    return view && view->content ? &view->content->gameObject() : nullptr;
}

// This and ContentPosition read through the handle unchecked, so they need a completed setup and a
// live view.
Vector2 DynamicScrollBase::ViewSize() const { return scrollRect_->viewRect().size(); }

Vector2 DynamicScrollBase::ContentPosition() const { return scrollRect_->content->anchoredPosition(); }

}  // namespace Features
