#pragma once

#include <cstdint>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One of the ability tab's five preset buttons: it selects its preset, or offers the locked one
// for sale once the presets before it are bought.
class UI_AbilityPreset_Item : public UIBases::UI_Base {
public:
    static constexpr int kEarlierPresetToast = 200026;
    // Presets 1 and 2 are always open.
    static constexpr std::int32_t kFreePresets = 2;
    // The unlock currency of preset index i is the currency of value i + 43.
    static constexpr int kPresetCurrencyOffset = 43;

    IDLE_BIND_ENUM(GameObjects, IMG_Lock, IMG_ActiveAbilityPreset)
    IDLE_BIND_ENUM(Texts, T_AbilityPreset)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    static Data::CurrencyType PresetCurrency(std::int32_t idx);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(std::int32_t idx);
    bool IsUnlocked() const;
    void OnSelected();
    void WhenSelectionChanged();

private:
    std::unique_ptr<Utils::EventsManager> presetEventsManager_;
    std::int32_t idx_ = 0;
};

}  // namespace UIs
