/*
 * Exercises the ResourceManager and the PoolManager together: instances are made from templates,
 * released, and handed out again. Whether a template is marked poolable decides the path: marked
 * ones go through a pool named after the last part of their path, the others are created and
 * destroyed directly. Destroy is the single way to release both kinds. The tests follow object
 * identity, active state, parent and idle count to show that an instance in use is never handed
 * out a second time. The last test covers sprite loading from the two atlases.
 */
#include "core/Pool.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Define.h"
#include "core/HubFixture.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Managers::test {
namespace {

using engine::GameObject;
using Features::Poolable;

class PoolTest : public HubFixture {
protected:
    PoolTest() {
        // One template with the pool mark and one without, so tests can compare both paths. The
        // pool of this one is called "UI_Row", without the folders.
        WriteTemplate("Prefabs/UI/SubItem/UI_Row", R"("poolable": true, "children": [{"name": "Row"}])");
        WriteTemplate("Prefabs/UI/Popup/UI_Plain", R"("children": [{"name": "Body"}])");
    }

    // The first call also makes the hub, so a test that counts objects has to call Manager::Init
    // beforehand.
    static Base::ResourceManager& Resource() { return *Manager::Resource(); }
    static Base::PoolManager& Pools() { return *Manager::Pool(); }
    static std::size_t Idle(std::string_view name) {
        const Features::Pool* pool = Pools().Find(name);
        // Gives 0 for a missing pool too. Tests that need to know whether the pool exists ask Find
        // instead.
        return pool ? pool->IdleCount() : 0;
    }
    static GameObject* Row() { return Resource().Instantiate("UI/SubItem/UI_Row"); }
};

TEST_F(PoolTest, FirstInstantiateFillsThePoolAndHandsOutOneActiveInstance) {
    // The pool is filled with 5 instances and one of them is handed out, which leaves 5 - 1 = 4
    // idle.
    GameObject* row = Resource().Instantiate("UI/SubItem/UI_Row", 5);

    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "UI_Row");
    EXPECT_TRUE(row->activeSelf());
    EXPECT_TRUE(row->GetComponent<Poolable>()->IsUsing);
    // Without a parent argument the instance is placed under the shared effects object.
    EXPECT_EQ(row->parent(), GameObject::Find("@Effects"));
    EXPECT_EQ(Idle("UI_Row"), 4u);

    const Features::Pool* pool = Pools().Find("UI_Row");
    ASSERT_NE(pool->Root(), nullptr);
    EXPECT_EQ(pool->Root()->Name(), "UI_Row_Root");
    EXPECT_EQ(pool->Root()->parent(), Pools().Root());
    // The pool remembers its template with the full path, including the "Prefabs/" that callers of
    // Instantiate leave out.
    EXPECT_EQ(Pools().GetOriginal("UI_Row")->path, "Prefabs/UI/SubItem/UI_Row");
    for (std::size_t i = 0; i < pool->Root()->childCount(); ++i) {
        const GameObject* idle = pool->Root()->GetChild(i);
        EXPECT_EQ(idle->Name(), "UI_Row");
        EXPECT_FALSE(idle->activeSelf());
    }
}

TEST_F(PoolTest, AReleasedInstanceGoesBackInactiveAndIsHandedOutAgain) {
    GameObject* parent = GameObject::Create("List");
    GameObject* row = Resource().Instantiate("UI/SubItem/UI_Row", 1, parent);
    EXPECT_EQ(row->parent(), parent);
    EXPECT_EQ(Idle("UI_Row"), 0u);

    Resource().Destroy(row);

    // Destroy only puts a pooled instance away. The object lives on under the pool's root, and the
    // next request gives back the same pointer.
    ASSERT_TRUE(row->IsAlive());
    EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(row->GetComponent<Poolable>()->IsUsing);
    EXPECT_EQ(row->parent(), Pools().Find("UI_Row")->Root());
    EXPECT_EQ(Idle("UI_Row"), 1u);

    EXPECT_EQ(Row(), row);
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(Idle("UI_Row"), 0u);
}

TEST_F(PoolTest, AnEmptyPoolMakesANewInstanceAndKeepsItOnceReturned) {
    GameObject* first = Row();
    // The pool holds no idle instance at this point, so the request is met with a new one instead
    // of null.
    GameObject* second = Row();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    Resource().Destroy(first);
    Resource().Destroy(second);

    EXPECT_EQ(Idle("UI_Row"), 2u);
    EXPECT_EQ(Row(), second);  // the last returned is on top
    EXPECT_EQ(Row(), first);
}

TEST_F(PoolTest, ReleasingTwiceReturnsTheInstanceOnce) {
    GameObject* row = Row();
    Resource().Destroy(row);
    // The second release has to be ignored. Were the row stored twice, the next two requests would
    // both return it and a and b would be the same object.
    Resource().Destroy(row);

    EXPECT_EQ(Idle("UI_Row"), 1u);
    GameObject* a = Row();
    GameObject* b = Row();
    EXPECT_NE(a, b);
}

