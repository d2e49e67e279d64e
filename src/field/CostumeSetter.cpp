/*
 * Looks up the rig's renderers once, then swaps sprites on them whenever the user's equipment row
 * changes. Awake caches the renderers, subscribes to the three equipment slots and then calls
 * SetBody and SetWeapon by hand for the first look. Both setters read the slots afresh from the
 * live row, so they need no arguments and can be repeated. A sprite that fails to load leaves its
 * renderer as it was.
 */
#include "field/CostumeSetter.h"

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbCostume.h"
#include "data/DbWeapon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "userdata/DbUserEquip.h"
#include "userdata/LiveRow.h"

namespace Fight {
namespace {

// The rig's child of each costume part, in the set's order.
constexpr std::array<const char*, CostumeSpriteSet::kPartCount> kPartChildren{"head",     "cloak", "Farm",  "Body",
                                                                              "back_arm", "face",  "taild", "beard"};
constexpr const char* kWeaponBone = "bone_1";
constexpr const char* kWeaponChild = "ScytheSkin";

Data::DbUserEquip& Equipped() { return Data::LiveRow<Data::DbUserEquip>("DbUserEquip"); }

const engine::Sprite* CharacterSprite(const std::string& name) {
    auto* resource = Managers::Manager::Resource();
    return resource ? resource->Load<engine::Sprite>(name, false) : nullptr;
}

// A costume row's resource; empty (and logged) for a costume the tables do not have.
std::string CostumeResource(int costume) {
    if (const Data::DbCostume* row = Data::DbCostume::Get(costume)) return row->Resource;
    engine::Log::Error("CostumeSetter: no costume ", costume);
    return {};
}

// Missing art keeps what the renderer shows, so the rig never loses a part.
void Show(engine::SpriteRenderer* renderer, const engine::Sprite* sprite) {
    if (renderer && sprite) renderer->sprite = sprite;
}

}  // namespace

CostumeSpriteSet CostumeSpriteSet::Load(const std::string& setName) {
    CostumeSpriteSet set;
    for (int part = 0; part < kPartCount; ++part) {
        set.sprites[part] = CharacterSprite(kFolder + setName + "/" + kPartNames[part]);
        // A gap is logged but does not stop the loop; the other parts still load.
        if (!set.sprites[part]) {
            engine::Log::Error("CostumeSetter: the set \"", setName, "\" has no ", kPartNames[part]);
        }
    }
    return set;
}

void CostumeSetter::Awake() {
    for (int part = 0; part < CostumeSpriteSet::kPartCount; ++part) {
        // One index joins the child names, the sprite names and Part: 2 finds the child "Farm"
        // here and later shows the sprite "frontArm" on it, so the three orders must stay equal.
        engine::GameObject* child = gameObject().FindChild(kPartChildren[part]);
        parts_[part] = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    engine::GameObject* bone = gameObject().FindChild(kWeaponBone);
    engine::GameObject* weapon = bone ? bone->FindInChildren(kWeaponChild, true) : nullptr;
    weapon_ = weapon ? weapon->GetComponent<engine::SpriteRenderer>() : nullptr;
    Data::DbUserEquip& equipped = Equipped();
    // The callbacks capture this, so their subscriptions are kept in slots_ and dropped in
    // OnDestroy.
    slots_.push_back(equipped.BodyCostume.ValueChanged.Subscribe([this](auto&&...) { SetBody(); }));
    slots_.push_back(equipped.WeaponCostume.ValueChanged.Subscribe([this](auto&&...) { SetWeapon(); }));
    slots_.push_back(equipped.Weapon.ValueChanged.Subscribe([this](auto&&...) { SetWeapon(); }));
    SetBody();
    SetWeapon();
}

void CostumeSetter::OnDestroy() { slots_.clear(); }

void CostumeSetter::SetBody() {
    const int costume = Equipped().BodyCostume.Value();
    // Costume 0 selects the default set, giving paths such as "Costumes/Default/head"; any other
    // number takes its folder from the costume table.
    const std::string setName = costume == 0 ? std::string(kDefaultSet) : CostumeResource(costume);
    const CostumeSpriteSet set = CostumeSpriteSet::Load(setName);
    for (int part = 0; part < CostumeSpriteSet::kPartCount; ++part) Show(parts_[part], set.sprites[part]);
}

void CostumeSetter::SetWeapon() {
    if (!weapon_) return;
    const Data::DbUserEquip& equipped = Equipped();
    engine::GameObject& holder = weapon_->gameObject();
    // A weapon costume covers the weapon: the Weapon slot is read only when this one is 0.
    if (const int costume = equipped.WeaponCostume.Value(); costume != 0) {
        Show(weapon_, CharacterSprite(kWeaponCostumePrefix + CostumeResource(costume)));
        // The wizard's particle comes once, however often the weapon changes under it.
        if (costume == kWizardCostume) {
            // Any child of the holder counts as the particle already made, and returning here also
            // skips the removal at the end.
            if (holder.childCount() > 0) return;
            auto* resource = Managers::Manager::Resource();
            engine::GameObject* particle =
                resource ? resource->InstantiateParticle(kWizardParticle, 1, &holder) : nullptr;
            if (!particle) return;
            particle->transform().localPosition = kParticlePosition;
            particle->transform().localScale = Define::PointTwo;
            if (auto* system = particle->GetComponent<engine::ParticleSystem>()) system->Restart(true);
            return;
        }
    } else {
        // Both 0 and an unknown weapon end up with the default sprite, but only the unknown one is
        // logged.
        const int weapon = equipped.Weapon.Value();
        const Data::DbWeapon* row = weapon == 0 ? nullptr : Data::DbWeapon::Get(weapon);
        if (weapon != 0 && !row) engine::Log::Error("CostumeSetter: no weapon ", weapon);
        Show(weapon_, CharacterSprite(row ? row->Resource : std::string(kDefaultWeapon)));
    }
    // Costume 20 has returned above, so changing from it to 0 or to another costume takes the
    // particle off here.
    if (holder.childCount() > 0) {
        if (auto* resource = Managers::Manager::Resource()) resource->Destroy(holder.GetChild(0));
    }
}

}  // namespace Fight
