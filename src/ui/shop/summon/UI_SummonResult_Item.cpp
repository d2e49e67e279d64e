/*
 * Runs one result slot from hidden to popped up. SetInfo hides the slot and starts RevealAfter,
 * which waits for the slot's turn and calls Reveal; that fills in the pictures and texts,
 * activates the object and hands over to Pop for the scale animation. reveal_ holds the waiting
 * routine, so that Hide can cancel it when the slot is cleared or reused.
 */
#include "ui/shop/summon/UI_SummonResult_Item.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/DbAccessory.h"
#include "data/DbGrade.h"
#include "data/DbWeapon.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {
namespace {

const engine::Sprite* UISprite(const std::string& name) {
    auto* resources = Managers::Manager::Resource();
    return resources ? resources->Load<engine::Sprite>(name, true) : nullptr;
}

// The first item row of that full grade gives the slot its pictures.
template <class Item>
void SetItemInfo(UI_SummonResult_Item& slot, int idx, Data::FullGradeType grade, int count) {
    const Item* row = Item::Get([grade](const Item& item) { return item.FullGrade == grade; });
    // Thrown before SetInfo is called, so a full grade without a row leaves the slot as it was.
    if (!row) throw std::logic_error("no item row of the full grade " + Utils::EnumToString(grade));
    // Only the grade frame, icon and grade are taken from the row, so any row of that full grade
    // serves, even when several share it.
    slot.SetInfo(idx, UISprite(Utils::EnumToString(row->Grade)), UISprite(row->Resource), row->Grade, count);
}

}  // namespace

engine::ScreenDecl UI_SummonResult_Item::Declaration() {
    return UIBases::DeclareScreen<UI_SummonResult_Item>(Managers::Base::UIManager::kSubItemFolder, true);
}

bool UI_SummonResult_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_SummonResult_Item::SetWeaponInfo(int idx, Data::FullGradeType grade, int count) {
    SetItemInfo<Data::DbWeapon>(*this, idx, grade, count);
}

void UI_SummonResult_Item::SetAccessoryInfo(int idx, Data::FullGradeType grade, int count) {
    SetItemInfo<Data::DbAccessory>(*this, idx, grade, count);
}

void UI_SummonResult_Item::SetInfo(int idx, const engine::Sprite* gradeSprite, const engine::Sprite* equipmentSprite,
                                   Data::GradeType grade, int count) {
    Init();
    // Hiding first cancels a reveal still waiting from the previous result; otherwise it would
    // fire later and overwrite this one with the old item.
    Hide();
    // The slots start one after another: index 0 waits 0 seconds, index 10 waits 10 * 0.05 = 0.5.
    // The wait runs on the engine's scheduler while the slot itself is inactive.
    reveal_ = engine::Engine::Current().scheduler().Start(
        RevealAfter(static_cast<float>(idx) * kRevealStep, gradeSprite, equipmentSprite, grade, count), {}, Life());
}

void UI_SummonResult_Item::Hide() {
    // The result popup hides a new slot before ever giving it an item, so the members may need
    // binding here too.
    Init();
    // The handle may be empty, as on that first call, or belong to a reveal that has already run.
    engine::Engine::Current().scheduler().Kill(reveal_);
    reveal_ = {};
    // The effects are switched off one by one, so that they do not reappear from the last item
    // when Reveal activates the slot again.
    for (GameObjects effect : {GameObjects::FXSummon01, GameObjects::FXSpecial02}) {
        if (engine::GameObject* go = Get<engine::GameObject>(effect)) go->SetActive(false);
    }
    gameObject().SetActive(false);
}

engine::Routine UI_SummonResult_Item::RevealAfter(float seconds, const engine::Sprite* gradeSprite,
                                                  const engine::Sprite* equipmentSprite, Data::GradeType grade,
                                                  int count) {
    co_await engine::WaitForSeconds(seconds);
    Reveal(gradeSprite, equipmentSprite, grade, count);
}

