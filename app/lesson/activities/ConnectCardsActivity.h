#pragma once

#include <map>
#include <memory>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "app/lesson/activities/ConnectWordsCard.h"
#include "app/lesson/activities/ConnectWordsEnvelope.h"
#include "app/lesson/activities/ConnectWordsScissors.h"
#include "app/lesson/activities/ConnectWordsVoices.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Lesson {

// One card per word of the lesson character: opened from envelopes when every word has a
// description voice, cut in two by the scissors, and the child drags each word half back onto
// its card; each match speaks the word. When all halves are back the reward plays once, every
// word is read out in turn and the board leaves. A character without words, or an activity the
// loader did not allow, ends at its start. Main thread only.
class ConnectCardsActivity : public GeneralAttachActivity {
public:
    static constexpr const char* Header = "ConnectCardsActivity";

    struct Layout {
        std::vector<float> envelopeX;
        engine::Vector3 connectPosition;
        engine::Vector3 connectOffset;
        float cardScale = 1.0f;
        float envelopeScale = 1.0f;
    };
    // The row of envelopes, the column of cards and the scales for n words.
    static Layout LayoutFor(int n, float top, float bottom, float left, float right, const std::vector<float>& cardScales,
                            const std::vector<float>& envelopeScales);

    engine::Vector3 hidePosition{0, 25, 0};
    engine::Vector3 showPosition{0, 0, 0};
    engine::Ref<engine::GameObject> visual;
    std::vector<engine::Ref<ConnectWordsEnvelope>> envelops;
    engine::Ref<ConnectWordsScissors> scissors;
    float cardLocalTopAnchor = 3.5f;
    float cardLocalBottomAnchor = -1.2f;
    float envelopeLocalLeftAnchor = -4.5f;
    float envelopeLocalRightAnchor = 4.2f;
    std::vector<float> cardLocalScales;
    std::vector<float> envelopLocalScales;
    std::string startVO;
    std::string firstStartVO;
    // Set by the loader.
    bool EndActivityBeforeBackgroundOut = true;
    bool HideImmediatly = false;

    bool IsMainActivityProperty() const override { return true; }
    void SetEnableActivity(bool allowed) { _isActivityAllowed = allowed; }
    bool IsActivityAllowed() const { return _isActivityAllowed; }
    bool HasWords() const { return _hasWords; }
    bool InitFinished() const { return initFinished; }
    void ToggleVisual(bool on);
    bool PlayDescription() const { return voices.playDescription; }
    const std::vector<engine::Ref<ConnectWordsEnvelope>>& Envelops() const { return envelops; }
    const std::vector<ConnectWordsCard*>& Cards() const { return cards; }
    int CardCount() const { return cardCount; }
    int RewardsPlayed() const { return rewardsPlayed; }

    // The card's voices; the length to wait (1 when it has none or it is playing already).
    float PlayCardWordVO(ConnectWordsCard* card);
    float PlayCardDescriptionVO(ConnectWordsCard* card);

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void DoSkip() override;
    void EnableHintAtDoStart() override;
    engine::Routine HintCounter() override;
    void OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) override;
    AttachResult TryToAttach(LessonDragItem* item, LessonAttachArea*& area, std::function<void()> callback) override;
    bool ShouldPlayDefaultReward() override { return false; }
    void OnDestroy() override;

private:
    engine::Routine LoadVoices(int n);
    engine::Routine StartFlow();
    engine::Routine OpenEnvelope(ConnectWordsEnvelope* envelope);
    engine::Routine CutFlow(float delay);
    engine::Routine ReadOut();
    void OnEnvelopeTap(ConnectWordsEnvelope* envelope);
    void OnAllEnvelopesOpened();
    void FlowEnd();
    void SendBoardAway(std::function<void()> callback);
    void ReleaseVoices();
    void GeneralFinish();
    TBCommon::SoundPlayer* Player() const;
    float PlayVoice(ConnectWordsCard* card, bool description);

    bool _isActivityAllowed = true;
    bool _hasWords = true;
    bool initFinished = false;
    bool finishing = false;
    int cardCount = 0;
    int currentTapCount = 0;
    int rewardsPlayed = 0;
    engine::Vector3 connectPosition, connectOffset, cardLocalScale{1, 1, 1}, envelopeLocalScale{1, 1, 1};
    std::vector<ConnectWordsCard*> cards;
    ConnectWordsVoices voices;

    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, hidePosition, showPosition, visual, envelops, scissors, cardLocalTopAnchor,
                          cardLocalBottomAnchor, envelopeLocalLeftAnchor, envelopeLocalRightAnchor, cardLocalScales,
                          envelopLocalScales, startVO, firstStartVO, EndActivityBeforeBackgroundOut, HideImmediatly)
};

}  // namespace TB::QL::Lesson
