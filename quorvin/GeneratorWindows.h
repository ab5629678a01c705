#pragma once

#include "quorvin/ButtonTableWindow.h"
#include "quorvin/HelpForm.h"
#include "quorvin/MainForm.h"
#include "quorvin/PromotionForm.h"
#include "quorvin/ResultForm.h"

namespace platform {
class Desktop;
}

namespace generator_ui {

// The program's windows, each created hidden and centred on the primary screen. The result, help
// and promotional windows are made first, so that the main window is handed only windows that
// already exist; every window stays hidden until the main window is shown, so the order is not
// seen. They live as long as this object; closing a secondary window only hides it.
class GeneratorWindows
{
public:
    explicit GeneratorWindows(platform::Desktop& desktop);

    // Shows the main window with the page "Single Item Generator" in front.
    void showMainWindow();

    // Declared in the order of construction: a window comes after those it is handed.
    TResultForm resultForm;
    THelpForm helpForm;
    TForm2 form2;
    ButtonTableWindow tableWindow;
    TMainForm mainForm;
};

} // namespace generator_ui
