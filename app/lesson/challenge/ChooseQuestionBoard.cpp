/*
 * Runs the challenge's question board, from rolling the question types to the ending after the
 * last slot. The board's Init must come before its DoStart: it hands one list of types to both the
 * controller and the page, so a slot's index means the same question in both. The opening then
 * slides the page in, the page rolls its slots, and slot 0 opens. A tap plays that slot's question
 * through the controller, whose callback brings the slot back to fly its points and unlock its
 * neighbour. The slots share the score handler, where the round score tells a finished slot how
 * many points to fly.
 */
#include "app/lesson/challenge/ChooseQuestionBoard.h"

#include <initializer_list>

#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/MusicPlayer.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeQuestionController.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Lesson::Challenge {

namespace {

constexpr auto Ease = TBCommon::TBTweenEaseType::LinearNone;
constexpr const char* Header = "ChooseQuestionBoard";

// A missing behaviour is skipped, so callers can pass optional fields unchecked. The empty
// callback means nobody is told when it finishes.
void Run(Core::FinishListener* behaviour) {
    if (behaviour) behaviour->StartInteract({});
}

void ChangeBackground(LessonUtilsHolder* utils, const char* type) {
    if (utils) utils->ChangeBackground(type, Common::CameraTransitionType::ZoomIn);
}

// Reads y and z at the moment of the call and tweens towards them unchanged, so the slide is
// purely horizontal.
void MoveLocalX(engine::Transform* target, float x, float duration) {
    if (!target) return;
    const engine::Vector3 at = target->localPosition();
    TBCommon::TBTweenTransform::TBMoveLocal(target, engine::Vector3{x, at.y, at.z}, duration, Ease);
}

}  // namespace

// QuestionSlot

