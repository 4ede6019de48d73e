// Where the media library comes into the process: the application as the entry starts it, with the media
// and video-output plug-ins registered over its window as the host registers them, against the real
// sample gateway. libmpv and its closure stay out of the process on the sign-in page and the dashboard,
// and come in once a course's screen has opened, before any video is picked.
#include "learner_app.h"
#include "qml_warnings.h"

#include "engine/services/media_service.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kPhone = QStringLiteral("09121234567");
const QString kCourse = QStringLiteral("ریاضی پایه دهم");

bool mediaLibraryMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmpv");
}

} // namespace

class TestMediaLibraryOnDemand : public QObject {
    Q_OBJECT

    e2e::LearnerApp m_app;

    e2e::Driver& driver() const { return *m_app.driver; }
    QQuickItem* find(const char* name, QQuickItem* scope = nullptr) const {
        return driver().find(QString::fromLatin1(name), scope);
    }
    engine::MediaService* media() const { return m_app.platform.get<engine::MediaService>(); }

    // The page has settled as far as the media library goes: had anything asked for the library, its
    // preparation (a tenth of a second here, some seconds on a loaded machine) would have ended.
    void settle() const {
        // Its outcome is what the caller checks.
        static_cast<void>(QTest::qWaitFor([this] { return media()->isInitialized(); }, 5000));
    }

private slots:
    void initTestCase() {
        // Nothing of the test itself has loaded it either.
        QVERIFY(!mediaLibraryMapped());
        QString error;
        QVERIFY2(m_app.start(1400, 900, error), qPrintable(error));
        QVERIFY(media());
    }
    void cleanupTestCase() { m_app.stop(); }

    void notOnTheSignInPage() {
        QTRY_COMPARE_WITH_TIMEOUT(m_app.pageIn("RootOutlet"), QStringLiteral("LoginScreen"), 20000);
        QVERIFY(driver().waitForFrame());
        settle();
        QVERIFY(!media()->isInitialized());
        QVERIFY(!mediaLibraryMapped());
    }

    void notOnTheDashboard() {
        QVERIFY(m_app.signIn(kPhone));
        QTRY_COMPARE_WITH_TIMEOUT(m_app.pageIn("MainOutlet"), QStringLiteral("DashboardPage"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(find("courseItem"), 10000);
        settle();
        QVERIFY(!media()->isInitialized());
        QVERIFY(!mediaLibraryMapped());
    }

    void loadedOnceACourseOpens() {
        QVERIFY(m_app.openCourse(kCourse));
        // Loaded on the media service's worker while the course shows its preview: no video was picked.
        QTRY_VERIFY_WITH_TIMEOUT(media()->isInitialized(), 20000);
        QVERIFY(mediaLibraryMapped());
        QVERIFY(media()->isAvailable());
        QVERIFY(!find("VideoPlayerView"));
    }
};

LUMORA_QML_TEST_MAIN(TestMediaLibraryOnDemand)
#include "tst_media_library_on_demand.moc"
