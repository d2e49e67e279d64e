#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// A child that layout groups leave where it is: an overlay drawn among a list's rows.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
};

// Places the active children of its object. Groups lay out in the canvas update, before
// drawing; a disabled group leaves the children where they are.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size the group needs for its children as they are.
    virtual Vector2 PreferredSize() const = 0;

    void Awake() override;
    bool TakesPartInLayout() const override { return true; }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& Self() const;
    float PaddingAlong(int axis) const;
    // Where a block of the given length (padding excluded) starts along the axis, from the
    // left or the top, after alignment.
    float StartOffset(int axis, float required) const;
    // Puts the child at pos from the left (axis 0) or top (axis 1) edge with that size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

// Children in a row or a column, each at its own size unless the group controls it:
// across the line a controlled size fills the group; along it a controlled, force-expanded
// size shares the group's length equally.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    bool startAlongColumns = false;  // fill column by column instead of row by row
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

private:
    // Columns and rows for n children in the current rect.
    std::pair<int, int> CellCounts(int count) const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own rect to what its content wants: its layout group's children, or its text.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    bool TakesPartInLayout() const override { return true; }

    void Fit();
};

class LayoutUtility {
public:
    // What the object's layout group, text (wrapped at textWidth) or image wants; its current
    // size otherwise.
    static Vector2 GetPreferredSize(RectTransform& rect, float textWidth);
};

}  // namespace engine::ui
