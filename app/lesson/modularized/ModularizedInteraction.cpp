/*
 * Sets up the warm-up from one data record: voices for question, answer and word, three answers
 * dealt to random objects, the two pictures, and the intervals at which the answers come in. Setup
 * does all of this in one call; afterwards showUiBehaviour reports each object it is about to
 * show, and OnUiReadyToShow plays that object's voice. Parts that are not assigned are skipped.
 */
#include "app/lesson/modularized/ModularizedInteraction.h"

#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/PagePicture.h"
#include "engine/audio/AudioClip.h"
#include "TBFramework/common/RandomList.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {
namespace {

constexpr float ShortInterval = 0.2f;

// Null when there is no sound manager, the name is empty or no sound has that name.
Core::PlayVOBehaviour::Sound FindSound(const std::string& name) {
    auto* hub = Core::ActivitySoundManager::Instance();
    if (!hub || name.empty()) return nullptr;
    const auto& sounds = hub->SoundsDictionary();
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second;
}

// An unknown sound gives an empty list, not a list holding a null entry.
std::vector<Core::PlayVOBehaviour::Sound> Playlist(const std::string& name) {
    auto sound = FindSound(name);
    if (!sound) return {};
    return {std::move(sound)};
}

}  // namespace

void ModularizedInteraction::Setup(const std::string& character, const std::string& word, const LessonModularizedInteractionData& data) {
    const auto& vos = data.vos;
    // Both entries are read inside, so at least two are needed; with fewer, the hint, question and
    // answer voices stay as they were.
    if (vos.size() > 1) {
        if (activity) activity->SetHintVO(vos[0]);
        if (questionVO) questionVO->SetVO(Playlist(vos[0]), false);
        if (answerVO) answerVO->SetVO(Playlist(vos[1]), false);
    }
    std::string wordVoice;
    if (vos.size() > 2) {
        wordVoice = vos[2];
    } else {
        engine::Debug::LogError("VO list is empty!");
    }
    if (showWord) showWord->SetWord(character, word, wordVoice);

    // Each answer's voice, and how long its picture waits before the next comes in.
    std::vector<std::string> voices;
    _intervals.clear();
    // Each pass adds exactly one voice, empty if need be, so voices has three entries and
    // voices[k] below is in range.
    for (std::size_t position = 3; position <= 5; ++position) {
        if (position >= vos.size()) {
            voices.emplace_back();
            _intervals.insert(_intervals.end(), 3, ShortInterval);
        } else if (vos[position].empty()) {
            voices.emplace_back();
            _intervals.push_back(ShortInterval);
        } else {
            voices.push_back(vos[position]);
            std::shared_ptr<engine::AudioClip> clip;
            // A clip of 1.2 s gives an interval of 1.7 s, which leaves half a second of quiet
            // after the voice. A named voice whose clip is not found gives 0.5 s.
            const float length = Core::ActivitySoundManager::GetAudioClip(vos[position], clip) && clip ? clip->length() : 0.0f;
            _intervals.push_back(length + 0.5f);
        }
    }

    std::vector<InteractionObject*> objects;
    for (auto* object : tapObjects)
        if (object) objects.push_back(object);
    if (objects.size() < 3) engine::Debug::LogError("ModularizedInteraction: " + std::to_string(objects.size()) + " answer objects, 3 are needed");
    // In the same order as voices, with the right answer first. The objects are drawn at random
    // instead, so k == 0 marks the right answer wherever it lands.
    const engine::AssetRef pictures[] = {data.preTeachingRight, data.preTeachingWrong1, data.preTeachingWrong2};
    int rightSlot = -1;
    if (!objects.empty()) {
        TBCommon::RandomList<InteractionObject*> deal(objects);
        // With only two objects, the right answer and the first wrong one are dealt.
        for (std::size_t k = 0; k < 3 && k < objects.size(); ++k) {
            InteractionObject* dealt = deal.GetAny();
            dealt->SetAssets(pictures[k], voices[k], k == 0);
            if (k == 0)
                for (std::size_t slot = 0; slot < tapObjects.size(); ++slot)
                    if (tapObjects[slot] == dealt) rightSlot = static_cast<int>(slot);
        }
    }
    PagePicture::Show(backgroundQuestion, data.preTeachingQuestion, 100.0f / 6.0f, -10, "QuestionPicture");
    PagePicture::Show(backgroundAnswer, data.preTeachingAnswer, 100.0f / 6.0f, -10, "AnswerPicture");

    if (showUiBehaviour) {
        showUiBehaviour->InitializeUI();
        showUiBehaviour->SetIntervals(_intervals);
        // Setup can run again on the same module; a second listener would play each voice twice.
        if (!_listening) {
            _listening = true;
            showUiBehaviour->OnUIReadyToShow.Add(engine::Bind(this, &ModularizedInteraction::OnUiReadyToShow));
        }
    }
    LessonActivityLog::Log("ModularizedInteraction", "warm-up of " + word + ", the right answer in slot " + std::to_string(rightSlot + 1));
}

void ModularizedInteraction::OnUiReadyToShow(engine::Transform* shown) {
    if (!shown) return;
    auto* object = shown->gameObject()->GetComponent<InteractionObject>();
    // The transform shown may be a child of the answer object, so the parents are searched as
    // well.
    if (!object) object = shown->gameObject()->GetComponentInParent<InteractionObject>();
    if (object) object->PlayVO();
}

}  // namespace TB::QL::Lesson::Modularized
