/*
 * Builds a board of word cards from the injected characters, loads their sounds, then joins,
 * breaks and scatters the cards for the child to put back. Inject has to come before Initialize,
 * which counts the characters and builds the cards. Loading goes on in InitWordVOs while DoStart
 * launches StartFlow, and the two meet at _initFinished. A playable question closes through
 * DoFinish, FinishFlow, FlowFinish and EndQuestion, while an unplayable one goes straight to
 * EndQuestion.
 */
#include "app/lesson/challenge/ChallengeConnectWordsActivity.h"

#include "TBFramework/common/SoundPlayer.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonInjectUtility.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/ConnectWordsBoard.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Camera.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Challenge {

engine::Task<void> ChallengeConnectWordsActivity::Inject(const Character* /*character*/, const Characters& correctCharacters,
                                                         const Characters& /*jamCharacters*/) {
    // Keeps the pointers and not copies of the characters, so they have to outlive the question.
    m_Characters = correctCharacters;
    return LessonInjectUtility::Done();
}

void ChallengeConnectWordsActivity::ToggleVisual(bool on) {
    if (visual) visual->SetActive(on);
}

void ChallengeConnectWordsActivity::Initialize() {
    // Cleared first, because StartFlow polls this flag and must not lay out cards from an earlier
    // setup.
    _initFinished = false;
    const int n = static_cast<int>(m_Characters.size());
    LessonAttachArea* first = areas.empty() ? nullptr : areas.front().get();
    ConnectWordsEnvelope* envelope = envelops.empty() ? nullptr : envelops.front().get();
    // With wordNum 4, three characters make the question unplayable and five are accepted. A
    // wordNum of 0 still needs one character, and the first area and envelope are needed to build
    // from.
    _playable = n > 0 && n >= wordNum && first && envelope;
    if (!_playable) {
        // Nothing to lay out: the start ends the question.
        SetAreas({});
        GeneralAttachActivity::Initialize();
        _initFinished = true;
        return;
    }
    const auto layout = ConnectCardsActivity::LayoutFor(n, cardLocalTopAnchor, cardLocalBottomAnchor, envelopeLocalLeftAnchor,
                                                        envelopeLocalRightAnchor, cardLocalScales, envelopLocalScales);
    const auto made = ConnectWordsBoard::Build(first, envelops, n, layout);
    // The areas are set before the base Initialize on both paths, so the kit is initialized with
    // the final list.
    SetAreas(made);
    connectPosition = layout.connectPosition;
    connectOffset = layout.connectOffset;
    cardLocalScale = {layout.cardScale, layout.cardScale, layout.cardScale};
    GeneralAttachActivity::Initialize();
    cards.clear();
    for (auto* area : made)
        if (auto* card = dynamic_cast<ConnectWordsCard*>(area)) cards.push_back(card);
    cardCount = static_cast<int>(cards.size());
    // Card i is paired with envelope i, which relies on at least cardCount envelopes being there
    // once Build returns.
    for (int i = 0; i < cardCount; ++i) envelops[static_cast<std::size_t>(i)]->Setup(cards[static_cast<std::size_t>(i)], {});
    ToggleVisual(false);
    // Runs on the DelayInvoker and not on this activity, so the loading can outlast it. That is
    // why InitWordVOs tests self after each wait.
    DelayInvoker::Instance()->StartCoroutine(InitWordVOs());
}

