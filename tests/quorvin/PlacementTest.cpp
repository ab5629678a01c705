/*
 * Checks that a window is centred by its size with the frame included, first on plain numbers and
 * a bare widget, then on four of the program's windows, which must keep a position the user gave
 * them when shown again.
 */
#include "tests/quorvin/GeneratorWindowsFixture.h"

#include "platform/Placement.h"

#include <QWidget>

using namespace generator_ui;

// The free space is 1024 - 507 = 517 across and 768 - 595 = 173 down; half of each is 258.5 and
// 86.5, and both halves round up, giving 259 and 87.
TEST(WindowPlacement, WorkedExampleOfAFramedWindowOnA1024By768Screen)
{
    // A client area of 499 x 567 in a frame of 4, 24, 4, 4 is 507 x 595 outside.
    EXPECT_EQ(
        platform::centredWindowTopLeft(QSize(1024, 768), QSize(499, 567), QMargins(4, 24, 4, 4)),
        QPoint(259, 87));

    QWidget window; // offscreen windows have no frame: the client area is the outer size
    window.setFixedSize(507, 595);
    platform::placeCentredOnce(&window, QSize(1024, 768));
    EXPECT_EQ(window.pos(), QPoint(259, 87));
}

TEST_F(GeneratorWindowsTest, EveryWindowIsCentredOnceAndShownAgainWhereTheUserLeftIt)
{
    for (QWidget* window :
        {static_cast<QWidget*>(&mainForm()), static_cast<QWidget*>(&resultForm()),
            static_cast<QWidget*>(&helpForm()), static_cast<QWidget*>(&form2())}) {
        window->show();
        EXPECT_EQ(
            window->pos(), platform::centredTopLeft(desktop.screen, window->frameGeometry().size()))
            << window->objectName().toStdString();
    }
    EXPECT_EQ(resultForm().size(), QSize(282, 326));
    EXPECT_EQ(helpForm().size(), QSize(443, 512));
    EXPECT_EQ(form2().size(), QSize(432, 265));

    // Centring again on the second show would overwrite this position.
    form2().move(10, 20);
    form2().hide();
    form2().show();
    EXPECT_EQ(form2().pos(), QPoint(10, 20));
}
