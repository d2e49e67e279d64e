/*
 * Checks which sprites the hero's rig wears for the equipped costumes and weapon, and how map
 * sprites fade between colours. The costume fixture writes a small atlas, a particle template and
 * the data tables, which must all be there before a rig is made. Tests then change the live equip
 * row and read the rig at once, with no frame between, so the setter has to react to the change
 * itself. The colour tests do need time and step the engine through a fade.
 */
#include "field/CostumeSetter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/HubFixture.h"
#include "data/DbCostume.h"
#include "data/DbWeapon.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "field/SpriteColorSetter.h"
#include "userdata/DbUserEquip.h"
#include "userdata/LiveRow.h"
#include "userdata/UserDataTest.h"

namespace Fight {
namespace {

constexpr int kBodyCostume = 1;
constexpr int kWeaponCostume = 3;
constexpr int kWizard = CostumeSetter::kWizardCostume;

// The object names on the rig are not the part names of the sprite sets: the sets have a frontArm,
// for instance, and no child is called that.
const char* const kRigChildren[] = {"head", "cloak", "Farm", "Body", "back_arm", "face", "taild", "beard"};

Data::DbUserEquip& Equipped() { return Data::LiveRow<Data::DbUserEquip>("DbUserEquip"); }

// A missing renderer or sprite gives a readable name, so a failed check prints it instead of
// crashing on a null pointer.
std::string SpriteName(const engine::SpriteRenderer* renderer) {
    return renderer && renderer->sprite ? renderer->sprite->name : "(none)";
}

class CostumeTest : public Managers::test::HubFixture {
protected:
    CostumeTest() {
        WriteAtlas();
        WriteTemplate("Prefabs/Particles/WeaponWizardEffect", R"("poolable": true)");
        Data::DbCostume body, weapon, wizard;
        body.Id = kBodyCostume;
        body.Resource = "Body_1";
        weapon.Id = kWeaponCostume;
        weapon.Resource = "Weapon_3";
        wizard.Id = kWizard;
        wizard.Resource = "Wizard";
        // All three costumes get the no-start-date value before the rows are copied into the
        // table.
        for (Data::DbCostume* row : {&body, &weapon, &wizard}) row->StartDate = Data::DbCostume::kNoStartDate;
        UserDataTest::LoadTable(std::vector{body, weapon, wizard});
        Data::DbWeapon scythe;
        scythe.Id = 1;
        scythe.Resource = "Weapon_1";
        UserDataTest::LoadTable(std::vector{scythe});
        Data::DbUserEquip().Set(std::nullopt);
    }

    void WriteAtlas() {
        // A weapon costume's sprite is "Weapon_" plus its resource, so resource Weapon_3 needs
        // Weapon_Weapon_3. A plain weapon's resource, Weapon_1, is already the sprite's name.
        std::vector<std::string> names{"Scythe (1)", "Weapon_1", "Weapon_Weapon_3", "Weapon_Wizard"};
        for (const char* set : {"Default", "Body_1"}) {
            for (const char* part : CostumeSpriteSet::kPartNames) {
                names.push_back(std::string(CostumeSpriteSet::kFolder) + set + "/" + part);
            }
        }
        // One blank 8 x 8 page serves every sprite, as the tests compare names and not pixels.
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        // The folder has to exist first, since saving the PNG does not create it.
        std::filesystem::create_directories(folder_ / "Atlases");
        IMG_SavePNG(image, (folder_ / "Atlases" / "Characters.png").c_str());
        SDL_FreeSurface(image);
        std::string sprites;
        for (const std::string& name : names) {
            // The separator is left out before the first entry, which keeps the JSON list valid.
            sprites += std::string(sprites.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "w": 2, "h": 2})";
        }
        folder_.Write("Atlases/Characters.json", R"({"pages": ["Characters.png"], "sprites": [)" + sprites + "]}");
    }

    // The hero's rig with its named parts, the weapon two bones down.
    CostumeSetter& MakeRig() {
        engine::GameObject* rig = engine::GameObject::Create("Hero");
        for (const char* child : kRigChildren) {
            engine::GameObject::Create(child, rig)->AddComponent<engine::SpriteRenderer>();
        }
        engine::GameObject* bone = engine::GameObject::Create("bone_1", rig);
        engine::GameObject::Create("ScytheSkin", engine::GameObject::Create("bone_2", bone))
            ->AddComponent<engine::SpriteRenderer>();
        // The setter is added last, when all the parts are in place, because it dresses the rig as
        // it is added.
        return *rig->AddComponent<CostumeSetter>();
    }
    // The weapon object has no children of its own, so each one counted is a particle.
    static std::size_t Particles(const CostumeSetter& rig) { return rig.Weapon()->gameObject().childCount(); }
};

TEST_F(CostumeTest, TheRigWearsTheBodyCostumesSetAndTheDefaultOneWithNoCostume) {
    CostumeSetter& rig = MakeRig();
    for (int part = 0; part < CostumeSpriteSet::kPartCount; ++part) {
        EXPECT_EQ(SpriteName(rig.Part(CostumeSpriteSet::Part(part))),
                  std::string("Costumes/Default/") + CostumeSpriteSet::kPartNames[part]);
    }
    Equipped().BodyCostume.SetValue(kBodyCostume);
    EXPECT_EQ(SpriteName(rig.Part(CostumeSpriteSet::FrontArm)), "Costumes/Body_1/frontArm");
    EXPECT_EQ(SpriteName(rig.Part(CostumeSpriteSet::Beard)), "Costumes/Body_1/beard");
    // 0 stands for no costume, and the rig must go back to the default set rather than keep the
    // last one.
    Equipped().BodyCostume.SetValue(0);
    EXPECT_EQ(SpriteName(rig.Part(CostumeSpriteSet::Head)), "Costumes/Default/head");
}

TEST_F(CostumeTest, TheWeaponShowsTheWeaponCostumeElseTheWeaponElseTheScythe) {
    struct Case {
        int weapon, costume;
        const char* sprite;
    };
    CostumeSetter& rig = MakeRig();
    // The weapon costume wins even with no weapon equipped. The last case repeats the first, to
    // show that the scythe comes back after the others.
    for (const Case& c : {Case{0, 0, "Scythe (1)"}, Case{1, 0, "Weapon_1"}, Case{1, kWeaponCostume, "Weapon_Weapon_3"},
                          Case{0, kWeaponCostume, "Weapon_Weapon_3"}, Case{0, 0, "Scythe (1)"}}) {
        SCOPED_TRACE(std::to_string(c.weapon) + " " + std::to_string(c.costume));
        Equipped().Weapon.SetValue(c.weapon);
        Equipped().WeaponCostume.SetValue(c.costume);
        EXPECT_EQ(SpriteName(rig.Weapon()), c.sprite);
    }
}

TEST_F(CostumeTest, TheWizardCostumesParticleComesOnceAndGoesWithTheCostume) {
    CostumeSetter& rig = MakeRig();
    Equipped().WeaponCostume.SetValue(kWizard);
    ASSERT_EQ(Particles(rig), 1u);
    const engine::Transform& particle = rig.Weapon()->gameObject().GetChild(0)->transform();
    EXPECT_EQ(particle.localPosition, CostumeSetter::kParticlePosition);
    EXPECT_EQ(particle.localScale, (engine::Vector3{0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(SpriteName(rig.Weapon()), "Weapon_Wizard");

    Equipped().Weapon.SetValue(1);
    // The same costume is set again on purpose; together with the weapon change it must not attach
    // a second particle.
    Equipped().WeaponCostume.SetValue(kWizard);
    EXPECT_EQ(Particles(rig), 1u) << "changing the weapon under it adds none";

    Equipped().WeaponCostume.SetValue(kWeaponCostume);
    EXPECT_EQ(Particles(rig), 0u) << "another weapon costume takes it off";
    // Put on again and taken off with nothing in its place; weapon 1 is still equipped, so its own
    // sprite returns.
    Equipped().WeaponCostume.SetValue(kWizard);
    Equipped().WeaponCostume.SetValue(0);
    EXPECT_EQ(Particles(rig), 0u) << "so does taking the costume off";
    EXPECT_EQ(SpriteName(rig.Weapon()), "Weapon_1");
}

class SpriteColorSetterTest : public Managers::test::HubFixture {
protected:
    SpriteColorSetterTest() {
        map = engine::GameObject::Create("Map");
        for (const char* name : {"Ground", "Trees"}) {
            sprites.push_back(engine::GameObject::Create(name, map)->AddComponent<engine::SpriteRenderer>());
        }
        // Added after the map's sprites, so they are already there for the setter to find.
        setter = map->AddComponent<SpriteColorSetter>();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; a quotient just under 5 for 0.25 s would
        // otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) engine_.Step(0.05f);
    }

    engine::GameObject* map = nullptr;
    std::vector<engine::SpriteRenderer*> sprites;
    SpriteColorSetter* setter = nullptr;
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
};

TEST_F(SpriteColorSetterTest, AFadeTintsEveryMapSpriteAndReturnsToTheOutColour) {
    // The fade takes 0.5 s to grey and 0.5 s to white. The checks fall halfway in, at full grey,
    // and at 1.1 s, when white must be exact.
    setter->FadeToColor(grey, engine::Color::White(), 0.5f, 0.5f);
    Seconds(0.25f);
    for (const engine::SpriteRenderer* sprite : sprites) {
        EXPECT_GT(sprite->color.r, 0.5f);
        EXPECT_LT(sprite->color.r, 1.f);
    }
    Seconds(0.25f);
    for (const engine::SpriteRenderer* sprite : sprites) EXPECT_NEAR(sprite->color.r, 0.5f, 0.02f);
    Seconds(0.6f);
    for (const engine::SpriteRenderer* sprite : sprites) EXPECT_EQ(sprite->color, engine::Color::White());
}

TEST_F(SpriteColorSetterTest, StopFadingDuringAFlashLeavesEverySpriteWhiteForGood) {
    // The out colour is grey as well, so a second half that still ran would show up as grey
    // sprites.
    setter->FadeToColor(grey, grey, 0.5f, 0.5f);
    Seconds(0.3f);
    // Makes sure the flash is under way, or stopping it would prove nothing.
    ASSERT_LT(sprites[0]->color.r, 0.9f);
    setter->StopFading();
    for (const engine::SpriteRenderer* sprite : sprites) EXPECT_EQ(sprite->color, engine::Color::White());
    // Longer than the whole fade of 1 s, so a leftover step would have come by now.
    Seconds(1.5f);
    for (const engine::SpriteRenderer* sprite : sprites) {
        EXPECT_EQ(sprite->color, engine::Color::White()) << "no later colour change follows";
    }
}

}  // namespace
}  // namespace Fight