void UI_SummonResult_Item::Reveal(const engine::Sprite* gradeSprite, const engine::Sprite* equipmentSprite,
                                  Data::GradeType grade, int count) {
    const bool special = IsSpecial(grade);
    if (auto* sound = Managers::Manager::Sound()) {
        sound->PlaySFX(special ? Managers::Base::SFXType::SummonItem_Special : Managers::Base::SFXType::SummonItem);
    }
    if (engine::ui::Image* frame = Get<engine::ui::Image>(Images::IMG_Grade)) frame->sprite = gradeSprite;
    if (engine::ui::Image* icon = Get<engine::ui::Image>(Images::IMG_Equipment)) icon->sprite = equipmentSprite;
    // The tint is set for any grade, but the effect object is switched on further down only for
    // special ones.
    if (engine::ui::Image* fx = Get<engine::ui::Image>(Images::FXSpecial02)) fx->color = Define::SummonFxColor(grade);
    if (engine::ui::Text* name = Get<engine::ui::Text>(Texts::T_Grade)) {
        const Data::DbGrade* row = Data::DbGrade::Get(grade);
        name->text = row ? Utils::LocalString::Get(row->NameId) : std::string();
    }
    if (engine::ui::Text* counted = Get<engine::ui::Text>(Texts::T_Count)) {
        // Only 0 means no count: a grouped result that occurs once still shows "1".
        counted->text = count > 0 ? std::to_string(count) : std::string();
    }
    const engine::Color particleColor = Define::SummonParticleColor(grade);
    // The enum values serve as indices from 0, so a member added to Particles is tinted without a
    // change here.
    for (std::size_t i = 0; i < engine::ui::BindNames<Particles>().size(); ++i) {
        if (auto* effect = Get<engine::ParticleSystem>(static_cast<int>(i))) effect->startColor = particleColor;
    }
    // Shrunk to nothing before the activation, so that the slot does not flash at full size before
    // the pop begins. z stays 1, since Pop drives only x and y.
    gameObject().transform().localScale = {0, 0, 1};
    gameObject().SetActive(true);
    if (engine::GameObject* fx = Get<engine::GameObject>(GameObjects::FXSummon01)) fx->SetActive(true);
    if (engine::GameObject* fx = Get<engine::GameObject>(GameObjects::FXSpecial02)) fx->SetActive(special);
    if (special) {
        for (Particles effect : {Particles::CardglowType01, Particles::SummonSpecialEffectStart}) {
            if (engine::ParticleSystem* particles = Get<engine::ParticleSystem>(effect)) particles->Play();
        }
    }
    Pop();
}

void UI_SummonResult_Item::Pop() {
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // Two pops on one slot would both write the scale, so an earlier one is stopped first. This
    // finds it through the SetTarget(this) at the end of the sequence.
    tweens.KillTarget(this);
    // The slot may go with its popup before the pop ends.
    const engine::Handle<UI_SummonResult_Item> self(this);
    // x stands for both axes, as the setter keeps them equal. If the slot is gone, the getter
    // answers 1 and the setter does nothing.
    auto getter = [self] { return self ? self.Get()->gameObject().transform().localScale.x : 1.f; };
    auto setter = [self](float value) {
        if (!self) return;
        engine::Vector3& scale = self.Get()->gameObject().transform().localScale;
        scale.x = scale.y = value;
    };
    engine::Sequence pop = tweens.CreateSequence();
    // The scale grows from 0 to 1.5 in 0.15 seconds and settles back to 1 in another 0.5, so a pop
    // takes 0.65 seconds, longer than the step to the next slot, and neighbouring pops overlap.
    pop.Append(tweens.To(getter, setter, kPopScale, kPopSeconds).SetEase(engine::Ease::InQuart))
        .Append(tweens.To(getter, setter, 1, kSettleSeconds).SetEase(engine::Ease::OutQuart))
        .SetTarget(this);
}

}  // namespace UIs
