// Stands in for the host in the run command's test: one window titled as the host's, of a known size,
// until it is ended. It notes its process id where LUMORA_STUB_PID_FILE says.

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class Window : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x00, 0x4C, 0x52));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (const QByteArray path = qgetenv("LUMORA_STUB_PID_FILE"); !path.isEmpty()) {
        QFile file(QString::fromLocal8Bit(path));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(QCoreApplication::applicationPid()));
        }
    }
    Window window;
    window.setTitle(QStringLiteral("lumora"));
    window.resize(320, 200);
    window.show();
    return app.exec();
}
