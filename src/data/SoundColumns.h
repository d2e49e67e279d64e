#pragma once

// Sound effects as a design-table column; declared beside the sound manager's enumeration so the
// column reader finds it by argument lookup.

#include "core/SoundTypes.h"
#include "data/EnumColumns.h"

namespace Managers::Base {

inline const platform::nrbf::EnumDescriptor& DescribeEnum(SFXType) {
    static const platform::nrbf::EnumDescriptor descriptor = Data::MakeEnumDescriptor<SFXType>("SFXType");
    return descriptor;
}

}  // namespace Managers::Base
