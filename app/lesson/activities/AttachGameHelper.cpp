/*
 * Sets up a fill-the-gap game from a sentence with numbered gaps and a list of words. Init matches
 * the number of areas to the gaps and of drag items to the words; SetData then lays them out
 * character by character, ties each gap to its word and hands the result to the attach activity.
 * Sentence and words must be set before Init, and SetData relies on the lists Init stores. setText
 * stands apart and only places one transform after the sentence text.
 */
#include "app/lesson/activities/AttachGameHelper.h"

#include <algorithm>
#include <regex>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/utils/CommonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Utf.h"
#include "engine/ui/FontMetrics.h"

namespace TB::QL::Lesson {

namespace {

template <class T>
std::vector<T*> Raw(const std::vector<engine::Ref<T>>& refs) {
    // Empty references are dropped, so an index in the result can differ from the one in the
    // source list.
    std::vector<T*> out;
    for (const auto& ref : refs)
        if (ref) out.push_back(ref.get());
    return out;
}

template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

std::vector<int> AttachGameHelper::GapWords(const std::string& sentence) {
    // A gap is a single digit between two @ signs: "I @0@ an @2@" gives 0 and 2, while "@12@" is
    // no gap. Only words 0 to 9 can be named.
    static const std::regex gap("@(\\d)@");
    std::vector<int> out;
    for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), gap); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str()[0] - '0');
    return out;
}

float AttachGameHelper::CellX(int index, int count, float width, float gap) {
    // Centres the row on zero. Three cells of width 2 with gap 1 span 8, so their centres lie at
    // -3, 0 and 3.
    return width / 2.0f - (width * static_cast<float>(count) + gap * static_cast<float>(count - 1)) / 2.0f +
           (width + gap) * static_cast<float>(index);
}

void AttachGameHelper::Init() {
    engine::Transform* dragGroup = transform()->Find("DragGroup");
    engine::Transform* attachGroup = transform()->Find("AttachGroup");
    // Stops before anything is changed, so both stored lists stay as they were.
    if (!dragGroup || !attachGroup) {
        engine::Debug::LogError("AttachGameHelper on " + gameObject()->name() + " needs the children DragGroup and AttachGroup");
        return;
    }
    auto items = dragGroup->GetComponentsInChildren<LessonDragItem>(true);
    auto areas = attachGroup->GetComponentsInChildren<LessonAttachArea>(true);
    if (auto* line = attachGroup->Find("Sentence")) sentenceTextMesh = line->GetComponent<engine::TextMesh>();

    // Counts gaps, not distinct words: a word named twice gets two areas.
    const int gaps = static_cast<int>(GapWords(sentence).size());
    LessonAttachArea* areaTemplate = areas.empty() ? nullptr : areas.front();
    Utils::CommonUtils::RefreshRendererList<LessonAttachArea>(gaps, areaTemplate, areas, nullptr, true, true);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        // Puts the other areas beside the first one, under the same parent.
        if (k > 0 && areaTemplate) areas[k]->transform()->SetParent(areaTemplate->transform()->parent(), true);
        // Names count from 1, while the list and the gap digits count from 0.
        areas[k]->gameObject()->SetName("AttachArea_" + std::to_string(k + 1));
    }
    LessonDragItem* itemTemplate = items.empty() ? nullptr : items.front();
    Utils::CommonUtils::RefreshRendererList<LessonDragItem>(static_cast<int>(words.size()), itemTemplate, items, nullptr, true, true);
    for (std::size_t k = 0; k < items.size(); ++k) items[k]->gameObject()->SetName("DragItem_" + std::to_string(k + 1));
    areaList = Refs(areas);
    itemList = Refs(items);
}

void AttachGameHelper::SetData() {
    auto items = Raw(itemList);
    auto areas = Raw(areaList);
    for (std::size_t i = 0; i < words.size() && i < items.size(); ++i) LayOut(items[i]->transform(), words[i], itemWidthX, itemGapX, true);
    // Starts with every item; each one that fills a gap is taken out below. With four words and
    // gaps 0 and 2, items 1 and 3 remain as jam.
    std::vector<LessonDragItem*> distractors = items;
    const auto gaps = GapWords(sentence);
    for (std::size_t k = 0; k < gaps.size() && k < areas.size(); ++k) {
        const auto word = static_cast<std::size_t>(gaps[k]);
        // The digit comes from the sentence text and may point past the words or the items. Such a
        // gap is logged and left without layout or allowed item, and the others go on.
        if (word >= words.size() || word >= items.size()) {
            engine::Debug::LogError("AttachGameHelper on " + gameObject()->name() + ": gap " + std::to_string(k + 1) +
                                    " takes word " + std::to_string(word) + ", which there is not");
            continue;
        }
        LayOut(areas[k]->transform(), words[word], areaWidthX, areaGapX, false);
        // The area accepts just the item of its own word, and one of it.
        areas[k]->SetAllowItems({items[word]}, 1);
        // Does nothing if an earlier gap already took the same word out.
        std::erase(distractors, items[word]);
    }
    if (auto* activity = attachActivity.get()) {
        activity->SetAreas(areas);
        activity->SetJamItems(distractors);
    }
}

void AttachGameHelper::LayOut(engine::Transform* object, const std::string& word, float width, float gap, bool withText) {
    // Counts code points, not bytes, so a Chinese character takes one cell and not three.
    const auto characters = engine::Utf::CodePoints(word);
    const int n = static_cast<int>(characters.size());
    std::vector<engine::Transform*> cells;
    // Direct children are the cells, and the first serves as template for more.
    for (int i = 0; i < object->childCount(); ++i) cells.push_back(object->GetChild(i));
    engine::Transform* cellTemplate = cells.empty() ? nullptr : cells.front();
    Utils::CommonUtils::RefreshRendererList<engine::Transform>(n, cellTemplate, cells, nullptr, true, true);
    for (int i = 0; i < n && i < static_cast<int>(cells.size()); ++i) {
        engine::Transform* cell = cells[static_cast<std::size_t>(i)];
        engine::Vector3 at = cell->localPosition();
        // Only x is set; the cell keeps its own y and z.
        at.x = CellX(i, n, width, gap);
        cell->SetLocalPosition(at);
        // Areas pass false, so their cells get a position but no character of the answer.
        if (withText)
            if (auto* text = cell->GetComponentInChildren<engine::TextMesh>(true))
                text->SetText(engine::Utf::FromCodePoint(characters[static_cast<std::size_t>(i)]));
    }
    if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->SetSize({width * static_cast<float>(n), width});
}

void AttachGameHelper::setText() {
    auto* text = sentenceTextMesh.get();
    if (!text || !t1 || !t2) return;
    const auto& metrics = engine::ui::FontMetrics::Default();
    // A font size of 0 means the default, without which the measured width would be 0.
    const float size = static_cast<float>(text->fontSize() > 0 ? text->fontSize() : engine::TextMesh::DefaultFontSize);
    float width = 0.0f;
    for (const char32_t c : engine::Utf::CodePoints(text->text())) width += metrics.Advance(c, size, engine::ui::FontStyle::Normal);
    engine::Vector3 at = t1->localPosition();
    // The width is in the text's own units, so its x scale is applied: 10 wide at scale 0.1 shifts
    // by 1. This assumes no rotation.
    at.x += width * text->transform()->localScale().x;
    t2->SetLocalPosition(at);
}

}  // namespace TB::QL::Lesson
