/*
 * Runs the character library window: a scrolling list of chapter grids and a details page that
 * slides in for a tapped card. RefreshPart has the layout fit its grids to a range of chapters and
 * fill them with data. Grids on view borrow cards from one shared pool and give them back when
 * culled. A tap travels from the card through its grid and the layout to the window, which opens
 * the details. The window answers through _closeCallback, true when a lesson or practice is
 * entered and false when it is closed. Initialize must come before DoLogic, which navigates what
 * it set up.
 */
#include "app/cards/CardsCharacterLibrary.h"

#include <algorithm>
#include <utility>

#include "app/cards/CardsAnalytics.h"
#include "app/cards/CardsScenes.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubSFX.h"
#include "app/cards/NewCharacterLearnedHint.h"
#include "app/cards/QRCode.h"
#include "app/cards/ToggleTabGroup.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/core/LessonType.h"
#include "app/core/QLLogger.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterRedirection.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards {
namespace {

// Gives 0 when there are no current records, which the callers cannot tell from a character not
// yet learned.
int ProficiencyOf(int characterId) {
    int value = 0;
    if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData()) records->GetProficiency(characterId, value);
    return value;
}

// Without current records a fresh record with just the id stands in, so LeaveFor has something to
// store and log.
DataManagement::CharacterData RecordOf(int characterId) {
    if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData()) return records->GetCharacterData(characterId);
    return DataManagement::CharacterData(characterId);
}

}  // namespace

// --- card ---

void Card::SetData(const CharacterData& entry) {
    _id = entry.Id;
    _name = entry.Name;
    const auto type = static_cast<std::size_t>(entry.Type);
    // The type's number is the index into `asset`, so the colours there must follow the order of
    // the type's values. A type beyond the end leaves the colour as it was.
    if (image && type < asset.size()) image->SetColor(asset[type]);
    if (text) text->SetText(_name);
}

void Card::Start() {
    if (!button) return;
    // The listener is added once and reads _callback and _id at the time of the tap. A card reused
    // from the pool therefore answers for its present owner and character.
    button->onClick().AddListener(engine::Delegate<void()>(this, [this] {
        if (_callback) _callback(_id);
    }));
}

void Card::Show() {
    if (image) image->SetEnabled(true);
    if (text) {
        text->SetEnabled(true);
        // The name is written again because Hide blanks the text.
        text->SetText(_name);
    }
}

void Card::Hide() {
    if (text) {
        text->SetText("");
        text->SetEnabled(false);
    }
    if (image) image->SetEnabled(false);
}

// --- card pool ---

CardGenerator::CardGenerator(Card* cardPrefab, engine::Transform* hideParent) : _cardPrefab(cardPrefab), _hideParent(hideParent) {}

