/*
 * Positions UI children in rows, columns or grids, and measures how much room an object's content
 * wants. A group's SetLayout collects its eligible children, works out the block they fill, asks
 * StartOffset where that block begins under the padding and alignment, and places each child one
 * axis at a time. PreferredSize goes the other way, from the children to a size, and
 * ContentSizeFitter applies that size to its own rect through LayoutUtility. Axis 0 is horizontal
 * and axis 1 vertical throughout, with vertical distances measured down from the top.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// The length of a line of equal cells with a gap between each two.
float Extent(int cells, float cell, float gap) {
    // Three cells of 100 with a gap of 10 take 320. Zero cells must give 0, since the formula
    // would otherwise yield minus one gap.
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.f;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

RectTransform& LayoutGroup::Self() const { return RectTransform::Of(gameObject()); }

// Returns the children in sibling order, which is the order they are placed in. A child without a
// RectTransform is passed over and is not given one.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (!child->IsAlive() || !child->activeSelf()) continue;
        if (const auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float available = At(Self().size(), axis);
    // With a width of 300, padding of 10 on both sides and a block of 200, the surplus is 80; an
    // alignment fraction of 0.5 starts the block at 10 + 40 = 50. The surplus goes negative when
    // the block is too long, and the block then overflows according to the same fraction.
    const float surplus = available - (required + PaddingAlong(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AnchorFraction(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 min = child.anchorMin(), max = child.anchorMax();
    // Both anchors collapse onto the left or top edge of the parent, so the anchors span nothing
    // and the size delta set below is the child's whole size. The other axis keeps its values, so
    // a full placement takes two calls.
    At(min, axis) = At(max, axis) = axis == 0 ? 0.f : 1.f;
    child.SetAnchors(min, max);
    Vector2 delta = child.sizeDelta();
    At(delta, axis) = size;
    child.SetSizeDelta(delta);
    Vector2 position = child.anchoredPosition();
    const float pivot = At(child.pivot(), axis);
    // The anchored position locates the pivot, not the edge, and y grows upwards while pos counts
    // down from the top. For pos 10, size 40 and pivot 0.5 this gives 30 on the horizontal axis
    // and -30 on the vertical.
    At(position, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    child.SetAnchoredPosition(position);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    const Vector2 size = Self().size();
    const float n = static_cast<float>(children.size());
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    // What remains after padding and gaps, divided equally: three children in 320 with spacing 10
    // and no padding get 100 each. The early return above keeps n from being 0.
    const float shared = (At(size, along) - PaddingAlong(along) - spacing * (n - 1)) / n;
    const float innerAcross = At(size, across) - PaddingAlong(across);

    std::vector<float> lengths;
    float total = spacing * (n - 1);
    for (RectTransform* child : children) {
        // A child's length changes only when both flags are set; with just one of them it keeps
        // its own size.
        lengths.push_back(controlAlong && expandAlong ? shared : At(child->size(), along));
        total += lengths.back();
    }
    float pos = StartOffset(along, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float thickness = controlAcross ? innerAcross : At(child.size(), across);
        SetChildAlongAxis(child, along, pos, lengths[i]);
        // Across the line each child is aligned on its own, not as part of a block. A controlled
        // thickness leaves no surplus, so that child starts right at the padding.
        SetChildAlongAxis(child, across, StartOffset(across, thickness), thickness);
        pos += lengths[i] + spacing;
    }
}

// Measures the children at their current sizes and does not consult the control and expand flags.
// Lengths add up along the line, while across it the thickest child decides.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    const std::vector<RectTransform*> children = LayoutChildren();
    // The empty case is handled apart because size() is unsigned, and 0 - 1 would wrap to a huge
    // gap count.
    float length = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    float thickness = 0;
    for (RectTransform* child : children) {
        const Vector2 s = child->size();
        length += At(s, along);
        thickness = std::max(thickness, At(s, across));
    }
    Vector2 result;
    At(result, along) = length + PaddingAlong(along);
    At(result, across) = thickness + PaddingAlong(across);
    return result;
}

std::pair<int, int> GridLayoutGroup::CellCounts(int count) const {
    // At least 1, because it is used as a divisor. Seven children in 3 fixed columns make (7 + 2)
    // / 3 = 3 rows.
    const int fixed = std::max(1, constraintCount);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (constraint == GridConstraint::FixedColumnCount) return {fixed, ceilDiv(count, fixed)};
    if (constraint == GridConstraint::FixedRowCount) return {ceilDiv(count, fixed), fixed};
    const Vector2 size = Self().size();
    const auto fit = [&](int axis) {
        // One spacing is added because n cells need only n - 1 gaps. Room for 320 with cells of
        // 100 and gaps of 10 becomes 330 / 110 = 3 cells; the small extra keeps rounding error
        // from losing a cell that fits exactly.
        const float room = At(size, axis) - PaddingAlong(axis) + At(spacing, axis) + 0.001f;
        return std::max(1, static_cast<int>(std::floor(room / (At(cellSize, axis) + At(spacing, axis)))));
    };
    return {fit(0), fit(1)};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const auto [columns, rows] = CellCounts(count);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    const int perLine = startAlongColumns ? rows : columns;
    // Alignment should see only the cells in use, so the counts are cut to what the children fill.
    // With room for 5 columns and 3 children filled by row, the block is 3 columns by 1 row. The
    // clamps rely on count being at least 1.
    const int usedColumns = startAlongColumns ? std::clamp(columns, 1, ceilDiv(count, perLine)) : std::clamp(columns, 1, count);
    const int usedRows = startAlongColumns ? std::clamp(rows, 1, count) : std::clamp(rows, 1, ceilDiv(count, perLine));
    const Vector2 required{Extent(usedColumns, cellSize.x, spacing.x), Extent(usedRows, cellSize.y, spacing.y)};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Filling by row with 3 per line, the child at index 4 lands in row 1, column 1.
        int column = startAlongColumns ? i / perLine : i % perLine;
        int row = startAlongColumns ? i % perLine : i / perLine;
        // Mirrored within the used columns, so the first child sits at the right edge of the block
        // and not of the group's rect.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int columns = 0, rows = 0;
    if (constraint == GridConstraint::Flexible) {
        // As many columns as the current width holds, then as many rows as needed.
        columns = std::max(1, CellCounts(count).first);
        // Replaces the number of rows that fit the current height, so the preferred height follows
        // the children. Without children this is 0 and the height is the vertical padding alone.
        rows = ceilDiv(count, columns);
    } else {
        std::tie(columns, rows) = CellCounts(count);
    }
    return {Extent(columns, cellSize.x, spacing.x) + PaddingAlong(0), Extent(rows, cellSize.y, spacing.y) + PaddingAlong(1)};
}

void ContentSizeFitter::Fit() {
    RectTransform& rect = RectTransform::Of(gameObject());
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // A text that may grow sideways keeps to one line; otherwise it wraps at its width.
    const float textWidth = horizontalFit == FitMode::PreferredSize ? std::numeric_limits<float>::infinity() : rect.size().x;
    // Both axes are measured once, before either is changed. A text that is fitted only vertically
    // therefore wraps at the width the rect has now.
    const Vector2 preferred = LayoutUtility::GetPreferredSize(rect, textWidth);
    if (horizontalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
}

Vector2 LayoutUtility::GetPreferredSize(RectTransform& rect, float textWidth) {
    GameObject& object = rect.gameObject();
    // The first enabled group decides, then an enabled text, then an enabled image with a sprite.
    // An object with none of these reports its current size, so fitting it leaves the size as it
    // was.
    for (auto* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) return group->PreferredSize();
    }
    if (auto* text = object.GetComponent<Text>(); text && text->enabled()) return text->PreferredSize(textWidth);
    if (auto* image = object.GetComponent<Image>(); image && image->enabled() && image->sprite) {
        return {static_cast<float>(image->sprite->width), static_cast<float>(image->sprite->height)};
    }
    return rect.size();
}

}  // namespace engine::ui
