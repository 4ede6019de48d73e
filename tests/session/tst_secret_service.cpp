// The credential store against a real Secret Service: gnome-keyring in a private D-Bus session that the
// test starts and ends itself, with a keyring of its own in a temporary folder.
#include "zentrel_barbarian/credential_settings_store.h"
#include "zentrel_barbarian/qt_keychain_backend.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zentrel_barbarian;

using zentrel_barbarian::CredentialResult;

namespace {

// Runs the event loop until the coroutine finishes, so each test body reads as plain sequential
// steps.
template <class T> T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

} // namespace

// Every test shares one private bus and keyring. initTestCase starts them and cleanupTestCase
// stops them.
class TestSecretService : public QObject {
    Q_OBJECT

private:
    // Temporary root holding the home, data, config and runtime folders; it is removed when the
    // test object goes.
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    // Service name that every item is stored under. Both tests use it, so they share one namespace
    // in the keyring.
    QString m_service = QStringLiteral("LumoraTest");

    // dbus-daemon prints its address on file descriptor 1, and the first line read is that
    // address. The environment is taken by reference, so the keyring started afterwards inherits
    // the address; the bus must therefore start first.
    bool startBus(QProcessEnvironment& environment) {
        m_bus.setProcessEnvironment(environment);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000)) {
            return false;
        }
        const QByteArray address = m_bus.readLine().trimmed();
        if (address.isEmpty()) {
            return false;
        }
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address));
        // This process reaches the keyring through the same bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return true;
    }

    bool startKeyring(const QProcessEnvironment& environment) {
        m_keyring.setProcessEnvironment(environment);
        m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {"--foreground", "--unlock", "--components=secrets"});
        if (!m_keyring.waitForStarted(5000)) {
            return false;
        }
        // The login keyring is created and unlocked with the empty password: one empty line on standard
        // input.
        m_keyring.write("\n");
        m_keyring.closeWriteChannel();
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        // Polls up to 100 times at 100 ms, about ten seconds, until the secrets name is owned on
        // the bus. qWait keeps events flowing between checks.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
            QSKIP("dbus-daemon or gnome-keyring-daemon is not installed");
        }
        QVERIFY(m_home.isValid());
        const QString root = m_home.path();
        for (const char* folder : {"home", "data", "config", "runtime"}) {
            QVERIFY(QDir(root).mkpath(QString::fromLatin1(folder)));
        }
        // The XDG base directory rules require the runtime folder to be accessible by its owner
        // only.
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        // Keeps the child processes off any inherited session bus until startBus adds the private
        // address.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // The keychain library chooses the Secret Service for a GNOME session.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        if (!startBus(environment)) {
            QSKIP("a private D-Bus session cannot be started here");
        }
        if (!startKeyring(environment)) {
            QSKIP("gnome-keyring-daemon cannot be started here");
        }
    }

    void cleanupTestCase() {
        // The keyring stops before the bus it is registered on. Each process gets a polite
        // terminate, then a kill after three seconds.
        for (QProcess* process : {&m_keyring, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(3000)) {
                    process->kill();
                    process->waitForFinished(3000);
                }
            }
        }
    }

    void itemsAreWrittenReadAndRemoved() {
        zentrel_barbarian::QtKeychainBackend backend(m_service);
        QCOMPARE(await(backend.read(QStringLiteral("missing"))).status, CredentialResult::Status::notFound);
        // Holds a newline and multi-byte UTF-8 text, so the read-back checks that the bytes return
        // exactly as written.
        const QByteArray bytes("0123\n{\"k\":\"توکن\"}\0end", 20);
        QCOMPARE(await(backend.write(QStringLiteral("item"), bytes)).status, CredentialResult::Status::ok);
        const CredentialResult read = await(backend.read(QStringLiteral("item")));
        QCOMPARE(read.status, CredentialResult::Status::ok);
        QCOMPARE(read.data, bytes);
        QCOMPARE(await(backend.remove(QStringLiteral("item"))).status, CredentialResult::Status::ok);
        QCOMPARE(await(backend.read(QStringLiteral("item"))).status, CredentialResult::Status::notFound);
    }

    void theMapOutlivesTheStore() {
        const QString value = QString(3000, QChar(0x0633)); // several parts
        {
            auto opened = await(zentrel_barbarian::CredentialSettingsStore::open(
                std::make_shared<zentrel_barbarian::QtKeychainBackend>(m_service)));
            // open returns the base type. Only a CredentialSettingsStore proves the Secret Service
            // backend was chosen.
            auto store = std::dynamic_pointer_cast<zentrel_barbarian::CredentialSettingsStore>(opened);
            QVERIFY2(store, "the Secret Service was not used");
            store->setString(QStringLiteral("AccessTokenModelKey"), value);
            store->setString(QStringLiteral("UserModel"), QStringLiteral("u"));
            // remove completes only once saving is done, so it is not ready at once. The retry
            // then waits up to ten seconds for the save before the scope closes and destroys the
            // store.
            QVERIFY(!store->remove(QStringLiteral("UserModel")).isReady());
            QTRY_VERIFY_WITH_TIMEOUT(store->isSaved(), 10000);
        }
        // A new store on a new backend can only see what actually reached the Secret Service: the
        // long value intact and the removed key absent.
        auto reopened = await(zentrel_barbarian::CredentialSettingsStore::open(
            std::make_shared<zentrel_barbarian::QtKeychainBackend>(m_service)));
        QCOMPARE(reopened->getString(QStringLiteral("AccessTokenModelKey")), value);
        QVERIFY(!reopened->containsKey(QStringLiteral("UserModel")));
    }
};

QTEST_GUILESS_MAIN(TestSecretService)
#include "tst_secret_service.moc"
