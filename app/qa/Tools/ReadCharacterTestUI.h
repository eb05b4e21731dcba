#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"  // before InputField.h, which uses it inline
#include "engine/ui/InputField.h"

namespace TB::QL::QA {

// The read-aloud test window, opened and closed from the console: a left column with its close
// button, whether the speech engine is ready and, once it is, the character to read with buttons
// that start and stop an evaluation whose results go to the log; an empty right column. Made from
// its template on first open. Main thread only.
class ReadCharacterTestUI : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "ReadCharacterTestUI";
    static constexpr const char* TemplateName = "ContentTester/ReadCharacterTestUI";
    // The one in the scene, else a new object at the origin.
    static ReadCharacterTestUI* Instance();
    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    // The window; null before the first open or when its template is missing.
    engine::GameObject* Window() const { return _window.get(); }
    // Whether the part of the window with this name shows now.
    bool Shows(const std::string& name) const;

    std::string TargetCharacter = "一";

protected:
    void Start() override;
    void Update() override;

private:
    bool EnsureWindow();
    void Refresh();
    void StartRecord();

    bool _open = false;
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::ui::Text> _engineLine;
    engine::Ref<engine::ui::InputField> _targetField;
    std::vector<engine::Ref<engine::GameObject>> _readyOnly;
};

}  // namespace TB::QL::QA
