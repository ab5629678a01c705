#pragma once

#include "tessaly/DesignerWindows.h"
#include "tests/fakes/FakeDesktop.h"
#include "tests/support/TypeText.h"

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The texts of the list's items, in order.
inline QStringList items(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

// tessaly's two windows as start-up makes them, on a scripted desktop, writing ebay.html into a
// temporary folder of the test's own.
class DesignerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        start(folder.path());
    }

    void start(const QString& outputFolder)
    {
        windows.reset();
        windows = std::make_unique<adpage::DesignerWindows>(desktop, outputFolder);
        windows->showMainWindow();
    }

    adpage::TForm1& form1() { return windows->form1; }
    adpage::TForm2& form2() { return windows->form2; }
    adpage::PageTableWindow& tableWindow() { return windows->tableWindow; }

    // A file in the test's folder holding exactly these bytes.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString outputPath() const { return folder.filePath(QStringLiteral("ebay.html")); }

    // The bytes of ebay.html, or nothing when there is no such file.
    std::optional<QByteArray> output() const
    {
        QFile file(outputPath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    QTemporaryDir folder;
    FakeDesktop desktop;
    std::unique_ptr<adpage::DesignerWindows> windows;
};
