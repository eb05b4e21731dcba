/*
 * Prepares a single sentence game in a scene and fits text to a width. FindGroups is the first
 * step of both init and getAllCompnent: it collects blanks and cards and refreshes the references
 * to the attach activity and text mesh. init then resizes both sets to the word lists, labels the
 * cards and hands all to the activity, while getAllCompnent arranges the cells already there. Init
 * is a different method from init: it measures the suffix, which StripLengthWithSuffix needs
 * beforehand.
 */
#include "app/lesson/activities/SentenceGameCreator.h"

#include <algorithm>
#include <cmath>

#include "app/lesson/LessonSector.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"

using TB::QL::Lesson::GeneralAttachActivity;
using TB::QL::Lesson::LessonAttachArea;
using TB::QL::Lesson::LessonDragItem;

namespace {

// Splits by code point, so 小鸟 gives two strings, which is also the number of cells its card gets.
std::vector<std::string> Characters(const std::string& word) {
    std::vector<std::string> out;
    for (char32_t c : engine::Utf::CodePoints(word)) out.push_back(engine::Utf::FromCodePoint(c));
    return out;
}

}  // namespace

std::vector<engine::Transform*> SentenceGameCreator::ResizeCells(engine::Transform* holder, int count, float width) {
    std::vector<engine::Transform*> cells;
    if (!holder || holder->childCount() == 0) return cells;
    engine::Transform* first = holder->GetChild(0);
    for (int i = 0; i < holder->childCount(); ++i) cells.push_back(holder->GetChild(i));
    while (static_cast<int>(cells.size()) < count) cells.push_back(engine::Instantiate(first->gameObject(), holder, false)->transform());
    // Cells go from the back, so the first, which is the source of copies, survives even a count
    // of 0.
    while (static_cast<int>(cells.size()) > std::max(count, 1)) {
        engine::DestroyImmediate(cells.back()->gameObject());
        cells.pop_back();
    }
    // An empty word keeps its first cell, hidden.
    first->gameObject()->SetActive(count > 0);
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        engine::Vector3 p = cells[static_cast<std::size_t>(i)]->localPosition();
        // Centres the row on x = 0 and leaves y and z alone: at width 1.4, two cells stand at -0.7
        // and 0.7, three at -1.4, 0 and 1.4.
        p.x = width * static_cast<float>(i) - width * static_cast<float>(n - 1) * 0.5f;
        cells[static_cast<std::size_t>(i)]->SetLocalPosition(p);
    }
    return cells;
}

// Hidden blanks and cards are collected too, so a template that init switched off for an empty
// list is found again.
bool SentenceGameCreator::FindGroups(std::vector<LessonAttachArea*>& blanks, std::vector<LessonDragItem*>& cards) {
    engine::Transform* attachGroup = transform()->Find("AttachGroup");
    engine::Transform* dragGroup = transform()->Find("DragGroup");
    if (!attachGroup || !dragGroup) {
        engine::Debug::LogError("SentenceGameCreator: " + gameObject()->name() + " has no AttachGroup or DragGroup.");
        return false;
    }
    blanks = attachGroup->gameObject()->GetComponentsInChildren<LessonAttachArea>(true);
    cards = dragGroup->gameObject()->GetComponentsInChildren<LessonDragItem>(true);
    // The attach activity of the enclosing sector that holds the first blank.
    engine::GameObject* root = gameObject();
    // The search starts above this object because the activity need not lie inside it; without a
    // sector the topmost ancestor serves.
    if (auto* sector = GetComponentInParent<TB::QL::Lesson::LessonSector>(true)) root = sector->gameObject();
    else
        while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    // Cleared first so that a former activity does not linger; it stays null when none holds the
    // first blank.
    theAttachActivity = nullptr;
    for (auto* activity : root->GetComponentsInChildren<GeneralAttachActivity>(true)) {
        const bool holds = !blanks.empty() && std::any_of(activity->areas.begin(), activity->areas.end(),
                                                          [&](const auto& area) { return area.get() == blanks.front(); });
        if (holds) {
            theAttachActivity = activity;
            break;
        }
    }
    if (engine::Transform* text = transform()->Find("AttachGroup/Sentence")) theTextMesh = text->gameObject()->GetComponent<engine::TextMesh>();
    SentencePhoto = dragGroup->Find("SentencePhoto");
    return true;
}

