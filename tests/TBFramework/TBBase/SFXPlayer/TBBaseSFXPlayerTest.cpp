/*
 * Checks the sound effect player: when it accepts an effect, which id it returns, and when it
 * reports completion. The player has one voice, so starting an effect cuts the one before it, and
 * CurrentSoundID is -1 while nothing plays. A fake settings proxy is registered and then picked up
 * by the proxy manager, after which tests switch effects off through its event. Clips are built in
 * memory, or written as WAV files where the code under test loads them by resource path. The last
 * test follows the parental guidance prompt, which plays through the same player.
 */
#include "TBFramework/TBBase/SFXPlayer/TBBaseSFXPlayer.h"

#include <gmock/gmock.h>

#include "../Language/LanguageTestSupport.h"
#include "TBFramework/TBBase/Facades/ITBGameSettingsProxy.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/ParentsLock/TBBaseParentalGuidance.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/GameObject.h"

namespace {

using namespace TB::Base;
using SFXPlayer::TBBaseSFXPlayer;

class SwitchableSettings : public ITBGameSettingsProxy {
public:
    static inline bool sfx = true;
    // The proxy is created through the registration, not by the test, so the constructor leaves
    // its address here for tests that need to raise the event.
    static inline SwitchableSettings* last = nullptr;
    engine::Event<TBGameSettingsProxySetting, bool> changed;
    SwitchableSettings() { last = this; }
    engine::Event<TBGameSettingsProxySetting, bool>& OnSettingChanged() override { return changed; }
    void Dispose() override {}
    // Answers true for the SFX setting alone; other settings read as off.
    bool GetSettingState(TBGameSettingsProxySetting setting) override { return setting == TBGameSettingsProxySetting::SFX && sfx; }
};

class TBBaseSFXPlayerTest : public language_test::LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        // The flag is static and outlives a test, so it is set again each time.
        SwitchableSettings::sfx = true;
    }
    void WithSettingsModule() {
        // Registration has to come before Initialize, which looks for the proxy.
        TBBaseReflectionHelper::Register<ITBGameSettingsProxy, SwitchableSettings>("SwitchableSettings");
        TBGameSettingsProxyManager::Instance().Initialize();
    }
    static std::shared_ptr<engine::AudioClip> Clip(float seconds) {
        // One channel at 48000 samples per second, so half a second is 24000 samples of constant
        // level.
        return engine::AudioClip::Create("Prompt", 1, 48000, std::vector<float>(static_cast<size_t>(seconds * 48000), 0.2f));
    }
    void WriteClip(const std::string& resource, float seconds) {
        // The resource "Prompts/English" becomes Resources/Prompts/English.wav under the content
        // folder.
        const auto file = contentPath() / "Resources" / (resource + ".wav");
        std::filesystem::create_directories(file.parent_path());
        auto wav = engine::WavFileWriter::Open(file, 48000, 1);
        const std::vector<float> samples(static_cast<size_t>(seconds * 48000), 0.2f);
        wav->Write(samples.data(), static_cast<int>(samples.size()));
        wav->Close();
    }
};

TEST_F(TBBaseSFXPlayerTest, WithoutASettingsModuleEffectsAreOffUnlessIgnored) {
    // Nothing is registered here, so the manager finds no settings and effects count as off.
    TBGameSettingsProxyManager::Instance().Initialize();
    auto* player = TBBaseSFXPlayer::Instance();
    EXPECT_FALSE(player->gameObject()->activeSelf()) << "idle: the object is inactive";
    EXPECT_EQ(player->PlaySFX(Clip(0.5f), false), -1);
    // The second argument bypasses the effects setting, but a missing clip is still refused.
    EXPECT_EQ(player->PlaySFX(nullptr, true), -1);
    const int id = player->PlaySFX(Clip(0.5f), true);
    EXPECT_GE(id, 0);
    EXPECT_EQ(player->CurrentSoundID(), id);
    // Starts at -2, which is neither an id nor the -1 for no sound, so any call of the handler
    // would show.
    int completed = -2;
    player->OnSFXPlaybackComplete.Add([&](int done) { completed = done; });
    // The clip lasts 0.5 seconds: 0.4 is still inside it, and the further 0.2 passes its end.
    RunFor(0.4f);
    EXPECT_EQ(completed, -2);
    RunFor(0.2f);
    EXPECT_EQ(completed, id) << "raised when the effect ends by itself";
    EXPECT_EQ(player->CurrentSoundID(), -1);
    EXPECT_FALSE(player->gameObject()->activeSelf());
}

