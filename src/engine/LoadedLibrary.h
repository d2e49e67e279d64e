#pragma once

#include <SDL_loadso.h>

namespace engine {

// Libraries opened at run time (SDL_LoadObject) rather than linked, so that runs which never use
// them neither load them nor run their start-up code.

// Looks the function up by name in the opened library; false when it is missing.
template <class F>
bool BindFunction(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

}  // namespace engine
