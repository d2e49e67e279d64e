#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// Sample data as one mixer decoded it; only that mixer reads it.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

// A decoded sound, shared by every source that plays it.
class AudioClip {
public:
    AudioClip(std::string name, float length, std::unique_ptr<AudioClipData> data = nullptr)
        : name_(std::move(name)), length_(length), data_(std::move(data)) {}

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    const AudioClipData* data() const { return data_.get(); }

private:
    std::string name_;
    float length_ = 0;
    std::unique_ptr<AudioClipData> data_;
};

}  // namespace engine
