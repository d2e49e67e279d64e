#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

// Any input is either refused or read; what is read must write out and read back to the same
// tree and the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = platform::json::Parse(text);
    if (!parsed) {
        return 0;
    }
    const std::string written = platform::json::Serialize(*parsed);
    const auto reread = platform::json::Parse(written);
    if (!reread || !(*reread == *parsed) || platform::json::Serialize(*reread) != written) {
        __builtin_trap();
    }
    return 0;
}
