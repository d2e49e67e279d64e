#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/UI_EventHandler.h"
#include "core/Util.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/BindEnum.h"

namespace UIBases {

// One binding enumeration of a screen and the kind it binds: Binds<engine::ui::Text, Texts>.
template <class T, class E>
struct Binds {
    using Kind = T;
    using Names = E;
};

// A screen's binding enumerations, declared once as its `Bindings`: its Init binds them all
// (BindAll) and its declaration (DeclareScreen) lists them for the template checks.
template <class... B>
struct BindingList {};

// Base of every screen, popup, HUD layer and list row. A screen names its controls in binding
// enumerations (IDLE_BIND_ENUM), binds each kind of control once in Init and fetches them by
// member:
//
//     IDLE_BIND_ENUM(Texts, T_Title, T_Gold)
//     using Bindings = BindingList<Binds<engine::ui::Text, Texts>>;
//     bool Init() override {
//         if (!UI_Base::Init()) return false;
//         BindAll(Bindings{});
//         Get<engine::ui::Text>(Texts::T_Gold)->text = "0";
//         return true;
//     }
//
// Subclasses that override Awake or Start call the base's.
class UI_Base : public engine::Component {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void(engine::ui::PointerEventData&)>;

    // Every screen can go back to a pool.
    void Awake() override;
    // Initialises the screen before its first frame.
    void Start() override;

    // True the first time only.
    virtual bool Init();

    // Binds one object of kind T (engine::GameObject or a component type) per member name of E,
    // in declaration order: the first active descendant of that exact name carrying T, the
    // screen itself first, depth-first. A name not found leaves an empty slot. Binding one kind
    // twice throws std::logic_error.
    template <class T, class E>
    void Bind(E);
    // Bind for every enumeration of the list, in its order.
    template <class... B>
    void BindAll(BindingList<B...>) {
        (Bind<typename B::Kind>(typename B::Names{}), ...);
    }

    // The object bound for T at the member's position; none when T was never bound.
    template <class T>
    T* Get(int idx) const;
    template <class T, class E>
        requires std::is_enum_v<E>
    T* Get(E member) const {
        return Get<T>(static_cast<int>(member));
    }
    // Looked up anew on every call: the first active descendant named tName carrying T.
    template <class T>
    T* Get(std::string_view tName) const;
    // T on the child at siblingIdx under the parent of the descendant named tName.
    template <class T>
    T* Get(std::string_view tName, int siblingIdx) const;

    // Stores obj at idx of an already bound kind; std::out_of_range otherwise.
    template <class T>
    void ManualAdd(int idx, T* obj);

    // Binds the action to a touch of go: it runs only while condition() holds, and so does the
    // press animation. Each call adds one more handler.
    static void BindEvent(engine::GameObject* go, Condition condition, Action action,
                          Utils::UIEffectType effect = Utils::UIEffectType::Bounce,
                          Utils::UIEvent type = Utils::UIEvent::Click);
    // Clears go's handlers; its press animations stay.
    static void UnbindEvent(engine::GameObject* go);

protected:
    bool isInit_ = false;

private:
    template <class T>
    static T* Find(engine::GameObject* go, std::string_view name) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return Util::FindChild(go, name, true);
        } else {
            return Util::FindChild<T>(go, name, true);
        }
    }

    std::unordered_map<std::type_index, std::vector<engine::Handle<engine::Object>>> objects_;
};

template <class T, class E>
void UI_Base::Bind(E) {
    static_assert(std::is_base_of_v<engine::Object, T>, "only objects and components can be bound");
    const auto names = engine::ui::BindNames<E>();
    auto [slot, added] = objects_.try_emplace(std::type_index(typeid(T)));
    if (!added) throw std::logic_error(gameObject().Name() + " binds one kind of control twice");
    slot->second.reserve(names.size());
    for (std::string_view name : names) slot->second.emplace_back(Find<T>(&gameObject(), name));
}

template <class T>
T* UI_Base::Get(int idx) const {
    auto slot = objects_.find(std::type_index(typeid(T)));
    if (slot == objects_.end() || idx < 0 || static_cast<std::size_t>(idx) >= slot->second.size()) return nullptr;
    return static_cast<T*>(slot->second[static_cast<std::size_t>(idx)].Get());
}

template <class T>
T* UI_Base::Get(std::string_view tName) const {
    return Find<T>(&gameObject(), tName);
}

template <class T>
T* UI_Base::Get(std::string_view tName, int siblingIdx) const {
    engine::GameObject* named = Util::FindChild(&gameObject(), tName, true);
    engine::GameObject* parent = named ? named->parent() : nullptr;
    if (!parent || siblingIdx < 0 || static_cast<std::size_t>(siblingIdx) >= parent->childCount()) return nullptr;
    engine::GameObject* sibling = parent->GetChild(static_cast<std::size_t>(siblingIdx));
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return sibling;
    } else {
        return sibling->GetComponent<T>();
    }
}

template <class T>
void UI_Base::ManualAdd(int idx, T* obj) {
    objects_.at(std::type_index(typeid(T))).at(static_cast<std::size_t>(idx)) = engine::Handle<engine::Object>(obj);
}

}  // namespace UIBases
