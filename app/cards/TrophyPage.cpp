/*
 * Fills the trophy page with the chapters of the selected part and opens the card library from a
 * chapter or from the library button. Selecting a tab leads to RefreshPart, which draws entries
 * from a pool and runs Setup on each one it shows. Because entries are reused for other chapters,
 * their Setup has to renew everything that depends on the chapter. Both ways into the library end
 * in ShowCharacterLibrary, which checks whether interaction is allowed.
 */
#include "app/cards/TrophyPage.h"

#include <string>

#include "app/cards/CardsCharacterLibrary.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubSFX.h"
#include "app/cards/ToggleTabGroup.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace TB::QL::Cards {

// --- chapter entry ---

void TrophyChapterProgressUI::Setup(int chapter, int firstChapter, std::function<void(int)> tapCallback) {
    _chapter = chapter;
    _tapCallback = std::move(tapCallback);
    if (_button) {
        // A pooled entry gets here on every tab change; old listeners left in place would open the
        // library several times for one tap.
        _button->onClick().RemoveAllListeners();
        _button->onClick().AddListener(engine::Delegate<void()>(this, [this] {
            if (_tapCallback) _tapCallback(_chapter);
        }));
    }
    if (_chapterNumberText) _chapterNumberText->SetText(std::to_string(chapter));
    int count = 0;
    int learned = 0;
    int grasped = 0;
    TrophyModuleManager::Instance().GetCharacterLearnedDataByChapter(chapter, count, learned, grasped);
    // One learned character is enough to show the chapter as started.
    const bool noneLearned = learned < 1;
    if (objectToDisable) objectToDisable->SetActive(!noneLearned);
    // The connector is solid for a started chapter and dotted otherwise; the part's first chapter
    // has neither. With firstChapter 6, chapter 6 shows none, chapter 7 with 3 learned shows the
    // line, and chapter 8 with 0 learned shows the dotted one.
    if (line) line->SetActive(chapter > firstChapter && !noneLearned);
    if (dotLine) dotLine->SetActive(chapter > firstChapter && noneLearned);
    if (_learnedProgressText) _learnedProgressText->SetText(engine::Format("{0}/{1}", learned, count));
    if (_graspedProgressText) _graspedProgressText->SetText(engine::Format("{0}/{1}", grasped, count));

    engine::GameObject* icon = nullptr;
    if (_chapterIconParent) {
        // Removes the icon of the chapter this entry showed before. Counting down keeps the
        // remaining indices valid even if a child leaves the list at once.
        for (int i = _chapterIconParent->childCount() - 1; i >= 0; --i) engine::Destroy(_chapterIconParent->GetChild(i)->gameObject());
        icon = TrophyModuleManager::GenerateChapterIcon(chapter, _chapterIconParent.get());
    }
    // The frames borrow the icon's own colour, so the icon must exist by now. They stay grey when
    // nothing is learned, or when there is no icon or it has no image.
    engine::Color colour = _gray;
    if (!noneLearned && icon)
        if (auto* image = icon->GetComponent<engine::ui::Image>()) colour = image->color();
    if (frame1) frame1->SetColor(colour);
    if (frame2) frame2->SetColor(colour * 0.9f);
    // The two conditions are opposites, so one cup shows at a time: 19 of 20 learned gives the
    // unfinished cup, 20 of 20 the finished one.
    if (_unFinishCup) _unFinishCup->SetActive(learned < count);
    if (_finishCup) _finishCup->SetActive(learned >= count);
    // Child 0 is the picture for a started chapter and child 1 the one for an untouched chapter.
    // Icons with fewer than two children are left as they are.
    if (icon && icon->transform()->childCount() >= 2) {
        icon->transform()->GetChild(0)->gameObject()->SetActive(!noneLearned);
        icon->transform()->GetChild(1)->gameObject()->SetActive(noneLearned);
    }
}

bool TrophyChapterProgressUI::CupFilled() const { return _finishCup && _finishCup->activeSelf(); }

// --- page ---

