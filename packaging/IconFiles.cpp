// Writes both programs' icons as the hicolor theme lays them out, from the same painting code
// the running programs use for their window icons:
//   program_icons OUTDIR QUORVIN_ID TESSALY_ID SIZE...
// gives OUTDIR/<n>x<n>/apps/<id>.png for each SIZE n and OUTDIR/scalable/apps/<id>.svg.

#include "quorvin/ButtonPicture.h"
#include "tessaly/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

using Paint = std::function<void(QPainter&, qreal)>;

constexpr int SvgSide = 32; // the size the scalable icon declares; it is drawn as vectors

// Gives false when the folder can't be made or the image can't be saved; `side` is both the pixel
// size and the extent handed to `paint`.
bool writePng(const QString& folder, const QString& id, int side, const Paint& paint)
{
    // The second arg() replaces both "%2": folder "out" and side 48 give "out/48x48/apps".
    const QString appsFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
    if (!QDir().mkpath(appsFolder))
        return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels, so whatever `paint` leaves uncovered would be
    // garbage without this.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, side);
    painter.end();
    return image.save(appsFolder + QLatin1Char('/') + id + QStringLiteral(".png"));
}

// Size and view box agree, so `paint` draws in units of 0 to 32 and the result scales from there.
bool writeSvg(const QString& folder, const QString& id, const QString& title, const Paint& paint)
{
    const QString appsFolder = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(appsFolder))
        return false;
    QSvgGenerator svg;
    svg.setFileName(appsFolder + QLatin1Char('/') + id + QStringLiteral(".svg"));
    svg.setSize(QSize(SvgSide, SvgSide));
    svg.setViewBox(QRect(0, 0, SvgSide, SvgSide));
    svg.setTitle(title);
    QPainter painter;
    // Starting the painter opens the file, so an unwritable path shows up here.
    if (!painter.begin(&svg))
        return false;
    paint(painter, SvgSide);
    // The generator writes the document out when painting ends, so this must come before the
    // result is known.
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts too: three fixed arguments and at least one size make five.
    if (arguments.size() < 5) {
        err << "usage: program_icons OUTDIR QUORVIN_ID TESSALY_ID SIZE...\n";
        return 2;
    }
    std::vector<int> pngSizes;
    // Every size is checked before anything is written, so a bad one leaves no partial set; "48px"
    // fails to parse, "0" and "-16" parse but are refused.
    for (const QString& size : arguments.mid(4)) {
        bool number = false;
        pngSizes.push_back(size.toInt(&number));
        if (!number || pngSizes.back() <= 0) {
            err << "program_icons: " << size << " is no icon size\n";
            return 2;
        }
    }
    const QString folder = arguments.at(1);
    struct Program
    {
        QString id;
        QString title;
        Paint paint;
    };
    const Program programs[] = {
        {arguments.at(2), QStringLiteral("quorvin"), &generator_ui::paintProgramIcon},
        {arguments.at(3), QStringLiteral("tessaly"), &adpage::paintProgramIcon},
    };
    for (const Program& program : programs) {
        bool written = writeSvg(folder, program.id, program.title, program.paint);
        // After the first failure `&&` skips the remaining sizes; files already written stay.
        for (const int side : pngSizes)
            written = written && writePng(folder, program.id, side, program.paint);
        if (!written) {
            err << "program_icons: cannot write the icons of " << program.id << " into " << folder
                << '\n';
            return 1;
        }
    }
    return 0;
}