// A single overlay is shown again by activating it where it waits in its pool, then closed again.
TEST_F(PoolTest, AnInstanceShownAgainInPlaceIsNeverHandedOutTwice) {
    GameObject* overlay = Row();
    Resource().Destroy(overlay);  // closed
    // Nobody asked the pool for the overlay, so it becomes active while the pool still lists it as
    // idle.
    overlay->SetActive(true);     // shown again in place
    Resource().Destroy(overlay);  // closed again
    EXPECT_EQ(Idle("UI_Row"), 1u);
    overlay->SetActive(true);  // and shown once more

    // The overlay counts as in use from the start. A pop must pass over it although it was waiting
    // in the pool, and two pops show that it does not turn up later either.
    std::set<GameObject*> handedOut{overlay};
    for (int i = 0; i < 2; ++i) {
        GameObject* popped = Row();
        EXPECT_TRUE(handedOut.insert(popped).second) << "pop " << i << " gave an object already in use";
    }
}

TEST_F(PoolTest, AnInstanceWithoutAPoolOfItsOwnIsDestroyedOnRelease) {
    Row();  // makes the pool "UI_Row"
    struct Case {
        const char* label;
        const char* name;
    };
    // Having a Poolable component and a matching name is not enough. The second stranger shares
    // the name "UI_Row" but was not made by that pool, so it is destroyed, and the idle count
    // stays 0 because the pool's own row is still out.
    for (const Case c : {Case{"no pool of its name", "UI_Nothing"}, Case{"another's pool of its name", "UI_Row"}}) {
        GameObject* stranger = GameObject::Create(c.name);
        stranger->AddComponent<Poolable>();

        Resource().Destroy(stranger);

        EXPECT_FALSE(stranger->IsAlive()) << c.label;
        EXPECT_EQ(Idle("UI_Row"), 0u) << c.label;
    }
}

TEST_F(PoolTest, ATemplateWithoutThePoolMarkIsMadeAndDestroyedPlainly) {
    GameObject* parent = GameObject::Create("Canvas");
    // The count of 3 has no pool to fill here, since an unmarked template never gets one.
    GameObject* popup = Resource().Instantiate("UI/Popup/UI_Plain", 3, parent);

    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Name(), "UI_Plain");
    EXPECT_EQ(popup->parent(), parent);
    EXPECT_NE(popup->FindChild("Body"), nullptr);
    EXPECT_EQ(popup->GetComponent<Poolable>(), nullptr);
    EXPECT_EQ(Pools().Find("UI_Plain"), nullptr);

    Resource().Destroy(popup);
    EXPECT_FALSE(popup->IsAlive());
}

TEST_F(PoolTest, NothingIsMadeForAMissingTemplateAndNothingHappensOnReleasingNothing) {
    // Makes the hub first, so that its own objects are already in the count taken below.
    Manager::Init();
    engine::LogCapture log;
    const std::size_t objects = engine::World::Current().ObjectCount();
    EXPECT_EQ(Resource().Instantiate("UI/Popup/UI_Missing"), nullptr);
    Resource().Destroy(nullptr);
    EXPECT_EQ(engine::World::Current().ObjectCount(), objects);
}

TEST_F(PoolTest, AnInactiveObjectIsLeftAloneOnRelease) {
    GameObject* hidden = Resource().Instantiate("UI/Popup/UI_Plain");
    hidden->SetActive(false);
    // Destroy skips an object that is already inactive, pooled or not. Code that hides an unpooled
    // object before releasing it therefore keeps it alive.
    Resource().Destroy(hidden);
    EXPECT_TRUE(hidden->IsAlive());
}

TEST_F(PoolTest, InstantiatesATemplateItHoldsPooledOrNot) {
    // Load takes the full path with "Prefabs/", unlike Instantiate by name.
    const auto plain = Resource().Load<engine::Template>("Prefabs/UI/Popup/UI_Plain");
    const auto pooled = Resource().Load<engine::Template>("Prefabs/UI/SubItem/UI_Row");
    ASSERT_TRUE(plain && pooled);

    GameObject* plainInstance = Resource().Instantiate(plain);
    ASSERT_NE(plainInstance, nullptr);
    EXPECT_EQ(plainInstance->Name(), "UI_Plain");

    GameObject* row = Resource().Instantiate(pooled);
    ASSERT_NE(row, nullptr);
    Resource().Destroy(row);
    // Going through a loaded template uses the same pool as going by name, so the released row
    // comes back.
    EXPECT_EQ(Resource().Instantiate(pooled), row);
}

