// Feeds the save-record reader arbitrary text as one of the records a saved player's rows hold
// (chosen by the first byte). Any text is either refused or read; what is read must write out
// and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "userdata/Ability.h"
#include "userdata/CurrencyInfo.h"
#include "userdata/Equipment.h"
#include "userdata/Info.h"
#include "userdata/RankData.h"
#include "userdata/Record.h"
#include "userdata/Relic.h"
#include "userdata/SaveRecord.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    const auto read = Data::ReadSaveText<T>(text);
    if (!read) return;
    const std::string written = Data::WriteSaveText(*read);
    const auto reread = Data::ReadSaveText<T>(written);
    if (!reread || Data::WriteSaveText(*reread) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 7) {
        case 0: RoundTrip<Data::Equipment>(text); break;
        case 1: RoundTrip<Data::Record>(text); break;
        case 2: RoundTrip<Data::Relic>(text); break;
        case 3: RoundTrip<Data::CurrencyInfo>(text); break;
        case 4: RoundTrip<Data::Ability>(text); break;
        case 5: RoundTrip<Data::RankData>(text); break;
        default: RoundTrip<Data::Info>(text); break;
    }
    return 0;
}
