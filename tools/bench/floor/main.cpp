// The start-up floor: the least a Qt Quick Material window with Persian text costs on this machine. The
// same graphics API, style, direction, font file and window size as the client, and compiled QML, so
// that what the client spends beyond it is its own.
//
//   lumora_bench_floor <font file>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: lumora_bench_floor <font file>\n", stderr);
        return 2;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    const int font = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (font < 0) {
        std::fputs("lumora_bench_floor: cannot load the font\n", stderr);
        return 1;
    }
    QFont::insertSubstitution(QStringLiteral("iransans"),
                              QFontDatabase::applicationFontFamilies(font).value(0));
    QFont applicationFont(QStringLiteral("iransans"));
    applicationFont.setPixelSize(14);
    QGuiApplication::setFont(applicationFont);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/LumoraBenchFloor/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return QGuiApplication::exec();
}
