// The start-up benchmark's baseline: the smallest Qt Widgets program that shows one empty window
// of the generator's size.

#include "platform/FirstFrameExit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(499, 567);
    platform::exitAfterFirstFrameIfAsked(window);
    window.show();
    return QApplication::exec();
}
