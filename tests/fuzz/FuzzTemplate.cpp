// Feeds the screen-template reader arbitrary text: it always gives a template, listing what was
// wrong, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/template/TemplateParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!engine::TemplateParser::Parse(text, "Prefabs/Fuzz")) __builtin_trap();
    return 0;
}
