// One QApplication for the whole test process, made after GoogleTest has taken its options.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the program at build time, outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever a test's program stores goes into a folder of the run's own, never the home folder.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    // The tests read the English texts as a program in an English locale shows them: with the
    // plural forms of the English catalogues built into the programs the test links.
    std::vector<std::unique_ptr<QTranslator>> english;
    for (const QString& name :
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*_en.qm")})) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(english.emplace_back(std::move(translator)).get());
    }
    return RUN_ALL_TESTS();
}