// Takes the card that has waited longest in the pool, dropping entries whose card is gone, and
// copies the prefab only when none is left. Gives null without a prefab.
Card* CardGenerator::GetCard() {
    while (!_cardPool.empty()) {
        engine::Ref<Card> card = _cardPool.front();
        _cardPool.pop_front();
        if (card) return card.get();
    }
    if (!_cardPrefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(_cardPrefab->gameObject(), _cardPrefab->transform()->parent());
    // The layout switches the prefab off, so its copies start switched off as well.
    copy->SetActive(true);
    return copy->GetComponent<Card>();
}

// The pool does not check for duplicates: a card returned twice would be handed out to two grids.
// The caller must forget the card after this call, as ChapterGrid::Hide does by clearing its list.
void CardGenerator::ReturnCard(Card* card) {
    if (!card) return;
    _cardPool.emplace_back(card);
    card->Hide();
    if (_hideParent) card->transform()->SetParent(_hideParent.get(), false);
}

// --- chapter grid ---

engine::ui::MaskableGraphic* ChapterGrid::Graphic() const { return GetComponent<engine::ui::MaskableGraphic>(); }

void ChapterGrid::Initialize(CardGenerator* generator, std::function<void(int)> cardTapCallback) {
    _generator = generator;
    _cardTapCallback = std::move(cardTapCallback);
    // Initialize may run again with another pool or callback; _listening keeps it from adding a
    // second cull listener.
    if (auto* graphic = Graphic(); graphic && !_listening) {
        graphic->onCullStateChanged().AddListener(engine::Delegate<void(bool)>(this, [this](bool culled) { HandleOnCullStateChanged(culled); }));
        _listening = true;
    }
}

void ChapterGrid::HandleOnCullStateChanged(bool culled) {
    // A frame later: the cull change comes from inside the canvas update.
    engine::Ref<ChapterGrid> self(this);
    ::DelayInvoker::Invoke(this, std::function<void()>([self, culled] {
                               if (self) self->ToggleVisual(!culled);
                           }),
                           0.0f);
}

void ChapterGrid::ToggleVisual(bool show) {
    // The state is remembered so that CardsGridLayout::Show can refill just the grids on view
    // after giving them new data.
    Enabled = show;
    if (show) Show();
    else Hide();
}

void ChapterGrid::Show() {
    const int chapter = _data.ChapterId;
    // Chapters count from 1 and the labels from 0: chapter 1 takes weekLabelAssets[0], and the
    // last valid chapter equals the number of labels.
    if (chapter < 1 || static_cast<std::size_t>(chapter) > weekLabelAssets.size()) {
        QLLogger::Log("ChapterGrid", engine::Format("no week label for chapter {0}", chapter));
        return;
    }
    if (weekLabel) weekLabel->SetText(weekLabelAssets[static_cast<std::size_t>(chapter - 1)]);
    // Gives back the cards of an earlier Show first. Otherwise a second Show would add the
    // characters again below the old ones; this way the same cards are taken from the pool and
    // refilled.
    Hide();
    if (!_generator) return;
    for (const CharacterData& entry : _data.Characters) {
        if (!CharacterDictionary::IsNotRadical(entry.Id)) continue;
        Card* card = _generator->GetCard();
        // No card means there is no prefab to copy, so trying the remaining characters would not
        // help.
        if (!card) return;
        card->transform()->SetParent(cardParent ? cardParent.get() : transform(), false);
        card->SetData(entry);
        card->Show();
        card->SetTapCallback([this](int id) {
            if (_cardTapCallback) _cardTapCallback(id);
        });
        _cards.emplace_back(card);
    }
}

void ChapterGrid::Hide() {
    for (auto& card : _cards)
        if (card && _generator) _generator->ReturnCard(card.get());
    _cards.clear();
}

// Must run before the grid's object is destroyed: Hide moves the cards under the hide parent, and
// cards still under the grid would be destroyed along with it.
void ChapterGrid::Destroy() {
    if (auto* graphic = Graphic(); graphic && _listening) graphic->onCullStateChanged().RemoveAllListeners();
    _listening = false;
    Hide();
}

// --- grid layout ---

void CardsGridLayout::Initialize(std::function<void(int)> cardTapCallback) {
    _cardTapCallback = std::move(cardTapCallback);
    // The grids keep the address of this member, so the pool must stay in place as long as they
    // live; the layout cannot be moved or copied once it is initialized.
    _cardGenerator = CardGenerator(cardPrefab.get(), cardHideParent.get());
    if (cardPrefab) cardPrefab->gameObject()->SetActive(false);
    if (grid) {
        _grids.emplace_back(grid);
        InitializeGrid(grid.get());
    }
}

void CardsGridLayout::InitializeGrid(ChapterGrid* chapterGrid) {
    chapterGrid->Initialize(&_cardGenerator, [this](int id) {
        if (_cardTapCallback) _cardTapCallback(id);
    });
}

// Adds or removes grids at the end until there is one per chapter, then hands out the data. With a
// separator set, chapters 6 to 10 need five grids and four separators.
void CardsGridLayout::Show(CardsPartHelper::CardsPart /*part*/, int startChapter, int endChapter) {
    _startChapter = startChapter;
    _endChapter = endChapter;
    // At least one grid remains even for an empty range. The first one is the template that the
    // others are copied from, so it must not be destroyed.
    const std::size_t needed = static_cast<std::size_t>(std::max(1, endChapter - startChapter + 1));
    while (_grids.size() > needed) {
        engine::Ref<ChapterGrid> last = _grids.back();
        _grids.pop_back();
        if (last) {
            last->Destroy();
            engine::Destroy(last->gameObject());
        }
        // A separator was added ahead of every grid but the first, so one goes with each grid
        // removed.
        if (!_separators.empty()) {
            if (_separators.back()) engine::Destroy(_separators.back().get());
            _separators.pop_back();
        }
    }
    if (!grid) return;
    const bool templateShown = grid->gameObject()->activeSelf();
    // With the template switched off its copies start switched off too, and each is switched on
    // only after InitializeGrid has given it the pool and the tap callback. The template gets its
    // former state back after the loop.
    grid->gameObject()->SetActive(false);
    engine::Transform* under = grid->transform()->parent();
    while (_grids.size() < needed) {
        if (separator) {
            engine::GameObject* line = engine::Instantiate(separator.get(), under);
            line->SetActive(true);
            _separators.emplace_back(line);
        }
        engine::GameObject* copy = engine::Instantiate(grid->gameObject(), under);
        copy->SetName("ChapterGrid" + std::to_string(_grids.size() + 1));
        auto* chapterGrid = copy->GetComponent<ChapterGrid>();
        _grids.emplace_back(chapterGrid);
        InitializeGrid(chapterGrid);
        copy->SetActive(true);
    }
    grid->gameObject()->SetActive(templateShown);
    for (std::size_t i = 0; i < _grids.size(); ++i) {
        if (!_grids[i]) continue;
        _grids[i]->SetData(GetChapterData(startChapter + static_cast<int>(i)));
        // Grids on view are emptied and filled with the new chapter's cards; culled ones stay
        // empty until their cull state changes.
        _grids[i]->ToggleVisual(_grids[i]->Enabled);
    }
}

// Builds a chapter on its first request and keeps it. The card types are part of what is kept, so
// they show the proficiency at the time the chapter was built.
const ChapterData& CardsGridLayout::GetChapterData(int chapter) {
    if (const auto found = _data.find(chapter); found != _data.end()) return found->second;
    ChapterData data;
    data.ChapterId = chapter;
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (LessonConfigsContainer::GetConfigsByChapter(chapter, lessons) && lessons) {
        for (const LessonConfigs& lesson : *lessons) {
            const LessonType type = lesson.MyLessonInfo.MyLessonType;
            // Only main and comprehensive lessons contribute characters.
            if (!LessonTypes::IsMainLesson(type) && !LessonTypes::IsAnyComprehensiveLesson(type)) continue;
            // Starts empty for each lesson, so repeats are dropped within a lesson but not between
            // two lessons of the chapter.
            std::vector<int> seen;
            for (const int id : lesson.MyLessonInfo.CharacterIDArray) {
                if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
                seen.push_back(id);
                const Character* character = nullptr;
                if (!CharacterDictionary::GetCharacter(id, character) || !character) continue;
                data.Characters.push_back({id, character->CharacterName, GetCardType(ProficiencyOf(id))});
            }
        }
    }
    // Must go together with the insertion below: GetChapterId looks up every chapter listed here
    // with at(), which throws for a missing one.
    _builtOrder.push_back(chapter);
    return _data.emplace(chapter, std::move(data)).first->second;
}

// Searches only chapters already built, in the order they were built, so a character found in
// several belongs to the one built first. An unknown id, such as 0 for no start character, leads
// to the start of chapter 1.
std::pair<int, int> CardsGridLayout::GetChapterId(int characterId) const {
    for (const int chapter : _builtOrder) {
        const auto& characters = _data.at(chapter).Characters;
        for (std::size_t i = 0; i < characters.size(); ++i)
            if (characters[i].Id == characterId) return {chapter, static_cast<int>(i)};
    }
    return {1, 0};
}

// The result is 1 at the top and 0 at the bottom. The distance to the card's row is taken as a
// share of what can be scrolled: 300 of 1200 gives 0.75, and a distance beyond 1200 is clamped to
// 0.
float CardsGridLayout::ScrollPositionFor(int chapter, int index, int startChapter, float contentHeight, float visibleHeight) {
    const float scrollable = contentHeight - visibleHeight;
    // Content that fits the view has nothing to scroll; leaving here also keeps the division below
    // from a zero or negative divisor.
    if (scrollable <= 0.0f) return 1.0f;
    const float offset = static_cast<float>(chapter - startChapter) * ChapterHeight +
                         static_cast<float>(index / CardsPerRow) * ChapterLineHeight;
    return std::clamp(1.0f - offset / scrollable, 0.0f, 1.0f);
}

void CardsGridLayout::NavigateTo(int characterId) {
    const auto [chapter, index] = GetChapterId(characterId);
    if (scroller && scroller->content()) {
        const float contentHeight = scroller->content()->rect().height;
        // Without a viewport of its own the scroller's own rectangle is the visible area.
        engine::RectTransform* viewport = scroller->viewport() ? scroller->viewport() : scroller->GetComponent<engine::RectTransform>();
        const float visible = viewport ? viewport->rect().height : 0.0f;
        scroller->SetVerticalNormalizedPosition(ScrollPositionFor(chapter, index, _startChapter, contentHeight, visible));
    }
    for (auto& chapterGrid : _grids) {
        if (!chapterGrid) continue;
        const auto* graphic = chapterGrid->Graphic();
        // Sets each grid by its present cull state without waiting for a change to be reported. A
        // grid without a graphic counts as visible.
        chapterGrid->ToggleVisual(!(graphic && graphic->culled()));
    }
}

void CardsGridLayout::ScrollToTop() {
    if (scroller) scroller->SetVerticalNormalizedPosition(1.0f);
}

void CardsGridLayout::OnDestroy() {
    for (auto& chapterGrid : _grids)
        if (chapterGrid) chapterGrid->Destroy();
}

// --- card details ---

CharacterPage* CardDetails::Page() const { return characterPage.get(); }

void CardDetails::Initialize() {
    // A page that is already there is kept, so a repeated Initialize does not place a second one.
    if (!characterPage) {
        engine::ui::UINode holder(gameObject());
        characterPage = CharacterPage::Place(holder);
        _characterPageRectTransform = characterPage->GetComponent<engine::RectTransform>();
    }
    if (_characterPageRectTransform) {
        const engine::Vector2 at = _characterPageRectTransform->anchoredPosition();
        _characterPageRectTransform->SetAnchoredPosition({_hidePosition, at.y});
    }
    if (closeButton) {
        // Old listeners go first; otherwise a repeated Initialize would make one tap close the
        // page twice, sound included.
        closeButton->onClick().RemoveAllListeners();
        closeButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { Hide(); }));
    }
    if (_mask) _mask->SetColor(engine::Color(0, 0, 0, 0));
    ToggleBackButton(false);
}

