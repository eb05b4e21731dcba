#pragma once

#include <SDL.h>

#include <string>

namespace engine::render {

// The window library's functions the window calls, from SDL2 mapped on first use
// (engine::SharedLibrary): a run that opens no window never maps SDL, nor the display, sound
// server and desktop bus libraries it pulls in.
struct SdlLibrary {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver = nullptr;
    decltype(&::SDL_GetDisplayUsableBounds) GetDisplayUsableBounds = nullptr;
    decltype(&::SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&::SDL_GetWindowID) GetWindowID = nullptr;
    decltype(&::SDL_SetWindowSize) SetWindowSize = nullptr;
    decltype(&::SDL_IsScreenSaverEnabled) IsScreenSaverEnabled = nullptr;
    decltype(&::SDL_EnableScreenSaver) EnableScreenSaver = nullptr;
    decltype(&::SDL_DisableScreenSaver) DisableScreenSaver = nullptr;
    decltype(&::SDL_CreateRenderer) CreateRenderer = nullptr;
    decltype(&::SDL_DestroyRenderer) DestroyRenderer = nullptr;
    decltype(&::SDL_RenderSetLogicalSize) RenderSetLogicalSize = nullptr;
    decltype(&::SDL_CreateTexture) CreateTexture = nullptr;
    decltype(&::SDL_DestroyTexture) DestroyTexture = nullptr;
    decltype(&::SDL_LockTexture) LockTexture = nullptr;
    decltype(&::SDL_UnlockTexture) UnlockTexture = nullptr;
    decltype(&::SDL_RenderClear) RenderClear = nullptr;
    decltype(&::SDL_RenderCopy) RenderCopy = nullptr;
    decltype(&::SDL_RenderPresent) RenderPresent = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_PushEvent) PushEvent = nullptr;
    decltype(&::SDL_RenderLogicalToWindow) RenderLogicalToWindow = nullptr;
    // Typing: text input with the IME, and the clipboard for copy and paste.
    decltype(&::SDL_StartTextInput) StartTextInput = nullptr;
    decltype(&::SDL_GetClipboardText) GetClipboardText = nullptr;
    decltype(&::SDL_SetClipboardText) SetClipboardText = nullptr;
    decltype(&::SDL_free) Free = nullptr;
    // Audio capture, for the microphone.
    decltype(&::SDL_GetNumAudioDevices) GetNumAudioDevices = nullptr;
    decltype(&::SDL_GetAudioDeviceName) GetAudioDeviceName = nullptr;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_DequeueAudio) DequeueAudio = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;

    // The functions, mapped once per process; null, with the reason in `error`, when the library
    // cannot be loaded.
    static const SdlLibrary* Get(std::string& error);
};

}  // namespace engine::render
