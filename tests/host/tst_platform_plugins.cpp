/*
 * Tests the platform plug-ins through the engine's service interfaces. Each test registers one
 * plug-in into a fresh PluginFixture, or builds a service directly over a folder or socket it
 * prepares. The file dialog tests start a dialog as a QCoro task, find its parts by walking the
 * view's item tree, click them with synthetic mouse events, and then wait for the task's answer.
 * The PDF, URL and brightness tests check results and side effects: rendered pixels, captured
 * standard output, and files written under a temporary backlight root. The volume tests start a
 * private sound server process and follow the changes it reports. initTestCase points HOME at a
 * temporary folder, so every dialog test sees the same few files.
 */
#include "plugin_fixture.h"

#include "backlight_brightness.h"
#include "file_dialogs_plugin.h"
#include "pdf_render_plugin.h"
#include "pulse_volume.h"
#include "url_opening_plugin.h"

#include "engine/services/file_dialog_service.h"
#include "engine/services/pdf_render_service.h"
#include "engine/services/url_launcher_service.h"

#include "screenshot.h"
#include "zentrel_widgets/app_fonts.h"
#include "zentrel_widgets/qt_translations.h"

#include <QCoroTask>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

// The file dialog, PDF, URL opening and screen brightness plug-ins, registered through their own
// registration functions (the brightness service over a backlight folder the test lays out).
class TestPlatformPlugins : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void openDialogGivesThePickedFile();
    void saveDialogSuggestsTheName_data();
    void saveDialogSuggestsTheName();
    void cancelledDialogGivesNothing();
    void dialogsInQtsLanguage_data();
    void dialogsInQtsLanguage();
    void dialogEndingWithItsEngineGivesNothing();

    void pdfPagesRendered();
    void pdfUnreadableFiles_data();
    void pdfUnreadableFiles();

    void urlsOpened_data();
    void urlsOpened();

    void brightness_data();
    void brightness();
    void brightnessPrefersTheFirmwareDevice();
    void brightnessChangesAreReported();

    void volumeFollowsTheSoundServer();
    void volumeWithoutASoundServer();

private:
    // Keeps the fixture and the service it registered together; the service belongs to the
    // fixture's view, so the pointer is valid only while fixture.view lives.
    struct Dialogs {
        PluginFixture fixture;
        engine::FileDialogService* service = nullptr;
    };
    // Registers the file dialog plug-in into a new fixture, then sizes and shows its view; it
    // returns nullptr if the window is never exposed, and callers check both the holder and its
    // service.
    std::unique_ptr<Dialogs> showDialogs(QSize size = QSize(900, 700));
    // The open dialog's item named `name`, inside the view.
    static QQuickItem* dialogItem(QQuickWindow* view, const QString& name);
    // The open dialog's button (or entry of its list) showing `text`.
    static QQuickItem* dialogButton(QQuickWindow* view, const QString& text);
    // The open dialog's label showing `text`.
    static QQuickItem* dialogLabel(QQuickWindow* view, const QString& text);
    // Clicks the item's centre as mapped into scene coordinates, so the item must already be laid
    // out with a non-zero size.
    static void click(QQuickWindow* view, QQuickItem* item);

    // Temporary home for the whole run; it must outlive every test, since HOME and XDG_CONFIG_HOME
    // keep pointing into it.
    QTemporaryDir m_home;
};

// Receives the URLs that QDesktopServices hands to the http and https handlers; open must be a
// slot because setUrlHandler invokes it by name, and each call is recorded in order.
class UrlReceiver : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