TEST_F(TBBaseSFXPlayerTest, OneVoiceAtATimeAndStopsOnlyByTheCurrentId) {
    WithSettingsModule();
    auto* player = TBBaseSFXPlayer::Instance();
    int completions = 0;
    player->OnSFXPlaybackComplete.Add([&](int) { ++completions; });
    const int first = player->PlaySFX(Clip(2.0f), false);
    Step();
    // Starting the second effect cuts the first, whose id is stale from here on.
    const int second = player->PlaySFX(Clip(2.0f), false);
    ASSERT_GE(second, 0);
    player->StopSFX(first);
    Step();
    EXPECT_EQ(player->CurrentSoundID(), second) << "an old id stops nothing";
    SwitchableSettings::last->changed.Invoke(TBGameSettingsProxySetting::Music, false);
    EXPECT_EQ(player->CurrentSoundID(), second) << "only the effects switch counts";
    SwitchableSettings::last->changed.Invoke(TBGameSettingsProxySetting::SFX, false);
    EXPECT_EQ(player->CurrentSoundID(), -1) << "switching effects off stops the current one";
    // GetSettingState would still answer true, so this refusal comes from the value the event
    // carried.
    EXPECT_EQ(player->PlaySFX(Clip(1.0f), false), -1);
    EXPECT_EQ(completions, 0) << "cut and stopped effects raise nothing";
    EXPECT_EQ(engine::AudioMixer::Instance().playingSourceCount(), 0);
}

TEST_F(TBBaseSFXPlayerTest, EveryEnglishVariantPlaysTheEnglishClip) {
    WriteBuild("GooglePlay", "English", {"English", "EnglishGB"});
    SetDevice(engine::SystemLanguage::English, "en_IE");
    // The build offers EnglishGB and the device selects it, yet only clips named for plain English
    // are written below.
    ASSERT_EQ(TBBaseLanguageManager::Instance().Language(), TBBaseLanguage::EnglishGB);
    WriteClip("Prompts/English", 0.3f);
    WriteClip("Prompts/EnglishLoud", 0.3f);
    auto* player = TBBaseSFXPlayer::Instance();
    EXPECT_GE(player->PlayLocalizedSFX("Prompts", true), 0);
    EXPECT_EQ(engine::AudioMixer::Instance().events().back().clip, "English");
    // The extra text is appended to the language name, giving "EnglishLoud".
    EXPECT_GE(player->PlayLocalizedSFX("Prompts", "Loud", true), 0);
    EXPECT_EQ(engine::AudioMixer::Instance().events().back().clip, "EnglishLoud");
    EXPECT_EQ(player->PlayLocalizedSFX("Missing", true), -1);
}

TEST_F(TBBaseSFXPlayerTest, TheGuidancePromptStopsOnlyWhileItIsStillTheEffectPlaying) {
    WithSettingsModule();
    WriteClip("ParentalGuidance/English", 2.0f);
    TBBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
    auto* player = TBBaseSFXPlayer::Instance();
    EXPECT_EQ(TBBaseParentalGuidance::CurrentSoundID, player->CurrentSoundID());
    TBBaseParentalGuidance::StopGuidanceRequiredSFX();
    EXPECT_EQ(player->CurrentSoundID(), -1);
    // A stopped prompt leaves its stored id at 0, unlike the player, which uses -1.
    EXPECT_EQ(TBBaseParentalGuidance::CurrentSoundID, 0);

    TBBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
    // Cuts the prompt, so the id stored for it no longer matches the player's current one.
    const int other = player->PlaySFX(Clip(2.0f), false);
    TBBaseParentalGuidance::StopGuidanceRequiredSFX();
    EXPECT_EQ(player->CurrentSoundID(), other) << "an effect other code started is left alone";

    SwitchableSettings::last->changed.Invoke(TBGameSettingsProxySetting::SFX, false);
    TBBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
    EXPECT_EQ(TBBaseParentalGuidance::CurrentSoundID, -1) << "effects off: nothing plays";
    // Stopping is harmless when the prompt was refused and its stored id is -1.
    TBBaseParentalGuidance::StopGuidanceRequiredSFX();
    EXPECT_EQ(player->CurrentSoundID(), -1);
}

}  // namespace
