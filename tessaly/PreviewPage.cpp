/*
 * Builds the preview's HTML by putting the two widths and the escaped page address into a fixed
 * text.
 */
#include "tessaly/PreviewPage.h"

namespace adpage {

QString previewPage(const QString& pageAddress)
{
    // The address lands inside a quoted src attribute, where a bare quote would end it; "?a=1&b=2"
    // becomes "?a=1&amp;b=2".
    const QString address = pageAddress.toHtmlEscaped();
    QString html = QStringLiteral(R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Preview at two widths</title>
<style>
  body { margin: 0; padding: 16px; background: #e4e4e4; color: #1a1a1a;
         font: 15px/1.4 Arial, Helvetica, sans-serif; }
  .widths { display: flex; gap: 24px; align-items: flex-start; }
  figure { margin: 0; flex: none; }
  figcaption { font-weight: bold; margin-bottom: 6px; }
  iframe { display: block; height: calc(100vh - 72px); min-height: 480px; border: 1px solid #6b6b6b;
           background: #ffffff; }
</style>
</head>
<body>
<div class="widths">
  <figure><figcaption>Phone: %1 px wide</figcaption>
    <iframe id="phone" title="The page at a phone's width" style="width: %1px" src="%3"></iframe>
  </figure>
  <figure><figcaption>Desktop: %2 px wide</figcaption>
    <iframe id="desktop" title="The page at a desktop's width" style="width: %2px" src="%3"></iframe>
  </figure>
</div>
</body>
</html>
)");
    // Each arg call replaces the lowest-numbered marker everywhere it occurs. The address goes
    // last, because a "%20" in it would look like a marker to a later call.
    return html.arg(PhoneWidth).arg(DesktopWidth).arg(address);
}

} // namespace adpage
