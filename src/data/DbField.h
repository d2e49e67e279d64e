#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/DbEventArgs.h"
#include "data/DbUserModelBase.h"
#include "engine/Event.h"
#include "data/FieldText.h"

namespace Data {

// Base of the observable columns of a live row (single values and lists): the owning row and
// the row id that the events carry. A field made without a row is unbound (id 0, no row).
class DbFieldBase {
public:
    virtual ~DbFieldBase() = default;
    DbFieldBase(const DbFieldBase&) = delete;
    DbFieldBase& operator=(const DbFieldBase&) = delete;

    // Raised by every write, also of an unchanged value; the sender is the field.
    engine::Event<DbFieldBase&, const DbEventArgs&> ValueChanged;

    std::int32_t Id() const { return id_; }
    DbUserModelBase* Model() const { return model_; }

    // The value's text form (display only: a list of flags gives [True,False], which is not JSON).
    virtual std::string GetValue() const = 0;

protected:
    DbFieldBase() = default;
    DbFieldBase(std::int32_t id, DbUserModelBase* parent) : id_(id), model_(parent) {}

    void Bind(std::int32_t id, DbUserModelBase* parent) {
        id_ = id;
        model_ = parent;
    }

    void OnValueChanged(std::int32_t id) {
        if (ValueChanged.HasHandlers()) ValueChanged.Raise(*this, DbEventArgs{id});
    }

    // The field's listeners first, then the row's; the id is read again in between because a
    // listener may rebind the field.
    void AnnounceWrite() {
        OnValueChanged(id_);
        if (model_) model_->OnAnyValueChanged(DbEventArgs{id_});
    }

private:
    std::int32_t id_ = 0;
    DbUserModelBase* model_ = nullptr;
};

// One observable column of a live row.
template <class T>
class DbField : public DbFieldBase {
public:
    DbField(T value, std::int32_t id, DbUserModelBase* parent) : DbFieldBase(id, parent), value_(std::move(value)) {}
    explicit DbField(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    // Stores without comparing, then raises the field's ValueChanged and the row's AnyValueChanged.
    // An unbound field reaches its own listeners only.
    void SetValue(T value) {
        value_ = std::move(value);
        AnnounceWrite();
    }

    // Stores without announcing: for a row being built, which nobody can be listening to yet.
    void Load(T value) { value_ = std::move(value); }

    // Binds the field without touching or announcing its value.
    DbField& SetId(std::int32_t id, DbUserModelBase* parent) {
        Bind(id, parent);
        return *this;
    }

    std::string GetValue() const override { return FieldText(value_); }

private:
    T value_;
};

}  // namespace Data
