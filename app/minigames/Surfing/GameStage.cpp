/*
 * The first scene speaks for the whole stage; an empty list or null first entry gives 0.
 */
#include "app/minigames/Surfing/GameStage.h"

namespace TB::QL::Minigame::Surfing {

float GameStage::HalfWidth() const { return SceneList.empty() || !SceneList.front() ? 0.0f : SceneList.front()->HalfWidth(); }

}  // namespace TB::QL::Minigame::Surfing