void CardDetails::Show(int characterId, bool /*withAnimation*/, std::function<void()> lessonCallback,
                       std::function<void()> practiceCallback) {
    MainHub::SFX().PlaySound(MainHubSFX::Type::CardSlide);
    const Character* character = nullptr;
    // An unknown character is logged and leaves the page and the close button as they were, though
    // the slide sound has already played.
    if (!CharacterDictionary::GetCharacter(characterId, character) || !character) {
        QLLogger::Log("CardDetails", engine::Format("can't find character {0}!", characterId), QLLogger::Type::Error);
        return;
    }
    ToggleBackButton(true);
    _shown = true;
    Move(0.66f, _showPosition, tween::Ease::OutBack);
    QLLogger::Log("CardDetails", "show character " + character->CharacterName);
    if (characterPage) characterPage->Setup(*character, false, std::move(lessonCallback), std::move(practiceCallback));
}

void CardDetails::Hide() {
    MainHub::SFX().PlaySound(MainHubSFX::Type::CardSlide);
    ToggleBackButton(false);
    _shown = false;
    Move(0.0f, _hidePosition, tween::Ease::InBack);
}

// Shared by Show and Hide. Running tweens are killed first, so closing a page that is still
// sliding in starts from where it is, with no two tweens setting the same value.
void CardDetails::Move(float maskAlpha, float pageX, tween::Ease ease) {
    _maskTweener.Kill();
    if (_mask) {
        // The tweens hold checked references, so a step that comes after the image or the page is
        // destroyed does nothing.
        engine::Ref<engine::ui::Image> mask = _mask;
        _maskTweener = tween::ToAlpha([mask] { return mask ? mask->color() : engine::Color(); },
                                      [mask](engine::Color c) {
                                          if (mask) mask->SetColor(c);
                                      },
                                      maskAlpha, 0.25f);
    }
    _tweener.Kill();
    if (!_characterPageRectTransform) return;
    engine::Ref<engine::RectTransform> page = _characterPageRectTransform;
    _tweener = tween::To([page] { return page ? page->anchoredPosition().x : 0.0f; },
                         [page](float x) {
                             // Only x is animated; y is read anew at every step, so a change made
                             // to it meanwhile is kept.
                             if (page) page->SetAnchoredPosition({x, page->anchoredPosition().y});
                         },
                         pageX, MoveDuration)
                   .SetEase(ease);
}

