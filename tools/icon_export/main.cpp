// Build-time export of the application's pictures:
//   icon_export svg <icon.svg> <out.png> <size> <#AARRGGBB>   one icon of the installed icon set, tinted
//   icon_export splash <out.png> <size>                        the application's own mark
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "icon_export: %s\n", qPrintable(message));
    return 1;
}

QImage blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

int exportIcon(const QString& svgFile, const QString& outFile, int size, const QColor& color) {
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid()) {
        return fail(QStringLiteral("cannot read %1").arg(svgFile));
    }
    QImage image = blank(size);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // Every drawn pixel takes the colour; its coverage stays.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    return image.save(outFile, "PNG") ? 0 : fail(QStringLiteral("cannot write %1").arg(outFile));
}

// One page of the open book, to the left (side -1) or the right (side +1) of the spine at x = 50.
QPainterPath bookPage(int side) {
    const auto x = [side](qreal offset) {
        return 50 + side * offset;
    };
    QPainterPath page;
    page.moveTo(x(1), 40);
    page.cubicTo(x(10), 34, x(20), 33, x(28), 35);
    page.lineTo(x(28), 70);
    page.cubicTo(x(20), 68, x(10), 69, x(1), 75);
    page.closeSubpath();
    return page;
}

// The mark: a teal disc holding a white open book with a rising dot above it.
int exportSplash(const QString& outFile, int size) {
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 100.0, size / 100.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF004C52));
    painter.drawEllipse(QRectF(2, 2, 96, 96));

    painter.setBrush(Qt::white);
    painter.drawPath(bookPage(-1));
    painter.drawPath(bookPage(+1));

    painter.setBrush(QColor(0xFF9ED9DD));
    painter.drawEllipse(QRectF(44, 18, 12, 12));
    painter.end();
    return image.save(outFile, "PNG") ? 0 : fail(QStringLiteral("cannot write %1").arg(outFile));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 5 && args[0] == u"svg") {
        const int size = args[3].toInt();
        const QColor color = QColor::fromString(args[4]);
        if (size <= 0 || !color.isValid()) {
            return fail(QStringLiteral("bad size or colour"));
        }
        return exportIcon(args[1], args[2], size, color);
    }
    if (args.size() == 3 && args[0] == u"splash") {
        const int size = args[2].toInt();
        return size > 0 ? exportSplash(args[1], size) : fail(QStringLiteral("bad size"));
    }
    return fail(QStringLiteral("usage: icon_export svg <icon.svg> <out.png> <size> <#AARRGGBB> | "
                               "icon_export splash <out.png> <size>"));
}
