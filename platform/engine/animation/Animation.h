#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace engine {

// Plays clips on its object by name, one at a time: each frame the playing state's time moves
// on by its speed and the clip poses the object. As content it is its clips (keyed curves, each
// named by its own name), the default clip's name and whether it plays that on start.
// Main thread only.
class Animation : public Behaviour {
public:
    // The clip under a name of its own (the clip's name when none is given); a state of that
    // name is replaced.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(States().size()); }

    // The default clip: the one Play() plays. The first clip added unless set.
    const AnimationState* defaultState() const;
    void SetDefaultClip(std::string_view name);
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // None for an unknown name.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return States(); }

    // Plays the state, stopping the others; one already playing goes on from where it is.
    // False (and a warning) for an unknown name.
    bool Play();
    bool Play(std::string_view name);
    // Fades the state in over `fadeLength` seconds while the others fade out (and stop, back at
    // their start, once out); the state starts from its start unless it was playing already.
    // Poses are not mixed: while fading, the states pose in order of weight, the heaviest last.
    // False (and a warning) for an unknown name.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops every state (or one), each back at its start; the pose stays as it is.
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Poses the object by every playing state at its time now.
    void Sample();

    // The states' speeds and wrap modes beside the listed clips.
    void CopyUnlistedFrom(const Animation& from);

protected:
    void Start() override;
    void Update() override;

private:
    // A state's weight on its way to `target`, at `rate` a second.
    struct Fade {
        AnimationState* state;
        float target;
        float rate;
    };
    void StopState(AnimationState& state);
    // The default clip's name: the one set, else the first clip's.
    const std::string& DefaultName() const;
    // The states, made from the clips first when content gave only those.
    const std::vector<std::unique_ptr<AnimationState>>& States() const;

    // Each state's clip, in state order; a file fills this alone and the states follow on first use.
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    mutable std::vector<std::unique_ptr<AnimationState>> _states;
    std::vector<Fade> _fades;
    std::vector<AnimationState*> _order;  // scratch of Sample
    std::string _default;
    bool _playAutomatically = true;

    ENGINE_FIELDS(_clips, _default, _playAutomatically)
};

}  // namespace engine
