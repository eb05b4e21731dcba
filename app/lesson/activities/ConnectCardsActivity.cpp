/*
 * Runs a word-matching step from set-up to exit as a chain of coroutines. Initialize builds a card
 * and an envelope per word and loads voices in the background; StartFlow waits for that, then
 * either lets the envelopes be tapped open one at a time or goes straight to CutFlow. CutFlow
 * breaks the cards and turns dragging on, and DoFinish leads through ReadOut to FlowEnd, which a
 * skip reaches directly. The flags initFinished, busy and finishing keep the stages apart, and
 * word ids, cards and envelopes are matched by index.
 */
#include "app/lesson/activities/ConnectCardsActivity.h"

#include <algorithm>

#include "TBFramework/common/RandomList.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/core/QLLogger.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/ConnectWordsBoard.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

using DataManagement::RuntimeDataManager;

namespace {
// n counts from 1, so n = 2 reads scales[1]. An empty list means scale 1; without `last`, n must
// lie between 1 and the list's size.
float ScaleAt(const std::vector<float>& scales, int n, bool last) {
    if (scales.empty()) return 1.0f;
    return last ? scales.back() : scales[static_cast<std::size_t>(n - 1)];
}

}  // namespace

// With the default anchors (3.5, -1.2, -4.5, 4.2) and n = 3, the envelopes stand at x = -4.5,
// -0.15 and 4.2, and the cards at y = 3.5, 1.15 and -1.2. Card i belongs at connectPosition +
// connectOffset × i. With n = 0 the layout keeps its defaults.
ConnectCardsActivity::Layout ConnectCardsActivity::LayoutFor(int n, float top, float bottom, float left, float right,
                                                             const std::vector<float>& cardScales,
                                                             const std::vector<float>& envelopeScales) {
    Layout layout;
    const float width = right - left;
    const float height = top - bottom;
    if (n == 1) {
        layout.envelopeX = {(left + right) * 0.5f};
        layout.connectPosition = {0, (top + bottom) * 0.4f, 0};
    } else if (n == 2) {
        layout.envelopeX = {left + width * 0.25f, left + width * 0.75f};
        layout.connectPosition = {0, height * 0.8f + bottom, 0};
        layout.connectOffset = {0, height * -0.7f, 0};
    } else if (n >= 3) {
        // Dividing by n - 1 puts the first and last envelope exactly on the anchors, which is why
        // one and two words have branches of their own.
        for (int i = 0; i < n; ++i) layout.envelopeX.push_back(left + width / static_cast<float>(n - 1) * static_cast<float>(i));
        layout.connectPosition = {0, top, 0};
        layout.connectOffset = {0, -height / static_cast<float>(n - 1), 0};
    }
    if (n > 0) {
        // With more words than card scales, both lists fall back on their last entry. Otherwise
        // the envelope index is capped by its own list: n = 3 with two envelope scales uses the
        // second.
        const bool last = static_cast<int>(cardScales.size()) < n;
        layout.cardScale = ScaleAt(cardScales, n, last);
        layout.envelopeScale = last ? ScaleAt(envelopeScales, n, true)
                                    : ScaleAt(envelopeScales, std::min<int>(n, static_cast<int>(envelopeScales.size())), false);
    }
    return layout;
}

void ConnectCardsActivity::ToggleVisual(bool on) {
    if (visual) visual->SetActive(on);
}

TBCommon::SoundPlayer* ConnectCardsActivity::Player() const {
    return utilsHolder ? utilsHolder->LessonSectorSoundPlayer() : nullptr;
}

