/*
 * Compares the animator states that components play with the states their animators have. Visit
 * builds the trees of interest under an inactive object, notes each animal's states in `_models`
 * and each player's wishes in `_played`, and destroys the tree again. Report matches the two
 * afterwards, since a holder's animal lives in a tree of its own that may be visited after the
 * holder's. A component that plays on an animator directly has that animator's states noted at
 * once. Both records are plain text copies, so nothing in them points into a destroyed tree.
 */
#include "app/runner/ContentCheckAnimatorStates.h"

#include <algorithm>
#include <functional>
#include <set>
#include <typeindex>
#include <utility>

#include "app/activities/PlayAnimationBehaviour.h"
#include "app/activities/SVGAnimator.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/mascots/AnimalHolderPlayAnimationBehaviour.h"
#include "app/lesson/practice/Guest.h"
#include "app/minigames/BalloonHouse/BalloonHouseSceneCtrl.h"
#include "app/minigames/ChooseBySound/ChooseBySoundScenes.h"
#include "app/minigames/Dancing/DancingSceneCtrl.h"
#include "app/minigames/EatBun/EatBaoziSceneCtrl.h"
#include "app/minigames/Fishing/FishingSceneCtrl.h"
#include "app/minigames/IceCream/IcecreamSceneCtrl.h"
#include "app/minigames/Postman/PostmanChoice.h"
#include "app/minigames/Postman/PostmanSceneCtrl.h"
#include "app/minigames/PrizeClaw/PrizeClawSceneCtrl.h"
#include "app/minigames/Surfing/NuboSurfingSceneCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/ObjectTree.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL {
namespace {

using Lesson::LessonAnimalHolder;
using States = std::vector<std::string>;

// What a component plays its states on: the animal a holder loads, or an animator.
struct Target {
    // One of the two pointers is set: OnHolder sets the holder, the guest and behaviour entries
    // set the animator. Visit follows the animator without a test when there is no holder, so a
    // new entry must never leave both null.
    const LessonAnimalHolder* holder = nullptr;
    const engine::Animator* animator = nullptr;
    States states;
};
using Found = std::vector<std::pair<const engine::Component*, Target>>;

// A component type whose states are played, and how to read them off one of its components.
struct Player {
    // The type lets Visit judge a tree by its records before building it; `collect` needs the
    // built objects.
    std::type_index type;
    std::function<void(engine::GameObject& root, Found& out)> collect;
};

// Wraps a function for one component type into a Player that finds all components of that type
// under a root. The `true` includes inactive objects, which is essential here: everything is built
// under an inactive parent and would otherwise be passed over.
template <class T>
Player Plays(std::function<std::vector<Target>(const T&)> targets) {
    return {typeid(T), [targets](engine::GameObject& root, Found& out) {
                for (const T* component : root.GetComponentsInChildren<T>(true))
                    for (Target& target : targets(*component)) out.emplace_back(component, std::move(target));
            }};
}

// An unset holder yields no target, so an empty reference in the content is not reported by this
// check.
std::vector<Target> OnHolder(const LessonAnimalHolder* holder, States states) {
    if (!holder) return {};
    return {Target{holder, nullptr, std::move(states)}};
}

// The states the mini-games' code and the practice guests play, each through its reference;
// keep them beside the game's code when it changes what it plays.
const std::vector<Player>& Players() {
    using namespace Minigame;
    static const std::vector<Player> players = {
        Plays<FishingSceneCtrl>([](const FishingSceneCtrl& c) {
            return OnHolder(c.fishman.get(), {"FishHold", "FishFail", "FishSuccess", "Wave"});
        }),
        Plays<PostmanSceneCtrl>([](const PostmanSceneCtrl& c) {
            // The holder is reached through the robot, so an unset robot has to be handled before
            // OnHolder can test the holder itself.
            return OnHolder(c.robot ? c.robot->nuboHolder.get() : nullptr, {"Wave2", "Node", "Excited", "PressButton", "SayNo", "Congratulate1"});
        }),
        Plays<ChooseBySound_A>([](const ChooseBySound_A& c) { return OnHolder(c.holder.get(), {"Wave", "Press", "Congratulate2", "WaveHead"}); }),
        Plays<ChooseBySound_B>([](const ChooseBySound_B& c) { return OnHolder(c.holder.get(), {"Smell", "Eat", "Happy", "Incorrect"}); }),
        Plays<EatBaoziSceneCtrl>([](const EatBaoziSceneCtrl& c) { return OnHolder(c.holder.get(), {"Smell", "Eat", "Happy", "Incorrect"}); }),
        Plays<BalloonHouseSceneCtrl>([](const BalloonHouseSceneCtrl& c) {
            return OnHolder(c.AnimalHolder.get(), {"Wave", "ShakeHead", "Happy", "Laugh", "Node"});
        }),
        Plays<Surfing::NuboSurfingSceneCtrl>([](const Surfing::NuboSurfingSceneCtrl& c) { return OnHolder(c.nubo.get(), {"Wave", "Happy"}); }),
        Plays<DancingSceneCtrl>([](const DancingSceneCtrl& c) {
            return OnHolder(c.nuboHolder.get(), {"Wave", "DanceLoop", "Incorrect", "Somersault"});
        }),
        Plays<IcecreamSceneCtrl>([](const IcecreamSceneCtrl& c) {
            std::vector<Target> targets;
            // Each role has its own holder and gives its own target. Two roles with the same
            // animal lead to the same message twice, which Report prints once.
            for (const auto& role : c.roleList)
                for (Target& t : OnHolder(role.Holder.get(), {"Wave", "Laugh", "Happy", "Incorrect"})) targets.push_back(std::move(t));
            return targets;
        }),
        Plays<PrizeClawSceneCtrl>([](const PrizeClawSceneCtrl& c) {
            std::vector<Target> targets;
            for (const auto& role : c.roleList)
                for (Target& t : OnHolder(role.Holder.get(), {"Happy"})) targets.push_back(std::move(t));
            return targets;
        }),
        Plays<Lesson::Practise::Guest>([](const Lesson::Practise::Guest& c) {
            if (!c.animator) return std::vector<Target>{};
            return std::vector<Target>{{nullptr, c.animator.get(), {"Smell", "Eating"}}};
        }),
        // The behaviours that name their state in the content.
        Plays<Lesson::AnimalHolderPlayAnimationBehaviour>([](const Lesson::AnimalHolderPlayAnimationBehaviour& c) {
            return c.animationName.empty() ? std::vector<Target>{} : OnHolder(c.holder.get(), {c.animationName});
        }),
        Plays<Core::PlayAnimationBehaviour>([](const Core::PlayAnimationBehaviour& c) {
            // It plays on a flip-book animator when it finds one, else on a state machine.
            engine::GameObject* object = c.gameObject();
            const bool frames = c.frameAnimator || object->GetComponentInChildren<Core::SVGAnimator>(true);
            const engine::Animator* machine = c.skinnedAnimator ? c.skinnedAnimator.get() : object->GetComponentInChildren<engine::Animator>(true);
            // There is nothing to compare when frames are played, no state machine is found, the
            // animation is chosen by id or the name is empty. A component named "Wave" with just
            // an Animator below it gives one target with the single state "Wave".
            if (frames || !machine || c.UseAnimationId() || c.animationName.empty()) return std::vector<Target>{};
            return std::vector<Target>{{nullptr, machine, {c.animationName}}};
        }),
    };
    return players;
}

// The layers are flattened into one list: Idle and Wave in one layer and Blink in another give
// Idle, Wave, Blink, so a state counts as present whichever layer has it. An animator without a
// controller gives an empty list, and every state played on it is then reported.
States StatesOf(const engine::Animator& animator) {
    States states;
    if (const auto& controller = animator.runtimeAnimatorController())
        for (const auto& layer : controller->layers)
            for (const auto& state : layer.states) states.push_back(state.name);
    return states;
}

// "/Fishing/Fisherman/FishingSceneCtrl": the object's place under the tree's roots and the type.
std::string PathOf(const engine::Component& component, const engine::GameObject& top) {
    std::string path;
    // The walk goes upwards, so each name is put in front: "/Fisherman", then
    // "/Fishing/Fisherman". It stops at `top`, which keeps the check's own object out of the path.
    for (const engine::Transform* t = component.transform(); t && t->gameObject() != &top; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    // typeid on the reference gives the component's actual class, not the base; a class that is
    // not registered shows as "?".
    const engine::ComponentType* type = engine::TypeRegistry::Find(typeid(component));
    return path + "/" + (type ? type->name() : std::string("?"));
}

}  // namespace

ContentCheckAnimatorStates::ContentCheckAnimatorStates() {
    _holder = engine::GameObject::Create("ContentCheckAnimatorStates");
    // Inactive before anything is built below it, so that the content's components are not
    // started.
    _holder->SetActive(false);
}

ContentCheckAnimatorStates::~ContentCheckAnimatorStates() {
    if (_holder) engine::DestroyImmediate(_holder);
}

void ContentCheckAnimatorStates::Visit(const std::string& name, const engine::ObjectTree& tree) {
    // Only trees that hold a player or an animal (of any kind) are built.
    std::set<std::type_index> players;
    for (const Player& player : Players()) players.insert(player.type);
    // Building is the costly part, so the records are looked at first. Players match by exact
    // type: a subclass of one does not cause its tree to be built and needs an entry of its own in
    // Players().
    const bool holds = std::any_of(tree.components.begin(), tree.components.end(), [&](const auto& record) {
        return record.type && (players.count(std::type_index(record.type->type())) || record.type->template Is<Lesson::LessonAnimal>());
    });
    if (!holds) return;
    for (engine::GameObject* root : tree.Build(_holder->transform())) {
        for (const Lesson::LessonAnimal* animal : root->GetComponentsInChildren<Lesson::LessonAnimal>(true)) {
            // Stored under the name the tree was visited by, which has to equal the address path
            // looked up in Report. If a tree holds several animals with animators, the last one
            // found replaces the others.
            if (const auto* animator = animal->gameObject()->GetComponentInChildren<engine::Animator>(true))
                _models[name] = {tree.file, PathOf(*animator, *_holder), StatesOf(*animator)};
        }
        Found found;
        for (const Player& player : Players()) player.collect(*root, found);
        for (auto& [component, target] : found) {
            // The empty braces are the animator's fields. A holder fills in only the key, to be
            // resolved in Report; a direct animator fills in file, path and states now.
            Played played{tree.file, PathOf(*component, *_holder), {}, {}, {}, {}, std::move(target.states)};
            if (target.holder) {
                played.animatorKey = Core::DownloadContents::AddressableDownloader::GetAddressablePath(LessonAnimalHolder::AnimalAddress(target.holder->Type, false));
            } else {
                played.animatorFile = tree.file;
                played.animatorPath = PathOf(*target.animator, *_holder);
                played.animatorStates = StatesOf(*target.animator);
            }
            _played.push_back(std::move(played));
        }
        // `found` points into this root, so the root may go only after its targets have been
        // copied into `_played`.
        engine::DestroyImmediate(root);
    }
}

void ContentCheckAnimatorStates::Report(engine::ContentErrors& errors) const {
    // Remembers file, path and message together, so an error that several players or roles cause
    // in the same words is added once. The line breaks keep the three parts from running into each
    // other.
    std::set<std::string> said;
    auto add = [&](const std::string& file, const std::string& path, const std::string& message) {
        if (said.insert(file + "\n" + path + "\n" + message).second) errors.Add(file, path, message);
    };
    for (const Played& played : _played) {
        std::string file = played.animatorFile, path = played.animatorPath;
        const States* states = &played.animatorStates;
        // A key means the animal is in another tree. If none was recorded under it, the error goes
        // to the player's place and its states are skipped, since there is nothing to compare them
        // with.
        if (!played.animatorKey.empty()) {
            const auto model = _models.find(played.animatorKey);
            if (model == _models.end()) {
                add(played.file, played.path, "plays its animal's states, but the content has no animal at '" + played.animatorKey + "'");
                continue;
            }
            // From here the error's place is the animal's animator, not the player. The pointer to
            // its states stays valid because Report does not change `_models`.
            file = model->second.file, path = model->second.path, states = &model->second.states;
        }
        for (const std::string& state : played.states) {
            // Names are compared exactly, including case. A fisherman with FishHold, FishFail and
            // Wave gives one error, for the FishSuccess that FishingSceneCtrl also plays.
            if (std::find(states->begin(), states->end(), state) != states->end()) continue;
            add(file, path, "has no state '" + state + "', which " + played.file + " (" + played.path + ") plays on it");
        }
    }
}

}  // namespace TB::QL
