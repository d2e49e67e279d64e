#pragma once

#include "data/ValueField.h"

namespace Data {

struct ControllerFieldOwner;

using ControllerFieldBase = ValueFieldBase<ControllerFieldOwner>;

// A value derived by a controller (combat power, the current field kind, a claimable flag).
template <class T>
class ControllerField : public ValueField<T, ControllerFieldOwner> {
public:
    using ValueField<T, ControllerFieldOwner>::ValueField;

    // Never read or changed by the field itself: an owner sets it before a write so that a
    // listener can tell two kinds of change apart.
    bool check = true;
};

}  // namespace Data