void ConnectCardsActivity::Initialize() {
    if (!_isActivityAllowed) return;
    initFinished = false;
    busy = true;
    const int n = static_cast<int>(character.WordIDs.size());
    if (n == 0) {
        ToggleVisual(false);
        // Set on the early exits too, so that InitFinished() does not stay false when there is
        // nothing to load.
        initFinished = true;
        _hasWords = false;
        LessonActivityLog::Log(Header, character.CharacterName + " has no words: nothing to connect");
        return;
    }
    // The first card and the first envelope are the templates for the others, so without either
    // the activity is treated as one without words and ends in DoStart.
    LessonAttachArea* first = areas.empty() ? nullptr : areas.front().get();
    ConnectWordsEnvelope* envelope = envelops.empty() ? nullptr : envelops.front().get();
    if (!first || !envelope) {
        ToggleVisual(false);
        initFinished = true;
        _hasWords = false;
        QLLogger::Log(Header, "the board has no card or envelope template", QLLogger::Type::Error);
        return;
    }
    const Layout layout = LayoutFor(n, cardLocalTopAnchor, cardLocalBottomAnchor, envelopeLocalLeftAnchor, envelopeLocalRightAnchor,
                                    cardLocalScales, envelopLocalScales);
    // The order matters: the areas must exist and be handed over through SetAreas before the base
    // initializes, and the card list below is taken from the same areas.
    const auto made = ConnectWordsBoard::Build(first, envelops, n, layout);
    SetAreas(made);
    connectPosition = layout.connectPosition;
    connectOffset = layout.connectOffset;
    cardLocalScale = {layout.cardScale, layout.cardScale, layout.cardScale};
    envelopeLocalScale = {layout.envelopeScale, layout.envelopeScale, layout.envelopeScale};
    GeneralAttachActivity::Initialize();
    cards.clear();
    for (auto* area : made)
        if (auto* card = dynamic_cast<ConnectWordsCard*>(area)) cards.push_back(card);
    cardCount = static_cast<int>(cards.size());
    // Pairs envelope j with card j. OnEnvelopeTap and OpenEnvelope later find the card through the
    // envelope alone.
    for (int j = 0; j < cardCount && j < static_cast<int>(envelops.size()); ++j)
        envelops[static_cast<std::size_t>(j)]->Setup(cards[static_cast<std::size_t>(j)],
                                                     [this](ConnectWordsEnvelope* tapped) { OnEnvelopeTap(tapped); });
    if (RuntimeDataManager::CurrentLessonID() == 1 && !firstStartVO.empty()) hintVO = firstStartVO;
    ToggleVisual(false);
    // Run on the DelayInvoker instead of this object, so loading can outlive the activity;
    // LoadVoices therefore checks `self` after each wait.
    DelayInvoker::Instance()->StartCoroutine(LoadVoices(n));
}

// Sets up the cards and fetches their voices word by word. A missing word or a faulted load is
// passed over without stopping the rest, and the remaining words keep their card index.
engine::Routine ConnectCardsActivity::LoadVoices(int n) {
    engine::Ref<ConnectCardsActivity> self(this);
    const auto words = character.WordIDs;
    const std::string name = character.CharacterName;
    for (int i = 0; i < static_cast<int>(words.size()) && self && i < cardCount; ++i) {
        const Word* word = nullptr;
        if (!CharacterDictionary::GetWord(words[static_cast<std::size_t>(i)], word) || !word) {
            LessonActivityLog::Log(Header, "word " + std::to_string(words[static_cast<std::size_t>(i)]) + " is missing; its card stays empty");
            continue;
        }
        ConnectWordsCard* card = cards[static_cast<std::size_t>(i)];
        card->Setup(*word, engine::Camera::main(), name,
                    [self](ConnectWordsCard* c) { if (self) self->PlayCardDescriptionVO(c); },
                    [self](ConnectWordsCard* c) { if (self) self->PlayCardWordVO(c); });
        card->transform()->SetLocalPosition(hidePosition);
        // A copy, so that the dictionary's pointer is not read again after the waits below.
        const Word copy = *word;
        auto description = copy.GetDescriptionSoundAsset();
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(description);
        if (!self) co_return;
        if (!description.IsFaulted()) voices.Add(card, description.Result(), true);
        auto voice = copy.GetWordSoundAsset();
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(voice);
        if (!self) co_return;
        if (!voice.IsFaulted()) voices.Add(card, voice.Result(), false);
    }
    if (!self) co_return;
    // One missing description is enough to drop the envelope stage: with three words and two
    // description voices this is false, and the cards are cut at once.
    voices.playDescription = static_cast<int>(voices.Count(true)) == n;
    voices.AddToPlayer(Player(), 5);
    // Must come last, because StartFlow polls this flag and then reads playDescription.
    initFinished = true;
}

void ConnectCardsActivity::DoStart() {
    // Cleared at each start, so that DoFinish and DoSkip can act again.
    finishing = false;
    if (!_isActivityAllowed || !_hasWords) {
        CharacterActivity::DoStart();
        currentState = State::Hint;
        FlowEnd();
        return;
    }
    GeneralAttachActivity::DoStart();
    ToggleVisual(true);
    // Stays set through the envelopes and the cutting; CutFlow clears it when the halves may be
    // dragged.
    busy = true;
    StartCoroutine(StartFlow());
}

// Does not call the base version. CutFlow calls that one by name once there are halves to drag.
void ConnectCardsActivity::EnableHintAtDoStart() {
    currentState = State::Hint;
    if (playHintVoOnStart) PlayHintVO();
    ResetCounters();
}

