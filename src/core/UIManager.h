#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/DefineTypes.h"
#include "core/UI_Popup.h"
#include "core/UI_Scene.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
}

namespace Managers::Base {

// Makes, stacks and closes every screen, each from the template named after its class (or the
// name given): popups on a stack with rising sorting orders, scene UIs beside it, single UIs
// kept by name and shown again, and sub-items under a given parent. Screens live under
// "@UI_Root"; a scene change destroys them, and every list here lets go of destroyed screens.
// Every popup shown or closed is told to the guide and re-arms the power-saving timer.
class UIManager {
public:
    static constexpr int kFirstPopupOrder = 20;
    static constexpr const char* kRootName = "@UI_Root";
    static constexpr const char* kCameraName = "UI Camera";
    static constexpr const char* kPopupFolder = "UI/Popup/";
    static constexpr const char* kSceneFolder = "UI/Scene/";
    static constexpr const char* kSubItemFolder = "UI/SubItem/";
    static constexpr const char* kWorldSpaceFolder = "UI/WorldSpace/";
    static constexpr const char* kPowerSavingName = "UI_PowerSaving";
    static constexpr float kPowerSavingSeconds = 300;
    // The power-saving screen covers everything, whatever the stack holds.
    static constexpr int kPowerSavingOrder = 1000;

    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // While false only the quit confirmation can be closed.
    bool CanClosePopup = true;
    // Set by screens for one another (the ranking screen while it is shown).
    bool IsOther = false;

    // None (and a log line) when the template is missing.
    template <class T>
    T* ShowPopupUI(std::string_view name = {});
    // Closes the top popup. False when none is open or closing is blocked; true also when the
    // top popup refused to close and stays open.
    bool ClosePopupUI();
    // Closes that popup wherever it stands, so a timer of one popup never closes another; false
    // when it is not open or closing is blocked.
    bool ClosePopupUI(UIBases::UI_Popup& popup);
    // Closes popups from the top until none is left or one stays open.
    void CloseAllPopupUI(bool haveCloseSound);
    // The first popup from the bottom that carries T.
    template <class T>
    T* GetPopupUI();
    // The first open popup carrying T that match accepts.
    template <class T, class Match>
    T* FindPopupUI(Match match);
    int PopupCount();
    int Order() const { return order_; }
    // An extra offset for the sorting order of the next popups.
    void SetTmpOrder(int order) { tmpAddedOrder_ = order; }

    template <class T>
    T* ShowSceneUI(std::string_view name = {});
    // The first open scene UI, in opening order, that carries T.
    template <class T>
    T* GetSceneUI();
    void CloseSceneUI(UIBases::UI_Scene* scene);

    // The cached one when it was shown before, activated again.
    template <class T>
    T* ShowSingleUI(std::string_view name = {});
    // Releases the object; its cache entry stays.
    void CloseSingleUI(UIBases::UI_Scene* scene);

    // A row or embedded part under parent, at local scale 1.
    template <class T>
    T* MakeSubItem(engine::GameObject* parent = nullptr, std::string_view name = {});
    // A world-space UI under parent, keeping its world position, drawn by the main camera.
    template <class T>
    T* MakeWorldSpace(engine::GameObject* parent = nullptr, std::string_view name = {});

    // The canvas of a screen: the UI camera, the reference resolution, the safe area; sort false
    // draws it at order 0.
    void SetCanvas(engine::GameObject& go, bool needRaycast, bool sort);

    // Stops the power-saving timer and, unless told not to, starts it again.
    void SetPowerSavingTimer(bool doNotRestart);
    void StartPowerSaving();

    // Opens the entrance popup of a dungeon kind and gives it the field; nothing for Promotion or
    // a kind without one. A forced refresh waits while a summon result or an ability change runs.
    void OpenDungeonEntrance(Data::FieldType field, bool forceRefresh);
    // The entrance popup's class name for a field kind; empty when it has none.
    static std::string_view DungeonEntranceName(Data::FieldType field);

    // The reward log (T is UI_RewardLog): the first such open scene UI, kept once found.
    template <class T>
    T* RewardLog();

    // "@UI_Root", found or made anew once the previous one is gone.
    engine::GameObject* Root();
    engine::Camera* UICamera();
    // Closes every popup and forgets the scene UIs (their objects stay).
    void Clear();

