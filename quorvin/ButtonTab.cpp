#include "quorvin/ButtonTab.h"

#include "quorvin/PageBuilders.h"
#include "quorvin/PageFiles.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/ButtonCheck.h"
#include "buttons/ButtonPage.h"
#include "platform/Desktop.h"
#include "platform/HandlerGuard.h"
#include "platform/Text.h"

#include <Settings.h>

namespace generator_ui {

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
}

template<class Page> Page ButtonTab<Page>::readPage() const
{
    return fields_.read();
}

template<class Page> void ButtonTab<Page>::writePage(const Page& page)
{
    fields_.show(page);
}

template<class Page> void ButtonTab<Page>::savePage()
{
    savePageFile(services_, readPage().name, [this] { return buttonfile::savePage(readPage()); });
}

template<class Page> void ButtonTab<Page>::loadPage()
{
    loadPageFile(services_, *this, &buttonfile::loadPage<Page>);
}

template<class Page> void ButtonTab<Page>::makeButton()
{
    const Page page = readPage();
    // The check only advises: the button is made and shown whatever it finds.
    services_.showResult(buttons::buttonMarkup(page), page.encrypt, buttons::checkButton(page));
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