engine::Routine ConnectCardsActivity::StartFlow() {
    DoToggleEnable(false);
    engine::Transform* board = visual ? visual->transform() : transform();
    // The resting place is read before the board is lowered by 4, since both branches below bring
    // it back there.
    const engine::Vector3 home = board->position();
    board->SetPosition(home - engine::Vector3{0, 4, 0});
    LessonUtils* utils = Utils();
    if (utils) {
        if (auto* tobrik = utils->TobrikHolder()) tobrik->PlayAnimalAnimation("JumpOut");
        if (auto* nubo = utils->NuboHolder()) nubo->PlayAnimalAnimation("JumpOut");
    }
    // Shared with the callback below, which may run after this coroutine's frame is gone.
    auto arrived = std::make_shared<bool>(false);
    LessonTeachingBoard* teaching = utils ? utils->TeachingBoard() : nullptr;
    if (teaching) {
        if (utilsHolder) utilsHolder->SwapTeachingBoardAssetsPage(-1, false, false, {});
        teaching->Show([arrived] { *arrived = true; }, false);
    } else {
        *arrived = true;
    }
    while (!(*arrived && initFinished)) co_await engine::NextFrame();
    // With all descriptions loaded the envelopes appear once the board has slid home, and the flow
    // then waits for taps. Otherwise the board is put home directly and the cards are laid out
    // ready for cutting.
    if (voices.playDescription) {
        PlaySoundByName("QL_SFX_Slide", false);
        engine::Ref<ConnectCardsActivity> self(this);
        tween::Move(board, home, 0.3f).SetEase(tween::Ease::InOutQuad).OnComplete([self] {
            if (!self) return;
            for (int i = 0; i < self->cardCount; ++i) {
                auto& envelope = self->envelops[static_cast<std::size_t>(i)];
                envelope->ToggleVisual(true, true, self->envelopeLocalScale.x, 0.0f, {});
                envelope->ToggleHint(true);
                envelope->ToggleTap(false);
            }
        });
        // Longer than the 0.3 s slide, so the completion callback has already switched tapping off
        // before the loop below switches it on.
        co_await engine::WaitForSeconds(1.0f);
        if (RuntimeDataManager::CurrentLessonID() == 1) {
            if (firstStartVO.empty())
                engine::Debug::LogError("Lost first hint VO");
            else
                Core::ActivitySoundManager::PlaySound(firstStartVO);
        } else if (!startVO.empty()) {
            Core::ActivitySoundManager::PlaySound(startVO);
        }
        for (int i = 0; i < cardCount; ++i) envelops[static_cast<std::size_t>(i)]->ToggleTap(true);
        LessonActivityLog::Log(Header, std::to_string(cardCount) + " envelopes to open");
        co_return;
    }
    board->SetPosition(home);
    for (int i = 0; i < cardCount; ++i) {
        cards[static_cast<std::size_t>(i)]->SetSortingOrder(6);
        cards[static_cast<std::size_t>(i)]->transform()->SetLocalPosition(connectPosition + connectOffset * static_cast<float>(i));
        cards[static_cast<std::size_t>(i)]->transform()->SetLocalScale(cardLocalScale);
    }
    StartCoroutine(CutFlow(0.0f));
}

void ConnectCardsActivity::OnEnvelopeTap(ConnectWordsEnvelope* envelope) {
    envelope->ToggleLid(true);
    envelope->ToggleHint(false);
    if (!startVO.empty()) Core::ActivitySoundManager::StopSound(startVO);
    if (!firstStartVO.empty()) Core::ActivitySoundManager::StopSound(firstStartVO);
    StopHintVO();
    ResetHintCounter();
    PlaySoundByName("QL_SFX_BookUnfold", false);
    // One envelope opens at a time: taps stay off until OpenEnvelope has finished, which also
    // keeps currentTapCount steady while that routine reads it.
    for (auto& each : envelops) each->ToggleTap(false);
    ++currentTapCount;
    StartCoroutine(OpenEnvelope(envelope));
}

