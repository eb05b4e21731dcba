/*
 * Turns a list of sentence records into sentence games under this object. GenerateSentences drives
 * it: ResetSentence restores the template, copies are made from it, and SetSentenceInfo then fills
 * game k from record k. In that step SetAttachItem prepares blanks and cards, AdjustTextMesh
 * measures the text, places the blanks and sets the colour timing, and RandomCardsPosition spreads
 * the cards. Line lengths, blank places and word indices are kept in the record, so measuring has
 * to come before placing, and placing before timing.
 */
#include "app/lesson/activities/SentenceActivityCreator.h"

#include <algorithm>

#include "app/activities/ChangeColorBehaviour.h"
#include "app/activities/CustomBehavior.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

namespace {

constexpr const char* TemplatePath = "Games/Game";
// Must match the name GenerateSentences gives its copies, or the next reset would not find them.
constexpr const char* CopyPath = "Games/Game(Clone)";
// Text mesh character size at which the spacing units are one.
constexpr float UnitCharacterSize = 0.20835f;

// Works in code points, so indices count characters and not UTF-8 bytes: 小鸟 is 2 entries here but
// 6 bytes in the string.
std::vector<char32_t> Points(const std::string& text) { return engine::Utf::CodePoints(text); }

bool StandsAt(const std::vector<char32_t>& text, std::size_t at, const std::vector<char32_t>& word) {
    // The length test keeps std::equal inside the text: a two-character word at index 4 of a
    // five-character text gives 6 > 5 and fails.
    if (word.empty() || at + word.size() > text.size()) return false;
    return std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::string SentenceActivityCreator::ShownText(const std::string& text) {
    std::string shown = text;
    // Each replacement shortens the text by one, so indices into the raw text do not fit the shown
    // one.
    for (std::size_t at = shown.find("\\n"); at != std::string::npos; at = shown.find("\\n", at + 1)) shown.replace(at, 2, "\n");
    return shown;
}

// Only the first break counts, and sentenceLength becomes the number of lines, not of characters.
// For ab, a break and cd, line1Length is 2 and sentenceLength is 2.
void SentenceActivityCreator::MeasureLines(SentenceInfo& info) {
    const auto text = Points(ShownText(info.text));
    const auto brk = std::find(text.begin(), text.end(), U'\n');
    const int length = static_cast<int>(text.size());
    if (brk != text.end()) {
        info.line1Length = static_cast<int>(brk - text.begin());
        info.line2Length = length - info.line1Length - 2;
        info.sentenceLength = 2;
    } else {
        info.line1Length = length;
        info.line2Length = 0;
        info.sentenceLength = 1;
    }
}

// Needs MeasureLines to have run on the same text: sentenceLength picks the branch and line1Length
// is the index of the break. Both result lists are filled in step, grouped by word in wordList
// order rather than by place in the text.
void SentenceActivityCreator::SetAreasPosition(SentenceInfo& info, float characterSize, float lineSpacing) const {
    info.areasPosition.clear();
    info.wordsPosion.clear();
    const auto text = Points(ShownText(info.text));
    const float s = characterSize / UnitCharacterSize;
    const float spacing = lineSpacing != 0.0f ? lineSpacing : 1.0f;
    // Running widening of the first and second line. It carries over from word to word, so a blank
    // is pushed right by the matches handled before it; these are the gaps to its left when
    // wordList follows reading order.
    float u = 0.0f, u2 = 0.0f;
    for (const auto& word : info.wordList) {
        const auto w = Points(word);
        if (w.empty()) continue;
        const float extra = nextCharOffset * static_cast<float>(w.size() - 1);
        const float grow = 2.0f * oneCharOffset + extra;
        if (info.sentenceLength == 1) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] != w[0]) continue;
                // At scale 1 with oneCharOffset 0.5, a one-character word at index 3 lands at 0 +
                // 3 - 6.5 + 0.5 = -3; u then becomes 1, and a match at index 7 lands at 2.
                info.areasPosition.emplace_back(s * (u + static_cast<float>(i) - 6.5f + oneCharOffset + extra), -2.0f, 0.0f);
                info.wordsPosion.push_back(static_cast<int>(i));
                u += grow;
            }
            continue;
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(info.line1Length); ++i) {
            if (!StandsAt(text, i, w)) continue;
            // At spacing 1 the upper row sits at y -1.55 and the lower at -2.45; a larger spacing
            // value brings them closer together.
            info.areasPosition.emplace_back(s * (u + static_cast<float>(i) - 6.5f + oneCharOffset + extra), 0.45f / spacing - 2.0f, 0.0f);
            info.wordsPosion.push_back(static_cast<int>(i));
            u += grow;
        }
        for (std::size_t b = static_cast<std::size_t>(info.line1Length) + 1; b < text.size(); ++b) {
            if (text[b] != w[0]) continue;
            const float column = static_cast<float>(b) - static_cast<float>(info.line1Length);
            info.areasPosition.emplace_back(s * (u2 + column - 6.5f + oneCharOffset + extra), -0.45f / spacing - 2.0f, 0.0f);
            // This index runs over the whole text, first line and break included, so the reading
            // delay counts on from the first line.
            info.wordsPosion.push_back(static_cast<int>(b));
            u2 += grow;
        }
    }
}