void CardDetails::SetCharacterPageStars(int proficiency) {
    if (characterPage) characterPage->SetStars(proficiency);
}

void CardDetails::PlayCardPerformance(int proficiency) {
    if (characterPage) characterPage->PlayStarPerformance(proficiency);
}

// Only switches whether the button's graphic takes touches. It stays as visible as before, and
// while the page is hidden taps can reach the cards beneath it.
void CardDetails::ToggleBackButton(bool show) {
    if (!closeButton) return;
    if (auto* graphic = closeButton->targetGraphic()) graphic->SetRaycastTarget(show);
}

void CardDetails::OnDestroy() {
    _tweener.Kill();
    _maskTweener.Kill();
}

// --- the window ---

std::vector<std::string> CardsCharacterLibrary::LevelTabTexts(bool oneLine) {
    std::vector<std::string> texts;
    const CardsPartHelper helper;
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    int first = 1;
    int level = 1;
    for (const auto& [part, range] : CardsPartHelper::GameParts()) {
        int count = 0;
        int learned = 0;
        if (records) helper.GetCharacterLearnedDataByPhase(*records, part, count, learned);
        const char* form = oneLine ? "<size=90>{0}级</size> （{1}-{2}）" : "<size=90>{0}级</size>\n\n（{1}-{2}）";
        texts.push_back(engine::Format(form, level, first, first + count - 1));
        first = count + 1;
        ++level;
    }
    return texts;
}

