#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace TB::QL {
class Character;
}

namespace TB::QL::LearningTask {

class CrystalController;
class LessonEnergyStarCharacterCard;

struct LessonEnergyStarBoardParam {
    int LessonId = 0;
    // The characters to mark, in order; at least one.
    std::vector<int> MarkCharacterArray;
};

// The in-lesson celebration of newly learnt characters: the lesson's characters come in as a row
// of cards under a dark mask, and a crystal flies onto the card of each character to mark, one
// after another, turning it yellow. The board destroys itself once the row has gone again.
class LessonEnergyStarBoard : public engine::Behaviour {
public:
    // True from the moment a routine starts a board until that board's performance is over (or
    // the board is gone); every board routine waits on it.
    static bool IsPlayingPerformance;

    // Templates (resource paths) of a card, the energy star and a crystal.
    std::string _characterCardPrefab;
    std::string _energyStarPrefab;
    std::string _crystalControllerPrefab;
    engine::Ref<engine::Transform> _cardParent;
    engine::Ref<engine::Transform> _cardsHidePosition;
    engine::Ref<engine::Transform> _cardsDisplayPosition;
    engine::Ref<engine::ui::Image> _mask;
    float _maskDuration = 0.5f;
    float _cardsMoveDuration = 0.3f;

    static constexpr float MaskAlpha = 0.7f;
    static constexpr float CardsMoveDelay = 0.15f;
    static constexpr float EndDelay = 1.0f;

    void Initialize(LessonEnergyStarBoardParam param, std::function<void()> callback);
    void ToggleMask(bool enable, bool immediately, std::function<void()> callback);
    void ToggleCardsVisual(bool enable, bool immediately, std::function<void()> callback);
    void PlayPerformance();
    void GenerateCharacterCards();
    // The lesson's characters in display order (learnt, then to mark, then unlearnt, each id
    // once), and which of them show as already learnt.
    static std::vector<int> GetCharacterDisplayList(const std::vector<int>& lessonCharacterIds,
                                                    const std::vector<int>& markCharacterIds, std::vector<int>& learnt);
    std::vector<CrystalController*> GenerateCrystals();
    void HandleCrystalsPerformanceCallback(std::vector<CrystalController*> crystals);
    // The first card showing the character's name, or none.
    LessonEnergyStarCharacterCard* GetCharacterCardPosition(const Character* character) const;

    const std::vector<engine::Ref<LessonEnergyStarCharacterCard>>& Cards() const { return _allCharacterCards; }
    const LessonEnergyStarBoardParam& Param() const { return _lessonEnergyStarBoardParam; }

protected:
    void OnDestroy() override;

private:
    void FlyCrystal(size_t index);
    void FinishPerformance();
    void Record(const tween::Tween& tween) { _tweeners.push_back(tween); }

    LessonEnergyStarBoardParam _lessonEnergyStarBoardParam;
    std::function<void()> _callback;
    std::vector<engine::Ref<LessonEnergyStarCharacterCard>> _allCharacterCards;
    std::vector<engine::Ref<CrystalController>> _crystals;
    std::vector<tween::Tween> _tweeners;
    bool _performing = false;
};

}  // namespace TB::QL::LearningTask
