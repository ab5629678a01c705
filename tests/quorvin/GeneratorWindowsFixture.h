#pragma once

#include "quorvin/CartTab.h"
#include "quorvin/GeneratorWindows.h"
#include "quorvin/SingleItemTab.h"
#include "quorvin/SubscriptionTab.h"
#include "tests/fakes/FakeDesktop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The program as it starts: the four windows built as main() builds them and the main window
// shown, handed a scripted desktop whose private temporary folder is a fresh folder of the test.
class GeneratorWindowsTest : public ::testing::Test
{
protected:
    GeneratorWindowsTest()
    {
        desktop.tempFolder = tempDir.path() + QLatin1Char('/');
        windows = std::make_unique<generator_ui::GeneratorWindows>(desktop);
        windows->showMainWindow();
    }

    generator_ui::TMainForm& mainForm() { return windows->mainForm; }
    generator_ui::TResultForm& resultForm() { return windows->resultForm; }
    generator_ui::THelpForm& helpForm() { return windows->helpForm; }
    generator_ui::TForm2& form2() { return windows->form2; }

    // How many times a window was shown modally, by its object name ("ResultForm").
    int modalShowings(const QString& window) const
    {
        int count = 0;
        for (const FakeDesktop::Call& call : desktop.callsOf(QStringLiteral("showModal")))
            count += call.args.value(0) == window ? 1 : 0;
        return count;
    }

    QTemporaryDir tempDir;
    FakeDesktop desktop;
    std::unique_ptr<generator_ui::GeneratorWindows> windows;
};
