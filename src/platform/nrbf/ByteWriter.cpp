/*
 * Appends integers and strings to one growing buffer, low byte first, building the wider integers
 * from the narrower writes.
 */
#include "platform/nrbf/ByteWriter.h"

namespace platform::nrbf {

void ByteWriter::UInt32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::UInt64(std::uint64_t value) {
    UInt32(static_cast<std::uint32_t>(value));
    UInt32(static_cast<std::uint32_t>(value >> 32));
}

void ByteWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        // The high bit marks that more follows: 300 is written as 0xAC 0x02, an empty text as one
        // zero byte.
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

} // namespace platform::nrbf