void TestPlatformPlugins::initTestCase() {
    // The dialogs start in the user's folders: the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Configuration lookups under XDG_CONFIG_HOME also stay inside the temporary home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    // Downloads must exist: the save dialog tests expect the chosen path inside it.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Downloads")));
    // Empty files are enough, since the dialogs list names only: photo.png passes the image
    // filter, notes.txt is there to be filtered out, the home PDF is listed in open mode and the
    // one in Downloads in save mode.
    for (const QString& name : {QStringLiteral("photo.png"), QStringLiteral("notes.txt"),
                                QStringLiteral("جزوه جلسه اول.pdf"), QStringLiteral("Downloads/جزوه.pdf")}) {
        QFile file(m_home.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

std::unique_ptr<TestPlatformPlugins::Dialogs> TestPlatformPlugins::showDialogs(QSize size) {
    auto dialogs = std::make_unique<Dialogs>();
    dialogs->service =
        dialogs->fixture.registerPlugin<engine::FileDialogService>(&FileDialogsPluginRegisterWithRegistrar);
    dialogs->fixture.view->resize(size);
    dialogs->fixture.view->show();
    // Without an exposed window the dialog items are not laid out, so clicks and geometry checks
    // would mean nothing; returning nullptr makes the caller's QVERIFY fail instead.
    if (!QTest::qWaitForWindowExposed(dialogs->fixture.view.get())) {
        return nullptr;
    }
    return dialogs;
}

namespace {

// Depth-first, parent before children, returning the first visible match; a matching item that is
// not visible is skipped, but its children are still searched.
QQuickItem* findItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& match) {
    if (match(item) && item->isVisible()) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, match)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QQuickItem* TestPlatformPlugins::dialogItem(QQuickWindow* view, const QString& name) {
    return findItem(view->contentItem(), [&](QQuickItem* item) { return item->objectName() == name; });
}

QQuickItem* TestPlatformPlugins::dialogButton(QQuickWindow* view, const QString& text) {
    // Only button types count, so a label with the same text is never returned here.
    return findItem(view->contentItem(), [&](QQuickItem* item) {
        // The list's entries name their file in fileName.
        return item->inherits("QQuickAbstractButton") &&
               (item->property("text").toString() == text || item->property("fileName").toString() == text);
    });
}

QQuickItem* TestPlatformPlugins::dialogLabel(QQuickWindow* view, const QString& text) {
    return findItem(view->contentItem(), [&](QQuickItem* item) {
        return item->inherits("QQuickText") && item->property("text").toString() == text;
    });
}

void TestPlatformPlugins::click(QQuickWindow* view, QQuickItem* item) {
    // Scene coordinates of a window's content are the window's own; toPoint rounds them to whole
    // pixels.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, {}, centre.toPoint());
}

void TestPlatformPlugins::openDialogGivesThePickedFile() {
    auto dialogs = showDialogs();
    // Both checks are needed: showDialogs can give nullptr, and registration can give a null
    // service.
    QVERIFY(dialogs && dialogs->service);
    QQuickWindow* view = dialogs->fixture.view.get();
    // Starting the coroutine shows the dialog; the task is awaited only after the clicks, so the
    // dialog stays up while QTRY_VERIFY spins the event loop.
    QCoro::Task<std::optional<engine::FileDialogService::PickedFile>> picking = dialogs->service->openFile(
        QStringLiteral("تصویر کارت ملی"), {QStringLiteral("Images (*.png *.jpg)")});

    // The dialog is up and the event loop goes on meanwhile.
    QTRY_VERIFY(dialogItem(view, QStringLiteral("fileDialogListView")));
    // The user's home folder, with the files the filter lets through.
    QTRY_VERIFY(dialogButton(view, QStringLiteral("photo.png")));
    // Still pending: the answer comes only after Open is pressed.
    QVERIFY(!picking.isReady());
    // Folders are listed even though the filter is for images.
    QVERIFY(dialogButton(view, QStringLiteral("Downloads")));
    // The folder model lists in a thread and may show the folder before its filter applies.
    QTRY_VERIFY(!dialogButton(view, QStringLiteral("notes.txt")));
    // Looked up again after the wait, so the pointer is to the entry shown now.
    QQuickItem* photo = dialogButton(view, QStringLiteral("photo.png"));
    // The entry is selected first; Open then accepts that selection.
    click(view, photo);
    click(view, dialogButton(view, QStringLiteral("Open")));

    // waitFor runs an event loop until the coroutine has finished.
    const std::optional<engine::FileDialogService::PickedFile> picked = QCoro::waitFor(picking);
    QVERIFY(picked);
    QCOMPARE(picked->path, m_home.filePath(QStringLiteral("photo.png")));
    QCOMPARE(picked->name, QStringLiteral("photo.png"));
    // The dialog went with its answer.
    QTRY_VERIFY(!dialogs->service->findChild<QObject*>(QLatin1String("lumoraFileDialog")));
}

void TestPlatformPlugins::saveDialogSuggestsTheName_data() {
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("جلسه اول.pdf") << QStringLiteral("جلسه اول.pdf");
    // A suggestion names a file, never a place.
    QTest::newRow("with folders") << QStringLiteral("../../etc/passwd") << QStringLiteral("passwd");
    // Backslashes count as separators too, whatever the platform.
    QTest::newRow("windows folders") << QStringLiteral("..\\..\\boot.ini") << QStringLiteral("boot.ini");
    // What is offered is what is written: no NUL to cut the written name short, no bidi control to draw
    // it otherwise, no device name.
    QTest::newRow("NUL inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b.txt")
                                << QStringLiteral("ab.txt");
    // The NUL is dropped rather than cut at, so the whole name survives: x.exe.pdf, not x.exe.
    QTest::newRow("NUL before a second extension")
        << QStringLiteral("x.exe") + QChar(0) + QStringLiteral(".pdf") << QStringLiteral("x.exe.pdf");
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202Eevil.exe\u202C") << QStringLiteral("evil.exe");
    // A device name gets an underscore after its base name, so CON.pdf becomes CON_.pdf.
    QTest::newRow("device") << QStringLiteral("CON.pdf") << QStringLiteral("CON_.pdf");
}

void TestPlatformPlugins::saveDialogSuggestsTheName() {
    QFETCH(QString, suggested);
    QFETCH(QString, shown);
    auto dialogs = showDialogs();
    QVERIFY(dialogs && dialogs->service);
    QQuickWindow* view = dialogs->fixture.view.get();
    // The dialog starts from the suggestion, but what is checked is the text field, not the string
    // passed in.
    QCoro::Task<std::optional<QString>> saving =
        dialogs->service->saveFile(suggested, {QStringLiteral("PDF (*.pdf)")});

    QTRY_VERIFY(dialogItem(view, QStringLiteral("fileNameTextField")));
    QQuickItem* name = dialogItem(view, QStringLiteral("fileNameTextField"));
    // The sanitised name is what the field shows before the user touches it.
    QCOMPARE(name->property("text").toString(), shown);
    QQuickItem* saveButton = dialogButton(view, QStringLiteral("Save"));
    QVERIFY(saveButton);
    // Saving with the shown name unchanged, so the returned path must end in it.
    click(view, saveButton);

    const std::optional<QString> path = QCoro::waitFor(saving);
    QVERIFY(path);
    // In the user's downloads.
    QCOMPARE(*path, m_home.filePath(QStringLiteral("Downloads/") + shown));
}

void TestPlatformPlugins::cancelledDialogGivesNothing() {
    auto dialogs = showDialogs();
    QVERIFY(dialogs && dialogs->service);
    QQuickWindow* view = dialogs->fixture.view.get();
    // An empty filter list is accepted.
    QCoro::Task<std::optional<QString>> saving = dialogs->service->saveFile(QStringLiteral("a.pdf"), {});
    QTRY_VERIFY(dialogButton(view, QStringLiteral("Cancel")));
    click(view, dialogButton(view, QStringLiteral("Cancel")));
    // Cancelling yields an empty optional rather than an error.
    QCOMPARE(QCoro::waitFor(saving), std::optional<QString>());
}

void TestPlatformPlugins::dialogsInQtsLanguage_data() {
    QTest::addColumn<bool>("persian");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fileName");
    // clang-format off
    for (const int width : {1400, 600}) {
        // Open mode has no file name label, hence the empty expected text.
        QTest::addRow("english open %d", width) << false << false << width << "Open" << "Cancel" << "Filter" << "";
        QTest::addRow("english save %d", width) << false << true << width << "Save" << "Cancel" << "Filter" << "File name";
        QTest::addRow("persian open %d", width) << true << false << width << "بازکردن" << "انصراف" << "پرونده‌هایی از نوع" << "";
        QTest::addRow("persian save %d", width) << true << true << width << "ذخیره" << "انصراف" << "پرونده‌هایی از نوع" << "نام پرونده";
    }
    // clang-format on
}

// Qt's own texts in the dialogs, in the language of Qt's translations as the app installs them at
// start-up, and laid out in their direction: right to left in Persian, left to right without them.
void TestPlatformPlugins::dialogsInQtsLanguage() {
    QFETCH(bool, persian);
    QFETCH(bool, save);
    QFETCH(int, width);
    QFETCH(QString, accept);
    QFETCH(QString, cancel);
    QFETCH(QString, filter);
    QFETCH(QString, fileName);
    // Installed on every row, as the app does at start-up, so both languages are drawn with the
    // app's fonts.
    QVERIFY(zentrel_widgets::installAppFonts(QStringLiteral(LUMORA_ASSETS_DIR)));
    // Parent of the installed translators; they are destroyed with it at the end of the row, so
    // the English rows run without translations.
    QObject translations;
    if (persian) {
        // Three translation files must load, so a missing one fails here rather than as an
        // untranslated text later.
        QCOMPARE(zentrel_widgets::installQtTranslations(&translations).size(), 3);
    }
    auto dialogs = showDialogs(QSize(width, 700));
    QVERIFY(dialogs && dialogs->service);
    QQuickWindow* view = dialogs->fixture.view.get();
    const QStringList filters{QStringLiteral("PDF (*.pdf)")};
    // Both tasks are declared so that only the one started in this mode is awaited at the end.
    QCoro::Task<std::optional<QString>> saving;
    QCoro::Task<std::optional<engine::FileDialogService::PickedFile>> picking;
    if (save) {
        saving = dialogs->service->saveFile(QStringLiteral("جلسه اول.pdf"), filters);
    } else {
        picking = dialogs->service->openFile(QStringLiteral("تصویر کارت ملی"), filters);
    }
    // Finding the accept button by its expected text shows the translations were applied.
    QTRY_VERIFY(dialogButton(view, accept));
    QQuickItem* acceptButton = dialogButton(view, accept);
    QQuickItem* cancelButton = dialogButton(view, cancel);
    QQuickItem* filterLabel = dialogLabel(view, filter);
    QVERIFY(cancelButton && filterLabel);
    // The other mode's button is not there.
    QVERIFY(!dialogButton(view, persian ? (save ? QStringLiteral("بازکردن") : QStringLiteral("ذخیره"))
                                        : (save ? QStringLiteral("Open") : QStringLiteral("Save"))));
    QCOMPARE(dialogLabel(view, fileName) != nullptr, !fileName.isEmpty());

    // The folder's documents, listed in a thread of the folder model's.
    QTRY_VERIFY(dialogButton(view, save ? QStringLiteral("جزوه.pdf") : QStringLiteral("جزوه جلسه اول.pdf")));
    // Zero widths mean the layout has not run yet; the screenshot and the position checks both
    // need it.
    QTRY_VERIFY(acceptButton->width() > 0 && filterLabel->width() > 0);
    // Saved for checking by eye; an empty path means the shot failed.
    const QString shot = testing_support::saveScreenshot(
        view, QStringLiteral("file_dialog_%1_%2_%3")
                  .arg(persian ? "persian" : "english", save ? "save" : "open", QString::number(width)));
    QVERIFY(!shot.isEmpty());
    qInfo().noquote() << "screenshot:" << shot;

    // The dialog's own direction, and where that puts its parts: the labels at the start, the buttons
    // at the end, the accept button before the cancel button.
    QObject* dialog = nullptr;
    // The dialog object is a child of the window, not an item in its content tree; the last
    // visible one found wins.
    for (QObject* child : view->children()) {
        if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool()) {
            dialog = child;
        }
    }
    QVERIFY(dialog);
    // mirrored follows the dialog's layout direction: true in Persian, false in English.
    QCOMPARE(dialog->property("mirrored").toBool(), persian);
    // Horizontal centre in scene coordinates; only x is compared, so the vertical point is
    // irrelevant.
    const auto centreX = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, 0)).x();
    };
    // Once the layouts have placed them anew.
    QTRY_COMPARE(centreX(filterLabel) > centreX(acceptButton), persian);
    QTRY_COMPARE(centreX(cancelButton) > centreX(acceptButton), persian);
    // Inside the window.
    const QRectF shown =
        acceptButton->mapRectToScene(QRectF(0, 0, acceptButton->width(), acceptButton->height()));
    // At 600 pixels wide this catches an accept button pushed outside the window; the message
    // names the failing row.
    QVERIFY2(QRectF(0, 0, view->width(), view->height()).contains(shown),
             qPrintable(QTest::currentDataTag()));

    // Cancel ends each row's dialog, so its task finishes and the next row starts without it.
    click(view, cancelButton);
    if (save) {
        QCOMPARE(QCoro::waitFor(saving), std::optional<QString>());
    } else {
        QVERIFY(!QCoro::waitFor(picking));
    }
}

