#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DbField.h"

namespace Data {

// A list-valued column of a live row. Its elements are fields of their own, owned by the list.
template <class T>
class DbFieldList : public DbFieldBase {
public:
    using Element = DbField<T>;
    using Elements = std::vector<std::unique_ptr<Element>>;

    // One element per value, each bound to the row with the list's id.
    DbFieldList(const std::vector<T>& values, std::int32_t id, DbUserModelBase* parent) : DbFieldBase(id, parent) {
        elements_.reserve(values.size());
        for (const T& value : values) elements_.push_back(std::make_unique<Element>(value, id, parent));
    }

    // Replaces the elements without announcing: for a row being built, which nobody can be
    // listening to yet.
    void Load(const std::vector<T>& values) {
        Elements loaded;
        loaded.reserve(values.size());
        for (const T& value : values) loaded.push_back(std::make_unique<Element>(value, Id(), Model()));
        elements_ = std::move(loaded);
    }

    // The elements themselves; a caller that changes them in place announces it with ValueUpdated.
    Elements& Value() { return elements_; }
    const Elements& Value() const { return elements_; }
    std::size_t Count() const { return elements_.size(); }

    // Replaces the elements.
    void SetValue(Elements elements) {
        elements_ = std::move(elements);
        AnnounceWrite();
    }

    // Writes element idx through its own field, then announces the list write.
    // Throws std::out_of_range, before anything is stored, for an index outside the list.
    void SetValue(int idx, T set) {
        elements_.at(static_cast<std::size_t>(idx))->SetValue(std::move(set));
        AnnounceWrite();
    }

    // Writes the first element whose value matches; nothing happens when none does.
    template <std::predicate<const T&> Predicate>
    void SetValue(Predicate predicate, T set) {
        if (auto idx = IndexOf(predicate)) SetValue(static_cast<int>(*idx), std::move(set));
    }

    // Appends the field as it is, keeping its own binding; only the list's listeners hear of it.
    void Add(std::unique_ptr<Element> added) {
        elements_.push_back(std::move(added));
        OnValueChanged(Id());
    }

    // Removes that very field (not an equal value) and hands it back; none when it is not in the
    // list. The list's listeners hear of it either way, unless no field was given.
    std::unique_ptr<Element> Remove(const Element* removed) {
        if (!removed) return nullptr;
        std::unique_ptr<Element> taken;
        for (auto it = elements_.begin(); it != elements_.end(); ++it) {
            if (it->get() == removed) {
                taken = std::move(*it);
                elements_.erase(it);
                break;
            }
        }
        OnValueChanged(Id());
        return taken;
    }

    // Announces an in-place change of an element's contents to the list's listeners only.
    void ValueUpdated(std::int32_t id) { OnValueChanged(id); }

    // The action must not remove elements (a later fetch then throws std::out_of_range); elements
    // it adds are not visited.
    template <std::invocable<const T&> Action>
    void ForEach(Action action) const {
        const std::size_t count = elements_.size();
        for (std::size_t i = 0; i < count; ++i) action(elements_.at(i)->Value());
    }

    template <std::predicate<const T&> Predicate>
    bool Have(Predicate predicate) const {
        return IndexOf(predicate).has_value();
    }

    // The first matching value; throws std::runtime_error when none matches.
    template <std::predicate<const T&> Predicate>
    T Get(Predicate predicate) const {
        if (auto idx = IndexOf(predicate)) return elements_[*idx]->Value();
        throw std::runtime_error("잘못된 값을 불러오려합니다.");
    }

    // Binds the list; its elements keep their own binding.
    DbFieldList& SetId(std::int32_t id, DbUserModelBase* parent) {
        Bind(id, parent);
        return *this;
    }

    std::vector<T> ToList() const {
        std::vector<T> values;
        values.reserve(elements_.size());
        for (const auto& element : elements_) values.push_back(element->Value());
        return values;
    }

    std::string GetValue() const override {
        return ListText(elements_, [](const auto& element) { return element->GetValue(); });
    }

private:
    // The count is read again at every step, since a predicate may change the list.
    template <class Predicate>
    std::optional<std::size_t> IndexOf(Predicate& predicate) const {
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (predicate(elements_[i]->Value())) return i;
        }
        return std::nullopt;
    }

    Elements elements_;
};

}  // namespace Data
