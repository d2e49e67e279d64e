#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace platform::nrbf {

// Thrown inside the reader only; the public entry points turn it into an Error value.
class ParseFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A little-endian cursor over the stream that checks every read against the bytes left.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    // The fixed-size reads are inline: the parser makes several per record.
    std::uint8_t ReadByte() {
        Need(1);
        return bytes_[offset_++];
    }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittle(2)); }
    std::uint32_t ReadUInt32() { return ReadLittle(4); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    // As two halves, so a cut inside one says which.
    std::uint64_t ReadUInt64() {
        const std::uint64_t low = ReadUInt32();
        return low | (std::uint64_t{ReadUInt32()} << 32);
    }
    // A length-prefixed string: 7-bit encoded length, then that many UTF-8 bytes.
    std::string ReadString();
    // One UTF-8 encoded character.
    char32_t ReadChar();
    // A count that must be non-negative and leave room for at least minBytesEach per item.
    std::size_t ReadCount(const char* what, std::size_t minBytesEach);

    [[noreturn]] void Fail(const std::string& message, std::size_t at) const;
    [[noreturn]] void Fail(const std::string& message) const { Fail(message, offset_); }

private:
    void Need(std::size_t count) const {
        if (count > Remaining()) Truncated(count);
    }
    [[noreturn]] void Truncated(std::size_t count) const;
    // Up to four bytes, the first the least significant.
    std::uint32_t ReadLittle(std::size_t count) {
        Need(count);
        std::uint32_t value = 0;
        for (std::size_t i = count; i-- > 0;) value = (value << 8) | bytes_[offset_ + i];
        offset_ += count;
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace platform::nrbf