// Shows the envelope's card enlarged, speaks its word and then its description, and puts it aside.
// It ends by letting the unopened envelopes be tapped again or, after the last one, by starting
// the cut.
engine::Routine ConnectCardsActivity::OpenEnvelope(ConnectWordsEnvelope* envelope) {
    ConnectWordsCard* card = envelope->Card();
    LessonUtils* utils = Utils();
    if (card) {
        if (utils && utils->Mask()) utils->Mask()->Show(10, std::nullopt, true);
        card->SetSortingOrder(11);
        card->ToggleCharacterRed(true);
        // The card takes the envelope's position and rotation and a small scale first, so that the
        // tweens make it grow out of the envelope.
        card->transform()->SetPosition(envelope->transform()->position());
        card->transform()->SetLocalRotation(envelope->transform()->localRotation());
        card->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
        tween::Scale(card->transform(), 1.5f, 0.3f);
        tween::LocalMove(card->transform(), showPosition, 0.3f);
        tween::LocalRotate(card->transform(), engine::Vector3::zero(), 0.3f);
        co_await engine::WaitForSeconds(0.3f);
        // Each play call returns the time to wait, so the description starts only after the word
        // is over.
        co_await engine::WaitForSeconds(PlayCardWordVO(card));
        co_await engine::WaitForSeconds(PlayCardDescriptionVO(card));
        card->ToggleCharacterRed(false);
        // Later cards lie higher and lean further: the second one opened gets order 8 and a tilt
        // of 10 degrees.
        card->SetSortingOrder(currentTapCount + 6);
        tween::LocalRotate(card->transform(), engine::Vector3{0, 0, 5.0f * static_cast<float>(currentTapCount)}, 0.2f);
        tween::Scale(card->transform(), cardLocalScale, 0.2f);
        if (utils && utils->Mask()) utils->Mask()->Hide();
        co_await engine::WaitForSeconds(0.2f);
    }
    const bool allOpened = std::all_of(envelops.begin(), envelops.end(), [](const auto& e) { return !e || e->Tapped(); });
    if (allOpened) {
        OnAllEnvelopesOpened();
    } else {
        for (auto& each : envelops)
            if (each && !each->Tapped()) each->ToggleTap(true);
    }
}

void ConnectCardsActivity::OnAllEnvelopesOpened() {
    for (auto& envelope : envelops) envelope->ToggleVisual(false, true, 0.0f, 0.0f, {});
    for (int i = 0; i < cardCount; ++i) {
        engine::Transform* t = cards[static_cast<std::size_t>(i)]->transform();
        tween::LocalMove(t, connectPosition + connectOffset * static_cast<float>(i), 0.3f);
        tween::LocalRotate(t, engine::Vector3::zero(), 0.3f);
    }
    // The same 0.3 s as the moves above, so the cutting starts when the cards have reached their
    // column.
    StartCoroutine(CutFlow(0.3f));
}

// Breaks the cards from the last to the first, scatters the halves and then opens the board to the
// child. Both ways through the start meet here.
engine::Routine ConnectCardsActivity::CutFlow(float delay) {
    co_await engine::WaitForSeconds(delay);
    const float count = static_cast<float>(cardCount);
    if (scissors) {
        // One step beyond the last card. For three cards the scissors travel from step 3 to step
        // -4 of the column in 0.8 s, in the direction in which the loop below breaks the cards.
        scissors->transform()->SetLocalPosition(connectPosition + connectOffset * count);
        scissors->ToggleAnimation(true);
        tween::LocalMove(scissors->transform(), connectPosition - connectOffset * (count + 1.0f), 0.2f * (count + 1.0f));
    }
    engine::Vector3 meet;
    engine::Quaternion turn;
    ConnectWordsBoard::MeetingPoint(envelops, meet, turn);
    for (int i = cardCount - 1; i >= 0; --i) {
        co_await engine::WaitForSeconds(0.2f);
        cards[static_cast<std::size_t>(i)]->Break(meet, turn);
        PlaySoundByName("QL_SFX_Can_Opener", false);
    }
    // Three cards take 0.6 s to break, so with this wait 1.2 s have passed and the 0.8 s scissors
    // move is over before they are put away.
    co_await engine::WaitForSeconds(0.6f);
    if (scissors) {
        scissors->ToggleAnimation(false);
        tween::Kill(scissors->transform());
        scissors->transform()->SetLocalPosition(hidePosition);
    }
    ConnectWordsBoard::ScatterHalves(cards, envelops, false);
    if (utilsHolder) utilsHolder->PlaySound("Tobrik_Pair", transform(), false);
    // From here on the repeated hint asks for pairing instead of playing the opening voice.
    hintVO = "Tobrik_Pair";
    // Dragging is enabled only after this pause, which gives the scattered halves time to fly.
    co_await engine::WaitForSeconds(1.0f);
    busy = false;
    DoToggleEnable(true);
    ResetAllItemsOriginalPosition();
    GeneralAttachActivity::EnableHintAtDoStart();
    LessonActivityLog::Log(Header, "word halves to match: " + std::to_string(cardCount));
}

