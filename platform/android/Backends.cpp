/*
 * Keeps one process-wide slot for each kind of backend, each given a function that makes its
 * default. The getters, the Install overloads and Reset all pass straight on to these slots.
 */
#include "android/Backends.h"

#include "android/dialogs/HeadlessNativeDialogs.h"
#include "android/gallery/FolderGallery.h"
#include "android/settings/FileNativeSettings.h"
#include "engine/core/BackendSlot.h"
#include "engine/core/StaticState.h"

namespace android {
namespace {

using engine::BackendSlot;
using engine::MakeBackend;

// The stand-ins, in one place.
struct Slots {
    BackendSlot<NativeSettings> settings{&MakeBackend<NativeSettings, FileNativeSettings>};
    BackendSlot<NativeDialogs> dialogs{&MakeBackend<NativeDialogs, HeadlessNativeDialogs>};
    BackendSlot<android::Gallery> gallery{&MakeBackend<android::Gallery, FolderGallery>};
};

Slots& State() {
    static Slots slots;
    static const engine::StaticStateReset reset("android::Backends", &Backends::Reset);
    return slots;
}

}  // namespace

std::shared_ptr<NativeSettings> Backends::Settings() { return State().settings.Get(); }
std::shared_ptr<NativeDialogs> Backends::Dialogs() { return State().dialogs.Get(); }
std::shared_ptr<android::Gallery> Backends::Gallery() { return State().gallery.Get(); }

// The pointer's type picks the slot, so a bare nullptr would be ambiguous; a null has to be passed
// as a typed shared_ptr.
void Backends::Install(std::shared_ptr<NativeSettings> backend) { State().settings.Install(std::move(backend)); }
void Backends::Install(std::shared_ptr<NativeDialogs> backend) { State().dialogs.Install(std::move(backend)); }
// Qualified because after Backends:: a plain Gallery would name the method, not the type.
void Backends::Install(std::shared_ptr<android::Gallery> backend) { State().gallery.Install(std::move(backend)); }

// Goes slot by slot, so a slot added to the struct needs its own line here.
void Backends::Reset() {
    auto& slots = State();
    slots.settings.Reset();
    slots.dialogs.Reset();
    slots.gallery.Reset();
}

}  // namespace android
