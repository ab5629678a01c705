#include "quorvin/ButtonTab.h"

#include "quorvin/PageBuilders.h"
#include "quorvin/PageFiles.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/ButtonCheck.h"
#include "buttons/ButtonPage.h"
#include "platform/Desktop.h"
#include "platform/FieldText.h"
#include "platform/HandlerGuard.h"
#include "platform/Text.h"

#include <Settings.h>

#include <type_traits>

namespace generator_ui {
namespace {

// The record with every remembered field blank: what belongs to the one item alone.
template<class Page> Page itemPart(Page page)
{
    for (const auto& field : fields::fieldTable<Page>) {
        if (fields::isRemembered(field))
            fields::withValue(
                field, page, [](auto& value) { value = std::remove_cvref_t<decltype(value)>{}; });
    }
    return page;
}

} // namespace

template<class Page>
ButtonTab<Page>::ButtonTab(PageServices& services, QWidget* parent, const char* objectName)
    : QWidget(parent)
    , services_(services)
    , column_(new QVBoxLayout(this))
{
    setObjectName(QLatin1String(objectName));
    compact(column_);
}

template<class Page> void ButtonTab<Page>::bindFields(std::initializer_list<FieldControl> controls)
{
    fields_.bind(objectName(), controls);
    writePage(Page::startUp());
    markItemSaved();
}

template<class Page> Page ButtonTab<Page>::readPage() const
{
    return fields_.read();
}

template<class Page> void ButtonTab<Page>::writePage(const Page& page)
{
    fields_.show(page);
}

template<class Page> bool ButtonTab<Page>::hasUnsavedItem() const
{
    const Page item = itemPart(readPage());
    return item != savedItem_ && item != itemPart(Page::startUp())
        && item != itemPart(Page::cleared());
}

template<class Page> void ButtonTab<Page>::markItemSaved()
{
    savedItem_ = itemPart(readPage());
}

template<class Page> bool ButtonTab<Page>::saveItem()
{
    Page saved;
    const bool written = savePageFile(services_, readPage().name, [this, &saved] {
        saved = readPage();
        return buttonfile::savePage(saved);
    });
    if (written)
        savedItem_ = itemPart(saved);
    return written;
}

template<class Page> void ButtonTab<Page>::savePage()
{
    saveItem();
}

template<class Page> void ButtonTab<Page>::loadPage()
{
    if (loadPageFile(services_, *this, &buttonfile::loadPage<Page>))
        markItemSaved();
}

template<class Page> void ButtonTab<Page>::makeButton()
{
    const Page page = readPage();
    // The check only advises: the button is made and shown whatever it finds.
    QStringList lost;
    for (const QLineEdit* field : findChildren<QLineEdit*>()) {
        for (const QString& character : platform::replacedCharacters(*field)) {
            if (!lost.contains(character))
                lost << character;
        }
    }
    services_.showResult(
        buttons::buttonMarkup(page), page.encrypt, buttons::checkButton(page), lost);
}

template<class Page> void ButtonTab<Page>::clearPage()
{
    writePage(Page::cleared());
}

template<class Page> void ButtonTab<Page>::offerResaleRights()
{
    services_.offerResaleRights();
}

template<class Page> void ButtonTab<Page>::rememberSellersValues(QSettings& settings) const
{
    fields_.remember(settings);
}

template<class Page> void ButtonTab<Page>::restoreSellersValues(const QSettings& settings)
{
    fields_.restore(settings);
}

template<class Page>
void ButtonTab<Page>::showLink(const char* caption, const char* prompt,
    std::string (*link)(std::string_view email, std::string_view serviceBaseUrl))
{
    services_.desktop().inputBox(window(), QString::fromLatin1(caption),
        QString::fromLatin1(prompt),
        platform::fromWindows1252(link(readPage().email, settings::ServiceBaseUrl)));
}

template class ButtonTab<buttons::SingleItemPage>;
template class ButtonTab<buttons::SubscriptionPage>;
template class ButtonTab<buttons::CartPage>;

} // namespace generator_ui
