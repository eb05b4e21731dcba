#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/serialization/ContentError.h"

namespace engine {
class GameObject;
class ObjectTree;
}  // namespace engine

namespace TB::QL {

// The part of `--validate-content` that holds every animator state the content's components
// play against the animator they play it on, so that a state a model lacks is a content error
// rather than a warning when the game runs. What is played comes from two places: behaviours
// that name their state in a serialised field (a mascot holder's play step, an animation step),
// and the component types whose code plays fixed states, listed here with the reference they play
// through (the mini-games' scene controllers and the practice guests). A mascot holder plays on
// the animator of the animal its type loads, an animation step on its animator. Each tree that
// holds any of these is built once, switched off (nothing wakes), to read its references as the
// game would. Main thread only; for the check's own world.
class ContentCheckAnimatorStates {
public:
    ContentCheckAnimatorStates();
    ~ContentCheckAnimatorStates();

    // A prefab, scene or catalogue entry that loaded, by its name there.
    void Visit(const std::string& name, const engine::ObjectTree& tree);
    // Every state played on an animator that lacks it: one error a player and state, at the
    // animator's file and component, naming the state and who plays it.
    void Report(engine::ContentErrors& errors) const;

private:
    // Where states are played and what they are played on, as found in the content.
    struct Played {
        std::string file;        // the player's file
        std::string path;        // the player's component in it ("/Fishing/FishingSceneCtrl")
        std::string animatorKey;  // the animal's catalogue key; empty for an animator of the player's tree:
        std::string animatorFile;
        std::string animatorPath;
        std::vector<std::string> animatorStates;
        std::vector<std::string> states;
    };
    // An animal's animator, by the animal's catalogue key.
    struct Model {
        std::string file;
        std::string path;
        std::vector<std::string> states;
    };

    engine::GameObject* _holder = nullptr;  // the switched-off parent trees are built under
    std::vector<Played> _played;
    std::map<std::string, Model> _models;  // animals by catalogue key
};

}  // namespace TB::QL