// Gives each card a random word of its character and loads that word's two sounds one after the
// other. _initFinished is set only after the last card, so one slow sound holds back the whole
// board.
engine::Routine ChallengeConnectWordsActivity::InitWordVOs() {
    engine::Ref<ChallengeConnectWordsActivity> self(this);
    leftAttachItemCount = cardCount;
    voices.Release();
    // A local copy keeps the loop on one list even if Inject replaces m_Characters during a wait.
    const auto characters = m_Characters;
    for (int i = 0; i < cardCount && i < static_cast<int>(characters.size()); ++i) {
        const Character* character = characters[static_cast<std::size_t>(i)];
        ConnectWordsCard* card = cards[static_cast<std::size_t>(i)];
        const Word* word = nullptr;
        // The tests run left to right, so a null character or an empty word list is caught before
        // anything is indexed. Such a card gets no sounds, and the loop goes on with the next one.
        if (!character || character->WordIDs.empty() ||
            !CharacterDictionary::GetWord(character->WordIDs[static_cast<std::size_t>(
                                              engine::Random::Range(0, static_cast<int>(character->WordIDs.size())))],
                                          word) ||
            !word) {
            LessonActivityLog::Log(Header, "no word for " + (character ? character->CharacterName : std::string("?")) +
                                               ": its card stays empty");
            card->SetupCharacter(character);
            continue;
        }
        card->Setup(*word, engine::Camera::main(), character->CharacterName,
                    [self](ConnectWordsCard* c) { if (self) self->PlayCardDescriptionVO(c); },
                    [self](ConnectWordsCard* c) { if (self) self->PlayCardWordVO(c); });
        card->SetupCharacter(character);
        card->transform()->SetLocalPosition(hidePosition);
        const Word copy = *word;
        auto description = copy.GetDescriptionSoundAsset();
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(description);
        if (!self) co_return;
        // A failed load just leaves the sound out, and the question still starts.
        if (!description.IsFaulted()) voices.Add(card, description.Result(), true);
        auto voice = copy.GetWordSoundAsset();
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(voice);
        if (!self) co_return;
        if (!voice.IsFaulted()) voices.Add(card, voice.Result(), false);
    }
    // Descriptions are used only if every card has one: with four cards and three loaded
    // descriptions this is false.
    voices.playDescription = static_cast<int>(voices.Count(true)) == cardCount;
    voices.AddToPlayer(selfSoundPlayer.get(), 2);
    _initFinished = true;
}

void ChallengeConnectWordsActivity::DoStart() {
    _finishing = false;
    if (!_playable) {
        LessonActivityLog::Log(Header, "needs " + std::to_string(wordNum) + " characters, has " + std::to_string(m_Characters.size()) +
                                           ": the question ends");
        CharacterActivity::DoStart();
        // The base attach start is skipped here, as there are no cards to drag.
        currentState = State::Hint;
        EndQuestion();
        return;
    }
    GeneralAttachActivity::DoStart();
    ToggleVisual(true);
    StartCoroutine(StartFlow());
}

// Brings the board in, lines the cards up in their joined column, then breaks them and scatters
// the halves. Dragging stays off until one second after the scatter, so no half can be picked up
// while it is being placed.
engine::Routine ChallengeConnectWordsActivity::StartFlow() {
    DoToggleEnable(false);
    engine::Transform* board = visual ? visual->transform() : transform();
    const engine::Vector3 home = board->position();
    board->SetPosition(home - engine::Vector3{0, 4, 0});
    // The flag is shared with the callback, which may fire after this coroutine is gone. Without a
    // teaching board it is set at once, so only the loading is waited for.
    auto arrived = std::make_shared<bool>(false);
    LessonUtils* utils = Utils();
    if (LessonTeachingBoard* teaching = utils ? utils->TeachingBoard() : nullptr) {
        teaching->ShowBoard([arrived] { *arrived = true; }, false);
    } else {
        *arrived = true;
    }
    while (!(*arrived && _initFinished)) co_await engine::NextFrame();
    board->SetPosition(home);
    for (int i = 0; i < cardCount; ++i) {
        auto* card = cards[static_cast<std::size_t>(i)];
        card->SetSortingOrder(6);
        // Card 0 sits at connectPosition and card 2 two offsets further on.
        card->transform()->SetLocalPosition(connectPosition + connectOffset * static_cast<float>(i));
        card->transform()->SetLocalScale(cardLocalScale);
    }
    engine::Vector3 meet;
    engine::Quaternion turn;
    ConnectWordsBoard::MeetingPoint(envelops, meet, turn);
    for (int i = cardCount - 1; i >= 0; --i) cards[static_cast<std::size_t>(i)]->Break(meet, turn);
    ConnectWordsBoard::ScatterHalves(cards, envelops, true);
    if (utilsHolder) utilsHolder->PlaySound("Tobrik_Pair", transform(), false);
    co_await engine::WaitForSeconds(1.0f);
    DoToggleEnable(true);
    ResetAllItemsOriginalPosition();
    // This class overrides the hint step with an empty body, so the qualified call is what runs
    // the kit's version, now that the halves lie in place.
    GeneralAttachActivity::EnableHintAtDoStart();
    LessonActivityLog::Log(Header, "word halves to match: " + std::to_string(cardCount));
}