void TestPlatformPlugins::dialogEndingWithItsEngineGivesNothing() {
    // The engine stops while a dialog is open: the one waiting hears "cancelled" instead of waiting forever.
    auto dialogs = showDialogs();
    QVERIFY(dialogs && dialogs->service);
    QCoro::Task<std::optional<engine::FileDialogService::PickedFile>> picking =
        dialogs->service->openFile({}, {});
    // Waits until the dialog object exists as the service's child, so the engine stops with it
    // open.
    QTRY_VERIFY(dialogs->service->findChild<QObject*>(QLatin1String("lumoraFileDialog")));
    dialogs->fixture.view.reset(); // the services are the view's
    // Resetting the view destroys the service along with the dialog; the pending task must still
    // end, with an empty answer.
    QVERIFY(!QCoro::waitFor(picking));
}

namespace {

// A PDF of A4 pages, each filled with one colour.
bool writePdf(const QString& path, const QList<QColor>& pages) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    // The writer starts with one page already, so newPage is called before every page but the
    // first.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.newPage();
        }
        // width() and height() are the writer's paint area in device units, so the whole page
        // takes the colour.
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), pages.at(i));
    }
    // end finishes writing the file, and its result tells whether that worked.
    return painter.end();
}

} // namespace

void TestPlatformPlugins::pdfPagesRendered() {
    PluginFixture fixture;
    auto* pdf = fixture.registerPlugin<engine::PdfRenderService>(&PdfRenderPluginRegisterWithRegistrar);
    QVERIFY(pdf);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QVERIFY(writePdf(path, {Qt::red, Qt::blue}));

    QCOMPARE(pdf->pageCount(path), 2);
    // The page keeps its A4 proportions inside the size asked for.
    const QImage first = pdf->renderPage(path, 0, QSize(200, 400));
    QCOMPARE(first.width(), 200);
    // A4 is 210 by 297 mm, so a width of 200 gives round(200 * 297 / 210) = 283 pixels, allowing
    // one pixel of rounding; the 400 asked for only bounds the height.
    QVERIFY(std::abs(first.height() - qRound(200 * 297.0 / 210.0)) <= 1);
    QCOMPARE(first.pixelColor(100, 100).name(), QColor(Qt::red).name());
    QCOMPARE(pdf->renderPage(path, 1, QSize(100, 100)).pixelColor(30, 50).name(), QColor(Qt::blue).name());
    // Page 2 lies past the last of two pages; a negative page or a zero-sized target also gives a
    // null image.
    QVERIFY(pdf->renderPage(path, 2, QSize(100, 100)).isNull());
    QVERIFY(pdf->renderPage(path, -1, QSize(100, 100)).isNull());
    QVERIFY(pdf->renderPage(path, 0, QSize(0, 100)).isNull());

    // The same path with other contents is read anew.
    QVERIFY(writePdf(path, {Qt::green, Qt::green, Qt::green}));
    // Three pages now, so a count kept from the two-page file would fail here.
    QCOMPARE(pdf->pageCount(path), 3);
    QCOMPARE(pdf->renderPage(path, 0, QSize(100, 100)).pixelColor(30, 50).name(), QColor(Qt::green).name());
}

