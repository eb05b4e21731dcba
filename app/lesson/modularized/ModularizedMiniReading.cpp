/*
 * Builds the mini book: a cover with the character's name, and one sentence page per row, copied
 * from a template page. Setup starts with Clear, so calling it again replaces the earlier pages
 * instead of adding to them. The pages are kept in currentActivities in reading order, and Clear
 * destroys them through that list.
 */
#include "app/lesson/modularized/ModularizedMiniReading.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/lesson/activities/PagePicture.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

void ModularizedMiniReading::Setup(const Character& character, const std::vector<LessonModularizedSentenceAssetsData>& pageAssets,
                                   const std::vector<LessonModularizedSentenceExcelData>& pageRows, int /*rowPosition*/,
                                   const engine::AssetRef& coverPicture) {
    Clear();
    PagePicture::Show(cover, coverPicture, 100.0f / 2.0f, 3, "CoverPicture");
    if (bookCharacter) bookCharacter->SetText(character.CharacterName);
    // Without a template page the book still has its cover and name, but no pages.
    if (!activityReference) return;
    // The template itself is switched off; only its copies serve as pages.
    activityReference->gameObject()->SetActive(false);
    // A page needs its row; a row without page assets still plays, without picture and voice.
    const std::size_t pages = pageRows.size();
    if (pageAssets.size() != pages)
        engine::Debug::LogWarning("ModularizedMiniReading: " + std::to_string(pageAssets.size()) + " page assets for " +
                                  std::to_string(pages) + " sentences of " + character.CharacterName);
    // The rows decide the count: with three rows and two page assets, the third page gets empty
    // assets. Page assets beyond the last row are ignored.
    for (std::size_t i = 0; i < pages; ++i) {
        SentenceActivity* page = CreateActivity();
        if (!page) continue;
        page->gameObject()->SetName("SentencePage(" + std::to_string(i + 1) + ")");
        // The visual is on only while the page is set up; every page is left with it off.
        page->ToggleVisual(true);
        const LessonModularizedSentenceAssetsData assets = i < pageAssets.size() ? pageAssets[i] : LessonModularizedSentenceAssetsData{};
        // The flag tells whether another page follows: for three rows it is true, true, false.
        page->SetAssets(character, i + 1 < pages, assets, pageRows[i]);
        page->SetActive(true);
        currentActivities.push_back(page);
        page->ToggleVisual(false);
    }
}

SentenceActivity* ModularizedMiniReading::CreateActivity() {
    if (!activityReference) return nullptr;
    // The copy goes under the template's own parent, so it sits beside the template.
    return engine::Instantiate(activityReference, activityReference->transform()->parent());
}

void ModularizedMiniReading::Clear() {
    // Destroyed immediately, so the old pages are gone before Setup makes new ones in the same
    // call.
    for (auto* page : currentActivities)
        if (page) engine::DestroyImmediate(page->gameObject());
    currentActivities.clear();
    PagePicture::Clear(cover);
}

}  // namespace TB::QL::Lesson::Modularized
