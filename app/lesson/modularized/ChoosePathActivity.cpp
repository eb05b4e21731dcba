/*
 * Runs a board of books from its layout to the last choice. SetAssets or CreateTapObjects must
 * fill the lists before DoStart; StartRoutine then reveals the books and opens tapping, which
 * Initialize had closed. A correct tap stores the base class's callback and leads to OnPathChosen,
 * and the board stays closed until Resume restores the book and runs that callback.
 * _choosePathObjects holds every slot, while tapObjects holds just the books with a character.
 */
#include "app/lesson/modularized/ChoosePathActivity.h"

#include <algorithm>
#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/utils/DelayInvoker.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {

void ChoosePathActivity::CreateTapObjects(ChoosePathObject* reference, const std::vector<std::string>& characters,
                                          const std::vector<engine::AssetRef>& pictures) {
    if (!reference) return;
    _choosePathObjects.clear();
    tapObjects.clear();
    engine::Transform* parent = reference->transform()->parent();
    const std::size_t count = characters.size();
    // Three characters with a minimum of four make four slots, the last one empty. A negative
    // minimum is raised to 0 first, since the cast to an unsigned type would turn it into a huge
    // count.
    const std::size_t slots = std::max(count, static_cast<std::size_t>(std::max(_minObjectCount, 0)));
    for (std::size_t i = 0; i < slots; ++i) {
        ChoosePathObject* book = i == 0 ? reference : engine::Instantiate(reference, parent);
        if (i < count) {
            // A picture list shorter than the character list is allowed; the books past its end
            // get an empty reference and so no cover picture.
            book->Setup(characters[i], i < pictures.size() ? pictures[i] : engine::AssetRef{}, static_cast<int>(i));
            tapObjects.emplace_back(book);
        } else {
            book->Setup({}, {}, static_cast<int>(i));
        }
        book->ToggleSignature(false);
        _choosePathObjects.push_back(book);
    }
    Arrange();
}

// Puts the first two books in one row and the rest in a second, each row centred on x 0. Five
// books stand at -1.85 and 1.85, then at -3.7, 0 and 3.7. The first row keeps the y and z of the
// first book, while the second has fixed ones.
void ChoosePathActivity::Arrange() {
    if (_choosePathObjects.empty()) return;
    const engine::Vector3 reference = _choosePathObjects.front()->transform()->localPosition();
    const int c = static_cast<int>(_choosePathObjects.size());
    const int r = std::min(c, 2);
    const int s = std::max(0, c - r);
    for (int f = 0; f < c; ++f) {
        ChoosePathObject* book = _choosePathObjects[static_cast<std::size_t>(f)];
        if (f < r) {
            book->transform()->SetLocalPosition({BookSpacing * ((1.0f - r) / 2.0f + f), reference.y, reference.z});
        } else {
            book->transform()->SetLocalPosition({BookSpacing * ((1.0f - s) / 2.0f + f - 2), -4.1f, -2.5f});
        }
        // Turned away here so that StartRoutine can reveal the books; this relies on Setup having
        // recorded their front pose.
        book->TurnBack();
    }
}

void ChoosePathActivity::SetAssets(bool longVO, const std::vector<std::string>& characters, const std::vector<engine::AssetRef>& pictures) {
    playLongIntroVO = longVO;
    CreateTapObjects(tapObjectReference, characters, pictures);
}

void ChoosePathActivity::Initialize() {
    GeneralTapActivity::Initialize();
    ToggleAllowInteract(false);
}

void ChoosePathActivity::DoStart() { StartCoroutine(StartRoutine()); }

