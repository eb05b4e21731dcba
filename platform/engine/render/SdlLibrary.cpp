/*
 * Maps the SDL2 shared library and fills a table of function pointers from it, so the window and
 * clipboard code call SDL through the table and not through symbols linked at build time.
 * SdlLibrary::Get passes Load to SharedLibrary::LoadOnce, and Load opens the library and binds the
 * functions one after another. The table is usable only if each of those steps succeeds; otherwise
 * the caller gets null and a reason to show.
 */
#include "engine/render/SdlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine::render {
namespace {

// True means that the library opened and each listed symbol was bound. On false, `f` may be partly
// filled, because the chain stops at the first step that fails. A function added to the struct
// needs a Bind here too: without one its pointer stays null and the first call through it crashes.
bool Load(SdlLibrary& f, std::string& e) {
    SharedLibrary library;
    // The && order matters: nothing can be bound before the library is open, and stopping at the
    // first failure leaves that step's message in `e`.
    bool ok = SharedLibrary::TryOpen("libSDL2-2.0.so.0", library, e) &&
              library.Bind(f.SetHint, "SDL_SetHint", e) &&
              library.Bind(f.InitSubSystem, "SDL_InitSubSystem", e) &&
              library.Bind(f.QuitSubSystem, "SDL_QuitSubSystem", e) &&
              library.Bind(f.Quit, "SDL_Quit", e) &&
              library.Bind(f.GetError, "SDL_GetError", e) &&
              library.Bind(f.GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver", e) &&
              library.Bind(f.GetDisplayUsableBounds, "SDL_GetDisplayUsableBounds", e) &&
              library.Bind(f.CreateWindow, "SDL_CreateWindow", e) &&
              library.Bind(f.DestroyWindow, "SDL_DestroyWindow", e) &&
              library.Bind(f.GetWindowID, "SDL_GetWindowID", e) &&
              library.Bind(f.SetWindowSize, "SDL_SetWindowSize", e) &&
              library.Bind(f.IsScreenSaverEnabled, "SDL_IsScreenSaverEnabled", e) &&
              library.Bind(f.EnableScreenSaver, "SDL_EnableScreenSaver", e) &&
              library.Bind(f.DisableScreenSaver, "SDL_DisableScreenSaver", e) &&
              library.Bind(f.CreateRenderer, "SDL_CreateRenderer", e) &&
              library.Bind(f.DestroyRenderer, "SDL_DestroyRenderer", e) &&
              library.Bind(f.RenderSetLogicalSize, "SDL_RenderSetLogicalSize", e) &&
              library.Bind(f.CreateTexture, "SDL_CreateTexture", e) &&
              library.Bind(f.DestroyTexture, "SDL_DestroyTexture", e) &&
              library.Bind(f.LockTexture, "SDL_LockTexture", e) &&
              library.Bind(f.UnlockTexture, "SDL_UnlockTexture", e) &&
              library.Bind(f.RenderClear, "SDL_RenderClear", e) &&
              library.Bind(f.RenderCopy, "SDL_RenderCopy", e) &&
              library.Bind(f.RenderPresent, "SDL_RenderPresent", e) &&
              library.Bind(f.PollEvent, "SDL_PollEvent", e) &&
              library.Bind(f.PushEvent, "SDL_PushEvent", e) &&
              library.Bind(f.RenderLogicalToWindow, "SDL_RenderLogicalToWindow", e) &&
              library.Bind(f.StartTextInput, "SDL_StartTextInput", e) &&
              library.Bind(f.GetClipboardText, "SDL_GetClipboardText", e) &&
              library.Bind(f.SetClipboardText, "SDL_SetClipboardText", e) &&
              library.Bind(f.Free, "SDL_free", e) &&
              library.Bind(f.GetNumAudioDevices, "SDL_GetNumAudioDevices", e) &&
              library.Bind(f.GetAudioDeviceName, "SDL_GetAudioDeviceName", e) &&
              library.Bind(f.OpenAudioDevice, "SDL_OpenAudioDevice", e) &&
              library.Bind(f.PauseAudioDevice, "SDL_PauseAudioDevice", e) &&
              library.Bind(f.DequeueAudio, "SDL_DequeueAudio", e) &&
              library.Bind(f.CloseAudioDevice, "SDL_CloseAudioDevice", e);
    // Puts the purpose in front of the low-level reason, so the message tells what needed the
    // library as well as what failed.
    if (!ok) e = "a window needs SDL2: " + e;
    return ok;
}

}  // namespace

const SdlLibrary* SdlLibrary::Get(std::string& error) {
    return SharedLibrary::LoadOnce(&Load, error);
}

}  // namespace engine::render
