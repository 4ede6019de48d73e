// Draws the application's mark and writes it as a Windows icon (PNG entries of several sizes) and as a
// PNG for the window icon on other platforms. Run at build time: make_icon <out.ico> <out.png>.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

QImage drawMark(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    // A teal tile with an open book under a rising light.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x4C, 0x52));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 13, 13);

    painter.setBrush(QColor(0xFF, 0xC8, 0x57));
    painter.drawEllipse(QPointF(32, 21), 8.5, 8.5);

    painter.setBrush(QColor(0xEC, 0xF8, 0xF9));
    QPainterPath left;
    left.moveTo(31, 36);
    left.cubicTo(24, 32, 16, 32, 10, 34);
    left.lineTo(10, 51);
    left.cubicTo(16, 49, 24, 49, 31, 53);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(33, 36);
    right.cubicTo(40, 32, 48, 32, 54, 34);
    right.lineTo(54, 51);
    right.cubicTo(48, 49, 40, 49, 33, 53);
    right.closeSubpath();
    painter.drawPath(left);
    painter.drawPath(right);
    return image;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void putLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(char((value >> (8 * i)) & 0xFF));
    }
}

// ICONDIR, one ICONDIRENTRY per image, then the PNG images (read by Windows Vista and later).
QByteArray icoFile(const std::vector<int>& sizes) {
    std::vector<QByteArray> images;
    for (int size : sizes) {
        images.push_back(png(drawMark(size)));
    }
    QByteArray out;
    putLe(out, 0, 2);
    putLe(out, 1, 2);
    putLe(out, quint32(sizes.size()), 2);
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        putLe(out, 1, 2);  // colour planes
        putLe(out, 32, 2); // bits per pixel
        putLe(out, quint32(images[i].size()), 4);
        putLe(out, offset, 4);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) {
        out.append(image);
    }
    return out;
}

bool writeFile(const char* path, const QByteArray& bytes) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon <out.ico> <out.png>\n");
        return 2;
    }
    if (!writeFile(argv[1], icoFile({16, 20, 24, 32, 40, 48, 64, 256})) ||
        !writeFile(argv[2], png(drawMark(256)))) {
        std::fprintf(stderr, "make_icon: cannot write the icon\n");
        return 1;
    }
    return 0;
}
