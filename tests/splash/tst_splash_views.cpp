// The splash's views under a real window of the medium screen class: what they show, their sizes, and
// what their buttons reach.
#include "app_services/app_services.h"
#include "orvanta/cubits/splash/dialog_host_update_presenter.h"
#include "orvanta/cubits/splash/dialog_update_software.h"
#include "orvanta/cubits/splash/splash_bloc.h"
#include "orvanta/utils/open_default_browser.h"
#include "qml_warnings.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/dialog_host.h"
#include "zentrel_widgets/flavors_config.h"

#include "engine/service_registry.h"
#include "engine/services/url_launcher_service.h"

#include "fake_clock.h"
#include "qml_test_support.h"
#include "screenshot.h"
#include "test_window.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <vector>

using namespace orvanta::models;
using namespace app_services;
using namespace orvanta::cubits::splash;
using namespace orvanta::routes;
using namespace orvanta::utils;
using namespace zentrel_network;
using namespace zentrel_widgets;

using namespace std::chrono_literals;

namespace {

// Medium: wider than 700 and narrower than 1280.
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

class FakeUrlLauncher final : public engine::UrlLauncherService {
public:
    QCoro::Task<bool> launch(QUrl url) override {
        launched.push_back(url);
        co_return true;
    }
    std::vector<QUrl> launched;
};

class FixedVersionService final : public ApplicationVersionService {
public:
    QCoro::Task<PackageInfo> fromPlatform() override {
        co_return PackageInfo::fromProductVersion(QStringLiteral("1.2.2+122"));
    }
};

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void click(QQuickItem* item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

QString answerJson(const char* versionNumber, const char* isForceUpdate, const char* downloadLink) {
    return QStringLiteral(
               "{\"versionNumber\":\"%1\",\"downloadLink\":%2,"
               "\"description\":\"نسخه ۱.۲.۳ با بهبودهای پخش ویدیو آماده است.\",\"isForceUpdate\":%3}")
        .arg(QLatin1String(versionNumber), QLatin1String(downloadLink), QLatin1String(isForceUpdate));
}

constexpr const char* kLink = "\"https://download.example.com/lumora-setup.exe\"";

// A window, a splash holder on fakes and the dialog host over the window.
struct Scene {
    testing_support::ScopedFakeClock time;
    QQuickWindow window;
    zentrel_widgets::DialogHost dialogs;
    QString answerBody = answerJson("122", "false", kLink);
    bool failRequest = false;
    int requests = 0;
    int tokenChecks = 0;
    std::unique_ptr<SplashBloc> bloc;
    std::unique_ptr<QObject> page;

    QCoro::Task<std::shared_ptr<const AppVersionModel>> answer() {
        ++requests;
        co_await time.clock.sleep(200ms);
        if (failRequest) {
            HttpReply reply;
            reply.status = 500;
            reply.body = QStringLiteral("{\"message\":\"سرور موقتا در دسترس نیست\"}").toUtf8();
            throw ServerErrorException(reply);
        }
        co_return std::make_shared<const AppVersionModel>(AppVersionModel::fromJson(answerBody));
    }

    Scene() {
        window.resize(kWidth, kHeight);
        window.setColor(Qt::white);
    }

    void startBloc() {
        SplashBloc::Collaborators c;
        c.versionService = std::make_shared<FixedVersionService>();
        c.appVersion = [this] {
            return answer();
        };
        c.updateDialog = std::make_shared<DialogHostUpdatePresenter>([this] { return &dialogs; });
        c.openInBrowser = [](const QUrl& url) {
            orvanta::utils::openDefaultBrowser(url.toString());
        };
        c.checkedToken = [this] {
            ++tokenChecks;
        };
        bloc = std::make_unique<SplashBloc>(std::move(c));
    }

    // Shows the splash screen with the holder, as the route table would, in the window.
    QQuickItem* showSplash(QQmlEngine& engine) {
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Splash/SplashScreen.qml")));
        page.reset(component.createWithInitialProperties(
            {{QStringLiteral("bloc"), QVariant::fromValue(bloc.get())}}));
        auto* item = qobject_cast<QQuickItem*>(page.get());
        if (!item) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(kWidth, kHeight));
        // As the root element does for the router's host: dialogs open over the page's window.
        dialogs.setParentItem(item);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? item : nullptr;
    }

    // Runs the check up to the answer.
    void answerArrives() { time.clock.advance(1s + 200ms); }

    // The update dialog the host opened over the page.
    [[nodiscard]] QObject* popup() const {
        return page ? page->findChild<QObject*>(QStringLiteral("DialogUpdateSoftWare")) : nullptr;
    }
    [[nodiscard]] QQuickItem* dialogItem(const QString& name) const {
        QObject* shown = popup();
        return shown ? findItem(shown->property("contentItem").value<QQuickItem*>(), name) : nullptr;
    }
};

} // namespace

class TestSplashViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        testing_support::turnAnimationsOff();
        m_services.add<engine::UrlLauncherService>(&m_launcher);
        m_engine = testing_support::createQmlEngine();
    }
    // Each scene's clock ends the services with it: every case fills fresh ones.
    void init() {
        app_services::AppServices& services = app_services::AppServices::instance();
        services.setFlavour(lumoraFlavorsConfig());
        services.setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
        services.setPlatformServices(&m_services);
        m_launcher.launched.clear();
    }

    // The splash while the check runs: picture, splash text and the version name, spread by the weights.
    void splashScreen() {
        Scene scene;
        scene.startBloc();
        QQuickItem* page = scene.showSplash(*m_engine);
        QVERIFY(page);
        QQuickItem* version = findItem(page, QStringLiteral("SplashVersionName"));
        QQuickItem* text = findItem(page, QStringLiteral("SplashText"));
        QQuickItem* picture = findItem(page, QStringLiteral("SplashPicture"));
        QVERIFY(version && text && picture);
        QCOMPARE(version->property("text").toString(), QStringLiteral("1.2.2"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("لومورا"));
        QCOMPARE(version->property("font").value<QFont>().pixelSize(), 18);
        QCOMPARE(version->property("font").value<QFont>().weight(), QFont::Light);
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 18);
        QCOMPARE(picture->size(), QSizeF(130, 130));
        QCOMPARE(picture->mapToScene(QPointF(65, 0)).x(), kWidth / 2.0);
        // The free height is shared 30 : 2 : 10 : 20 : 2 : 5 above, between and below the three elements.
        const qreal unit = (kHeight - 130 - text->height() - version->height()) / 69;
        QCOMPARE(picture->mapToScene(QPointF()).y(), 30 * unit);
        QCOMPARE(text->mapToScene(QPointF()).y(), 32 * unit + 130);
        QCOMPARE(version->mapToScene(QPointF()).y() + version->height(), kHeight - 5 * unit);
        QVERIFY(!findItem(page, QStringLiteral("SplashFailureView")));
        // The page took the given holder: the process's own was never created (it would start a real check).
        QVERIFY(qApp->findChildren<SplashBloc*>().isEmpty());

        scene.time.clock.advance(1s);
        QVERIFY(scene.requests == 1);
        QVERIFY(!testing_support::saveScreenshot(&scene.window, QStringLiteral("splash_medium")).isEmpty());
        // The answer of the running build ends the check with the session's confirmation.
        scene.time.clock.advance(5s);
        QCOMPARE(scene.tokenChecks, 1);
    }

    // A failed check shows its message and the retry button, which runs the check again.
    void failureViewRetries() {
        Scene scene;
        scene.failRequest = true;
        scene.startBloc();
        QQuickItem* page = scene.showSplash(*m_engine);
        QVERIFY(page);
        scene.answerArrives();
        QCOMPARE(scene.bloc->state().status, SplashStateStatus::failure);
        QQuickItem* view = findItem(page, QStringLiteral("SplashFailureView"));
        QVERIFY(view);
        QQuickItem* message = findItem(view, QStringLiteral("SplashFailureMessage"));
        QQuickItem* retry = findItem(view, QStringLiteral("SplashRetryButton"));
        QVERIFY(message && retry);
        QCOMPARE(message->property("text").toString(), QStringLiteral("سرور موقتا در دسترس نیست"));
        QCOMPARE(message->mapToItem(view, QPointF()).y(), 5.0);
        QCOMPARE(retry->width(), 200.0);
        QCOMPARE(retry->mapToItem(view, QPointF()).y(), 5.0 + message->height() + 32);
        QCOMPARE(retry->mapToScene(QPointF(100, 0)).x(), kWidth / 2.0);
        QVERIFY(!testing_support::saveScreenshot(&scene.window, QStringLiteral("splash_failure_medium"))
                     .isEmpty());

        scene.failRequest = false;
        click(retry);
        QCOMPARE(scene.bloc->state().status, SplashStateStatus::loading);
        QVERIFY(scene.bloc->state().failureMessage == std::nullopt);
        QTRY_VERIFY(!findItem(page, QStringLiteral("SplashFailureView")));
        scene.answerArrives();
        QCOMPARE(scene.requests, 2);
        scene.time.clock.advance(1s);
        QCOMPARE(scene.bloc->state().status, SplashStateStatus::completed);
        QCOMPARE(scene.tokenChecks, 1);
    }

    // The optional dialog: both buttons; "بروزرسانی" reaches the browser and keeps it, "انصراف" closes it and
    // the splash completes a second later.
    void optionalUpdateDialog() {
        Scene scene;
        scene.answerBody = answerJson("123", "false", kLink);
        scene.startBloc();
        QVERIFY(scene.showSplash(*m_engine));
        scene.answerArrives();
        QObject* popup = scene.popup();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(popup->property("width").toReal(), 340.0);
        QCOMPARE(popup->property("closePolicy").toInt(), 0);
        QQuickItem* update = scene.dialogItem(QStringLiteral("UpdateDialogUpdate"));
        QQuickItem* cancel = scene.dialogItem(QStringLiteral("UpdateDialogCancel"));
        QVERIFY(update && cancel);
        QVERIFY(update->isVisible() && cancel->isVisible());
        QCOMPARE(update->width(), cancel->width());
        QCOMPARE(scene.dialogItem(QStringLiteral("UpdateDialogTitle"))->property("text").toString(),
                 QStringLiteral("بروزرسانی"));
        // Right to left: "انصراف" takes the right half.
        QVERIFY(cancel->mapToScene(QPointF()).x() > update->mapToScene(QPointF()).x());
        // The title stands at the start edge, the right, as drawn: ink in its right part, none in its left.
        QQuickItem* title = scene.dialogItem(QStringLiteral("UpdateDialogTitle"));
        QCOMPARE(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(scene.dialogItem(QStringLiteral("UpdateDialogDescription"))
                     ->property("effectiveHorizontalAlignment")
                     .toInt(),
                 int(Qt::AlignRight));
        const QImage shown = scene.window.grabWindow();
        const QRectF titleArea = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const auto inkIn = [&shown](const QRectF& area) {
            for (int y = int(area.top()); y < int(area.bottom()); ++y) {
                for (int x = int(area.left()); x < int(area.right()); ++x) {
                    if (qGray(shown.pixel(x, y)) < 160) {
                        return true;
                    }
                }
            }
            return false;
        };
        const qreal third = titleArea.width() / 3;
        QVERIFY(inkIn(titleArea.adjusted(2 * third, 0, 0, 0)));
        QVERIFY(!inkIn(titleArea.adjusted(0, 0, -2 * third, 0)));
        QVERIFY(
            !testing_support::saveScreenshot(&scene.window, QStringLiteral("update_dialog_optional_medium"))
                 .isEmpty());

        click(update);
        QTRY_COMPARE(
            m_launcher.launched,
            std::vector<QUrl>{QUrl(QStringLiteral("https://download.example.com/lumora-setup.exe"))});
        QVERIFY(popup->property("visible").toBool());
        QCOMPARE(scene.tokenChecks, 0);

        // Pressing outside does nothing.
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(popup->property("visible").toBool());

        QPointer<QObject> guard(popup);
        click(cancel);
        QTRY_VERIFY(!guard || !guard->property("visible").toBool());
        QCOMPARE(scene.bloc->state().status, SplashStateStatus::startAnimation);
        scene.time.clock.advance(1s);
        QCOMPARE(scene.bloc->state().status, SplashStateStatus::completed);
        QCOMPARE(scene.tokenChecks, 1);
    }

    // The forced dialog offers only "بروزرسانی", which opens the browser and keeps the learner there.
    void forcedUpdateDialog() {
        Scene scene;
        scene.answerBody = answerJson("123", "true", kLink);
        scene.startBloc();
        QVERIFY(scene.showSplash(*m_engine));
        scene.answerArrives();
        QObject* popup = scene.popup();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QQuickItem* update = scene.dialogItem(QStringLiteral("UpdateDialogUpdate"));
        QQuickItem* cancel = scene.dialogItem(QStringLiteral("UpdateDialogCancel"));
        QVERIFY(update && cancel);
        QVERIFY(update->isVisible());
        QVERIFY(!cancel->isVisible());
        // It fills the row.
        QCOMPARE(update->width(), 340.0 - 48);
        // An address that opens needs no word about it.
        QQuickItem* note = scene.dialogItem(QStringLiteral("UpdateDialogLinkNote"));
        QVERIFY(note);
        QVERIFY(!note->isVisible());

        click(update);
        click(update);
        QTRY_COMPARE(m_launcher.launched.size(), size_t(2));
        scene.time.clock.advance(10s);
        QVERIFY(popup->property("visible").toBool());
        QCOMPARE(scene.bloc->state().status, SplashStateStatus::startAnimation);
        QCOMPARE(scene.tokenChecks, 0);
        QVERIFY(!testing_support::saveScreenshot(&scene.window, QStringLiteral("update_dialog_forced_medium"))
                     .isEmpty());
    }

    // Without an http(s) address the update button is the kit's grey, inert one: nothing reaches the OS,
    // and a line under the update text says that the link cannot be opened, so a learner held by a
    // forced update knows why.
    void unsafeLinkLeavesTheButtonInert() {
        Scene scene;
        scene.answerBody = answerJson("123", "true", "\"file:///C:/Windows/System32/cmd.exe\"");
        scene.startBloc();
        QVERIFY(scene.showSplash(*m_engine));
        scene.answerArrives();
        QObject* popup = scene.popup();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QQuickItem* update = scene.dialogItem(QStringLiteral("UpdateDialogUpdate"));
        QVERIFY(update);
        QCOMPARE(findItem(update, QStringLiteral("zentrelButtonFill"))->property("color").value<QColor>(),
                 QColor::fromRgba(0xFFB7B6B8));
        click(update);
        QCoreApplication::sendPostedEvents();
        QVERIFY(m_launcher.launched.empty());
        // A popup that starts to close is no longer "opened", whatever its exit transition takes.
        QVERIFY(popup->property("opened").toBool());
        QVERIFY(popup->property("visible").toBool());

        QQuickItem* description = scene.dialogItem(QStringLiteral("UpdateDialogDescription"));
        QQuickItem* note = scene.dialogItem(QStringLiteral("UpdateDialogLinkNote"));
        QVERIFY(description && note);
        QCOMPARE(description->property("text").toString(),
                 QStringLiteral("نسخه ۱.۲.۳ با بهبودهای پخش ویدیو آماده است."));
        QVERIFY(note->isVisible());
        QCOMPARE(note->property("text").toString(),
                 QStringLiteral("امکان باز کردن لینک بروزرسانی وجود ندارد"));
        QCOMPARE(note->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        // Between the update text and the button, inside the dialog.
        const QRectF noteArea = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
        QVERIFY(noteArea.top() >= description->mapToScene(QPointF(0, description->height())).y());
        QVERIFY(noteArea.bottom() <= update->mapToScene(QPointF()).y());
        QVERIFY(note->implicitWidth() <= note->width());
        QVERIFY(!testing_support::saveScreenshot(&scene.window,
                                                 QStringLiteral("update_dialog_refused_link_medium"))
                     .isEmpty());
    }

private:
    FakeUrlLauncher m_launcher;
    engine::ServiceRegistry m_services;
    std::unique_ptr<QQmlEngine> m_engine;
};

LUMORA_QML_TEST_MAIN(TestSplashViews)
#include "tst_splash_views.moc"