void CardsCharacterLibrary::Initialize(const std::any& param) {
    // Set before the base class runs, so that the button is already in place during
    // QLWindowBase::Initialize.
    _closeButton = _windowCloseButton;
    QLWindowBase::Initialize(param);
    // The pointer form of any_cast gives null for another type, so a window opened without fitting
    // data keeps its default _data.
    if (const auto* data = std::any_cast<Data>(&param)) _data = *data;
    if (details) details->Initialize();
    if (layout) layout->Initialize([this](int id) { HandleOnCardTap(id); });
    int current = 0;
    if (_data.StartCharacterId > 0) {
        const int chapter = CardsPartHelper::GetChapterByCharacterId(_data.StartCharacterId);
        int index = 0;
        for (const auto& [part, range] : CardsPartHelper::GameParts()) {
            // Picks the tab whose chapter range, both ends included, holds the start character. If
            // no range does, the first tab stays chosen.
            if (chapter >= range.first && chapter <= range.second) {
                current = index;
                break;
            }
            ++index;
        }
    }
    if (_toggleTabGroup) _toggleTabGroup->Setup(LevelTabTexts(false), current, [this](int index) { RefreshPart(index); });
}

void CardsCharacterLibrary::RefreshPart(int index) {
    // The tab's index is used directly as the part's value, so the tabs, the order of GameParts
    // and the numbering of CardsPart must agree.
    const auto part = static_cast<CardsPartHelper::CardsPart>(index);
    const auto [first, last] = CardsPartHelper().GetChapterRange(part);
    if (layout) layout->Show(part, first, last);
    _currentIndex = index;
    if (layout) layout->ScrollToTop();
}

