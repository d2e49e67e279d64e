/*
 * Drives the guild popup as a switch between pages, with the flag editor laid over the page that
 * opened it. Init starts the guild list fetch, and once that ends the saved record decides between
 * the guild list and the member's main page. The method that opens a page shows it first and then
 * hands it callbacks leading back into this class, so pages move on without knowing each other.
 * ready_ keeps a showing before the fetch ends from picking a page.
 */
#include "ui/world/guild/UI_Guild.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/UI_GuildEdit.h"
#include "userdata/UserInfo.h"

namespace UIs {

engine::ScreenDecl UI_Guild::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Guild>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

bool UI_Guild::Init() {
    if (!UI_Popup::Init()) return false;
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, true);
    // The bindings come before the fetch starts, since the routine ends by looking up pages.
    BindAll(Bindings{});
    engine::Engine::Current().scheduler().Start(GetGuildList(), {}, Life());
    return true;
}

void UI_Guild::OnEnable() {
    UI_Popup::OnEnable();
    // Before the first fetch ends this does nothing, and GetGuildList picks the page itself. Later
    // showings pick again, because the saved record may have changed while the popup was hidden.
    if (ready_) InitFirstPage();
}

engine::Routine UI_Guild::GetGuildList() {
    // A failed fetch keeps whatever list there was.
    co_await GuildBackend().Call(&IGuildBackend::GetGuildList);
    // The page is picked on a frame after the fetch, as after every backend call.
    co_await engine::NextFrame();
    InitFirstPage();
    // Set whether the fetch succeeded or not, so a failed one does not block later showings.
    ready_ = true;
}

// Decides from the saved record alone, so callers update that record before coming here. A missing
// record, a missing name and an empty name all lead to the guild list.
void UI_Guild::InitFirstPage() {
    const auto& guild = Data::UserInfo::saved.guild;
    if (guild && guild->guildName && !guild->guildName->empty()) {
        InitGuild();
    } else {
        InitNoGuild();
    }
}

// The pages are listed by hand: one left out would stay visible beneath the next. The editor is
// among them, so changing the page also closes it.
void UI_Guild::DisableChildAll() {
    for (const Pages page : {Pages::UI_GuildMain_NoGuild, Pages::UI_GuildMain_Guild, Pages::UI_GuildJoin,
                             Pages::UI_GuildInfo, Pages::UI_GuildCreate, Pages::UI_GuildBusiness,
                             Pages::UI_GuildEdit}) {
        if (engine::GameObject* go = Page(page)) go->SetActive(false);
    }
}

// Hides the wanted page too before showing it, so a page that was already open goes through a
// fresh hide and show.
engine::GameObject* UI_Guild::ShowPage(Pages page) {
    DisableChildAll();
    engine::GameObject* go = Page(page);
    if (go) go->SetActive(true);
    return go;
}

// A page not built into the template yet carries no page class and gets no callbacks.
template <class T>
T* UI_Guild::PageAs(Pages page) const {
    engine::GameObject* go = Page(page);
    return go ? go->GetComponent<T>() : nullptr;
}

void UI_Guild::InitNoGuild() {
    // Showing comes before the callbacks are set: ShowPage hides the page first, and a page drops
    // callbacks when hidden, so ones set earlier could be lost. The other page methods keep the
    // same order.
    ShowPage(Pages::UI_GuildMain_NoGuild);
    auto* list = PageAs<IGuildListPage>(Pages::UI_GuildMain_NoGuild);
    if (!list) return;
    list->makeGuild = [this] { InitCreateGuild(); };
    list->recommendGuild = [] {};
    // A join that waits for approval leaves the record without a guild: the list again, not an
    // empty main page.
    list->joinGuild = [this] { InitFirstPage(); };
}

void UI_Guild::InitGuild() {
    ShowPage(Pages::UI_GuildMain_Guild);
    auto* main = PageAs<IGuildMainPage>(Pages::UI_GuildMain_Guild);
    if (!main) return;
    main->business = [this] { InitBusiness(); };
    main->info = [this] { InitGuildInfo(Pages::UI_GuildMain_Guild); };
}

void UI_Guild::InitCreateGuild() {
    ShowPage(Pages::UI_GuildCreate);
    auto* create = PageAs<IGuildCreatePage>(Pages::UI_GuildCreate);
    if (!create) return;
    // Both ways out go through the saved record: after a founding it names the guild and the main
    // page opens, while a cancelled one returns to the guild list.
    create->closed = [this] { InitFirstPage(); };
    create->createdGuild = [this] { InitFirstPage(); };
    create->flagEditCallback = [this] {
        ShowEditor(UI_GuildEdit::kCreationMode, &UI_Guild::OnGuildEditClosedCreateGuild);
    };
}

void UI_Guild::InitBusiness() {
    ShowPage(Pages::UI_GuildBusiness);
    auto* business = PageAs<IGuildBusinessPage>(Pages::UI_GuildBusiness);
    if (!business) return;
    business->closed = [this] { InitFirstPage(); };
    business->info = [this] { InitGuildInfo(Pages::UI_GuildBusiness); };
}

void UI_Guild::InitGuildInfo(Pages from) {
    ShowPage(Pages::UI_GuildInfo);
    auto* info = PageAs<IGuildInfoPage>(Pages::UI_GuildInfo);
    if (!info) return;
    // The information page opens from two places and closes to where it came from: business
    // returns to business, anything else goes by the saved record.
    if (from == Pages::UI_GuildBusiness) {
        info->closedCallback = [this] { InitBusiness(); };
    } else {
        info->closedCallback = [this] { InitFirstPage(); };
    }
    info->dissolutionCallback = [this] { InitFirstPage(); };
    // A successful withdrawal empties the saved record, so this ends at the guild list; with the
    // record still in place it ends at the main page.
    info->withdrawCallback = [this] { InitFirstPage(); };
    info->flagEditCallback = [this] { ShowEditor(UI_GuildEdit::kInformationMode, &UI_Guild::OnGuildEditClosed); };
}

UI_GuildEdit* UI_Guild::Editor() const { return PageAs<UI_GuildEdit>(Pages::UI_GuildEdit); }

// Over the page below, which stays shown: the editor gets its mode and callback first, since
// its opening reads them.
void UI_Guild::ShowEditor(int mode, void (UI_Guild::*closed)()) {
    UI_GuildEdit* editor = Editor();
    if (!editor) return;
    // The handler is kept as a member pointer and called on this popup, so one method serves both
    // modes. The mode and the handler must belong together, as the handler decides which page
    // redraws its flag.
    editor->closedCallback = [this, closed] { (this->*closed)(); };
    editor->SetMode(mode);
    editor->gameObject().SetActive(true);
}

// Hides only the editor and has the page beneath redraw. Going through ShowPage instead would hide
// the creation page and cost it its callbacks.
void UI_Guild::OnGuildEditClosedCreateGuild() {
    if (UI_GuildEdit* editor = Editor()) editor->gameObject().SetActive(false);
    if (auto* create = PageAs<IGuildCreatePage>(Pages::UI_GuildCreate)) create->SetFlag();
}

// The same return for the information page, which draws its flag from the saved guild and not from
// the creation page's selection.
void UI_Guild::OnGuildEditClosed() {
    if (UI_GuildEdit* editor = Editor()) editor->gameObject().SetActive(false);
    if (auto* info = PageAs<IGuildInfoPage>(Pages::UI_GuildInfo)) info->SetFlag();
}

}  // namespace UIs