void QuestionSlot::Awake() {
    // Gives null for a child that is absent; the fields filled from it are tested again wherever
    // they are used.
    const auto child = [this](const char* name) -> engine::GameObject* {
        engine::Transform* found = transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    // A field that is already set wins over the child of that name.
    const auto behaviour = [&child]<class T>(const char* name, engine::Ref<T>& field) {
        if (field) return;
        if (auto* object = child(name)) field = object->GetComponent<T>();
    };
    if (auto* bg = child("QuestionBG")) _questionBG = bg->transform();
    _lockObject = child("Lock");
    _successObject = child("Success");
    if (auto* tip = child("ClickTip")) _clickTip = tip->transform();
    behaviour("PlayUnlockEffect", playUnlockEffect);
    behaviour("PlayClickEffect", playClickEffect);
    behaviour("ShowTick", showTick);
    behaviour("ShowLock", showLock);
    _sortingGroup = GetComponent<engine::SortingGroup>();
    if (!_sortingGroup) _sortingGroup = gameObject()->AddComponent<engine::SortingGroup>();
    if (!jumpInButton) jumpInButton = GetComponent<Core::TapChecker>();
}

// The cast tells the two kinds of point effect apart. Init switches this object on and Land
// switches it off, so both must resolve it through here to act on the same one.
engine::GameObject* QuestionSlot::EffectObject(Core::FinishListener* pointEffect) {
    if (!pointEffect) return nullptr;
    if (auto* effect = dynamic_cast<Core::PlayEffectBehaviour*>(pointEffect); effect && effect->effect) return effect->effect->gameObject();
    return pointEffect->gameObject();
}

// Shows the child at `index` and hides its siblings. An index that matches no child, such as -1,
// hides them all.
void QuestionSlot::ShowPicture(int index) {
    if (!_questionBG) return;
    const int count = static_cast<int>(_questionBG->childCount());
    for (int i = 0; i < count; ++i) _questionBG->GetChild(i)->gameObject()->SetActive(i == index);
}

// Prepares the slot for a new challenge and may be called again: counters, status and effects are
// reset, and the button stays disabled until DoStart opens the slot. The controller is held
// weakly, so a slot does not keep it alive.
void QuestionSlot::Init(std::shared_ptr<ChallengeQuestionController> controller, int index, ChallengeQuestionType type,
                        ChooseQuestionPage* page, FinishCallback finish, LessonUtilsHolder* utils, float rollTime,
                        float rollInterval, Core::FinishListener* flagRotate, ChallengeScoreHandler* scoreHandler) {
    if (_clickTip) _clickTip->SetLocalScale(engine::Vector3{1, 0, 1});
    for (Core::FinishListener* behaviour : std::initializer_list<Core::FinishListener*>{playClickEffect.get(), showLock.get(),
                                                                                        showTick.get(), playUnlockEffect.get()})
        if (behaviour) behaviour->DoInitialize();
    for (const auto& flight : fireFlyMovements)
        if (flight) flight->DoInitialize();
    for (const auto& effect : playFireFlyEffects) {
        if (!effect) continue;
        // Land leaves this object inactive, so it is switched on again before the effect is
        // initialized.
        if (engine::GameObject* object = EffectObject(effect.get())) object->SetActive(true);
        effect->DoInitialize();
    }
    // Both start hidden.
    for (Core::ShowUIBehaviour* show : {showLock.get(), showTick.get()})
        if (show && show->action == Core::ShowUIBehaviour::Action::Hide) show->StartInteract({});
    randomTime = rollTime;
    randomSpeed = rollInterval;
    questionType = type;
    _page = page;
    slotID = index;
    _controller = controller;
    _finish = std::move(finish);
    _utils = utils;
    _flagRotate = flagRotate;
    _scoreHandler = scoreHandler;
    _landed = 0;
    status = SlotStatus::Unlock;
    SetStatus();
    if (jumpInButton) {
        // The handler is added once per slot. A second Init would otherwise make one tap call
        // OnTap twice.
        if (!_tapAdded) {
            _tapAdded = true;
            jumpInButton->OnTap.Add(engine::Bind(this, &QuestionSlot::OnTap));
        }
        jumpInButton->ToggleEnable(false);
    }
    _canGetIn = false;
}

// Brings the lock and success objects in line with `status`. Unlock shows neither. Changing
// `status` alone alters nothing on screen until this is called.
void QuestionSlot::SetStatus() {
    if (_lockObject) _lockObject->SetActive(status == SlotStatus::Lock);
    if (_successObject) _successObject->SetActive(status == SlotStatus::Success);
}

// Falls back to the activity sound manager when the slot was given no utils.
void QuestionSlot::Play(const std::string& sound) {
    if (_utils) {
        _utils->PlaySound(sound, nullptr, true);
    } else {
        Core::ActivitySoundManager::PlaySound(sound);
    }
}

// Rolls random pictures for `randomTime` seconds, then settles on the slot's own picture and marks
// it locked. With a time of 6 and an interval of 0.1 that is about 60 changes at a normal frame
// rate.
engine::Routine QuestionSlot::RandomQuestionBG(bool withSound, LessonUtilsHolder* utils) {
    if (utils) _utils = utils;
    float elapsed = 0.0f;
    float next = randomSpeed;
    const int pictures = _questionBG ? static_cast<int>(_questionBG->childCount()) : 0;
    while (elapsed < randomTime) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // At most one change is made per frame, even when a long frame spans several intervals.
        // Adding the interval to `next`, not to `elapsed`, keeps the average pace independent of
        // frame length.
        if (elapsed > next) {
            if (pictures > 1) ShowPicture(engine::Random::Range(0, pictures));
            if (withSound) Play("SFX_CL_Challenge_Rolling");
            next += randomSpeed;
        }
    }
    // The enum value is used as a child index, so the children of the picture parent must stand in
    // the order of ChallengeQuestionType.
    ShowPicture(static_cast<int>(questionType));
    Play("SFX_CL_Challenge_Roll_Done");
    status = SlotStatus::Lock;
}

