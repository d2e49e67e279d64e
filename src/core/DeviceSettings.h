#pragma once

namespace Scenes {

// What the login sets up on the device. The software renderer draws without mipmaps and a
// desktop has no sleep timer of the game's own, so the values are only kept for what reads them.
struct DeviceSettings {
    // Mipmap levels dropped from every texture: 0 keeps full resolution.
    static inline int globalTextureMipmapLimit = 0;
    static inline bool neverSleep = false;

    // The machine's memory in MB.
    static int SystemMemorySize();
};

}  // namespace Scenes