// Works by index throughout: the first cards carry wordList, those after them jamList, and blank j
// takes card j. Two words and one jam need three cards and two blanks. Without an attach activity
// the hand-over is skipped and the result is still true.
bool SentenceGameCreator::init() {
    std::vector<LessonAttachArea*> blanks;
    std::vector<LessonDragItem*> cards;
    if (!FindGroups(blanks, cards)) return false;
    if (theTextMesh) theTextMesh->SetText(sentence);
    const int words = static_cast<int>(wordList.size());
    const int total = words + static_cast<int>(jamList.size());
    // Checked before any copying: a card is needed even for empty lists, a blank only when there
    // are words.
    if (cards.empty() || (words > 0 && blanks.empty())) {
        engine::Debug::LogError("SentenceGameCreator: " + gameObject()->name() + " has no card or blank to copy.");
        return false;
    }
    // Copies of the first card and blank; the first stays as the template even when no word needs it.
    LessonDragItem* cardTemplate = cards.front();
    while (static_cast<int>(cards.size()) < total)
        cards.push_back(engine::Instantiate(cardTemplate, cardTemplate->transform()->parent(), false));
    while (static_cast<int>(cards.size()) > std::max(total, 1)) {
        engine::DestroyImmediate(cards.back()->gameObject());
        cards.pop_back();
    }
    cardTemplate->gameObject()->SetActive(total > 0);
    // setDragItemData appends to this list, so a second run would otherwise keep the former jam
    // cards.
    jamCompList.clear();
    for (int i = 0; i < total; ++i) setDragItemData(cards[static_cast<std::size_t>(i)], i);

    LessonAttachArea* blankTemplate = blanks.empty() ? nullptr : blanks.front();
    while (blankTemplate && static_cast<int>(blanks.size()) < words)
        blanks.push_back(engine::Instantiate(blankTemplate, blankTemplate->transform()->parent(), false));
    while (static_cast<int>(blanks.size()) > std::max(words, 1)) {
        engine::DestroyImmediate(blanks.back()->gameObject());
        blanks.pop_back();
    }
    if (blankTemplate) blankTemplate->gameObject()->SetActive(words > 0);
    // With no words the hidden template remains in blanks, so the activity gets this list instead.
    std::vector<LessonAttachArea*> used;
    for (int j = 0; j < words; ++j) {
        auto* blank = blanks[static_cast<std::size_t>(j)];
        blank->SetAllowItems({cards[static_cast<std::size_t>(j)]}, 1);
        setAreaData(blank, j);
        used.push_back(blank);
    }
    if (theAttachActivity) {
        theAttachActivity->SetAreas(used);
        std::vector<LessonDragItem*> jams;
        for (const auto& jam : jamCompList) jams.push_back(jam.get());
        theAttachActivity->SetJamItems(jams);
    }
    return true;
}

void SentenceGameCreator::setDragItemData(LessonDragItem* card, int index) {
    const int words = static_cast<int>(wordList.size());
    const bool jam = index >= words;
    const std::string& word = jam ? jamList[static_cast<std::size_t>(index - words)] : wordList[static_cast<std::size_t>(index)];
    // Numbers run on across both lists: _DragItem_1, _DragItem_2, then _JamItem_3. On an object
    // named AttachGame the word cards get the names SentenceActivityCreator looks up for its
    // colour chain.
    card->gameObject()->SetName(gameObject()->name() + (jam ? "_JamItem_" : "_DragItem_") + std::to_string(index + 1));
    if (jam) jamCompList.emplace_back(card);
    // Cells hang under the card's drag part if it has one, else under the card; getAllCompnent has
    // to make the same choice.
    engine::Transform* holder = card->drag() ? card->drag()->transform() : card->transform();
    const auto characters = Characters(word);
    const auto cells = ResizeCells(holder, static_cast<int>(characters.size()), cardWidth);
    // Both bounds are needed, as an empty word still has one cell but no character.
    for (std::size_t i = 0; i < cells.size() && i < characters.size(); ++i) {
        engine::Transform* textHolder = cells[i]->childCount() > 0 ? cells[i]->GetChild(0) : nullptr;
        if (auto* text = textHolder ? textHolder->gameObject()->GetComponent<engine::TextMesh>() : nullptr) text->SetText(characters[i]);
    }
}

// A blank gets as many cells as its word has characters, but no text, spaced by gridWidth instead
// of cardWidth.
void SentenceGameCreator::setAreaData(LessonAttachArea* blank, int index) {
    const std::string& word = wordList[static_cast<std::size_t>(index)];
    ResizeCells(blank->transform(), static_cast<int>(Characters(word).size()), gridWidth);
}

