#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/PoolingObject.h"
#include "core/ResourceManager.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Features {

// The rows of one recycling list, all made from one template, in creation order. A row is free
// or in use; the pool hands out the first free one, makes another when none is free, and takes
// rows back without destroying them. Rows are named "0", "1", ... in creation order.
template <class T>
class Pooling {
    static_assert(std::is_base_of_v<PoolingObject, T>, "pooled rows derive from PoolingObject");

public:
    // Make a new row when none is free.
    bool createMoreIfNeeded = true;
    // Told of every row made.
    engine::Event<T&> OnObjectCreationCallBack;

    Pooling& Initialize(std::string refObject, engine::GameObject* parent) {
        return Initialize(0, std::move(refObject), parent, false);
    }
    Pooling& Initialize(int amount, std::string refObject, engine::GameObject* parent, bool startState) {
        return Initialize(amount, std::move(refObject), parent, engine::Vector3{}, startState);
    }
    // Forgets the rows it held (without destroying them), then makes amount rows, each in use
    // when startState is set and free otherwise.
    Pooling& Initialize(int amount, std::string refObject, engine::GameObject* parent, engine::Vector3 worldPos,
                        bool startState);

    // The first free row, or a new one; none when every row is in use and no more may be made.
    // It goes under parent (default: the pool's parent) at position (default: the start position).
    T* Collect(engine::GameObject* parent = nullptr, std::optional<engine::Vector3> position = std::nullopt,
               bool localPosition = true);
    // The row stays in the pool, free.
    void Release(T* obj) {
        if (obj) obj->OnRelease();
    }
    std::vector<T*> GetAllWithState(bool active) const;
    // Makes one row from the template without adding it to the pool. Throws std::runtime_error
    // naming the path when the template does not resolve.
    T* CreateObject(engine::GameObject* parent = nullptr, std::optional<engine::Vector3> position = std::nullopt);

    std::size_t size() const { return items_.size(); }
    T* operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static constexpr std::string_view kPrefabs = "Prefabs/";

    // The resource manager puts "Prefabs/" in front of what it is given, so a full template path
    // ("Prefabs/UI/SubItem/<Row>") goes in without it and names the template preloaded at login.
    static std::string_view ResourcePath(std::string_view reference) {
        return reference.starts_with(kPrefabs) ? reference.substr(kPrefabs.size()) : reference;
    }
    engine::GameObject* ParentOr(engine::GameObject* parent) const { return parent ? parent : parent_.Get(); }

    engine::Handle<engine::GameObject> parent_;
    engine::Vector3 startPos_;
    std::string referenceObject_;
    std::vector<T*> items_;
};

template <class T>
Pooling<T>& Pooling<T>::Initialize(int amount, std::string refObject, engine::GameObject* parent,
                                   engine::Vector3 worldPos, bool startState) {
    parent_ = parent;
    referenceObject_ = std::move(refObject);
    startPos_ = worldPos;
    items_.clear();
    for (int i = 0; i < amount; ++i) {
        T* row = CreateObject();
        if (startState) {
            row->OnCollect();
        } else {
            row->OnRelease();
        }
        items_.push_back(row);
    }
    return *this;
}

template <class T>
T* Pooling<T>::Collect(engine::GameObject* parent, std::optional<engine::Vector3> position, bool localPosition) {
    T* row = nullptr;
    for (T* item : items_) {
        if (!item->isUsing()) {
            row = item;
            break;
        }
    }
    if (!row && createMoreIfNeeded) {
        row = CreateObject(parent, position);
        items_.push_back(row);
    }
    if (!row) return nullptr;
    row->gameObject().SetParent(ParentOr(parent), true);
    const engine::Vector3 at = position.value_or(startPos_);
    if (localPosition) {
        row->transform().localPosition = at;
    } else {
        row->transform().SetPosition(at);
    }
    row->OnCollect();
    return row;
}

template <class T>
std::vector<T*> Pooling<T>::GetAllWithState(bool active) const {
    std::vector<T*> rows;
    for (T* item : items_) {
        if (item->isUsing() == active) rows.push_back(item);
    }
    return rows;
}

template <class T>
T* Pooling<T>::CreateObject(engine::GameObject* parent, std::optional<engine::Vector3> position) {
    engine::GameObject* go = Managers::Manager::Resource()->Instantiate(ResourcePath(referenceObject_), 1, ParentOr(parent));
    if (!go) throw std::runtime_error("No row template at \"" + referenceObject_ + "\"");
    go->transform().localEulerAngles = {};
    go->transform().localScale = Define::One;
    T* row = go->GetOrAddComponent<T>();
    go->transform().localPosition = position.value_or(startPos_);
    go->SetName(row->objectName() + std::to_string(items_.size()));
    OnObjectCreationCallBack.Raise(*row);
    return row;
}

}  // namespace Features
