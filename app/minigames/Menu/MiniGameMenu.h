#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace engine::ui {
class Button;
class Text;
class UINode;
}  // namespace engine::ui

namespace TB::QL::MainHub {

// The screen from which the child picks a mini-game: a card per listed game, locked with the
// count of characters still to learn until the child has learnt enough. The lock shown and the
// decision a tap takes come from one count, so a card that looks open always opens.
class MiniGameMenu : public engine::Behaviour {
public:
    static constexpr const char* LockedPromptStart = "再学习 ";
    static constexpr const char* LockedPromptEnd = " 个字解锁";

    struct Card {
        MiniGameType type = MiniGameType::Caterpillar;
        engine::ui::Button* button = nullptr;
        engine::ui::Text* prompt = nullptr;
        bool locked = true;
    };

    // The menu's canvas order: above the hub's canvas and the art in front of it.
    static constexpr int SortingOrder = 10;

    // The hidden menu on `canvas`, a card per entry of the selection list.
    static MiniGameMenu* Place(const engine::ui::UINode& canvas);

    engine::Ref<engine::GameObject> Visual;
    std::vector<Card> cards;
    // What an open card's tap does; by default the game is played in the mini-game scene.
    std::function<void(MiniGameType)> loadGame;

    void Show();
    void Hide();
    bool IsShown() const;
    // The lock state of every card from the child's learnt characters.
    void refreshListData();
    void OnCardClick(size_t index);
    // The prompt of a card `missing` characters short.
    static std::string LockedPrompt(int missing);
    // After a game: logs the characters that went up and down, clears the start action that
    // carried them and shows them on the result page under `parent` (none: only the log). False
    // when the action carries no game's changes.
    static bool ShowResults(engine::Transform* parent = nullptr);

private:
    ENGINE_FIELDS(Visual)
};

}  // namespace TB::QL::MainHub
