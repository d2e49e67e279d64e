#pragma once

#include <cstdint>
#include <string>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbSVIP;
class DbVIP;
class DbVVIP;
}  // namespace Data
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One grade of a VIP tier in the grade list: its badge, its grade and what it gives.
class UI_VIP_Item : public UIBases::UI_Base {
public:
    static constexpr int kGradeText = 210517;
    static constexpr int kVipDiaText = 216028;
    static constexpr int kVVipOfflineText = 216031;
    static constexpr int kVVipDungeonText = 216032;
    static constexpr int kSVipTicketsText = 216044;
    static constexpr int kSVipGoldText = 216029;

    IDLE_BIND_ENUM(Texts, T_Explain_VIP1, T_Explain_VIP2, T_Rank)
    IDLE_BIND_ENUM(Objects, G_VIP)
    IDLE_BIND_ENUM(Images, G_Rank)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;

    // One of the three rows is given, the others are null.
    void SetInfo(const Data::DbVIP* vip, const Data::DbVVIP* vvip, const Data::DbSVIP* svip);
    void WhenVIPPointChanged();
    void WhenVVIPBuying();
    void WhenSVIPBuying();
    virtual void OnLanguageChanged();

private:
    void Redraw();
    void Show(std::int32_t grade, const std::string& badge, const std::string& line1, const std::string& line2);

    const Data::DbVIP* VIP_ = nullptr;
    const Data::DbVVIP* VVIP_ = nullptr;
    const Data::DbSVIP* SVIP_ = nullptr;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
