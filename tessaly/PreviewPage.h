#pragma once

#include <QString>

namespace adpage {

// The widths the preview shows a page at: a phone's and a desktop's, in CSS pixels.
inline constexpr int PhoneWidth = 360;
inline constexpr int DesktopWidth = 1024;

// A small page that shows the page at `pageAddress` (a URL) twice, side by side, each in a frame
// with its width written above it: at a phone's width and at a desktop's.
QString previewPage(const QString& pageAddress);

} // namespace adpage
