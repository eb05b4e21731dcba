/*
 * Keeps one process-wide pair of densities in a function-local static, built on first use, which
 * the static methods read or replace as a whole.
 */
#include "android/AndroidDisplay.h"

#include "engine/core/StaticState.h"

namespace android {
namespace {

struct Densities {
    float xdpi = 320.0f;
    float ydpi = 320.0f;
};

Densities& State() {
    static Densities densities;
    // Being static, it registers the reset once, on the first access.
    static const engine::StaticStateReset reset("android::AndroidDisplay", &AndroidDisplay::Reset);
    return densities;
}

}  // namespace

float AndroidDisplay::xdpi() { return State().xdpi; }
float AndroidDisplay::ydpi() { return State().ydpi; }

void AndroidDisplay::SetDensities(float xdpi, float ydpi) {
    State() = Densities{xdpi, ydpi};
}

void AndroidDisplay::Reset() { State() = Densities{}; }

}  // namespace android
