/*
 * While enabled, Update polls the block puzzle's finish flag and answers it by showing the word
 * objects.
 */
#include "app/minigames/Drawing/DrawingActivity.h"

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

void DrawingActivity::DoStart() {
    isEnable = true;
    isInteractable = true;
    curIndex = 0;
    if (BlockGame) BlockGame->InitBlocks();
}

void DrawingActivity::Update() {
    if (!isEnable || !BlockGame || !BlockGame->isFinish) return;
    for (const auto& word : wordList)
        if (word) word->gameObject()->SetActive(true);
    // Clearing the flag makes one finished puzzle cause one reveal, not one in each later Update.
    BlockGame->isFinish = false;
}

void DrawingActivity::DoFinish() {
    isEnable = false;
    TapActivity::DoFinish();
    QLLogger::Log("DrawingActivity", "DrawingActivity DoFinish");
}

}  // namespace TB::QL::Minigame
