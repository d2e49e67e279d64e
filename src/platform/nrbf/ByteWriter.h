#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/nrbf/Records.h"

namespace platform::nrbf {

// Little-endian output in the format's encodings.
class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
    void UInt32(std::uint32_t value);
    void UInt64(std::uint64_t value);
    // Length-prefixed: 7-bit encoded byte count, then the UTF-8 bytes.
    void String(std::string_view text);

    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace platform::nrbf
