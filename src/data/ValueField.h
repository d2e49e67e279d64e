#pragma once

#include <utility>

#include "engine/Event.h"

namespace Data {

// Base of an owned observable value; Owner tells screen values from controller values, so a
// watcher can take any value of one kind.
template <class Owner>
class ValueFieldBase {
public:
    virtual ~ValueFieldBase() = default;

    // Raised after every write, also of an unchanged value, with no sender and no arguments.
    engine::Event<> ValueChanged;

protected:
    void OnValueChanged() { ValueChanged.Raise(); }
};

template <class T, class Owner>
class ValueField : public ValueFieldBase<Owner> {
public:
    explicit ValueField(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    void SetValue(T value) {
        value_ = std::move(value);
        this->OnValueChanged();
    }

private:
    T value_;
};

}  // namespace Data
