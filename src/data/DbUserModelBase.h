#pragma once

#include "data/DbEventArgs.h"
#include "engine/Event.h"

namespace Data {

// Base of every live user row: the receiver of its fields' second event. Rows are not copied,
// since their fields point back at them.
class DbUserModelBase {
public:
    virtual ~DbUserModelBase() = default;
    DbUserModelBase(const DbUserModelBase&) = delete;
    DbUserModelBase& operator=(const DbUserModelBase&) = delete;

    // Raised after any field of the row is written; the sender is the row.
    engine::Event<DbUserModelBase&, const DbEventArgs&> AnyValueChanged;

    void OnAnyValueChanged(const DbEventArgs& args) { AnyValueChanged.Raise(*this, args); }

protected:
    DbUserModelBase() = default;
};

}  // namespace Data
