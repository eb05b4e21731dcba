#pragma once

namespace engine::ui {
class UINode;
}

namespace TB::Account::UI {

// The account UI's templates, built in code: the UI manager with its camera and the panels
// under "Panels/". Every panel layout is a camera canvas (the manager's camera is given to it
// when it is loaded), with dark ink on light cards.
class TBAccountUITemplates {
public:
    static void Register();

    // A layout child of a panel template: a canvas (hidden until the panel picks it) scaled
    // for the orientation's reference resolution, with the dimmed backdrop.
    static engine::ui::UINode CreateLayoutCanvas(engine::ui::UINode& panelRoot, bool landscape);
};

}  // namespace TB::Account::UI
