/*
 * Drives a recycling scroll list through engine frames and compares its rows, content position and
 * events with values worked out from the row size. A test makes a view, calls Initiate on the list
 * with items and a row template, then scrolls, drags or runs frames before it reads the list.
 * TestList, TestRow and helpers such as MakeView, ScrollTo and Drag come from the shared fixture.
 * Positions follow the content: y grows as a vertical list moves towards its end, and x falls as a
 * horizontal one does. FlingTest adds a released drag and a count of reported stops to the same
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ScrollListFixture.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"

namespace Features::test {
namespace {

using engine::Vector2;

// Rows of 500 x 100 with the default spacing of 15 in a 500 x 500 viewport: a row and its gap
// take 115, and nine rows (1035) first cover two viewport lengths.
class RecyclingListTest : public ScrollListFixture {
protected:
    static constexpr float kH = 500;
    static constexpr float kRow = 100;
    // 100 + 15 = 115, so row i of a list laid out from index 0 has its top at -115 * i in the
    // content.
    static constexpr float kStep = kRow + 15;
    // The content position that holds the last of 1,000 rows one spacing above the viewport's bottom.
    static constexpr float kEnd = kRow + 999 * kStep - kH + 15;

    // Has to run before the helpers below are used, since view_ is null and the list has no rows
    // until then. With the default startIndex of -1 the rows begin at index 0.
    void Show(int count, int startIndex = -1) {
        view_ = MakeView({kH, kH});
        list_.Initiate(view_, Items(count), startIndex, kRowPath);
        engine_.RunFrame();
    }

    // Measured from the viewport's top, positive above it: with the content at 230, row 2 lies at
    // -230 + 230 = 0, right at the top edge.
    float RowTop(TestRow& row) { return row.RectTransform().anchoredPosition().y + ContentY(list_); }
    TestRow* RowShowing(int index) {
        for (TestRow* row : list_.objectPool.GetAllWithState(true)) {
            if (row->CurrentIndex() == index) return row;
        }
        // Callers use the result without a check, so they must ask for an index that is shown at
        // that moment.
        return nullptr;
    }
    // Reads the history each row keeps in shown, not just its present item, so an item past the
    // end would be noticed even if its row had been reused since. The items equal their indices
    // here, and the result is -1 when nothing was shown.
    int HighestIndexEverShown() {
        int highest = -1;
        list_.ForEach([&](TestRow& row) {
            for (int item : row.shown) highest = std::max(highest, item);
        });
        return highest;
    }

    // The shown rows are neighbours, they cover the viewport, and none lies past the line
    // beyond which a row is recycled on the side the content moves away from.
    void ExpectRowsCoverTheView(bool movingUp, const std::string& where) {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop their own loop as well.
        const std::vector<int> indices = ShownIndices(list_);
        ASSERT_EQ(list_.objectPool.size(), 9u) << where;
        ASSERT_EQ(indices.size(), 9u) << where;
        for (std::size_t i = 1; i < indices.size(); ++i) ASSERT_EQ(indices[i], indices[i - 1] + 1) << where;
        const float top = RowTop(*RowShowing(indices.front()));
        const float bottom = RowTop(*RowShowing(indices.back())) - kRow;
        // The first row's top is at or above the viewport's top, so no gap opens there. The 0.01
        // absorbs float rounding.
        ASSERT_GE(top, -0.01f) << where;
        // Once the last of the 1,000 rows is in, there is no row left to fill the space under it,
        // so the bottom edge may be uncovered.
        if (indices.back() != 999) {
            ASSERT_LE(bottom, -kH) << where;
        }
        // At the end of the list nothing comes in, so nothing goes out.
        if (movingUp ? indices.back() == 999 : indices.front() == 0) return;
        for (TestRow* row : list_.objectPool.GetAllWithState(true)) {
            if (movingUp) {
                // Moving up, a row may rise to 250 + 60 = 310 above the viewport's top before it
                // is reused at the bottom.
                ASSERT_LE(RowTop(*row), kH / 2 + 0.6f * kRow + 0.01f) << where;
            } else {
                // Moving down, a row may sink until its top is 560 below the viewport's top, which
                // is 60 past the bottom edge.
                ASSERT_GE(RowTop(*row), -(kH + 0.6f * kRow) - 0.01f) << where;
            }
        }
    }

    TestList list_;
    DynamicScrollRect* view_ = nullptr;
};

// Eight rows take 920, short of two viewport lengths (1000), and the ninth brings them to 1035.
// Three rows take 330, fit in 500 and leave the view disabled.
TEST_F(RecyclingListTest, LaysOutRowsUntilTheyCoverTwoViewportLengths) {
    struct Case {
        const char* label;
        int count;
        int startIndex;
        std::vector<int> indices;
        float firstTop;
        bool scrolls;
    };
    const std::vector<Case> cases{
        {"a long list", 100, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, true},
        {"from an index one spacing in", 100, 40, {40, 41, 42, 43, 44, 45, 46, 47, 48}, -15, true},
        {"rows that fit", 3, -1, {0, 1, 2}, 0, false},
        {"no rows", 0, -1, {}, 0, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own list and view, so rows from one case can't be counted in the
        // next.
        TestList list;
        DynamicScrollRect* view = MakeView({kH, kH});
        list.Initiate(view, Items(c.count), c.startIndex, kRowPath);
        engine_.RunFrame();
        EXPECT_EQ(ShownIndices(list), c.indices) << c.label;
        EXPECT_EQ(view->enabled(), c.scrolls) << c.label;
        EXPECT_EQ(Content(list).anchoredPosition(), (Vector2{})) << c.label;
        if (c.indices.empty()) continue;
        std::vector<float> tops;
        for (int index : c.indices) {
            // Iterating the pool itself also yields rows that are not in use, and these may still
            // carry an index, hence the isUsing check.
            for (TestRow* row : list.objectPool) {
                if (row->isUsing() && row->CurrentIndex() == index) tops.push_back(row->RectTransform().anchoredPosition().y);
            }
        }
        // Tops are collected in index order, so an index held by no row or by two rows shows up as
        // a wrong count before the positions are compared.
        ASSERT_EQ(tops.size(), c.indices.size()) << c.label;
        // From index 40 the first top is -15 and the fourth is -15 - 3 * 115 = -360.
        for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_FLOAT_EQ(tops[i], c.firstTop - kStep * static_cast<float>(i)) << c.label;
    }
}

TEST_F(RecyclingListTest, TakesOverTheScrollViewAndSwitchesOffTheContentLayout) {
    view_ = MakeView({kH, kH});
    // Set before Initiate, which stores the view's own type in realMovementType and switches the
    // view to Unrestricted, leaving the limits to the list.
    view_->movementType = engine::ui::MovementType::Elastic;
    auto* layout = view_->content->gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
    list_.spacing = 20;
    list_.Initiate(view_, Items(100), -1, kRowPath, true, 12);

    EXPECT_EQ(view_->movementType, engine::ui::MovementType::Unrestricted);
    EXPECT_EQ(view_->realMovementType, engine::ui::MovementType::Elastic);
    EXPECT_EQ(layout->spacing, 20);
    EXPECT_FALSE(layout->enabled());
    // Anchors from 0 to 1 with zero offsets stretch the content to exactly the viewport's size, so
    // it does not grow with the number of items.
    EXPECT_EQ(view_->content->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(view_->content->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(view_->content->offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(view_->content->offsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(list_.objectPool.size(), 12u);  // made in advance, shown as needed
    // With a spacing of 20 a row takes 120: eight rows reach 960 and nine reach 1080, so nine are
    // still needed and three of the twelve wait unused.
    EXPECT_EQ(ShownIndices(list_).size(), 9u);
}

// Each case must throw a std::runtime_error whose text contains the given part; an exception of
// another type would escape the catch and fail the test. Index 5 is the first invalid one for five
// items.
TEST_F(RecyclingListTest, SetUpFailuresAreErrorsWithTheirReason) {
    DynamicScrollRect* view = MakeView({kH, kH});
    struct Case {
        const char* label;
        std::function<void(TestList&)> initiate;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no scroll view", [](TestList& l) { l.Initiate(nullptr, Items(5), -1, kRowPath); }, "no DynamicScrollRect"},
        {"no template", [&](TestList& l) { l.Initiate(view, Items(5), -1, ""); }, "no reference template has been set"},
        {"index past the list", [&](TestList& l) { l.Initiate(view, Items(5), 5, kRowPath); }, "Invalid index: 5"},
        {"template not preloaded", [&](TestList& l) { l.Initiate(view, Items(5), -1, "Prefabs/UI/SubItem/UI_Nowhere"); },
         "Prefabs/UI/SubItem/UI_Nowhere"},
    };
    for (const Case& c : cases) {
        TestList list;
        try {
            c.initiate(list);
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.label << ": " << error.what();
        }
    }
}

TEST_F(RecyclingListTest, AViewScrollingBothWaysIsLoggedAndTreatedAsVertical) {
    view_ = MakeView({kH, kH});
    view_->horizontal = true;
    // The capture has to exist before Initiate, because the error is logged during that call.
    engine::LogCapture log;
    list_.Initiate(view_, Items(20), -1, kRowPath);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "DynamicScroll doesn't support scrolling in both directions, please choose one direction "
                        "(horizontal or vertical)"),
              1);
    EXPECT_EQ(list_.GetLowest()->CurrentIndex(), 8);
    // Eight steps down and none sideways, (0, -920), shows that the rows were stacked vertically.
    EXPECT_EQ(list_.GetLowest()->RectTransform().anchoredPosition(), (Vector2{0, -8 * kStep}));
}

// 1,000 rows, scrolled to the end 50 units a frame and back: nine rows exist all along, and
// rows past the release line are reused for the ones coming in.
TEST_F(RecyclingListTest, ALongListKeepsOnlyTheRowsInViewAndTheirMarginWhileScrollingEndToEnd) {
    Show(1000);
    // kEnd is 100 + 999 * 115 - 500 + 15 = 114500, a multiple of 50, so the last pass lands
    // exactly on it. At that position the list may still move up; only going beyond it closes that
    // direction.
    for (float y = 50; y <= kEnd; y += 50) {
        ScrollTo(list_, {0, y});
        ASSERT_NO_FATAL_FAILURE(ExpectRowsCoverTheView(true, "up at " + std::to_string(y)));
    }
    EXPECT_EQ(HighestIndexEverShown(), 999);
    EXPECT_EQ(ShownIndices(list_).back(), 999);
    EXPECT_TRUE(list_.CanMove(ScrollDirection::UP));

    ScrollTo(list_, {0, kEnd + 40});  // pushed past the end
    EXPECT_FALSE(list_.CanMove(ScrollDirection::UP));
    EXPECT_TRUE(view_->needElasticReturn);
    // The content is not moved back at once: the view gets the position to return to and a flag,
    // and the frames that follow pull it there.
    EXPECT_EQ(view_->clampedPosition, (Vector2{0, kEnd}));
    EXPECT_EQ(HighestIndexEverShown(), 999);
    engine_.RunFrames(120);
    EXPECT_NEAR(ContentY(list_), kEnd, 0.1f);  // pulled back

    // Starts again from the exact end, since the pull back only comes within 0.1 of it.
    for (float y = kEnd; y >= 0; y -= 50) {
        ScrollTo(list_, {0, y});
        ASSERT_NO_FATAL_FAILURE(ExpectRowsCoverTheView(false, "down at " + std::to_string(y)));
    }
    ScrollTo(list_, {0, 0});
    EXPECT_EQ(ShownIndices(list_), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(RecyclingListTest, AHorizontalListRecyclesAlongItsRowsBothWays) {
    // The template must have its new size before Initiate makes rows from it: 100 wide and as tall
    // as the viewport.
    WriteRow({100, kH});
    view_ = MakeView({kH, kH}, false);
    list_.Initiate(view_, Items(200), -1, kRowPath);
    engine_.RunFrame();
    // 500 - 15 - 22885 - 100 = -22500. The last row's right edge, at 22985 in the content, then
    // stands at 485, one spacing inside the viewport's right edge.
    const float end = kH - 15 - 199 * kStep - kRow;
    const auto expectNeighbours = [&](const std::string& where) {
        const std::vector<int> indices = ShownIndices(list_);
        ASSERT_EQ(list_.objectPool.size(), 9u) << where;
        for (std::size_t i = 1; i < indices.size(); ++i) ASSERT_EQ(indices[i], indices[i - 1] + 1) << where;
        // In a horizontal list GetLowest gives the leftmost row and GetHighest the rightmost, so
        // they must hold the first and last shown index.
        TestRow* left = list_.GetLowest();
        TestRow* right = list_.GetHighest();
        ASSERT_EQ(left->CurrentIndex(), indices.front()) << where;
        ASSERT_EQ(right->CurrentIndex(), indices.back()) << where;
        ASSERT_LE(left->RectTransform().anchoredPosition().x + ContentX(list_), 0.01f) << where;
    };
    for (float x = -50; x >= end; x -= 50) {
        ScrollTo(list_, {x, 0});
        ASSERT_NO_FATAL_FAILURE(expectNeighbours("left at " + std::to_string(x)));
        if (ShownIndices(list_).back() == 199) continue;  // nothing comes in at the end
        // Moving left, the leftmost row may reach 310 left of the viewport's left edge before it
        // is reused on the right, the same margin as in a vertical list moving up.
        ASSERT_GE(list_.GetLowest()->RectTransform().anchoredPosition().x + x, -(kH / 2 + 0.6f * kRow) - 0.01f);
    }
    EXPECT_EQ(ShownIndices(list_).back(), 199);
    ScrollTo(list_, {end - 30, 0});
    EXPECT_FALSE(list_.CanMove(ScrollDirection::LEFT));
    EXPECT_EQ(view_->clampedPosition, (Vector2{end, 0}));

    for (float x = end; x <= 0; x += 50) {
        ScrollTo(list_, {x, 0});
        ASSERT_NO_FATAL_FAILURE(expectNeighbours("right at " + std::to_string(x)));
        // With row 0 in view nothing more comes in on the left, so rows on the right are not
        // released and the limit below does not apply.
        if (ShownIndices(list_).front() == 0) continue;
        // Moving right, the rightmost row's left edge may be at most at 510, just 10 past the
        // viewport's right edge.
        ASSERT_LE(list_.GetHighest()->RectTransform().anchoredPosition().x + x, kH + 0.1f * kRow + 0.01f);
    }
    ScrollTo(list_, {0, 0});
    EXPECT_EQ(ShownIndices(list_).front(), 0);
    ScrollTo(list_, {30, 0});
    EXPECT_FALSE(list_.CanMove(ScrollDirection::RIGHT));
    EXPECT_TRUE(list_.CanMove(ScrollDirection::LEFT));
}

TEST_F(RecyclingListTest, AClampedListIsHeldAtItsEndsAtOnce) {
    view_ = MakeView({kH, kH});
    // Must be chosen before Initiate, which takes the movement type over from the view.
    view_->movementType = engine::ui::MovementType::Clamped;
    list_.Initiate(view_, Items(1000), -1, kRowPath);
    engine_.RunFrame();
    // The limit is found at the scroll event after the last row came in.
    for (float y = 5000; y <= kEnd; y += 5000) ScrollTo(list_, {0, y});
    // The jumps of 5000 end at 110000. The last 4500 go in steps of 50, so the last row is in and
    // a further scroll event has fixed the limit before the list is pushed past it.
    for (float y = 110000; y <= kEnd; y += 50) ScrollTo(list_, {0, y});
    ScrollTo(list_, {0, kEnd + 80});
    // No frames run in between beyond what ScrollTo does, so the position is exact instead of
    // being eased back as in an elastic list.
    EXPECT_EQ(ContentY(list_), kEnd);
    EXPECT_FALSE(list_.CanMove(ScrollDirection::UP));

    ScrollTo(list_, {0, 0});
    ScrollTo(list_, {0, -100});
    EXPECT_EQ(ContentY(list_), -15);  // the first row one spacing below the top
    EXPECT_FALSE(list_.CanMove(ScrollDirection::DOWN));
}

TEST_F(RecyclingListTest, MovingToAnIndexEasesItsRowToTheViewportCentre) {
    Show(1000);
    // 57500 - 250 + 50 = 57300. Row 500 then spans 200 to 300 below the viewport's top, with its
    // middle at 250.
    const float target = kStep * 500 - kH / 2 + kRow / 2;
    list_.MoveToIndex(500, 1.0f);

    engine_.RunFrames(30);
    // Half of the one second has passed. OutQuint is then at 1 - 0.5^5 = 0.96875, which puts the
    // content near 55509.
    EXPECT_NEAR(ContentY(list_), target * engine::Evaluate(engine::Ease::OutQuint, 0.5f), 1.f);
    // One frame more than the move needs, so rounding in the summed frame times can't leave it
    // unfinished.
    engine_.RunFrames(31);

    EXPECT_NEAR(ContentY(list_), target, 0.01f);
    ASSERT_NE(list_.CentralizedObject(), nullptr);
    EXPECT_EQ(list_.CentralizedObject()->CurrentIndex(), 500);
    EXPECT_TRUE(list_.CentralizedObject()->IsCentralized);
    EXPECT_NEAR(list_.CentralizedObject()->PositionInViewport.y, kH / 2, 0.01f);
    // Crossing some 500 rows must not enlarge the pool; rows are reused along the way.
    EXPECT_EQ(list_.objectPool.size(), 9u);
}

TEST_F(RecyclingListTest, MovingPastTheEndSettlesOnTheLastRow) {
    Show(1000);
    // Unlike a start index, a target past the list raises no error. The 150 frames cover the half
    // second of the move and the return to the end.
    list_.MoveToIndex(5000, 0.5f);
    engine_.RunFrames(150);
    EXPECT_NEAR(ContentY(list_), kEnd, 0.1f);
    EXPECT_EQ(ShownIndices(list_).back(), 999);
    EXPECT_EQ(HighestIndexEverShown(), 999);
}

TEST_F(RecyclingListTest, TimePerElementTimesTheMoveByTheRowsCrossed) {
    Show(1000);
    // The time depends on the row the move starts from. Row 2 spans 230 to 330, so its middle at
    // 280 is the closest to the centre at 250.
    ASSERT_EQ(list_.CentralizedObject()->CurrentIndex(), 2);
    const float target = kStep * 10 - kH / 2 + kRow / 2;
    list_.MoveToIndex(10, std::nullopt, 0.1f);  // eight rows: 0.8 s
    engine_.RunFrames(42);
    // After 0.7 of 0.8 s the ease is almost flat and only about 0.03 of the 950 units remain, so a
    // wider tolerance here would not tell a running move from a finished one.
    EXPECT_LT(ContentY(list_), target - 0.01f);
    engine_.RunFrames(8);
    EXPECT_NEAR(ContentY(list_), target, 0.01f);
}

TEST_F(RecyclingListTest, MoveToIndexNeedsATimeAndAScrollingList) {
    Show(100);
    try {
        list_.MoveToIndex(10);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Either send totalTime or timePerElement to make MoveToIndex work.");
    }

    TestList fits;
    fits.Initiate(MakeView({kH, kH}), Items(3), -1, kRowPath);
    // Three rows don't scroll, so the move is ignored without an error and the content is still at
    // 0 after more than the full second.
    fits.MoveToIndex(2, 1.0f);
    engine_.RunFrames(70);
    EXPECT_EQ(ContentY(fits), 0);
}

// A pull past the start, released: the content springs back on a critically damped approach
// with the view's elasticity, on the unscaled frame time, and never overshoots.
TEST_F(RecyclingListTest, ContentPulledPastTheStartSpringsBackWithTheElasticity) {
    Show(100);
    // The same value is the smoothing time in the SmoothDamp call below; change both together.
    view_->elasticity = 0.1f;
    // Ten steps of 20 take the pointer 200 down, to the point where it is released.
    Drag({350, 500}, {0, -20}, 10);
    const float pulled = ContentY(list_);
    EXPECT_LT(pulled, -15);
    EXPECT_GT(pulled, -180);  // the rubber gives less than the pointer moved
    EXPECT_FALSE(list_.CanMove(ScrollDirection::DOWN));

    Release({350, 300});
    float y = ContentY(list_);
    // The expected curve starts from the list's own position and speed after the release; from
    // there on it is computed independently, frame by frame.
    float speed = view_->velocity().y;
    for (int frame = 0; frame < 60; ++frame) {
        // SmoothDamp also updates speed, which carries over to the next frame. The target is 0,
        // the starting position, not the -15 at which a clamped list is held.
        y = engine::ui::SmoothDamp(y, 0, speed, 0.1f, std::numeric_limits<float>::infinity(), kDt);
        if (std::abs(speed) < 1) speed = 0;
        engine_.RunFrame();
        ASSERT_NEAR(ContentY(list_), y, 1e-3f) << "frame " << frame;
        ASSERT_LE(ContentY(list_), 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(ContentY(list_), 0, 0.05f);
}

class FlingTest : public RecyclingListTest {
protected:
    // A quick drag upwards in the middle of a long list, let go.
    void Fling() {
        Show(1000);
        // Far from both ends, so neither limit can affect the glide.
        ScrollTo(list_, {0, 30000});
        view_->decelerationRate = 0.135f;
        stops_ = 0;
        // Added after the scrolling above, so that only stops from the drag and its release are
        // counted.
        view_->onStopMoving.AddListener([this](engine::ui::PointerEventData* data) {
            EXPECT_EQ(data, nullptr);
            ++stops_;
        });
        // Six steps of 40 move the pointer from 200 to 440, where it is released.
        Drag({350, 200}, {0, 40}, 6);
        Release({350, 440});
    }
    int stops_ = 0;
};

// After the release the content glides on by the speed it had at the start of each frame, and
// the speed falls by the deceleration rate per second; the stop is told once, in the first frame
// that finds the speed below 0.01.
TEST_F(FlingTest, AFlingGlidesWithTheDecelerationRateAndReportsItsStopOnce) {
    Fling();
    float speed = view_->velocity().y;
    // Guards against a release that leaves no real speed, with which the loop would prove little.
    ASSERT_GT(speed, 100);
    float y = ContentY(list_);
    int frames = 0;
    while (speed != 0) {
        ASSERT_EQ(stops_, 0) << "frame " << frames;
        // The position advances before the speed is lowered. The other order would lag behind by
        // about 3 percent of the speed each frame, since 0.135^(1/60) is roughly 0.967.
        y += speed * kDt;
        // A speed below 1 drops straight to 0, which ends the glide; the decay alone would never
        // reach it.
        speed = std::abs(speed) < 1 ? 0 : speed * std::pow(0.135f, kDt);
        engine_.RunFrame();
        ASSERT_NEAR(ContentY(list_), y, 0.05f) << "frame " << frames;
        ASSERT_NEAR(view_->velocity().y, speed, 1e-3f) << "frame " << frames;
        // Bounds the loop, so a speed that fails to fall ends in a failure instead of a hang.
        ASSERT_LT(++frames, 1000);
    }
    // The frame that brings the speed to 0 does not report the stop yet; the next one finds it at
    // 0 and does.
    EXPECT_EQ(stops_, 0);
    engine_.RunFrame();
    EXPECT_EQ(stops_, 1);
    engine_.RunFrames(5);
    EXPECT_EQ(stops_, 1);
    EXPECT_NEAR(ContentY(list_), y, 0.05f);
}

TEST_F(FlingTest, WhenTheMovementStopsTheCentredRowIsSnappedToTheCentre) {
    list_.centralizeOnStop = true;
    Fling();
    while (stops_ == 0) engine_.RunFrame();
    // Read as soon as the stop is told, before the snap has run, to make sure the snap goes to
    // this row and not to a neighbour.
    const int centred = list_.CentralizedObject()->CurrentIndex();
    engine_.RunFrames(13);
    EXPECT_NEAR(ContentY(list_), kStep * static_cast<float>(centred) - kH / 2 + kRow / 2, 0.01f);
    EXPECT_EQ(list_.CentralizedObject()->CurrentIndex(), centred);
}

TEST_F(RecyclingListTest, TheCentredRowFollowsTheContent) {
    Show(100);
    const auto centred = [&] {
        std::vector<int> indices;
        list_.ForEach([&](TestRow& row) {
            if (row.IsCentralized) indices.push_back(row.CurrentIndex());
        });
        return indices;
    };
    EXPECT_EQ(list_.CentralizedObject()->CurrentIndex(), 2);
    EXPECT_EQ(centred(), std::vector<int>{2});
    // One step of 115 puts row 3 exactly where row 2 was, so the centre passes to it. The old row
    // must lose its flag, which is why the flagged rows are compared as a whole list.
    ScrollTo(list_, {0, kStep});
    EXPECT_EQ(list_.CentralizedObject()->CurrentIndex(), 3);
    EXPECT_EQ(centred(), std::vector<int>{3});
    EXPECT_EQ(list_.GetCentralizedObject(), list_.CentralizedObject());
}

TEST_F(RecyclingListTest, ChangeListKeepsTheTopIndexOrStartsOverWhenTheNewListIsShorter) {
    Show(100);
    ScrollTo(list_, {0, 10 * kStep});
    const int top = list_.GetHighest()->CurrentIndex();
    // The top index must lie past the end of the list of four used below, and within the fifty
    // items used first.
    ASSERT_GT(top, 5);

    std::vector<int> longer = Items(50);
    // Shifted by 1000 so that a row still showing an item of the old list can't pass for an
    // updated one.
    for (int& item : longer) item += 1000;
    list_.ChangeList(longer);
    EXPECT_EQ(ContentY(list_), 0);
    EXPECT_EQ(list_.GetHighest()->CurrentIndex(), top);
    EXPECT_EQ(list_.GetHighest()->shown.back(), 1000 + top);
    EXPECT_EQ(list_.RawDataList(), longer);

    list_.ChangeList(Items(4));  // the top index is past the new end
    EXPECT_EQ(ShownIndices(list_), (std::vector<int>{0, 1, 2, 3}));
    // Four rows take 445 and fit in the viewport, so scrolling is switched off until a longer list
    // comes in.
    EXPECT_FALSE(view_->enabled());

    list_.ChangeList(Items(100), 0, true);
    EXPECT_EQ(Content(list_).anchoredPosition(), (Vector2{0, 15}));
    EXPECT_TRUE(view_->enabled());
}

TEST_F(RecyclingListTest, ForceUpdateShowsTheShownItemsAgain) {
    Show(100);
    std::vector<std::size_t> before;
    list_.ForEach([&](TestRow& row) { before.push_back(row.shown.size()); });
    list_.ForceUpdateList();
    std::size_t i = 0;
    list_.ForEach([&](TestRow& row) { EXPECT_EQ(row.shown.size(), before[i++] + 1) << row.CurrentIndex(); });
    list_.ForceUpdate(4);
    // One update came from ForceUpdateList and one from ForceUpdate(4). This takes the fifth row
    // that ForEach visited to be the one showing index 4.
    EXPECT_EQ(RowShowing(4)->shown.size(), before[4] + 2);
    const auto updates = [&] {
        std::size_t total = 0;
        list_.ForEach([&](TestRow& row) { total += row.shown.size(); });
        return total;
    };
    const std::size_t shown = updates();
    // An index without a row, even a negative one, is passed over without an error and updates no
    // other row.
    list_.ForceUpdate(500);  // held by no row
    list_.ForceUpdate(-1);
    EXPECT_EQ(updates(), shown);
}

TEST_F(RecyclingListTest, ARowThatChangesItsHeightReStacksTheRowsBelowIt) {
    Show(100);
    RowShowing(1)->Resize(200);
    // Row 1 starts at -115 and is now 200 high, so row 2 starts at -330 and row 3 at -445. No
    // frame runs in between: Resize itself must lead to the new stacking.
    EXPECT_FLOAT_EQ(RowShowing(2)->RectTransform().anchoredPosition().y, -kStep - 200 - 15);
    EXPECT_FLOAT_EQ(RowShowing(3)->RectTransform().anchoredPosition().y, -kStep - 200 - 15 - kStep);
    EXPECT_FLOAT_EQ(RowShowing(0)->RectTransform().anchoredPosition().y, 0);
}

TEST_F(RecyclingListTest, TellsTheScreenOfDragsAndMovement) {
    Show(100);
    std::vector<std::string> told;
    Vector2 moved;
    list_.OnBeginDragEvent = [&](engine::ui::PointerEventData* data) { told.push_back(data ? "begin" : "begin without data"); };
    list_.OnEndDragEvent = [&](engine::ui::PointerEventData* data) { told.push_back(data ? "end" : "end without data"); };
    list_.OnDragEvent = [&](Vector2 movement) { moved = movement; };
    Drag({350, 300}, {0, 20}, 3);
    EXPECT_GT(moved.y, 0);
    Release({350, 360});
    // Three drag steps give a single begin and a single end, in that order, and each must carry
    // its pointer data or the text would differ.
    EXPECT_EQ(told, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
}  // namespace Features::test