void TrophyPageController::Setup(CardsPartHelper::CardsPart part) {
    if (_characterLibraryButton) {
        _characterLibraryButton->onClick().RemoveAllListeners();
        _characterLibraryButton->onClick().AddListener(engine::Bind(this, &TrophyPageController::HandleOnButtonTap));
    }
    // Comes last because the tab group selects `part` during its own setup, and that selection
    // fills the page through RefreshPart.
    SetupPartButtons(part);
}

void TrophyPageController::SetupPartButtons(CardsPartHelper::CardsPart firstPart) {
    // The part's numeric value serves as the tab index and RefreshPart casts it back, so the tab
    // texts must keep the order of CardsPart.
    if (_toggleTabGroup)
        _toggleTabGroup->Setup(CardsCharacterLibrary::LevelTabTexts(true), static_cast<int>(firstPart),
                               [this](int index) { RefreshPart(index); });
}

void TrophyPageController::RefreshPart(int index) {
    const auto part = static_cast<CardsPartHelper::CardsPart>(index);
    const auto [first, last] = CardsPartHelper().GetChapterRange(part);
    int total = 0;
    int learned = 0;
    // These totals cover all characters, so the progress text does not depend on the selected
    // part.
    CardsPartHelper().GetAllCharacterLearnedData(total, learned);
    if (_progressText) _progressText->SetText(engine::Format("{0}/{1}", learned, total));
    std::size_t used = 0;
    // The range includes `last`, and a `first` of 0 or less yields no entries. `used` counts pool
    // slots, not chapters: for chapters 6 to 8 it runs through 0, 1 and 2.
    for (int chapter = first; chapter <= last && first > 0 && _trophyChapterProgressUIPrefab; ++chapter, ++used) {
        TrophyChapterProgressUI* entry = nullptr;
        if (used < _instancePool.size() && _instancePool[used]) {
            entry = _instancePool[used].get();
            entry->gameObject()->SetActive(true);
        } else {
            engine::GameObject* copy = engine::Instantiate(_trophyChapterProgressUIPrefab->gameObject(),
                                                           _trophyChapterGroup ? _trophyChapterGroup.get() : transform());
            copy->SetName("Chapter" + std::to_string(used + 1));
            copy->SetActive(true);
            entry = copy->GetComponent<TrophyChapterProgressUI>();
            _instancePool.emplace_back(entry);
        }
        entry->Setup(chapter, first, [this](int c) { HandleOnChapterTap(c); });
    }
    // Entries left over from a longer part are hidden and kept for reuse. Going from five chapters
    // to three sets up slots 0 to 2 again and hides 3 and 4.
    for (std::size_t i = used; i < _instancePool.size(); ++i)
        if (_instancePool[i]) _instancePool[i]->gameObject()->SetActive(false);
    // Back to the left end, so a new part does not open at the previous one's scroll position.
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0.0f);
    _currentIndex = index;
    // The same index is read as a LessonPhase here, so its values have to line up with CardsPart.
    // If the phase has no character, the library button keeps its earlier start character.
    const Character* firstCharacter = CharacterDictionary::GetFirstCharacterByPhase(static_cast<LessonPhase>(index));
    _startCharacterId = firstCharacter ? firstCharacter->ID : _startCharacterId;
}

std::vector<TrophyChapterProgressUI*> TrophyPageController::ActiveEntries() const {
    std::vector<TrophyChapterProgressUI*> entries;
    for (const auto& entry : _instancePool)
        if (entry && entry->gameObject()->activeSelf()) entries.push_back(entry.get());
    return entries;
}

void TrophyPageController::HandleOnChapterTap(int chapter) {
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonTapLite);
    // The catalogue's chapter table says where a chapter starts; twenty cards a chapter is only the printed layout.
    ShowCharacterLibrary("GroupIcon", CardsPartHelper::GetFirstCharacterIdOfChapter(chapter));
}

void TrophyPageController::HandleOnButtonTap() {
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonTapLite);
    ShowCharacterLibrary("DictButton", _startCharacterId);
}

void TrophyPageController::ShowCharacterLibrary(const std::string& accessPoint, int characterId) {
    // The tap sound has already played by now; a blocked tap is heard but opens nothing.
    if (!MainHub::IsAllowToInteract()) return;
    TrophyModuleManager::Instance().OpenCharacterLibrary(accessPoint, characterId, {});
}

}  // namespace TB::QL::Cards