// Opens the slot for its one tap. A null `utils` keeps the one stored earlier, which is how
// UnlockNext calls it.
void QuestionSlot::DoStart(LessonUtilsHolder* utils) {
    if (utils) _utils = utils;
    status = SlotStatus::Unlock;
    // Slot 0 opens straight after the roll, without the unlock sound and effect that the later
    // slots get.
    if (slotID != 0) {
        Play("SFX_CL_Challenge_Unlock");
        Run(playUnlockEffect.get());
    }
    Run(playClickEffect.get());
    if (_clickTip) _clickTip->SetLocalScale(engine::Vector3{1, 1, 1});
    SetStatus();
    if (jumpInButton) jumpInButton->ToggleEnable(true);
    _canGetIn = true;
    LessonActivityLog::Log(Header, "slot " + std::to_string(slotID + 1) + " (" + std::string(engine::EnumNames::Name(questionType)) +
                                       ") unlocked");
}

// The flag is cleared before the coroutine starts, so a further tap cannot start the same question
// again.
void QuestionSlot::OnTap(const Core::TapInfo&) {
    if (!_canGetIn) return;
    Core::MusicPlayer::StopMusic();
    Play("SFX_CL_Challenge_Pick");
    if (jumpInButton) jumpInButton->ToggleEnable(false);
    _canGetIn = false;
    // The success object does not appear yet: FinishChallenge calls SetStatus once the question is
    // over.
    status = SlotStatus::Success;
    if (_clickTip) _clickTip->SetLocalScale(engine::Vector3{1, 0, 1});
    LessonActivityLog::Log(Header, "slot " + std::to_string(slotID + 1) + " entered");
    StartCoroutine(StartChallenge());
}