void TestPlatformPlugins::pdfUnreadableFiles_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("exists");
    // No file at all, as against an existing file with no bytes.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not a pdf") << QByteArray("<html>not found</html>") << true;
    // A PDF header followed by a cut-off object.
    QTest::newRow("truncated") << QByteArray("%PDF-1.4\n1 0 obj\n<<") << true;
}

void TestPlatformPlugins::pdfUnreadableFiles() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, exists);
    PluginFixture fixture;
    auto* pdf = fixture.registerPlugin<engine::PdfRenderService>(&PdfRenderPluginRegisterWithRegistrar);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.pdf"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // -1 is the count for every file that cannot be read, whatever the reason.
    QCOMPARE(pdf->pageCount(path), -1);
    QVERIFY(pdf->renderPage(path, 0, QSize(100, 100)).isNull());
}

namespace {

// What the code under test writes to standard output meanwhile.
class CapturedOutput {
public:
    // Redirects the stdout file descriptor, not just the C stream, so output from any layer lands
    // in the file; stdout is flushed first so output buffered earlier still goes to the real
    // stdout.
    CapturedOutput() {
        std::fflush(stdout);
        // A duplicate of the real stdout, put back in finish.
        m_saved = dup(STDOUT_FILENO);
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("stdout")));
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // After dup2, descriptor 1 refers to the file, so the descriptor from open can be closed.
        dup2(file, STDOUT_FILENO);
        ::close(file);
    }
    // To be called once, after the code under test: it flushes, restores the saved descriptor, and
    // reads back everything captured.
    QByteArray finish() {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        QFile file(m_dir.filePath(QStringLiteral("stdout")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Holds the capture file and removes it when the object goes.
    QTemporaryDir m_dir;
    int m_saved = -1;
};

} // namespace

void TestPlatformPlugins::urlsOpened_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QByteArray>("line");
    // The token in the query must never show up in the output.
    QTest::newRow("https") << "https://pay.example.com/invoice?id=12&token=secret" << true << QByteArray();
    QTest::newRow("http") << "http://classroom.example.com/room/5" << true << QByteArray();
    // Scheme matching ignores case.
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << true << QByteArray();
    QTest::newRow("file") << "file:///etc/passwd" << false << QByteArray("file");
    QTest::newRow("javascript") << "javascript:alert(1)" << false << QByteArray("javascript");
    QTest::newRow("mail") << "mailto:someone@example.com" << false << QByteArray("mailto");
    QTest::newRow("ftp") << "ftp://example.com/file" << false << QByteArray("ftp");
    // A web scheme without a host is refused, and the logged line names http.
    QTest::newRow("http without host") << "http:/relative" << false << QByteArray("http");
    // Without a scheme, the line holds an empty quoted scheme.
    QTest::newRow("no scheme") << "example.com/page" << false << QByteArray("");
}

void TestPlatformPlugins::urlsOpened() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QFETCH(QByteArray, line);
    PluginFixture fixture;
    auto* launcher =
        fixture.registerPlugin<engine::UrlLauncherService>(&UrlOpeningPluginRegisterWithRegistrar);
    QVERIFY(launcher);
    // The desktop's browser is this receiver for the test.
    UrlReceiver browser;
    // Handlers registered by scheme send http and https to the receiver's open slot, not to a
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

    // Captures only around the launch, so nothing else the test writes is counted.
    CapturedOutput output;
    const bool result = QCoro::waitFor(launcher->launch(QUrl(address)));
    const QByteArray written = output.finish();
    // Unset before the checks, so a failing QCOMPARE, which returns early, cannot leave the
    // handlers pointing at the destroyed receiver.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(result, opened);
    if (opened) {
        // Exactly once, with the address unchanged.
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(address)});
        // An address that was opened logs nothing.
        QCOMPARE(written, QByteArray());
    } else {
        QVERIFY(browser.opened.isEmpty());
        // One line, naming the scheme only: the address itself may carry a token.
        QCOMPARE(written.count('\n'), 1);
        QVERIFY(written.endsWith('\n'));
        // The scheme appears in double quotes; with no scheme that is "".
        QVERIFY2(written.contains("\"" + line + "\""), written.constData());
        // No part of a refused address beyond its scheme appears.
        QVERIFY(!written.contains("passwd") && !written.contains("alert") && !written.contains("someone"));
    }
}

namespace {

// Succeeds only if every byte was written; Truncate keeps a shorter value from leaving old digits
// behind.
bool writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QByteArray readText(const QString& path) {
    QFile file(path);
    // Trimmed, so a trailing newline does not affect the comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// A backlight device as the kernel shows it.
bool addDevice(const QString& root, const QString& name, const QByteArray& type, const QByteArray& maximum,
               const QByteArray& level) {
    // Each device is a folder under root holding type, max_brightness and brightness files.
    const QString device = QDir(root).filePath(name);
    return QDir().mkpath(device) && writeText(device + QStringLiteral("/type"), type) &&
           writeText(device + QStringLiteral("/max_brightness"), maximum) &&
           writeText(device + QStringLiteral("/brightness"), level);
}

} // namespace

void TestPlatformPlugins::brightness_data() {
    QTest::addColumn<QByteArray>("maximum"); // empty: no device
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<double>("set");
    QTest::addColumn<bool>("available");
    QTest::addColumn<double>("before");
    QTest::addColumn<QByteArray>("written");
    // clang-format off
    QTest::newRow("no device") << QByteArray() << QByteArray() << 0.5 << false << 0.0 << QByteArray();
    // 50 of 200 reads as 0.25; setting 0.5 writes 0.5 * 200 = 100.
    QTest::newRow("half") << QByteArray("200") << QByteArray("50") << 0.5 << true << 0.25 << QByteArray("100");
    // 0.5 * 7 = 3.5 is written as 4: the level is rounded, not truncated.
    QTest::newRow("rounded") << QByteArray("7") << QByteArray("7") << 0.5 << true << 1.0 << QByteArray("4");
    // Values outside 0 to 1 are clamped: 1.7 writes the maximum 200, and -1 writes 0.
    QTest::newRow("above one") << QByteArray("200") << QByteArray("50") << 1.7 << true << 0.25 << QByteArray("200");
    QTest::newRow("below zero") << QByteArray("200") << QByteArray("50") << -1.0 << true << 0.25 << QByteArray("0");
    // NaN is refused: setBrightness returns false and the file keeps 50.
    QTest::newRow("not a number") << QByteArray("200") << QByteArray("50")
                                  << std::numeric_limits<double>::quiet_NaN() << true << 0.25
                                  << QByteArray("50");
    // A maximum of zero makes the device unavailable, and its level file is left at 0.
    QTest::newRow("no maximum") << QByteArray("0") << QByteArray("0") << 0.5 << false << 0.0 << QByteArray("0");
    // A maximum that is not a number also makes it unavailable, and the level 5 is left untouched.
    QTest::newRow("unreadable maximum")
        << QByteArray("lots") << QByteArray("5") << 0.5 << false << 0.0 << QByteArray("5");
    // clang-format on
}

void TestPlatformPlugins::brightness() {
    QFETCH(QByteArray, maximum);
    QFETCH(QByteArray, level);
    QFETCH(double, set);
    QFETCH(bool, available);
    QFETCH(double, before);
    QFETCH(QByteArray, written);
    QTemporaryDir root;
    const QString levelFile = root.filePath(QStringLiteral("panel/brightness"));
    // Only rows with a maximum get a device folder.
    if (!maximum.isEmpty()) {
        QVERIFY(addDevice(root.path(), QStringLiteral("panel"), "raw", maximum, level));
    }
    // The service scans the given root for devices, so the test's folder is all it sees.
    BacklightBrightness service(root.path(), nullptr);
    QCOMPARE(service.isAvailable(), available);
    if (!available) {
        // Unavailable means no reading and no writing, and reset must not touch the file either.
        QVERIFY(!service.brightness());
        QVERIFY(!service.setBrightness(set));
        service.reset();
        if (!maximum.isEmpty()) {
            QCOMPARE(readText(levelFile), written);
        }
        return;
    }
    QCOMPARE(*service.brightness(), before);
    // The write succeeds, clamped, for every number and fails only for NaN.
    QCOMPARE(service.setBrightness(set), !std::isnan(set));
    QCOMPARE(readText(levelFile), written);
    // Reset gives the level from before the first change back.
    service.setBrightness(0.1);
    service.reset();
    QCOMPARE(readText(levelFile), level);
}

// Three devices of different types; the firmware one is chosen although another sorts first and
// another has a finer scale.
void TestPlatformPlugins::brightnessPrefersTheFirmwareDevice() {
    QTemporaryDir root;
    QVERIFY(addDevice(root.path(), QStringLiteral("a_raw"), "raw", "100", "10"));
    QVERIFY(addDevice(root.path(), QStringLiteral("b_firmware"), "firmware", "10", "5"));
    QVERIFY(addDevice(root.path(), QStringLiteral("c_platform"), "platform", "1000", "1"));
    BacklightBrightness service(root.path(), nullptr);
    // 5 of 10 reads as 0.5, so the firmware device is the one read.
    QCOMPARE(*service.brightness(), 0.5);
    QVERIFY(service.setBrightness(1.0));
    QCOMPARE(readText(root.filePath(QStringLiteral("b_firmware/brightness"))), QByteArray("10"));
    // The raw device keeps its 10 untouched.
    QCOMPARE(readText(root.filePath(QStringLiteral("a_raw/brightness"))), QByteArray("10"));
}

// A change of the level made elsewhere (the kernel signals it on the device's files) is reported once;
// a write that leaves the level as it was reports nothing.
void TestPlatformPlugins::brightnessChangesAreReported() {
    QTemporaryDir root;
    QVERIFY(addDevice(root.path(), QStringLiteral("panel"), "raw", "200", "50"));
    // The current level is also written to actual_brightness, starting at the same 50 as
    // brightness.
    QVERIFY(writeText(root.filePath(QStringLiteral("panel/actual_brightness")), "50"));
    // Built after the files exist, so its first reading is 50 of 200.
    BacklightBrightness service(root.path(), nullptr);
    QSignalSpy reports(&service, &engine::BrightnessService::brightnessChanged);
    QVERIFY(writeText(root.filePath(QStringLiteral("panel/brightness")), "150"));
    QVERIFY(writeText(root.filePath(QStringLiteral("panel/actual_brightness")), "150"));
    // Two writes, one report: 150 of 200 is 0.75.
    QTRY_COMPARE(reports.count(), 1);
    QCOMPARE(reports.first().first().toDouble(), 0.75);
    // The same value again leaves the level unchanged, so no second report may come.
    QVERIFY(writeText(root.filePath(QStringLiteral("panel/actual_brightness")), "150"));
    // Long enough for a report to arrive, had one been sent.
    QTest::qWait(200);
    QCOMPARE(reports.count(), 1);
}

namespace {

// A sound server of the test's own, with one output, reached at its own socket.
class SoundServer {
public:
    // Starts PulseAudio in the foreground with its home, runtime and state folders in a temporary
    // folder. It has one null output named lumora_test and a native socket open to anonymous
    // clients, so the user's own server is never involved.
    SoundServer() {
        m_socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
        m_process.setProcessEnvironment(environment);
        // The server's error output goes to the test's, so a failed start shows in the log.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(
            QStringLiteral("pulseaudio"),
            {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
             "--log-level=error", "--system=no", "--load=module-null-sink sink_name=lumora_test",
             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(m_socket)});
    }
    // terminate first, then kill if the server has not stopped within five seconds, so no server
    // outlives the object.
    ~SoundServer() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The socket file appearing is not enough: the server counts as up once pactl can set the
    // volume, which also sets the starting level to 100%.
    bool waitUntilUp() {
        return m_process.waitForStarted(5000) &&
               QTest::qWaitFor([this] { return QFile::exists(m_socket) && setVolume("100%"); }, 10000);
    }
    [[nodiscard]] QString address() const { return QStringLiteral("unix:") + m_socket; }
    // Runs pactl against this server only, and succeeds only if it exits with 0 within five
    // seconds.
    bool setVolume(const char* volume) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {"-s", address(), "set-sink-volume", "lumora_test", QString::fromLatin1(volume)});
        return pactl.waitForFinished(5000) && pactl.exitCode() == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
};

} // namespace

// The volume of the default output, once the server has answered, and every change the server reports.
void TestPlatformPlugins::volumeFollowsTheSoundServer() {
    SoundServer server;
    QVERIFY(server.waitUntilUp());
    // Set before the service is made, so the service's connection goes to this server.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    PulseVolume service(nullptr);
    QSignalSpy reports(&service, &engine::VolumeService::volumeChanged);
    // Unknown until the server answers; the answer then arrives as a report.
    QVERIFY(!service.volume());
    QTRY_COMPARE(reports.count(), 1);
    // The server started at 100%, reported as 1.0.
    QCOMPARE(reports.first().first().toDouble(), 1.0);
    QCOMPARE(service.volume(), std::optional<double>(1.0));
    QVERIFY(server.setVolume("40%"));
    QTRY_COMPARE(reports.count(), 2);
    // 40% maps to 0.4, within the server's own rounding.
    QVERIFY(qAbs(reports.last().first().toDouble() - 0.4) < 0.005);
    // Above full (the server allows it) counts as full.
    QVERIFY(server.setVolume("150%"));
    QTRY_COMPARE(reports.count(), 3);
    QCOMPARE(reports.last().first().toDouble(), 1.0);
    qunsetenv("PULSE_SERVER");
}

// Where no sound server answers, the volume stays unknown, nothing is reported and nothing is logged.
void TestPlatformPlugins::volumeWithoutASoundServer() {
    QTemporaryDir nowhere;
    // An address in an empty temporary folder, so no socket exists there.
    qputenv("PULSE_SERVER",
            QByteArray("unix:") + QFile::encodeName(nowhere.filePath(QStringLiteral("none"))));
    int messages = 0;
    // The handler is a capture-less lambda converted to a function pointer, so it reaches the
    // counter through this static.
    static int* counted = nullptr;
    counted = &messages;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++*counted; });
    {
        // The service lives in its own scope, so anything it logs while being destroyed is counted
        // too.
        PulseVolume service(nullptr);
        QSignalSpy reports(&service, &engine::VolumeService::volumeChanged);
        QVERIFY(!service.volume());
        // Gives the connection attempt time to fail and to report, had it done so.
        QTest::qWait(500);
        QVERIFY(!service.volume());
        QCOMPARE(reports.count(), 0);
    }
    // Restored before the count is compared, so nothing after this point is counted.
    qInstallMessageHandler(previous);
    qunsetenv("PULSE_SERVER");
    QCOMPARE(messages, 0);
}

// The test's main; the private slots run in declaration order, initTestCase first.
QTEST_MAIN(TestPlatformPlugins)
#include "tst_platform_plugins.moc"
