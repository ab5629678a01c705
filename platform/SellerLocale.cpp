#include "platform/SellerLocale.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

// The one character of a mark, or 0 when the locale writes it with none or several.
char32_t markOf(const QString& mark)
{
    const QList<uint> characters = mark.toUcs4();
    return characters.size() == 1 ? char32_t(characters.front()) : 0;
}

// The first of the variables that is set and not empty.
QString firstSet(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// "de_DE.UTF-8@euro" as a QLocale names it: "de_DE".
QLocale localeNamed(QString name)
{
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        name.truncate(cut);
    return QLocale(name);
}

} // namespace

SellerLocale sellerLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return {};
    return {markOf(locale.decimalPoint()), markOf(locale.groupSeparator()),
        locale.currencySymbol(QLocale::CurrencyIsoCode).toStdString()};
}

SellerLocale systemSellerLocale()
{
    return sellerLocale(QLocale::system());
}

SellerLocale environmentSellerLocale()
{
    const SellerLocale numbers
        = sellerLocale(localeNamed(firstSet({"LC_ALL", "LC_NUMERIC", "LANG"})));
    const SellerLocale money
        = sellerLocale(localeNamed(firstSet({"LC_ALL", "LC_MONETARY", "LANG"})));
    return {numbers.decimalMark, numbers.groupMark, money.currency};
}

} // namespace platform