// Pools are found by the bare name, and both templates are called "UI_Twin". The first one used
// owns the pool; an instance of the second is made outside it, with an error in the log, and is
// destroyed on release.
TEST_F(PoolTest, TwoTemplatesOfOneNameKeepTheirInstancesApart) {
    WriteTemplate("Prefabs/UI/Popup/UI_Twin", R"("poolable": true, "children": [{"name": "Popup"}])");
    WriteTemplate("Prefabs/UI/SubItem/UI_Twin", R"("poolable": true, "children": [{"name": "Item"}])");
    GameObject* popup = Resource().Instantiate("UI/Popup/UI_Twin");
    Resource().Destroy(popup);

    // Capturing starts after the first template is in use, so the one error counted belongs to the
    // clash.
    engine::LogCapture log;
    GameObject* item = Resource().Instantiate("UI/SubItem/UI_Twin", 10);

    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->FindChild("Item"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UI_Twin"), 1);
    Resource().Destroy(item);
    EXPECT_FALSE(item->IsAlive());
    // The idle instance is the popup. Had the item been stored too, a later request for the popup
    // could return the wrong kind of object.
    EXPECT_EQ(Idle("UI_Twin"), 1u);
    EXPECT_EQ(Resource().Instantiate("UI/Popup/UI_Twin"), popup);
}

TEST_F(PoolTest, NoParticleIsMadeInPowerSavingMode) {
    WriteTemplate("Prefabs/Particles/Hit", R"("poolable": true)");
    bool powerSave = true;
    // The flag is captured by reference, so switching it below takes effect without a new hub.
    Hooks().isPowerSave = [&] { return powerSave; };
    Manager::Init();
    const std::size_t objects = engine::World::Current().ObjectCount();

    EXPECT_EQ(Resource().InstantiateParticle("Particles/Hit", 4), nullptr);
    EXPECT_EQ(engine::World::Current().ObjectCount(), objects);
    // Power saving stops the request before a pool is filled, so not even idle instances are made.
    EXPECT_EQ(Pools().Find("Hit"), nullptr);

    powerSave = false;
    EXPECT_NE(Resource().InstantiateParticle("Particles/Hit", 4), nullptr);
    // Of the 4 instances one is handed out, leaving 3.
    EXPECT_EQ(Idle("Hit"), 3u);
}

TEST_F(PoolTest, LoadsTheDamageNumberTemplateWithThePools) {
    Manager::Init();
    // Init alone loads it; no pool has been asked for anything yet.
    ASSERT_NE(Pools().damage, nullptr);
    EXPECT_EQ(Pools().damage->path, "Prefabs/Fonts/DamageText");
}

TEST_F(PoolTest, IdleInstancesSurviveSceneLoads) {
    engine_.scenes().Register("Field", [] {});
    GameObject* row = Row();
    Resource().Destroy(row);

    // A load removes ordinary objects of the old scene, but idle instances wait below the pool
    // root, which is kept.
    ASSERT_TRUE(engine_.LoadScene("Field"));

    EXPECT_TRUE(row->IsAlive());
    EXPECT_EQ(Row(), row);
}

TEST_F(PoolTest, ClearDestroysEveryPoolWithItsIdleInstances) {
    GameObject* row = Row();
    Resource().Destroy(row);
    // Taken before Clear, because the pool can no longer be asked for its root afterwards.
    GameObject* root = Pools().Find("UI_Row")->Root();

    Pools().Clear();

    EXPECT_FALSE(row->IsAlive());
    EXPECT_FALSE(root->IsAlive());
    EXPECT_EQ(Pools().GetOriginal("UI_Row"), nullptr);
    // The common root itself stays, only emptied, so the request below can set up a new pool under
    // it.
    EXPECT_EQ(Pools().Root()->childCount(), 0u);
    EXPECT_NE(Row(), nullptr);
}

// Both atlases hold a sprite named "Icon", of different sizes, so each read shows its atlas.
TEST_F(PoolTest, LoadsSpritesFromTheUIOrTheCharacterAtlas) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    // Saving the image does not create missing folders, so the folder has to exist first.
    std::filesystem::create_directories(folder_ / "Atlases");
    ASSERT_EQ(IMG_SavePNG(image, (folder_ / "Atlases" / "Sheet.png").c_str()), 0) << IMG_GetError();
    // The surface belongs to the test and is no longer needed once the file is written.
    SDL_FreeSurface(image);
    // Both atlases cut their sprite from the same page, so the image could not tell them apart.
    // The widths can: 8 here and 2 in the other.
    folder_.Write("Atlases/UI.json", R"({"pages": ["Sheet.png"], "sprites": [{"name": "Icon", "w": 8, "h": 8}]})");
    folder_.Write("Atlases/Characters.json", R"({"pages": ["Sheet.png"], "sprites": [{"name": "Icon", "w": 2, "h": 4}]})");

    const engine::Sprite* ui = Resource().Load<engine::Sprite>("Icon", true);
    const engine::Sprite* character = Resource().Load<engine::Sprite>("Icon", false);

    ASSERT_TRUE(ui && character);
    EXPECT_EQ(ui->atlas->name(), "UI");
    EXPECT_EQ(ui->width, 8);
    EXPECT_EQ(character->atlas->name(), "Characters");
    EXPECT_EQ(character->width, 2);
    // The empty sprite is in neither atlas, and asking for it is no fault.
    engine::LogCapture log;
    // The empty sprite gives null in silence, while an unknown name gives null with one warning.
    // The log is checked between the two to keep them apart.
    for (const bool isUI : {true, false}) EXPECT_EQ(Resource().Load<engine::Sprite>(Define::EmptySprite, isUI), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no sprite"), 0);
    EXPECT_EQ(Resource().Load<engine::Sprite>("Missing", true), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no sprite"), 1);
}

}  // namespace
}  // namespace Managers::test