std::string SentenceActivityCreator::CreateSpace(const std::string& text, const std::vector<std::string>& words) {
    std::string shown = text;
    for (const auto& word : words) {
        // An empty string is found at every position, so the replacing below would never end.
        if (word.empty()) continue;
        const std::string gap(engine::Utf::CodePointCount(word) > 1 ? 18 : 9, ' ');
        // The search resumes behind the gap just written, so inserted spaces are not matched
        // again, even by a word made of spaces.
        for (std::size_t at = shown.find(word); at != std::string::npos; at = shown.find(word, at + gap.size())) shown.replace(at, word.size(), gap);
    }
    return shown;
}

std::vector<float> SentenceActivityCreator::CardPositions(int count) {
    std::vector<float> xs;
    // One card has no spacing to divide: it stands in the middle.
    if (count == 1) return {0.0f};
    // Three cards get a step of 10 / 2 = 5 and stand at -5, 0 and 5; a count of 0 gives an empty
    // list.
    for (int l = 0; l < count; ++l) xs.push_back(10.0f / static_cast<float>(count - 1) * static_cast<float>(l) - 5.0f);
    return xs;
}

// The template is both the first game and the source of the copies, so hidden items, a shortened
// blank list or colour actions from an earlier run would pass into the new games. Without a
// template this returns quietly and GenerateSentences reports it.
void SentenceActivityCreator::ResetSentence() {
    if (!sentencePrefab) {
        if (engine::Transform* found = transform()->Find(TemplatePath)) sentencePrefab = found->gameObject();
    }
    // Each earlier copy goes at once, so the loop sees the next one.
    while (engine::Transform* copy = transform()->Find(CopyPath)) engine::DestroyImmediate(copy->gameObject());
    if (!sentencePrefab) return;
    auto* creator = sentencePrefab->GetComponentInChildren<SentenceGameCreator>(true);
    if (!creator) return;
    if (auto* attach = creator->theAttachActivity.get()) {
        // SetAttachItem reads the activity's list by word index, so the full list is restored here
        // after a shorter sentence cut it down.
        std::vector<LessonAttachArea*> blanks;
        for (const auto& area : creator->areas) {
            if (!area) continue;
            area->gameObject()->SetActive(true);
            if (auto* blank = area->gameObject()->GetComponent<LessonAttachArea>()) blanks.push_back(blank);
        }
        attach->SetAreas(blanks);
    }
    for (const auto* list : {&creator->dragItems, &creator->jamItems})
        for (const auto& card : *list)
            if (card) card->gameObject()->SetActive(true);
    if (engine::Transform* colours = sentencePrefab->transform()->Find("LogicPart/ChangeCardsColor"))
        if (auto* behaviour = colours->gameObject()->GetComponent<Core::CustomBehavior>()) behaviour->ActionList.clear();
    for (const auto* list : {&creator->areas, &creator->dragItems, &creator->jamItems})
        for (std::size_t i = 0; i < list->size() && i < 3; ++i)
            if (const auto& item = (*list)[i])
                if (engine::Transform* left = item->Find("bg(Clone)")) engine::DestroyImmediate(left->gameObject());
}

