/*
 * Turns lifecycle calls into entries such as "new.Awake" in a list the test owns, so that their
 * exact order can be compared.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// A behaviour that writes every lifecycle call, tagged with its label, into a shared journal.
class Recorder : public engine::Behaviour {
public:
    Recorder(std::vector<std::string>* journal, std::string label) : journal(journal), label(std::move(label)) {}

    // Not owned, and it must outlive the component, as OnDisable and OnDestroy still write to it.
    // Null records nothing.
    std::vector<std::string>* journal;
    std::string label;
    std::function<void()> onUpdate;
    std::function<void()> onStart;

    void Record(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart();
    }
    void Update() override {
        // Recorded before the hook runs, so entries the hook causes come after this one.
        Record("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};