void CardsCharacterLibrary::DoLogic(std::function<void(bool confirm)> answer) {
    _closeCallback = std::move(answer);
    // The window may be closed before the delayed call runs, so it is checked there before the
    // layout is touched.
    engine::Ref<CardsCharacterLibrary> self(this);
    ::DelayInvoker::Invoke(this, std::function<void()>([self] {
                               if (!self) return;
                               if (self->layout) self->layout->NavigateTo(self->_data.StartCharacterId);
                               if (self->_data.Character) self->ShowWhatChanged();
                           }),
                           0.0f);
}

// Called only when _data.Character holds the earlier record, which it compares with the
// proficiency now. From 300 to 450 the page opens with the stars of 300 and plays the change to
// 450; from 0 to 100 the newly learned hint is shown; with no change only the page opens.
void CardsCharacterLibrary::ShowWhatChanged() {
    const int id = _data.StartCharacterId;
    const int before = _data.Character->proficiency;
    const int now = ProficiencyOf(id);
    OpenCardDetails(id);
    if (before > 0 || now == 0) {
        if (before == now) return;
        // The page opened with its own stars, so the earlier ones are put back first to give the
        // performance its starting point.
        SetStars(before);
        PlayStarPerformance(now);
        return;
    }
    const Character* character = nullptr;
    if (!CharacterDictionary::GetCharacter(id, character) || !character) return;
    // The character itself comes first, then its next and previous twins where they exist, so the
    // hint gets one to three characters.
    std::vector<Character> learned = {*character};
    const auto& twins = CharacterRedirection::Instance();
    if (const Character* next = twins.TryToGetNextTwinCharacter(*character)) learned.push_back(*next);
    if (const Character* previous = twins.TryToGetPreviousTwinCharacter(*character)) learned.push_back(*previous);
    NewCharacterLearnedHintController::Show(learned);
}

void CardsCharacterLibrary::HandleOnCardTap(int characterId) {
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonTapLite);
    OpenCardDetails(characterId);
}

// Both page callbacks hold a plain `this` and end in LeaveFor, so they must not be called once the
// window is gone.
void CardsCharacterLibrary::OpenCardDetails(int characterId) {
    if (!details) return;
    details->Show(characterId, true, [this, characterId] { LeaveFor(characterId, true); },
                  [this, characterId] { LeaveFor(characterId, false); });
}

void CardsCharacterLibrary::LeaveFor(int characterId, bool lesson) {
    // The record is read once and used for the trophy module and the event alike, so both see the
    // proficiency as it is before the lesson or practice.
    const DataManagement::CharacterData record = RecordOf(characterId);
    TrophyModuleManager::Instance().LastEnterPracticeCharacterData = record;
    if (lesson) {
        // Read before the flag is set below, so only the first lesson entered counts as the first
        // time. Practice neither reads nor sets it.
        const bool firstTime = engine::PlayerPrefs::GetInt(QRCode::IsFirstEnterLesson, 0) < 1;
        engine::PlayerPrefs::SetInt(QRCode::IsFirstEnterLesson, 1);
        engine::PlayerPrefs::Save();
        CardsAnalytics::LogLessonStart("CharacterLibrary", firstTime, record.proficiency, characterId,
                                       QRCode::GetScanResultParams(characterId));
    } else {
        CardsAnalytics::LogPracticeStart("CharacterLibrary", record.proficiency, characterId, QRCode::GetScanResultParams(characterId));
    }
    // Recorded before the answer, because the callback may already leave the scene or close this
    // window.
    DataManagement::RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::CharacterLibrary, characterId);
    // Moved into a local first, so the function stays alive while it runs even if it destroys the
    // window or sets a new _closeCallback.
    if (auto callback = std::move(_closeCallback)) callback(true);
}

void CardsCharacterLibrary::SetStars(int proficiency) {
    if (details) details->SetCharacterPageStars(proficiency);
}

void CardsCharacterLibrary::PlayStarPerformance(int proficiency) {
    if (details) details->PlayCardPerformance(proficiency);
}

// Closing answers false through the same callback that LeaveFor answers with true; if none was
// set, nothing is called.
void CardsCharacterLibrary::DoCloseWindowLogic() {
    if (auto callback = std::move(_closeCallback)) callback(false);
}

}  // namespace TB::QL::Cards