float ChallengeConnectWordsActivity::PlayCardWordVO(ConnectWordsCard* card) { return voices.Play(selfSoundPlayer.get(), card, false); }

float ChallengeConnectWordsActivity::PlayCardDescriptionVO(ConnectWordsCard* card) {
    return voices.Play(selfSoundPlayer.get(), card, true);
}

// Leaves the decision to the kit and adds one to the item's wrong count only on Failed; other
// results don't touch it. The item must not be null.
GeneralAttachActivity::AttachResult ChallengeConnectWordsActivity::TryToAttach(LessonDragItem* item, LessonAttachArea*& area,
                                                                               std::function<void()> callback) {
    const AttachResult result = GeneralAttachActivity::TryToAttach(item, area, std::move(callback));
    if (result == AttachResult::Failed) item->SetWrongCount(item->WrongCount() + 1);
    return result;
}

void ChallengeConnectWordsActivity::OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) {
    GeneralAttachActivity::OnItemAttachToArea(item, area, std::move(callback));
    // The word is spoken after the kit has handled the attachment. An area that isn't a word card
    // stays silent.
    if (auto* card = dynamic_cast<ConnectWordsCard*>(area)) PlayCardWordVO(card);
}

// Ignores a second call while the closing flow runs, and a call on an inactive question.
// _finishing is cleared only by the next DoStart, so one start gives at most one FinishFlow.
void ChallengeConnectWordsActivity::DoFinish() {
    if (_finishing || currentState == State::InActice) return;
    if (!_playable) {
        EndQuestion();
        return;
    }
    _finishing = true;
    StartCoroutine(FinishFlow());
}

engine::Routine ChallengeConnectWordsActivity::FinishFlow() {
    DoToggleEnable(false);
    co_await engine::WaitForSeconds(1.0f);
    // Qualified calls again, since the override here returns false. In Once play the reward also
    // needs every half back: with one item left, leftAttachItemCount is 1 and no reward plays.
    const bool reward = playType == InteractPlayType::Once ? GeneralAttachActivity::ShouldPlayDefaultReward() && leftAttachItemCount < 1
                                                           : GeneralAttachActivity::ShouldPlayDefaultReward();
    LessonUtils* utils = reward ? Utils() : nullptr;
    if (utils) {
        auto done = std::make_shared<bool>(false);
        LessonActivityLog::Log(Header, "every half is back, with the reward");
        utils->PlayReward(rewardType, [done] { *done = true; });
        engine::Ref<ChallengeConnectWordsActivity> self(this);
        while (!*done) co_await engine::NextFrame();
    }
    FlowFinish();
}

// Ends the question exactly once on either path: right after the way out has been started, or from
// the callback of BackgroundAnimateOut.
void ChallengeConnectWordsActivity::FlowFinish() {
    DoToggleEnable(false);
    engine::Ref<ChallengeConnectWordsActivity> self(this);
    if (EndActivityBeforeBackgroundOut) {
        BackgroundAnimateOut({});
        EndQuestion();
        return;
    }
    BackgroundAnimateOut([self] {
        if (self) self->EndQuestion();
    });
}

void ChallengeConnectWordsActivity::EndQuestion() {
    voices.Release();
    // Calls the base by name. The virtual DoFinish would lead an unplayable question straight back
    // into EndQuestion.
    GeneralInteractActivity::DoFinish();
}

void ChallengeConnectWordsActivity::BackgroundAnimateOut(std::function<void()> callback) {
    LessonUtils* utils = Utils();
    // The teaching board leaves too only if HideTeachingBoard is set and there is one; otherwise
    // hide stays an empty function.
    engine::Ref<LessonTeachingBoard> teaching = HideTeachingBoard && utils ? utils->TeachingBoard() : nullptr;
    ConnectWordsBoard::HideTeachingBoard hide;
    if (teaching)
        hide = [teaching](std::function<void()> done) {
            if (teaching) teaching->HideBoard(std::move(done));
        };
    ConnectWordsBoard::SendAway(visual ? visual->transform() : transform(), gameObject(), std::move(hide), HideImmediatly,
                                std::move(callback));
}

void ChallengeConnectWordsActivity::OnDestroy() {
    // Covers a question destroyed before EndQuestion; after a normal end this is a second release.
    voices.Release();
    GeneralAttachActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson::Challenge
