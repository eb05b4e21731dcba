#pragma once

#include <vector>

#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/activities/ConnectWordsCard.h"
#include "app/lesson/activities/ConnectWordsEnvelope.h"
#include "app/lesson/activities/ConnectWordsVoices.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace TBCommon {
class SoundPlayer;
class SoundList;
}  // namespace TBCommon

namespace TB::QL::Lesson::Challenge {

// A connect-words question: one card per injected character, each bearing one of its words; the
// cards join in a column, break, and the child drags each half back onto its card. Answers,
// wrong drops and the question's result are the attach kit's. A question with fewer cards than
// it asked for, or none, says so and ends at its start, so the challenge goes on. Main thread only.
class ChallengeConnectWordsActivity : public GeneralAttachActivity, public ILessonCharacterInjector {
public:
    static constexpr const char* Header = "ChallengeConnectWordsActivity";

    engine::Vector3 hidePosition{0, 25, 0};
    int wordNum = 0;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<TBCommon::SoundPlayer> selfSoundPlayer;
    std::vector<engine::Ref<ConnectWordsEnvelope>> envelops;
    float cardLocalTopAnchor = 3.5f;
    float cardLocalBottomAnchor = -1.2f;
    float envelopeLocalLeftAnchor = -4.5f;
    float envelopeLocalRightAnchor = 4.2f;
    std::vector<float> cardLocalScales;
    std::vector<float> envelopLocalScales;
    bool HideTeachingBoard = false;
    bool EndActivityBeforeBackgroundOut = false;
    bool HideImmediatly = false;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override { return wordNum; }
    int GetJamCharacterCount() override { return 0; }

    bool IsMainActivityProperty() const override { return true; }
    void ToggleVisual(bool on);
    float PlayCardWordVO(ConnectWordsCard* card);
    float PlayCardDescriptionVO(ConnectWordsCard* card);
    const std::vector<ConnectWordsCard*>& Cards() const { return cards; }
    bool PlayDescription() const { return voices.playDescription; }
    bool InitFinished() const { return _initFinished; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void EnableHintAtDoStart() override {}
    bool ShouldPlayDefaultReward() override { return false; }
    void OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) override;
    AttachResult TryToAttach(LessonDragItem* item, LessonAttachArea*& area, std::function<void()> callback) override;
    void OnDestroy() override;

private:
    engine::Routine InitWordVOs();
    engine::Routine StartFlow();
    engine::Routine FinishFlow();
    void FlowFinish();
    void BackgroundAnimateOut(std::function<void()> callback);
    void EndQuestion();

    std::vector<const Character*> m_Characters;
    std::vector<ConnectWordsCard*> cards;
    ConnectWordsVoices voices;
    engine::Vector3 connectPosition, connectOffset, cardLocalScale{1, 1, 1};
    int cardCount = 0;
    bool _initFinished = false;
    bool _playable = false;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, hidePosition, wordNum, visual, selfSoundPlayer, envelops, cardLocalTopAnchor,
                          cardLocalBottomAnchor, envelopeLocalLeftAnchor, envelopeLocalRightAnchor, cardLocalScales,
                          envelopLocalScales, HideTeachingBoard, EndActivityBeforeBackgroundOut, HideImmediatly)
};

}  // namespace TB::QL::Lesson::Challenge
