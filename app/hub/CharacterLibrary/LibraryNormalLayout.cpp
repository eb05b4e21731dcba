/*
 * Reloads a phase's characters into the recycling list in two stages: LoadRoutine waits a frame
 * and collects the filtered rows, then either shows the empty page or starts the helper's routine
 * that fills the list. Both stages run on DelayInvoker, not on this layout, so their handles are
 * kept to cancel them. Setup must come first, as a reload without a helper stops early.
 */
#include "app/hub/CharacterLibrary/LibraryNormalLayout.h"

#include <utility>

#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::CharacterLibrary {

void LibraryNormalLayout::Setup(LibraryGridHelper* gridHelper, CharacterGrid::TapCallback onGridTap) {
    _gridHelper = gridHelper;
    _onGridTap = std::move(onGridTap);
    if (_gridHelper) _gridHelper->InitNormalGrid(_normalGrid.get(), _gridRow, _ringList.get());
}

void LibraryNormalLayout::Toggle(bool on) { gameObject()->SetActive(on); }

void LibraryNormalLayout::ReloadCharactersGridLayout(int phase, Filter filter, RingList::RingListPosition position) {
    StopAllCoroutines();
    auto* host = DelayInvoker::Instance();
    // Either stage may be under way, so both are stopped before the grid is cleared; otherwise an
    // earlier reload could still add its rows to the new one.
    host->StopCoroutine(_loadRoutine);
    host->StopCoroutine(_listRoutine);
    if (!_gridHelper) return;
    _gridHelper->ClearGrid();
    _loadRoutine = host->StartCoroutine(LoadRoutine(phase, filter, std::move(position)));
}

engine::Routine LibraryNormalLayout::LoadRoutine(int phase, Filter filter, RingList::RingListPosition position) {
    // The host can outlive this layout, so after the wait the Ref is tested before a member is
    // touched.
    engine::Ref<LibraryNormalLayout> self(this);
    if (emptyLayout) emptyLayout->SetActive(false);
    co_await engine::NextFrame();
    if (!self || !_gridHelper) co_return;
    _gridHelper->AddCharacterRowData(LibraryGridHelper::GetCharactersForPhase(static_cast<LessonPhase>(phase), filter));
    if (_gridHelper->DisplayCharacter().empty()) {
        ShowEmptyPage(filter);
        co_return;
    }
    _listRoutine = DelayInvoker::Instance()->StartCoroutine(_gridHelper->UpdateNormalGrid(_ringList.get(), _onGridTap, position));
}

void LibraryNormalLayout::ShowEmptyPage(Filter filter) {
    const char* text = "真棒！没有犯错多的字！";
    int picture = 0;
    switch (filter) {
        case Filter::Unlearned: text = "所有汉字都学过啦！", picture = 1; break;
        case Filter::Learned: text = "还没有学习汉字哦！"; break;
        case Filter::Mastered: text = "还没有熟识的汉字哦！"; break;
        // Keeps the initial text and changes just the picture.
        case Filter::Warning: picture = 1; break;
        default: break;
    }
    if (emptyLayoutText) emptyLayoutText->SetText(text);
    if (emptyRender) emptyRender->SetColor(emptyAssets[static_cast<size_t>(picture)]);
    if (emptyLayout) emptyLayout->SetActive(true);
}

bool LibraryNormalLayout::IsEmptyPageShown() const { return emptyLayout && emptyLayout->activeSelf(); }

// Lets a caller hand the scroll position back to a later reload; without a list it is a default
// position.
RingList::RingListPosition LibraryNormalLayout::GetRingListCurrentPosition() const {
    return _ringList ? _ringList->CurrentPosition() : RingList::RingListPosition{};
}

}  // namespace TB::QL::CharacterLibrary
