#pragma once

#include "generator_ui/Form2.h"
#include "generator_ui/HelpForm.h"
#include "generator_ui/MainForm.h"
#include "generator_ui/ResultForm.h"

namespace platform {
class Desktop;
}

// The program's windows, created hidden in the order of start-up: the main window first (it is
// handed the others, which it only keeps), then the result, help and promotional windows. Each
// places itself centred on the primary screen as it is created. They live as long as this
// object; closing a secondary window only hides it.
class GeneratorWindows
{
public:
    explicit GeneratorWindows(platform::Desktop& desktop);

    // Shows the main window with the page "Single Item Generator" in front.
    void showMainWindow();

    TMainForm mainForm;
    TResultForm resultForm;
    THelpForm helpForm;
    TForm2 form2;
};
