#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "app/cards/ToggleTabGroup.h"
#include "app/cards/CardRules.h"
#include "app/cards/CardsPartHelper.h"
#include "app/data/CharactersData.h"
#include "app/shell/Popup/QLWindowBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "tween/Ease.h"
#include "tween/TweenHandle.h"

namespace TB::QL::Cards {

class CharacterPage;

// A card of the library: a character of a chapter with its colour by the child's progress.
struct CharacterData {
    int Id = 0;
    std::string Name;
    CardRules::CardType Type = CardRules::CardType::Grey;
};

struct ChapterData {
    int ChapterId = 0;
    std::vector<CharacterData> Characters;
};

class Card : public engine::Behaviour {
public:
    // The card's face colour per CardType (grey, white, green, red).
    std::vector<engine::Color> asset;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> button;

    void SetData(const CharacterData& entry);
    void SetTapCallback(std::function<void(int)> callback) { _callback = std::move(callback); }
    void Show();
    void Hide();
    int Id() const { return _id; }

protected:
    void Start() override;

private:
    int _id = 0;
    std::string _name;
    std::function<void(int)> _callback;

    ENGINE_FIELDS(asset, image, text, button)
};

// Cards are pooled for the window's life, never destroyed while it lives.
class CardGenerator {
public:
    CardGenerator() = default;
    CardGenerator(Card* cardPrefab, engine::Transform* hideParent);
    Card* GetCard();
    void ReturnCard(Card* card);

private:
    engine::Ref<Card> _cardPrefab;
    engine::Ref<engine::Transform> _hideParent;
    std::deque<engine::Ref<Card>> _cardPool;
};

// One chapter's block of cards, filled only while it is inside the scroll view's mask.
class ChapterGrid : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cardParent;
    engine::Ref<engine::ui::Text> weekLabel;
    // Entry chapter - 1 is that chapter's label.
    std::vector<std::string> weekLabelAssets;

    bool Enabled = false;

    void Initialize(CardGenerator* generator, std::function<void(int)> cardTapCallback);
    void ToggleVisual(bool show);
    void Show();
    void Hide();
    void Destroy();
    void SetData(const ChapterData& data) { _data = data; }
    const ChapterData& Data() const { return _data; }
    const std::vector<engine::Ref<Card>>& Cards() const { return _cards; }
    engine::ui::MaskableGraphic* Graphic() const;

private:
    void HandleOnCullStateChanged(bool culled);

    std::function<void(int)> _cardTapCallback;
    ChapterData _data;
    CardGenerator* _generator = nullptr;
    std::vector<engine::Ref<Card>> _cards;
    bool _listening = false;

    ENGINE_FIELDS(cardParent, weekLabel, weekLabelAssets)
};

class CardsGridLayout : public engine::Behaviour {
public:
    static constexpr float ChapterHeight = 1530.0f;
    static constexpr float ChapterLineHeight = 240.0f;
    static constexpr int CardsPerRow = 6;

    engine::Ref<engine::Transform> cardHideParent;
    engine::Ref<Card> cardPrefab;
    engine::Ref<ChapterGrid> grid;
    engine::Ref<engine::GameObject> separator;
    engine::Ref<engine::ui::ScrollRect> scroller;

    void Initialize(std::function<void(int)> cardTapCallback);
    void Show(CardsPartHelper::CardsPart part, int startChapter, int endChapter);
    void NavigateTo(int characterId);
    void ScrollToTop();
    const ChapterData& GetChapterData(int chapter);
    // (chapter, index in its list) of the first cached entry with the id; (1, 0) when none.
    std::pair<int, int> GetChapterId(int characterId) const;
    // Vertical normalised position that shows the entry's row at the top.
    static float ScrollPositionFor(int chapter, int index, int startChapter, float contentHeight, float visibleHeight);
    const std::vector<engine::Ref<ChapterGrid>>& Grids() const { return _grids; }

    static CardRules::CardType GetCardType(int proficiency) { return CardRules::GetCardType(proficiency); }

protected:
    void OnDestroy() override;

private:
    void InitializeGrid(ChapterGrid* chapterGrid);

    CardGenerator _cardGenerator;
    std::vector<engine::Ref<ChapterGrid>> _grids;
    std::vector<engine::Ref<engine::GameObject>> _separators;
    std::function<void(int)> _cardTapCallback;
    std::map<int, ChapterData> _data;
    std::vector<int> _builtOrder;
    int _startChapter = 1;
    int _endChapter = 1;

    ENGINE_FIELDS(cardHideParent, cardPrefab, grid, separator, scroller)
};

// The character page sliding in over the grid.
class CardDetails : public engine::Behaviour {
public:
    static constexpr float MoveDuration = 0.7f;

    engine::Ref<engine::ui::Button> closeButton;

    void Initialize();
    void Show(int characterId, bool withAnimation, std::function<void()> lessonCallback, std::function<void()> practiceCallback);
    void Hide();
    void SetCharacterPageStars(int proficiency);
    void PlayCardPerformance(int proficiency);
    void ToggleBackButton(bool show);
    CharacterPage* Page() const;
    bool IsShown() const { return _shown; }

protected:
    void OnDestroy() override;

private:
    // Fades the mask and slides the page, each replacing its running tween.
    void Move(float maskAlpha, float pageX, tween::Ease ease);

    engine::Ref<CharacterPage> characterPage;
    engine::Ref<engine::RectTransform> _characterPageRectTransform;
    engine::Ref<engine::ui::Image> _mask;
    float _hidePosition = 2000.0f;
    float _showPosition = 0.0f;
    tween::TweenHandle _tweener;
    tween::TweenHandle _maskTweener;
    bool _shown = false;

    ENGINE_FIELDS(closeButton, _characterPageRectTransform, _mask, _hidePosition, _showPosition)
};

// Every character card of a level, chapter by chapter; one window at a time.
class CardsCharacterLibrary : public Common::Popup::QLWindowBase, public Common::Popup::IOneInstancePopup {
public:
    struct Data {
        int StartCharacterId = -1;
        // The progress record as it was before the lesson or practice the child comes back from.
        std::optional<DataManagement::CharacterData> Character;
    };

    engine::Ref<CardsGridLayout> layout;
    engine::Ref<CardDetails> details;

    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;
    void RefreshPart(int index);
    void OpenCardDetails(int characterId);
    void SetStars(int proficiency);
    void PlayStarPerformance(int proficiency);
    int CurrentIndex() const { return _currentIndex; }
    int StartCharacterId() const { return _data.StartCharacterId; }
    ToggleTabGroup* Tabs() const { return _toggleTabGroup.get(); }

    // "<size=90>{0}级</size>\n\n（{1}-{2}）" per level, or the trophy page's one-line form.
    static std::vector<std::string> LevelTabTexts(bool oneLine);

protected:
    void DoCloseWindowLogic() override;

private:
    void HandleOnCardTap(int characterId);
    void ShowWhatChanged();
    void LeaveFor(int characterId, bool lesson);

    engine::Ref<ToggleTabGroup> _toggleTabGroup;
    engine::Ref<engine::ui::Button> _windowCloseButton;
    std::function<void(bool)> _closeCallback;
    Data _data;
    int _currentIndex = 0;

    ENGINE_FIELDS(layout, details, _toggleTabGroup, _windowCloseButton)
};

}  // namespace TB::QL::Cards
