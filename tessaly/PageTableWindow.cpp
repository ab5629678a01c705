/*
 * Adds a template row to the shared table window and supplies the steps that differ for pages.
 * Whatever changes the template field, typing or setTemplate, passes through textChanged into
 * template_, which both the readiness test and the batch read. While a batch runs, the field is
 * read-only, the button is disabled and setTemplate does nothing, so the template stays the same
 * for the whole run.
 */
#include "tessaly/PageTableWindow.h"

#include "batch/TableRows.h"
#include "listing/AdTable.h"
#include "platform/Desktop.h"
#include "platform/HandlerGuard.h"
#include "tessaly/Commands.h"
#include "tessaly/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace adpage {

PageTableWindow::PageTableWindow(platform::Desktop& desktop, QWidget* parent)
    : batch::TableWindow(desktop,
        {tr("Pages from a Table"), tr("pages"), tr("Make Pages"),
            QT_TRANSLATE_N_NOOP("batch", "%n page(s) written to %1")},
        {settings_keys::TableOutputFolder, settings_keys::TableFolder}, parent)
{
    setObjectName(QStringLiteral("PageTableWindow"));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Te&mplate:"), this);
    TemplateEdit = new QLineEdit(this);
    TemplateEdit->setObjectName(QStringLiteral("TemplateEdit"));
    TemplateEdit->setAccessibleName(tr("Template"));
    label->setBuddy(TemplateEdit);
    TemplateButton = new QPushButton(tr("Choose…"), this);
    TemplateButton->setObjectName(QStringLiteral("TemplateButton"));
    TemplateButton->setAccessibleName(tr("Choose the template"));
    // In a dialog an auto-default button can be pressed by Enter in a field; this one opens only
    // when chosen itself.
    TemplateButton->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(TemplateEdit, 1);
    row->addWidget(TemplateButton);
    topRows()->addLayout(row);
    placeFirst({label, TemplateEdit, TemplateButton});
    platform::connectClick(TemplateButton, desktop, this, &PageTableWindow::chooseTemplate);
    // The field and template_ both start empty, so they agree from the first change on.
    connect(TemplateEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        template_ = text;
        updateStartButton();
    });
}

void PageTableWindow::setTemplate(const QString& path)
{
    // Read-only stops typing but not setText, hence this test. A path given during a run is
    // dropped, not kept for later.
    if (!running())
        TemplateEdit->setText(path);
}

void PageTableWindow::runningChanged(bool running)
{
    TemplateEdit->setReadOnly(running);
    TemplateButton->setEnabled(!running);
}

void PageTableWindow::chooseTemplate()
{
    const QString current = TemplateEdit->text();
    const std::optional<QString> path = desktop().openFileName(this,
        {{}, tr("HTML files (*.html *.htm);;All files (*)"), {},
            current.isEmpty() ? QString() : current});
    // Without a chosen path the field keeps its text.
    if (path)
        setTemplate(*path);
}

batch::TableRows PageTableWindow::readRows(const QString& path)
{
    // The callback is empty, so this window adds no faults of its own to the rows read.
    return batch::readTableRows<AdTable>(
        path, [](std::size_t, const AdSettings&, table::Faults&) {});
}

int PageTableWindow::runBatch(
    const QString& table, const QString& folder, batch::BatchControl& control, std::ostream& err)
{
    return commands::batchCommand(template_, table, folder, nullptr, err, &control);
}

QString PageTableWindow::whyNotReady() const
{
    // Trimming serves only this test: a field of blanks counts as empty, but a path with a leading
    // space is looked up with that space.
    if (template_.trimmed().isEmpty())
        return tr("Choose the template first");
    // A folder fails here too, since isFile accepts only files.
    if (!QFileInfo(template_).isFile())
        return tr("The template is not there");
    return {};
}

} // namespace adpage
