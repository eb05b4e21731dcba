#pragma once

#include <functional>
#include <string>
#include <utility>

namespace TB::QL {

// A call from one area of the app into an area above it, which it may not include. The lower
// area declares the link beside the code that calls it, with the answer it gives while nothing
// fills it (what the absent feature would answer); the higher area fills it when the app
// registers its areas (AppRegistry, in the areas' order). A link is wiring, not state: the test
// fixture's static reset leaves it filled. Main thread only.
//
//     // app/data/…: what the learning data asks of the cards edition
//     inline AreaLink<int(const CharactersData&)> LearnedCardCharacters{"cards", [](const CharactersData&) { return 0; }};
//     // app/cards/CardsRegistry.cpp
//     LearnedCardCharacters.Fill([](const CharactersData& records) { … });
template <class Signature>
class AreaLink;

template <class R, class... Args>
class AreaLink<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // `provider` names the area that fills the link, for the reader and the log.
    AreaLink(const char* provider, Function fallback) : _provider(provider), _fallback(std::move(fallback)) {}
    AreaLink(const AreaLink&) = delete;
    AreaLink& operator=(const AreaLink&) = delete;

    void Fill(Function target) { _target = std::move(target); }
    bool IsFilled() const { return static_cast<bool>(_target); }
    const char* Provider() const { return _provider; }

    R operator()(Args... args) const {
        return _target ? _target(std::forward<Args>(args)...) : _fallback(std::forward<Args>(args)...);
    }

private:
    const char* _provider;
    Function _fallback;
    Function _target;
};

}  // namespace TB::QL