// Three waits of 5 s make one hint every 15 s. The short waits only count; the prompt plays when
// the countdown reaches zero.
engine::Routine ConnectCardsActivity::HintCounter() {
    int countdown = 3;
    while (true) {
        co_await engine::WaitForSeconds(5.0f);
        if (--countdown > 0) continue;
        PlayHintVO();
        countdown = 3;
    }
}

float ConnectCardsActivity::PlayCardWordVO(ConnectWordsCard* card) { return PlayVoice(card, false); }

float ConnectCardsActivity::PlayCardDescriptionVO(ConnectWordsCard* card) { return PlayVoice(card, true); }

// Silences the hint and restarts its count first, so that a prompt does not talk over the card's
// voice.
float ConnectCardsActivity::PlayVoice(ConnectWordsCard* card, bool description) {
    StopHintVO();
    ResetHintCounter();
    return voices.Play(Player(), card, description);
}

// The base decides the outcome and may change `area`; only a Failed result adds to the item's
// wrong count.
GeneralAttachActivity::AttachResult ConnectCardsActivity::TryToAttach(LessonDragItem* item, LessonAttachArea*& area,
                                                                      std::function<void()> callback) {
    const AttachResult result = GeneralAttachActivity::TryToAttach(item, area, std::move(callback));
    if (result == AttachResult::Failed) item->SetWrongCount(item->WrongCount() + 1);
    return result;
}

void ConnectCardsActivity::OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) {
    GeneralAttachActivity::OnItemAttachToArea(item, area, std::move(callback));
    // An area that is not a card gives null here and stays silent.
    if (auto* card = dynamic_cast<ConnectWordsCard*>(area)) PlayCardWordVO(card);
}

void ConnectCardsActivity::DoFinish() {
    // Once per start: the matched last half and a skip may both ask.
    if (finishing || currentState == State::InActice) return;
    // Shared with DoSkip: whichever comes first wins, so the reward and the read-out cannot start
    // after a skip.
    finishing = true;
    if (LessonUtils* utils = Utils(); utils && playReward) {
        ++rewardsPlayed;
        utils->PlayReward(rewardType, {});
    }
    LessonActivityLog::Log(Header, "every half is back; the words are read out");
    StartCoroutine(ReadOut());
}

engine::Routine ConnectCardsActivity::ReadOut() {
    tween::LocalMoveY(transform(), -1.5f, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    for (ConnectWordsCard* card : cards) {
        card->ToggleWordRed(true);
        const float length = PlayCardWordVO(card);
        // Words are read strictly in turn, 0.1 s apart. A card without a voice still takes 1.1 s,
        // as its play call returns 1.
        co_await engine::WaitForSeconds(length + 0.1f);
        card->ToggleWordRed(false);
    }
    FlowEnd();
}

// Leaves without reward or read-out, going straight to the exit.
void ConnectCardsActivity::DoSkip() {
    if (finishing) return;
    finishing = true;
    currentState = State::Hint;
    FlowEnd();
}

// Either ends the activity at once while the board is still leaving, or ends it from the callback
// when the board has gone. The callback holds a Ref because the activity may be destroyed in the
// meantime.
void ConnectCardsActivity::FlowEnd() {
    DoToggleEnable(false);
    engine::Ref<ConnectCardsActivity> self(this);
    if (EndActivityBeforeBackgroundOut) {
        SendBoardAway({});
        GeneralFinish();
        return;
    }
    SendBoardAway([self] {
        if (self) self->GeneralFinish();
    });
}

void ConnectCardsActivity::GeneralFinish() {
    ReleaseVoices();
    // Called by class name: a virtual call would land in this class's DoFinish, which returns
    // early while `finishing` is set.
    GeneralInteractActivity::DoFinish();
}

void ConnectCardsActivity::SendBoardAway(std::function<void()> callback) {
    LessonUtils* utils = Utils();
    engine::Ref<LessonTeachingBoard> teaching = utils ? utils->TeachingBoard() : nullptr;
    // Left empty without a teaching board; SendAway tests it before use.
    ConnectWordsBoard::HideTeachingBoard hide;
    if (teaching)
        hide = [teaching](std::function<void()> done) {
            if (teaching) teaching->Hide(std::move(done));
        };
    ConnectWordsBoard::SendAway(visual ? visual->transform() : transform(), gameObject(), std::move(hide), HideImmediatly,
                                std::move(callback));
}

void ConnectCardsActivity::ReleaseVoices() { voices.Release(); }

void ConnectCardsActivity::OnDestroy() {
    // Covers destruction before GeneralFinish. After a normal end this is a second release, so
    // Release must bear being repeated.
    ReleaseVoices();
    GeneralAttachActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson
