#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Fight {

// The eight sprites of a body costume, read from the characters' atlas as
// "Costumes/<set>/<part>".
struct CostumeSpriteSet {
    enum Part { Head, Cloak, FrontArm, Body, BackArm, Face, Tail, Beard, kPartCount };
    static constexpr std::array<const char*, kPartCount> kPartNames{"head",    "cloak", "frontArm", "body",
                                                                    "backArm", "face",  "tail",     "beard"};
    static constexpr const char* kFolder = "Costumes/";

    std::array<const engine::Sprite*, kPartCount> sprites{};

    // Parts missing from the atlas stay none.
    static CostumeSpriteSet Load(const std::string& setName);
};

// Dresses the hero's sprite rig in the equipped body costume and shows the equipped weapon or
// weapon costume, following every change of those slots.
class CostumeSetter final : public engine::Component {
public:
    static constexpr const char* kDefaultSet = "Default";
    static constexpr const char* kDefaultWeapon = "Scythe (1)";
    static constexpr const char* kWeaponCostumePrefix = "Weapon_";
    static constexpr int kWizardCostume = 20;
    static constexpr const char* kWizardParticle = "Particles/WeaponWizardEffect";
    static constexpr engine::Vector3 kParticlePosition{-0.9f, 3.66f, 0};

    void Awake() override;
    void OnDestroy() override;

    void SetBody();
    void SetWeapon();

    engine::SpriteRenderer* Weapon() const { return weapon_; }
    engine::SpriteRenderer* Part(CostumeSpriteSet::Part part) const { return parts_[part]; }

private:
    std::array<engine::SpriteRenderer*, CostumeSpriteSet::kPartCount> parts_{};
    engine::SpriteRenderer* weapon_ = nullptr;
    std::vector<engine::Subscription> slots_;
};

}  // namespace Fight
