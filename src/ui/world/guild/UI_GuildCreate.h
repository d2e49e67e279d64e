#pragma once

#include <cstddef>
#include <string>

#include "core/UI_Base.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/UI_GuildSubFlag.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui

namespace UIs {

// Founding a guild: a name, a description, how members join, the flag; 10000 Dia, charged as
// the guild is asked for and given back when the service refuses it.
class UI_GuildCreate : public UIBases::UI_Base, public IGuildCreatePage {
public:
    static constexpr int kCost = 10000;
    static constexpr std::size_t kShortestName = 4;
    static constexpr const char* kNameLimit = "/12";
    static constexpr const char* kDescLimit = "/80";
    static constexpr int kForbiddenToast = 200059;
    static constexpr int kCreateQuestion = 210420;

    IDLE_BIND_ENUM(Objects, B_Return, B_IconChange)
    IDLE_BIND_ENUM(Toggles, AutoJoin, ApprovalJoin)
    IDLE_BIND_ENUM(Flags, UI_GuildSubFlag)
    IDLE_BIND_ENUM(Images, B_Creation)
    IDLE_BIND_ENUM(Texts, T_GuildName_TextLimit, T_GuildDesc_TextLimit)
    IDLE_BIND_ENUM(InputFields, InputField_GName, InputField_GExplain)
    using Bindings = UIBases::BindingList<
        UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Toggle, Toggles>,
        UIBases::Binds<UIs::UI_GuildSubFlag, Flags>, UIBases::Binds<engine::ui::Image, Images>,
        UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::InputField, InputFields>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetFlag() override;
    void EnablingCreateGuild();
    bool CreateGuildCondition() const;
    void OnAutoJoin(bool isOn);
    void OnApprovalJoin(bool isOn);
    void CheckName();
    void CheckDesc();
    bool IsForbidden() const;
    void OnCreation();

    // True while a creation is with the service, so a second confirmation sends nothing.
    bool IsCreating() const { return creating_; }

private:
    engine::Routine ICreateGuild();
    std::string Entry(InputFields entry) const;
    void ShowLength(Texts counter, InputFields entry, const char* limit);

    bool creating_ = false;
};

}  // namespace UIs
