#pragma once

#include "data/ValueField.h"

namespace Data {

struct UIFieldOwner;

// A value owned by a screen (a selected slot, a selected preset, a refresh flag).
using UIFieldBase = ValueFieldBase<UIFieldOwner>;
template <class T>
using UIField = ValueField<T, UIFieldOwner>;

}  // namespace Data
