#include "sdk/speech/SpeechSdk.h"

#include "engine/core/StaticState.h"

namespace sdk::speech {
namespace {

SpeechSdk::Factory& Installed() {
    static SpeechSdk::Factory factory;
    static const engine::StaticStateReset reset("sdk::speech::SpeechSdk", [] { factory = nullptr; });
    return factory;
}

}  // namespace

void SpeechSdk::Install(Factory factory) { Installed() = std::move(factory); }

std::shared_ptr<SpeechSdk> SpeechSdk::Create() {
    const auto& factory = Installed();
    return factory ? factory() : nullptr;
}

}  // namespace sdk::speech