// Hiding scales a board to zero and moves it 100 to the right; showing undoes both. A board at x =
// 5 goes to 105 and back to 5. The shift is relative, so hide and show must alternate or the
// boards drift.
void QuestionSlot::ToggleBoards(bool show) {
    for (const auto& board : hideBoards) {
        if (!board) continue;
        engine::Transform* t = board->transform();
        const engine::Vector3 at = t->localPosition();
        t->SetLocalScale(show ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
        t->SetLocalPosition(engine::Vector3{at.x + (show ? -100.0f : 100.0f), at.y, at.z});
    }
}

// Grows the slot above its neighbours, waits for the fade and the transition, then swaps the
// boards for the question. The slot's scale and sorting order are put back before the question
// starts, so it looks normal on return.
engine::Routine QuestionSlot::StartChallenge() {
    if (_sortingGroup) _sortingGroup->SetSortingOrder(RaisedSortingOrder);
    TBCommon::TBTweenTransform::TBScale(transform(), engine::Vector3{1.2f, 1.2f, 1.0f}, 0.5f, Ease);
    Run(fadeIn.get());
    co_await engine::WaitForSeconds(1.5f);
    ChangeBackground(_utils.get(), "TransitionIn");
    co_await engine::WaitForSeconds(1.0f);
    ToggleBoards(false);
    if (_scoreHandler) {
        if (_scoreHandler->roundDisplay) _scoreHandler->roundDisplay->ResetStatus();
        // Must be zero before the question starts, because FinishChallenge reads this value as the
        // points earned by this slot alone.
        _scoreHandler->roundScore = 0;
        _scoreHandler->ToggleRoundBoardEnable(true);
        _scoreHandler->ToggleScoreBoardEnable(false);
    }
    if (_sortingGroup) _sortingGroup->SetSortingOrder(SortingOrder);
    transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    Run(fadeOut.get());
    // The question ends long after this coroutine has moved on, so the callback holds its own
    // reference and tests it before use.
    engine::Ref<QuestionSlot> self(this);
    if (auto controller = _controller.lock()) {
        controller->Start(slotID, [self] {
            if (self) self->StartCoroutine(self->FinishChallenge());
        });
    } else {
        // With no controller the slot finishes at once with no points, and the next slot can still
        // open.
        StartCoroutine(FinishChallenge());
    }
    ChangeBackground(_utils.get(), "TransitionOut");
}

// Sends point `i` on its way. The vectors may be shorter than the score: with two flights and
// three points, point 2 finds no flight and lands immediately.
void QuestionSlot::FlyPoint(int i) {
    const auto index = static_cast<std::size_t>(i);
    Core::FinishListener* effect = index < playFireFlyEffects.size() ? playFireFlyEffects[index].get() : nullptr;
    Core::FinishListener* flight = index < fireFlyMovements.size() ? fireFlyMovements[index].get() : nullptr;
    Run(effect);
    if (!flight) {
        // No fire-fly to carry it: the point still counts.
        Land(i);
        return;
    }
    engine::Ref<QuestionSlot> self(this);
    flight->StartInteract([self, i](Core::FinishListener*) {
        if (self) self->Land(i);
    });
}

// Counts one point on the score board and raises `_landed`, which FinishChallenge waits on. It
// must run once for each point, flown or not.
void QuestionSlot::Land(int i) {
    const auto index = static_cast<std::size_t>(i);
    Core::FinishListener* effect = index < playFireFlyEffects.size() ? playFireFlyEffects[index].get() : nullptr;
    Run(effect);
    if (_scoreHandler) _scoreHandler->HandleScore(1);
    if (engine::GameObject* object = EffectObject(effect)) object->SetActive(false);
    ++_landed;
    LessonActivityLog::Log(Header, "slot " + std::to_string(slotID + 1) + ": a point lands, score " +
                                       std::to_string(_scoreHandler ? _scoreHandler->score : 0));
}

// Brings the board back, flies the round's points and passes control on. Boards are restored and
// the question is disposed between the two transitions, before the view opens again.
engine::Routine QuestionSlot::FinishChallenge() {
    ChangeBackground(_utils.get(), "TransitionIn");
    co_await engine::WaitForSeconds(1.0f);
    ToggleBoards(true);
    if (_scoreHandler) {
        _scoreHandler->ToggleRoundBoardEnable(false);
        _scoreHandler->ToggleScoreBoardEnable(true);
    }
    if (auto controller = _controller.lock()) controller->Dispose(slotID);
    Run(playClickEffect.get());
    ChangeBackground(_utils.get(), "TransitionOut");
    co_await engine::WaitForSeconds(1.0f);
    Run(_flagRotate.get());
    Core::MusicPlayer::PlayMusic("BGM_CL_Challenge");
    SetStatus();
    // Read once, so the loop and the wait below use the same number whatever HandleScore changes
    // meanwhile.
    const int points = _scoreHandler ? _scoreHandler->roundScore : 0;
    LessonActivityLog::Log(Header, "slot " + std::to_string(slotID + 1) + " earned " + std::to_string(points) + " points");
    _landed = 0;
    // Points leave one second apart: three points start at 0, 1 and 2 seconds. A flight may still
    // be in the air when the loop ends, hence the wait on `_landed`. With zero points both are
    // passed at once.
    for (int i = 0; i < points; ++i) {
        FlyPoint(i);
        co_await engine::WaitForSeconds(1.0f);
    }
    // The next slot opens, or the ending counts the score, once every point is on the board.
    engine::WaitUntil allLanded([this, points] { return _landed >= points; });
    co_await allLanded;
    co_await engine::WaitForSeconds(0.3f);
    Play("SFX_CL_Challenge_Done");
    Run(showTick.get());
    co_await engine::WaitForSeconds(1.0f);
    // Slots count from 0 to 4, so slot 3 opens slot 4 and slot 4 runs the ending.
    if (slotID < 4) {
        if (_page) _page->UnlockNext(slotID);
    } else {
        // Calling a copy keeps the function alive even if the callback leads to `_finish` being
        // replaced.
        auto finish = _finish;
        if (finish) finish();
        if (auto controller = _controller.lock()) controller->Dispose();
        if (_page) _page->gameObject()->SetActive(false);
    }
}

// ChooseQuestionPage

void ChooseQuestionPage::Awake() {
    // Inactive slots are included. The order found here becomes each slot's index and so decides
    // which type it gets.
    questionSlots.clear();
    for (auto* slot : GetComponentsInChildren<QuestionSlot>(true)) questionSlots.push_back(slot);
}

void ChooseQuestionPage::Init(const std::vector<ChallengeQuestionType>& types, std::shared_ptr<ChallengeQuestionController> controller,
                              QuestionSlot::FinishCallback finish, LessonUtilsHolder* utils, Core::FinishListener* flagRotate,
                              ChallengeScoreHandler* scoreHandler) {
    // Stops at the shorter of the two lists. Roll times grow by half a second per slot, from 6.0
    // for slot 0 to 8.0 for slot 4, so the pictures settle one after another.
    for (std::size_t i = 0; i < types.size() && i < questionSlots.size(); ++i) {
        if (!questionSlots[i]) continue;
        questionSlots[i]->Init(controller, static_cast<int>(i), types[i], this, finish, utils, 6.0f + 0.5f * static_cast<float>(i),
                               randomSpeed, flagRotate, scoreHandler);
        questionSlots[i]->ShowPicture(-1);
    }
    transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
}

void ChooseQuestionPage::DoStart(LessonUtilsHolder* utils, ChallengeScoreHandler* scoreHandler) {
    if (scoreHandler) scoreHandler->ToggleScoreBoardEnable(true);
    StartCoroutine(QuestionRandom(utils));
}

// Starts the rolls together and opens slot 0. Just the last slot makes the rolling sound, as it
// rolls longest and five copies would overlap.
engine::Routine ChooseQuestionPage::QuestionRandom(LessonUtilsHolder* utils) {
    co_await engine::WaitForSeconds(delay);
    for (std::size_t i = 0; i < questionSlots.size(); ++i)
        if (questionSlots[i]) questionSlots[i]->StartCoroutine(questionSlots[i]->RandomQuestionBG(i + 1 == questionSlots.size(), utils));
    // Matches the roll time of slot 0; the later slots are still rolling when this wait ends.
    co_await engine::WaitForSeconds(6.0f);
    if (questionSlots.empty()) co_return;
    for (std::size_t i = 0; i < questionSlots.size(); ++i) {
        if (!questionSlots[i]) continue;
        if (i == 0) questionSlots[i]->status = QuestionSlot::SlotStatus::Unlock;
        questionSlots[i]->SetStatus();
        Run(questionSlots[i]->showLock.get());
    }
    if (questionSlots[0]) questionSlots[0]->DoStart(utils);
}

// Does nothing when there is no following slot.
void ChooseQuestionPage::UnlockNext(int slotId) {
    const auto next = static_cast<std::size_t>(slotId + 1);
    if (next < questionSlots.size() && questionSlots[next]) questionSlots[next]->DoStart(nullptr);
}

// ChooseQuestionBoard

void ChooseQuestionBoard::Awake() {
    if (!chooseQuestionPage) {
        auto pages = GetComponentsInChildren<ChooseQuestionPage>(true);
        if (!pages.empty()) chooseQuestionPage = pages.front();
    }
}

// A type with a count above zero cannot be drawn, so a positive start value excludes it from the
// outset.
std::vector<int> ChooseQuestionBoard::InitTypeCounter() {
    std::vector<int> counter(ChallengeQuestionTypeCount, 0);
    counter[static_cast<std::size_t>(ChallengeQuestionType::CombineCharacter)] = 9;
    counter[static_cast<std::size_t>(ChallengeQuestionType::FillWord)] = 9;
    return counter;
}

// Draws until five types are accepted, retrying on a blocked one. Two types are excluded and the
// sentence pair yields one at most, so the enum needs at least eight types or the loop never ends.
std::vector<ChallengeQuestionType> ChooseQuestionBoard::RandomQuestionType() {
    std::vector<int> counter = InitTypeCounter();
    std::vector<ChallengeQuestionType> types;
    while (types.size() < 5) {
        const int value = engine::Random::Range(0, static_cast<int>(counter.size()));
        if (counter[static_cast<std::size_t>(value)] > 0) continue;
        const auto type = static_cast<ChallengeQuestionType>(value);
        types.push_back(type);
        ++counter[static_cast<std::size_t>(value)];
        // Picking either sentence type also blocks the other.
        if (type == ChallengeQuestionType::FillSentenceByCharacter)
            ++counter[static_cast<std::size_t>(ChallengeQuestionType::FillSentenceByPinyin)];
        if (type == ChallengeQuestionType::FillSentenceByPinyin)
            ++counter[static_cast<std::size_t>(ChallengeQuestionType::FillSentenceByCharacter)];
    }
    return types;
}

// Rolls the types and sets everything up out of sight; nothing moves until DoStart. The board
// keeps a shared pointer to the controller, which the slots rely on since theirs are weak.
void ChooseQuestionBoard::Init(IChallengeScorable::CharacterCallback characterCallback, LessonUtilsHolder* utils,
                               std::vector<Character> characters, std::function<void()> finish,
                               std::shared_ptr<ChallengeQuestionController> questionController,
                               IChallengeScorable::QuestionCallback questionCallback, Core::FinishListener* flagRotate,
                               ChallengeScoreHandler* scoreHandler) {
    controller = std::move(questionController);
    if (chooseQuestionPage) chooseQuestionPage->gameObject()->SetActive(false);
    typeList = RandomQuestionType();
    std::string rolled;
    for (const auto type : typeList) rolled += (rolled.empty() ? "" : ", ") + std::string(engine::EnumNames::Name(type));
    LessonActivityLog::Log(Header, "rolled " + rolled);
    if (controller)
        controller->Init(typeList, std::move(characters), challengePage ? challengePage->transform() : transform(),
                         std::move(characterCallback), std::move(questionCallback), utils, {});
    if (challengePage) challengePage->chooseQuestionPage = chooseQuestionPage;
    if (chooseQuestionPage) {
        chooseQuestionPage->Init(typeList, controller, std::move(finish), utils, flagRotate, scoreHandler);
        // Must follow the page's Init, which puts the page at the origin. From x = 20 it can slide
        // in during the opening.
        chooseQuestionPage->transform()->SetLocalPosition(engine::Vector3{20, 0, 0});
    }
    if (fadeAnimation) fadeAnimation->transform()->SetLocalPosition(engine::Vector3{20, 0, 0});
}

void ChooseQuestionBoard::DoStart(LessonUtilsHolder* utils, Core::FinishListener* fadeAnimationBehaviour, Core::FinishListener* startVO,
                                  ChallengeScoreHandler* scoreHandler) {
    if (chooseQuestionPage) chooseQuestionPage->gameObject()->SetActive(true);
    if (fadeAnimation) fadeAnimation->SetActive(true);
    Run(fadeAnimationBehaviour);
    Run(startVO);
    StartCoroutine(Opening(utils, scoreHandler));
}

// Slides the fade animation in, holds it until 6.5 seconds have passed, then moves it out to the
// left while the page enters from the right. The page starts its roll after that 0.3 second slide.
engine::Routine ChooseQuestionBoard::Opening(engine::Ref<LessonUtilsHolder> utils, engine::Ref<ChallengeScoreHandler> scoreHandler) {
    if (fadeAnimation) MoveLocalX(fadeAnimation->transform(), 0.0f, 0.3f);
    co_await engine::WaitForSeconds(6.5f);
    if (fadeAnimation) MoveLocalX(fadeAnimation->transform(), -20.0f, 0.3f);
    if (chooseQuestionPage) MoveLocalX(chooseQuestionPage->transform(), 0.0f, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    Core::MusicPlayer::PlayMusic("BGM_CL_Challenge");
    if (chooseQuestionPage) chooseQuestionPage->DoStart(utils.get(), scoreHandler.get());
}

}  // namespace TB::QL::Lesson::Challenge