void SentenceActivityCreator::GenerateSentences() {
    ResetSentence();
    if (!sentencePrefab) {
        engine::Debug::LogError("SentenceActivityCreator: " + gameObject()->name() + " has no game template at " + TemplatePath + ".");
        return;
    }
    engine::Transform* games = transform()->Find("Games");
    // Starts at 1 because the template serves sentence 0: three records need two copies. All
    // copies are made before any game is filled, since a later copy would inherit the first
    // sentence's cells and hidden items.
    for (std::size_t k = 1; k < sentencesInfo.size(); ++k) {
        engine::GameObject* copy = engine::Instantiate(sentencePrefab.get(), games ? games : transform(), false);
        copy->SetName(std::string("Game(Clone)"));
        copy->transform()->SetLocalPosition(engine::Vector3::zero());
    }
    sentences = gameObject()->GetComponentsInChildren<SentenceGameCreator>(true);
    for (std::size_t k = 0; k < sentencesInfo.size() && k < sentences.size(); ++k) {
        // The creator sits on DisplayPart/AttachGame, so its grandparent is the game root from
        // which the paths in SetSentenceInfo start.
        engine::Transform* up = sentences[k]->transform()->parent();
        engine::Transform* game = up && up->parent() ? up->parent() : sentences[k]->transform();
        SetSentenceInfo(game->gameObject(), k);
    }
}

// The order matters. The voice is set before AdjustTextMesh asks the light-up for its timing, and
// SetAttachItem comes before it too, because the colour step gathers the text meshes of cells
// created there.
void SentenceActivityCreator::SetSentenceInfo(engine::GameObject* game, std::size_t k) {
    for (auto* lightUp : game->GetComponentsInChildren<LightUpSentenceBehaviour>(true)) lightUp->SetVO(sentencesInfo[k].vo);
    SetAttachItem(k);
    if (engine::Transform* text = game->transform()->Find("DisplayPart/AttachGame/AttachGroup/Sentence"))
        AdjustTextMesh(text->gameObject()->GetComponent<engine::TextMesh>(), k);
    if (engine::Transform* picture = game->transform()->Find("DisplayPart/AttachGame/SentencePhoto/SentencePicture"))
        if (auto* renderer = picture->gameObject()->GetComponent<engine::vector::VectorRenderer>())
            renderer->SetVectorGraphics(engine::vector::VectorGraphicCache::Find(sentencesInfo[k].sentencePicture.path));
    RandomCardsPosition(k);
}

