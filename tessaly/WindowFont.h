#pragma once

#include <QFont>
#include <QStringList>

namespace adpage {

// The font both windows are laid out for: "MS Sans Serif", 11 pixels high. Where it is not
// installed, a sans-serif face of the same narrow Arial-like metrics keeps the captions inside
// the places the layout gives them.
inline QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace adpage
