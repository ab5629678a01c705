// The pages of BrowserCases.h in headless Chromium: each page is loaded into a frame of its own
// (scripts on, as a buyer's browser has them), and a script of the test page lists its elements in
// the table's form. Chromium must make exactly the elements the table gives, which the page
// check's tokenizer gives too (HtmlTokenizerTest): so every case is the browser's reading.

#include "tests/html/BrowserCases.h"
#include "tests/support/ChromiumDom.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Lists each frame's elements when the page has loaded, into an attribute of #result: percent-
// escaped, so that the dumped page holds it as written.
constexpr char ListElements[] = R"(
const frames = rows.map(row => {
  const frame = document.createElement('iframe');
  frame.srcdoc = row;
  document.body.appendChild(frame);
  return frame;
});
const addresses = ['href', 'src', 'xlink:href'];
window.onload = () => {
  const lists = frames.map(frame => [...frame.contentDocument.querySelectorAll('*')]
    .filter(e => !['html', 'head', 'body'].includes(e.localName))
    .map(e => {
      const ns = e.namespaceURI.endsWith('/svg') ? 'svg:'
        : e.namespaceURI.endsWith('/MathML') ? 'math:' : '';
      return '<' + ns + e.localName.toLowerCase() + [...e.attributes].map(a => {
        const name = a.name.toLowerCase();
        let text = ' ' + name + '=' + a.value;
        if (addresses.includes(name)) {
          try {
            text += '(' + new URL(a.value, 'https://auction.example/').protocol.slice(0, -1) + ')';
          } catch (e) {
            text += '(invalid)';
          }
        }
        return text;
      }).join('') + '>';
    }).join(''));
  document.getElementById('result').setAttribute('data-lists',
    encodeURIComponent(JSON.stringify(lists)));
};
)";

} // namespace

TEST(TokenizerInChromium, ChromiumMakesTheElementsOfEveryCase)
{
    const std::vector<BrowserCase>& cases = browserCases();
    QJsonArray rows;
    for (const BrowserCase& c : cases)
        rows.append(QString::fromUtf8(c.html.data(), qsizetype(c.html.size())));
    // "</script>" in a row must not end the test page's own script.
    QByteArray json = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    json.replace("</", "<\\/");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cases.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
               "<div id=\"result\"></div><script>const rows = "
        + json + ";" + ListElements + "</script></body></html>");
    file.close();

    QString failure;
    const QString dom = chromiumDom(path, failure);
    ASSERT_FALSE(dom.isEmpty()) << failure.toStdString();
    const QRegularExpressionMatch found
        = QRegularExpression(QStringLiteral("data-lists=\"([^\"]*)\"")).match(dom);
    ASSERT_TRUE(found.hasMatch()) << dom.toStdString();
    const QJsonArray lists
        = QJsonDocument::fromJson(QUrl::fromPercentEncoding(found.captured(1).toLatin1()).toUtf8())
              .array();
    ASSERT_EQ(lists.size(), qsizetype(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lists[qsizetype(i)].toString().toStdString(), cases[i].elements)
            << cases[i].what << "\n"
            << cases[i].html;
    }
}