void SentenceActivityCreator::SetAttachItem(std::size_t k) {
    SentenceInfo& info = sentencesInfo[k];
    SentenceGameCreator* creator = sentences[k];
    GeneralAttachActivity* attach = creator->theAttachActivity.get();
    std::vector<LessonAttachArea*> current;
    if (attach)
        for (const auto& area : attach->areas) current.push_back(area.get());
    // One slot per word; slots that find no card or blank stay null and are dropped before the
    // hand-over.
    std::vector<LessonAttachArea*> areas(info.wordList.size(), nullptr);
    // Card j and blank j belong to word j. With three cards and two words, j = 2 hides the third
    // card and its blank, while 1 and 0 are kept.
    for (std::size_t j = creator->dragItems.size(); j-- > 0;) {
        if (j >= info.wordList.size()) {
            if (j < creator->areas.size() && creator->areas[j]) creator->areas[j]->gameObject()->SetActive(false);
            if (creator->dragItems[j]) creator->dragItems[j]->gameObject()->SetActive(false);
        } else if (j < current.size()) {
            areas[j] = current[j];
        } else {
            engine::Debug::LogError("i:" + std::to_string(j));
        }
    }
    for (std::size_t j = info.jamList.size(); j < creator->jamItems.size(); ++j)
        if (creator->jamItems[j]) creator->jamItems[j]->gameObject()->SetActive(false);
    areas.erase(std::remove(areas.begin(), areas.end(), nullptr), areas.end());
    if (attach) attach->SetAreas(areas);
    // Builds one or two cells in a holder from its bg child. Blanks pass withText as false: they
    // get the same cells as the card, but their texts are left alone.
    const auto dress = [](engine::Transform* holder, const std::string& word, bool withText) {
        if (!holder) return;
        engine::Transform* bg = holder->Find("bg");
        if (!bg) return;
        const auto characters = engine::Utf::CodePoints(word);
        const auto show = [withText](engine::Transform* cell, char32_t c) {
            if (!withText) return;
            if (engine::Transform* text = cell->Find("text"))
                if (auto* mesh = text->gameObject()->GetComponent<engine::TextMesh>()) mesh->SetText(engine::Utf::FromCodePoint(c));
        };
        if (characters.size() <= 1) {
            bg->SetLocalPosition(engine::Vector3::zero());
            if (!characters.empty()) show(bg, characters[0]);
            return;
        }
        bg->SetLocalPosition({-0.476f, 0, 0});
        show(bg, characters[0]);
        // The copy is taken after bg was moved and labelled, so its position and, on cards, its
        // character have to be set anew.
        engine::GameObject* second = engine::Instantiate(bg->gameObject(), holder, false);
        second->transform()->SetLocalPosition({0.476f, 0, 0});
        show(second->transform(), characters[1]);
        if (auto* box = holder->gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetSize({2.64f, 1.34f});
    };
    for (std::size_t j = 0; j < info.wordList.size(); ++j) {
        if (j < creator->dragItems.size()) dress(creator->dragItems[j].get(), info.wordList[j], true);
        if (j < creator->areas.size()) dress(creator->areas[j].get(), info.wordList[j], false);
    }
    for (std::size_t j = 0; j < info.jamList.size() && j < creator->jamItems.size(); ++j) dress(creator->jamItems[j].get(), info.jamList[j], true);
}

void SentenceActivityCreator::AdjustTextMesh(engine::TextMesh* text, std::size_t k) {
    SentenceInfo& info = sentencesInfo[k];
    MeasureLines(info);
    SetAreasPosition(info, text ? text->characterSize() : UnitCharacterSize, 1.0f);
    SentenceGameCreator* creator = sentences[k];
    if (text) text->SetText(ShownText(info.text));
    // Places are numbered by match and blanks by word, so the two line up when each word matches
    // exactly once.
    for (std::size_t i = 0; i < creator->areas.size(); ++i) {
        if (i >= info.areasPosition.size()) {
            if (i < info.wordList.size())
                engine::Debug::LogError("i:" + std::to_string(i) + "\n" + std::to_string(k) + "\n" + std::to_string(info.areasPosition.size()));
            continue;
        }
        if (creator->areas[i]) creator->areas[i]->SetLocalPosition(info.areasPosition[i]);
    }
    // The reading is timed on the whole sentence, before its words give way to gaps.
    engine::Transform* up = text ? text->transform() : nullptr;
    // Four steps lead from Sentence over AttachGroup, AttachGame and DisplayPart to the game root;
    // a shorter chain skips the timing.
    for (int level = 0; level < 4 && up; ++level) up = up->parent();
    if (up) SetReadCardColorDelay(up->gameObject(), k);
    if (text) text->SetText(CreateSpace(ShownText(info.text), info.wordList));
}

void SentenceActivityCreator::SetReadCardColorDelay(engine::GameObject* game, std::size_t k) {
    const SentenceInfo& info = sentencesInfo[k];
    engine::Transform* colours = game->transform()->Find("LogicPart/ChangeCardsColor");
    auto* chain = colours ? colours->gameObject()->GetComponent<Core::CustomBehavior>() : nullptr;
    if (!chain) return;
    LightUpSentenceBehaviour* reading = nullptr;
    if (engine::Transform* playVO = game->transform()->Find("LogicPart/PlayVO")) {
        reading = playVO->gameObject()->GetComponent<LightUpSentenceBehaviour>();
        if (reading) reading->GetCharInitMessage();
    }
    const float interval = reading ? reading->CharacterInterval() : 0.0f;
    std::vector<Core::CustomBehavior::CustomAction> actions;
    for (std::size_t a = 0; a < info.wordList.size(); ++a) {
        Core::CustomBehavior::CustomAction action;
        action.ActionType = Core::CustomBehavior::CustomActionType::RefAction;
        Core::ChangeColorBehaviour* change = nullptr;
        if (engine::Transform* own = colours->Find("ChangeCardColor" + std::to_string(a)))
            change = own->gameObject()->GetComponent<Core::ChangeColorBehaviour>();
        if (change) {
            // Emptied first so that a repeated run does not add meshes twice. Colour objects count
            // from 0 and cards from 1: ChangeCardColor0 goes with AttachGame_DragItem_1.
            change->texts.clear();
            const std::string card = "DisplayPart/AttachGame/DragGroup/AttachGame_DragItem_" + std::to_string(a + 1);
            if (engine::Transform* item = game->transform()->Find(card))
                for (auto* mesh : item->gameObject()->GetComponentsInChildren<engine::TextMesh>(true)) change->texts.emplace_back(mesh);
            action.RefAction = engine::Ref<Core::FinishListener>(change);
        } else {
            // The action is still added below, without a target, which keeps action a in step with
            // word a.
            engine::Debug::LogError("SentenceActivityCreator: " + game->name() + " has no ChangeCardColor" + std::to_string(a) +
                                    " under LogicPart/ChangeCardsColor.");
        }
        const int p = a < info.wordsPosion.size() ? info.wordsPosion[a] : 0;
        // At an interval of 0.2, a word at index 4 waits 4 * 0.2 + 4 * 0.05 = 1. A word without a
        // place counts as index 0 and gets no delay.
        action.Delay = interval * static_cast<float>(p) + static_cast<float>(p) * 0.05f;
        actions.push_back(std::move(action));
    }
    chain->ActionList = std::move(actions);
}

void SentenceActivityCreator::RandomCardsPosition(std::size_t k) {
    const SentenceInfo& info = sentencesInfo[k];
    SentenceGameCreator* creator = sentences[k];
    // Word and jam cards share one list and so mix on screen; missing cards take up no place in
    // the spacing.
    std::vector<engine::Transform*> cards;
    for (std::size_t j = 0; j < info.wordList.size() && j < creator->dragItems.size(); ++j)
        if (creator->dragItems[j]) cards.push_back(creator->dragItems[j].get());
    for (std::size_t j = 0; j < info.jamList.size() && j < creator->jamItems.size(); ++j)
        if (creator->jamItems[j]) cards.push_back(creator->jamItems[j].get());
    // Each place in order swaps with any place of the list.
    for (std::size_t i = 0; i < cards.size(); ++i)
        std::swap(cards[i], cards[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))]);
    const auto xs = CardPositions(static_cast<int>(cards.size()));
    for (std::size_t l = 0; l < cards.size(); ++l) cards[l]->SetLocalPosition({xs[l], 0, 0});
}

}  // namespace TB::QL::Lesson