// Any value other than 2 is laid out as one line. No cells are added or removed, so init should
// have sized them before.
bool SentenceGameCreator::getAllCompnent(int lines) {
    std::vector<LessonAttachArea*> blanks;
    std::vector<LessonDragItem*> cards;
    if (!FindGroups(blanks, cards)) return false;
    const bool two = lines == 2;
    if (theTextMesh) {
        theTextMesh->SetCharacterSize(0.3f);
        theTextMesh->SetFontSize(89);
        theTextMesh->transform()->SetLocalScale({0.2166932f, 0.2166932f, 1});
    }
    if (engine::Transform* photo = transform()->Find("SentencePhoto")) photo->SetLocalPosition({0.25f, 2.03f, 0});
    if (engine::Transform* background = transform()->Find("AttachGroup/Background")) {
        background->SetLocalPosition({0.02f, two ? 0.04f : -0.1f, 0});
        background->SetLocalScale({1.043662f, two ? 1.1125f : 0.8621874f, 1});
        Background = background;
    }
    if (engine::Transform* group = transform()->Find("DragGroup")) group->SetLocalPosition({0, two ? -1.59f : -1.66f, 0});
    jamCompList.clear();
    const auto place = [](engine::Transform* holder, float width) {
        const int n = holder->childCount();
        for (int i = 0; i < n; ++i) {
            engine::Transform* cell = holder->GetChild(i);
            cell->SetLocalScale({0.6f, 0.6f, 1});
            engine::Vector3 p = cell->localPosition();
            // The same centring as in ResizeCells; the 0.6 scale shrinks the cells but not the
            // distance between them.
            p.x = width * static_cast<float>(i) - width * static_cast<float>(n - 1) * 0.5f;
            cell->SetLocalPosition(p);
        }
    };
    for (auto* card : cards) place(card->drag() ? card->drag()->transform() : card->transform(), cardWidth);
    for (auto* blank : blanks) place(blank->transform(), gridWidth);
    return true;
}

float SentenceGameCreator::CalculateLengthOfText(const std::string& text) const {
    return theTextMesh ? theTextMesh->TextWidth(text) : 0.0f;
}

void SentenceGameCreator::Init() {
    // Rounded to a whole number, so 59.6 is reserved as 60. Until this has run suffixLength is 0
    // and no room is kept for the suffix; a changed suffix or font needs a new run.
    suffixLength = static_cast<int>(std::lround(CalculateLengthOfText(suffix)));
    engine::Debug::Log(engine::Format("suffix length: {0}", suffixLength));
}

// Adds up advances until the next character would pass maximum. Without a mesh every advance is 0,
// so the text comes back whole for a maximum of 0 or more.
std::string SentenceGameCreator::StripLength(const std::string& text, float maximum) const {
    const std::vector<char32_t> characters = engine::Utf::CodePoints(text);
    float width = 0.0f;
    std::size_t kept = 0;
    for (; kept < characters.size(); ++kept) {
        const float advance = theTextMesh ? theTextMesh->Advance(characters[kept]) : 0.0f;
        if (width + advance > maximum) {
            engine::Debug::Log(engine::Format("new length: {0} - total length: {1}", width + advance, width));
            // With 90 of 100 used, an advance of 15 overshoots by 5 against a shortfall of 10 and
            // is kept, ending at 105; an advance of 25 is dropped. A tie keeps the character, so
            // the result can be wider than maximum.
            if (width + advance - maximum <= maximum - width) {
                width += advance;
                ++kept;
            }
            break;
        }
        width += advance;
    }
    engine::Debug::Log(engine::Format("total length: {0}", width));
    std::string out;
    for (std::size_t i = 0; i < kept; ++i) out += engine::Utf::FromCodePoint(characters[i]);
    return out;
}

std::string SentenceGameCreator::StripLengthWithSuffix(const std::string& text, float maximum) const {
    const float width = CalculateLengthOfText(text);
    engine::Debug::Log(engine::Format("input total length = {0}", width));
    if (width <= maximum) return text;
    // With a maximum of 460 and a suffix of 60 the text is cut to about 400. A suffix wider than
    // maximum leaves a negative budget, and only the suffix remains.
    return StripLength(text, maximum - static_cast<float>(suffixLength)) + suffix;
}

void SentenceGameCreator::ShowText() {
    if (!theTextMesh) {
        engine::Debug::LogError("SentenceGameCreator: " + gameObject()->name() + " has no sentence text to show.");
        return;
    }
    theTextMesh->SetText(StripLengthWithSuffix(sampleText3, ShowTextWidth));
}

void SentenceGameCreator::create1() {
    const float width = CalculateLengthOfText(sentence);
    engine::Debug::Log(engine::Format("width: {0}", width));
    if (engine::Camera* camera = engine::Camera::main()) {
        // The measured width is used directly as the screen x; without a main camera just the
        // width is logged.
        const engine::Vector3 p = camera->ScreenToWorldPoint({width, 0.0f, 10.0f});
        engine::Debug::Log(engine::Format("disVec: ({0:F2}, {1:F2}, {2:F2})", p.x, p.y, p.z));
    }
}