engine::Routine ChoosePathActivity::StartRoutine() {
    const bool resume = ContinueStudyUtility::InResumeMode;
    std::vector<ChoosePathObject*> toTurn;
    int learnt = 0;
    for (ChoosePathObject* book : _choosePathObjects) {
        // Empty books show their front at once and never join toTurn, so they neither delay the
        // reveal nor get a turning sound.
        if (book->CheckIsEmpty()) {
            book->TurnFrontImmediately();
        } else if (resume && book->CheckHasLearned()) {
            book->TurnFrontImmediately();
            book->ToggleSignature(true);
            // A learned book is shown signed and taken out of play for good, because its character
            // needs no second run.
            book->DisableForever();
            ++learnt;
        } else {
            toTurn.push_back(book);
        }
    }
    if (resume) {
        // Learned books will not be tapped again, so they come off the count: five books with two
        // learned leave three.
        const int remaining = static_cast<int>(tapObjects.size()) - learnt;
        if (remaining > 0) ResetCorrectTapCount(remaining);
    }
    co_await engine::WaitForSeconds(0.5f);

    if (shelfSlidesInBehaviour) {
        // The flag is shared with the callback, so a late call still has valid memory to write to
        // if this coroutine has already gone.
        auto slid = std::make_shared<bool>(false);
        shelfSlidesInBehaviour->DoInitialize();
        shelfSlidesInBehaviour->StartInteract([slid](Core::FinishListener*) { *slid = true; });
        while (!*slid) co_await engine::NextFrame();
    }

    auto turned = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < toTurn.size(); ++i) {
        ChoosePathObject* book = toTurn[i];
        // Turns start 0.3 s apart and last 0.3 s, so the third book starts at 0.6 s and ends at
        // 0.9 s. The sound uses the same delay to match its book.
        const float delay = static_cast<float>(i) * 0.3f;
        engine::Ref<ChoosePathActivity> self(this);
        DelayInvoker::Invoke(this, delay, [self] {
            if (self) self->PlaySoundByName("QL_SFX_CardTurnOver", false);
        });
        book->TurnFront(delay, 0.3f, [turned] { ++*turned; });
    }
    while (*turned < toTurn.size()) co_await engine::NextFrame();

    const std::string& voice = playLongIntroVO ? introVO : introVOShort;
    if (!voice.empty()) {
        PlaySoundByName(voice, true);
        std::shared_ptr<engine::AudioClip> clip;
        // Tapping stays closed while the intro voice plays; if no clip is found, the board opens
        // without this wait.
        if (Core::ActivitySoundManager::GetAudioClip(voice, clip) && clip) co_await engine::WaitForSeconds(clip->length());
    }
    // The base start is held back to this point, after the reveal and the voice, rather than
    // called from DoStart.
    GeneralTapActivity::DoStart();
    ToggleAllowInteract(true);
    Note("board ready, " + std::to_string(remainingCorrectTapCount) + " books to choose");
}

void ChoosePathActivity::ToggleInteracts(bool on) {
    if (!ContinueStudyUtility::InResumeMode) {
        GeneralTapActivity::ToggleInteracts(on);
        return;
    }
    for (const auto& object : tapObjects) {
        if (!object) continue;
        auto* book = dynamic_cast<ChoosePathObject*>(object.get());
        // When resuming, each book is switched on its own so that a learned one stays off while
        // the others come on.
        object->ToggleEnable(on && !(book && book->CheckHasLearned()));
    }
}

void ChoosePathActivity::DoOnCorrectInteractFinishSpecialLogic(int index, std::function<void()> callback) {
    ChoosePathObject* book = index >= 0 && index < static_cast<int>(tapObjects.size())
                                 ? dynamic_cast<ChoosePathObject*>(tapObjects[static_cast<std::size_t>(index)].get())
                                 : nullptr;
    // A tap on anything but a correct book has no sub flow to wait for, so the callback runs
    // straight away.
    if (!book || !book->IsCorrect()) {
        if (callback) callback();
        return;
    }
    ToggleAllowInteract(false);
    StopHintVO();
    ToggleInteracts(false);
    // Kept until Resume, so the base class's handling of this tap waits for the chosen character's
    // flow to end.
    onTapSuccessCallback = std::move(callback);
    StartCoroutine(ChosenRoutine(book));
}

engine::Routine ChoosePathActivity::ChosenRoutine(ChoosePathObject* book) {
    _chosenObject = book;
    // Copied because the name is needed again after the wait.
    const std::string chosen = book->CharacterName();
    if (const Character* character = CharacterDictionary::FindCharacter(chosen, false)) character->PlaySound();
    Note("book " + chosen + " chosen");
    co_await engine::WaitForSeconds(1.0f);
    OnPathChosen.Invoke(chosen);
}

void ChoosePathActivity::Pause() {
    ToggleAllowInteract(false);
    ToggleInteracts(false);
}

void ChoosePathActivity::Resume() {
    // Without a chosen book, as after a plain Pause, nothing is signed and only tapping is
    // restored.
    if (_chosenObject) {
        _chosenObject->ResetPosition();
        _chosenObject->ToggleSignature(true);
        _chosenObject = nullptr;
    }
    ToggleAllowInteract(true);
    ToggleInteracts(true);
    if (auto continuation = std::move(onTapSuccessCallback)) {
        // Cleared before the call, so a callback stored while the continuation runs is not wiped
        // out, and a second Resume does not run the old one again.
        onTapSuccessCallback = nullptr;
        continuation();
    }
}

void ChoosePathActivity::DoFinish() {
    // Repeated calls during the 1.5 s delay must not schedule a second finish.
    if (_finishing) return;
    _finishing = true;
    engine::Ref<ChoosePathActivity> self(this);
    DelayInvoker::Invoke(this, 1.5f, [self] {
        if (self) self->GeneralTapActivity::DoFinish();
    });
}

}  // namespace TB::QL::Lesson::Modularized