    // The popup close effect, when the sound manager is there.
    static void PlayCloseSound();
    // The name a screen's template has: its class name without namespaces.
    static std::string ClassName(const std::type_info& type);

private:
    template <class T>
    static std::string NameOf(std::string_view name) {
        return name.empty() ? ClassName(typeid(T)) : std::string(name);
    }

    engine::GameObject* Instantiate(std::string_view folder, const std::string& name, engine::GameObject* parent);
    void PushPopup(UIBases::UI_Popup& popup);
    UIBases::UI_Scene* FindSingle(const std::string& name);
    static void PlaceSubItem(engine::GameObject& go, engine::GameObject* parent);
    static void PlaceWorldSpace(engine::GameObject& go, engine::GameObject* parent);
    // Lets go of screens destroyed without being closed (a scene change, a direct destroy).
    void Prune();
    engine::Routine PowerSaving();

    int order_ = kFirstPopupOrder;
    int tmpAddedOrder_ = 0;
    std::vector<engine::Handle<UIBases::UI_Popup>> popups_;
    std::vector<engine::Handle<UIBases::UI_Scene>> sceneUIs_;
    std::map<std::string, engine::Handle<UIBases::UI_Scene>, std::less<>> singleUIs_;
    float matchWidthOrHeight_ = 0;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::Camera> uiCamera_;
    engine::Handle<UIBases::UI_Scene> rewardLog_;
    // Owns the power-saving routine, so it never outlives the manager.
    std::shared_ptr<engine::LifeToken> life_;
};

template <class T>
T* UIManager::ShowPopupUI(std::string_view name) {
    static_assert(std::is_base_of_v<UIBases::UI_Popup, T>);
    engine::GameObject* go = Instantiate(kPopupFolder, NameOf<T>(name), Root());
    if (!go) return nullptr;
    T* popup = go->GetOrAddComponent<T>();
    PushPopup(*popup);
    return popup;
}

template <class T>
T* UIManager::GetPopupUI() {
    return FindPopupUI<T>([](T&) { return true; });
}

template <class T, class Match>
T* UIManager::FindPopupUI(Match match) {
    Prune();
    for (const auto& popup : popups_) {
        T* found = popup->gameObject().template GetComponent<T>();
        if (found && match(*found)) return found;
    }
    return nullptr;
}

template <class T>
T* UIManager::ShowSceneUI(std::string_view name) {
    static_assert(std::is_base_of_v<UIBases::UI_Scene, T>);
    engine::GameObject* go = Instantiate(kSceneFolder, NameOf<T>(name), Root());
    if (!go) return nullptr;
    T* scene = go->GetOrAddComponent<T>();
    sceneUIs_.emplace_back(scene);
    return scene;
}

template <class T>
T* UIManager::GetSceneUI() {
    Prune();
    for (const auto& scene : sceneUIs_) {
        if (T* found = scene->gameObject().template GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* UIManager::RewardLog() {
    if (!rewardLog_) rewardLog_ = engine::Handle<UIBases::UI_Scene>(GetSceneUI<T>());
    return dynamic_cast<T*>(rewardLog_.Get());
}

template <class T>
T* UIManager::ShowSingleUI(std::string_view name) {
    static_assert(std::is_base_of_v<UIBases::UI_Scene, T>);
    const std::string key = NameOf<T>(name);
    if (UIBases::UI_Scene* cached = FindSingle(key)) {
        T* single = cached->gameObject().GetOrAddComponent<T>();
        cached->gameObject().SetActive(true);
        return single;
    }
    engine::GameObject* go = Instantiate(kSceneFolder, key, Root());
    if (!go) return nullptr;
    T* single = go->GetOrAddComponent<T>();
    singleUIs_.insert_or_assign(key, engine::Handle<UIBases::UI_Scene>(single));
    return single;
}

template <class T>
T* UIManager::MakeSubItem(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* go = Instantiate(kSubItemFolder, NameOf<T>(name), nullptr);
    if (!go) return nullptr;
    PlaceSubItem(*go, parent);
    return go->GetOrAddComponent<T>();
}

template <class T>
T* UIManager::MakeWorldSpace(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* go = Instantiate(kWorldSpaceFolder, NameOf<T>(name), nullptr);
    if (!go) return nullptr;
    PlaceWorldSpace(*go, parent);
    return go->GetOrAddComponent<T>();
}

}  // namespace Managers::Base
