/*
 * DoStart carries out one board step chosen by swapType, and every branch leads on to DoFinish.
 * Page swaps pass it as their callback, or call it at once when there is no holder to swap pages;
 * steps that show or hide the whole board go through the short delay of FinishLater.
 */
#include "app/lesson/activities/TeachingBoardActivity.h"

#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson {

void TeachingBoardActivity::FinishLater() {
    engine::Ref<TeachingBoardActivity> self(this);
    DelayInvoker::Invoke(this, BoardFinishDelay, [self] {
        if (self) self->DoFinish();
    });
}

void TeachingBoardActivity::PlayHolders(const char* animation) {
    // The holder's own utilities come before the shared instance, in the same order as in DoStart,
    // so the animals and the board come from the same set.
    auto* utils = utilsHolder && utilsHolder->Utils() ? utilsHolder->Utils() : LessonUtils::Instance();
    if (!utils) return;
    if (auto* holder = utils->TobrikHolder()) holder->PlayAnimalAnimation(animation);
    if (auto* holder = utils->NuboHolder()) holder->PlayAnimalAnimation(animation);
}

void TeachingBoardActivity::DoStart() {
    CharacterActivity::DoStart();
    // Tested before the switch, so a forced quit leaves the board, pages and animals as they are.
    if (_forceQuit) {
        DoSkip();
        return;
    }
    engine::Ref<TeachingBoardActivity> self(this);
    auto finish = [self] {
        if (self) self->DoFinish();
    };
    auto* holder = utilsHolder.get();
    auto* utils = holder && holder->Utils() ? holder->Utils() : LessonUtils::Instance();
    auto* board = utils ? utils->teachingBoard.get() : nullptr;
    switch (swapType) {
        case SwapType::Next:
        case SwapType::NextAndTobrikJumpOut:
            if (holder) {
                holder->SwapTeachingBoardAssetsToNextPage(_showImmediate, _hideImmediate, finish);
            } else {
                finish();
            }
            // The jump starts right after the swap is requested, and the finish does not wait for
            // it.
            if (swapType == SwapType::NextAndTobrikJumpOut) PlayHolders("JumpOut");
            return;
        case SwapType::Hide:
            if (holder) {
                // Hiding is a page swap to -1, which is also the default of pageIndexToShow, so a
                // ToPage step with no page set makes the same call.
                holder->SwapTeachingBoardAssetsPage(-1, _showImmediate, _hideImmediate, finish);
            } else {
                finish();
            }
            return;
        case SwapType::ShowBoard:
            if (!board) {
                FinishLater();
                return;
            }
            // The animals jump in only from the board's callback, and the finish delay starts
            // after that.
            board->Show(
                [self] {
                    if (!self) return;
                    self->PlayHolders("JumpIn");
                    self->FinishLater();
                },
                true);
            return;
        case SwapType::HideBoard:
            // No callback is passed, so the finish comes after BoardFinishDelay however long the
            // hiding takes.
            if (board) board->Hide({});
            PlayHolders("JumpOut");
            FinishLater();
            return;
        case SwapType::ToPage:
            break;
    }
    // ToPage, and any value beyond the known ones.
    if (holder) {
        holder->SwapTeachingBoardAssetsPage(pageIndexToShow, _showImmediate, _hideImmediate, finish);
    } else {
        finish();
    }
}

void TeachingBoardActivity::DoSkip() {
    CharacterActivity::DoSkip();
    DoFinish();
}

}  // namespace TB::QL::Lesson
