// The page carousel turns through its pages and wraps at both ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "services/PageCarousel.h"

namespace {

// Which pages show, by name.
std::vector<std::string> Shown(const Managers::Log& carousel) {
    // Goes by each page's own active flag, in list order, so a page left on by mistake appears as
    // an extra name.
    std::vector<std::string> shown;
    for (const engine::GameObject* page : carousel.list) {
        if (page->activeSelf()) shown.push_back(page->Name());
    }
    return shown;
}

// Needs a living engine, which the tests create first. The order is set before the first frame, so
// the start sees it.
Managers::Log& Carousel(int pages, int order) {
    engine::GameObject* root = engine::GameObject::Create("Carousel");
    auto* carousel = root->AddComponent<Managers::Log>();
    for (int i = 0; i < pages; ++i)
        carousel->list.push_back(engine::GameObject::Create("Page" + std::to_string(i), root));
    carousel->order = order;
    return *carousel;
}

TEST(PageCarouselTest, StartShowsOnlyTheStartingPageAndTurnsWrapAtBothEnds) {
    engine::Engine engine;
    Managers::Log& carousel = Carousel(3, 2);
    // The first frame starts the carousel, which hides every page but the starting one.
    engine.RunFrame();
    EXPECT_EQ(Shown(carousel), std::vector<std::string>{"Page2"});
    // With three pages from 2: right wraps to 0, left wraps back to 2, and left again gives 1.
    carousel.TurnRight();
    EXPECT_EQ(Shown(carousel), std::vector<std::string>{"Page0"});
    carousel.TurnLeft();
    EXPECT_EQ(Shown(carousel), std::vector<std::string>{"Page2"});
    carousel.TurnLeft();
    EXPECT_EQ(Shown(carousel), std::vector<std::string>{"Page1"});
}

TEST(PageCarouselTest, OnePageStaysShownWhicheverWayItTurns) {
    engine::Engine engine;
    Managers::Log& carousel = Carousel(1, 0);
    engine.RunFrame();
    // Both wraps lead back to index 0, so the only page must not end up hidden.
    carousel.TurnRight();
    carousel.TurnLeft();
    EXPECT_EQ(Shown(carousel), std::vector<std::string>{"Page0"});
    EXPECT_EQ(carousel.order, 0);
}

}  // namespace
