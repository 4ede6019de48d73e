// The settings store in the OS credential store, against a fake keychain whose jobs take time.
#include "fake_clock.h"
#include "fake_keychain.h"
#include "task_helpers.h"

#include "zentrel_barbarian/credential_settings_store.h"

#include <QtTest>

using namespace zentrel_barbarian;

using namespace std::chrono_literals;
using testing_support::FakeKeychain;
using zentrel_barbarian::CredentialSettingsStore;
using zentrel_barbarian::SettingsStore;

namespace {
// The warning the store logs when the credential store is unavailable. QTest::ignoreMessage both
// hides it and fails the test if it is not logged.
const char* kNoStoreLine =
    "lumora: the system credential store is not available; the sign-in is kept for this run only";
}

// The fake keychain's jobs complete only as the fake clock advances. So each step that needs the
// keychain advances time before checking what landed on its disk.
class TestCredentialSettingsStore : public QObject {
    Q_OBJECT

private:
    // A new fake clock is made in init and dropped in cleanup, so every test starts at the same
    // time with no pending keychain jobs.
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::shared_ptr<FakeKeychain> m_keychain;

    // Opening reads the items through keychain jobs, so one second passes before finish takes the
    // store.
    std::shared_ptr<SettingsStore> open(std::shared_ptr<FakeKeychain> keychain) {
        auto opening = CredentialSettingsStore::open(keychain);
        m_time->clock.advance(1s);
        return testing_support::finish(opening);
    }
    // A store over the same items, as the next run of the application opens it.
    std::shared_ptr<SettingsStore> reopen() {
        // The new FakeKeychain shares the disk but has its own journal and failure settings, like
        // a later process.
        return open(std::make_shared<FakeKeychain>(m_keychain->sharedDisk()));
    }
    // Five seconds covers every save these tests queue.
    void letSavesLand() { m_time->clock.advance(5s); }

private slots:
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_keychain = std::make_shared<FakeKeychain>();
    }
    void cleanup() { m_time.reset(); }

    void writeIsReadAtOnceAndSavedAfterwards() {
        auto store = open(m_keychain);
        store->setString(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(store->getString(QStringLiteral("k")), QStringLiteral("v"));
        // The value is readable from memory at once, while nothing reaches the keychain until time
        // passes.
        QVERIFY(m_keychain->disk().isEmpty());
        letSavesLand();
        QCOMPARE(reopen()->getString(QStringLiteral("k")), QStringLiteral("v"));
    }

    void savesLandInOrderAndTheLastWins() {
        auto store = open(m_keychain);
        store->setString(QStringLiteral("k"), QStringLiteral("1"));
        m_time->clock.advance(10ms); // the first save is on its way
        store->setString(QStringLiteral("k"), QStringLiteral("2"));
        store->setString(QStringLiteral("k"), QStringLiteral("3"));
        // Values 2 and 3 arrive while the first save is running. Only one more save follows, and
        // it carries 3, as the journal below shows.
        QCOMPARE(store->getString(QStringLiteral("k")), QStringLiteral("3"));
        letSavesLand();
        QCOMPARE(reopen()->getString(QStringLiteral("k")), QStringLiteral("3"));
        // One save at a time: each writes its part, then the head, then removes the previous slot.
        QCOMPARE(m_keychain->journal(),
                 QStringList({"write settings.a.1", "write settings", "write settings.b.1", "write settings",
                              "remove settings.a.1"}));
    }

    void removalIsSavedAndItsTaskEndsThen() {
        auto store = open(m_keychain);
        store->setString(QStringLiteral("a"), QStringLiteral("1"));
        store->setString(QStringLiteral("b"), QStringLiteral("2"));
        letSavesLand();
        // The removal task ends only once the save has landed. containsKey already reports the key
        // as gone before that.
        auto removal = store->remove(QStringLiteral("a"));
        QVERIFY(!store->containsKey(QStringLiteral("a")));
        QVERIFY(!removal.isReady());
        letSavesLand();
        testing_support::finish(removal);
        auto next = reopen();
        QVERIFY(!next->containsKey(QStringLiteral("a")));
        QCOMPARE(next->getString(QStringLiteral("b")), QStringLiteral("2"));
    }

    void largeMapIsSplitBelowTheWindowsLimit() {
        auto store = open(m_keychain);
        const QString large = QString(9000, QChar(0x0634)); // 18000 bytes of UTF-8
        store->setString(QStringLiteral("big"), large);
        letSavesLand();
        // 18000 bytes in items of at most 2560 bytes need at least 8 parts, since 18000 / 2560 ≈
        // 7.03. With the head, that makes more than 8 items.
        QVERIFY(m_keychain->disk().size() > 8);
        for (const QByteArray& item : std::as_const(m_keychain->disk())) {
            QVERIFY2(item.size() <= 2560, qPrintable(QString::number(item.size())));
        }
        QCOMPARE(reopen()->getString(QStringLiteral("big")), large);

        // A smaller map leaves only its own items behind.
        store->setString(QStringLiteral("big"), QStringLiteral("small"));
        letSavesLand();
        // The new map fits in one part of the other slot, and the earlier slot's parts have all
        // been removed.
        QCOMPARE(m_keychain->disk().keys(), QStringList({"settings", "settings.b.1"}));
    }

    void saveCutShortKeepsThePreviousMap() {
        auto store = open(m_keychain);
        store->setString(QStringLiteral("k"), QStringLiteral("old"));
        letSavesLand();
        // The new slot's part is written, but its head write fails. The head on disk still points
        // to the old slot, so a reopen reads "old".
        m_keychain->failNextWriteOf(CredentialSettingsStore::kHeadKey);
        store->setString(QStringLiteral("k"), QStringLiteral("new"));
        letSavesLand();
        QCOMPARE(reopen()->getString(QStringLiteral("k")), QStringLiteral("old"));
        // The next change saves over the unfinished slot.
        store->setString(QStringLiteral("k"), QStringLiteral("newer"));
        letSavesLand();
        QCOMPARE(reopen()->getString(QStringLiteral("k")), QStringLiteral("newer"));
    }

    // Each row spoils one item after a good save: a part taken from another save, a head that is
    // not JSON, a head of another format, or a part cut short. Every case must open as an empty
    // map that can still be saved.
    void mixedOrDamagedItemsStartEmpty_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("replacement");
        // clang-format off
        QTest::newRow("part of another save") << "settings.a.1" << QByteArray("0123456789abcdef\n{\"k\":\"x\"}");
        QTest::newRow("damaged head") << "settings" << QByteArray("{not json");
        QTest::newRow("head of another format") << "settings" << QByteArray(R"({"format":2,"slot":"a","parts":1})");
        QTest::newRow("damaged map") << "settings.a.1" << QByteArray();
        // clang-format on
    }
    void mixedOrDamagedItemsStartEmpty() {
        QFETCH(QString, item);
        QFETCH(QByteArray, replacement);
        auto store = open(m_keychain);
        store->setString(QStringLiteral("k"), QStringLiteral("v"));
        letSavesLand();
        // The empty replacement marks the cut-short case.
        if (replacement.isEmpty()) {
            // The right generation, but the text is cut.
            QByteArray& part = m_keychain->disk()[item];
            part.chop(3);
        } else {
            m_keychain->disk()[item] = replacement;
        }
        auto next = reopen();
        QVERIFY(!next->containsKey(QStringLiteral("k")));
        next->setString(QStringLiteral("k"), QStringLiteral("again"));
        letSavesLand();
        QCOMPARE(reopen()->getString(QStringLiteral("k")), QStringLiteral("again"));
    }

    void withoutCredentialStoreValuesStayInMemory() {
        m_keychain->setStatus(zentrel_barbarian::CredentialResult::Status::unavailable);
        QTest::ignoreMessage(QtWarningMsg, kNoStoreLine);
        auto store = open(m_keychain);
        QVERIFY(store);
        store->setString(QStringLiteral("AccessTokenModelKey"), QStringLiteral("secret"));
        QCOMPARE(store->getString(QStringLiteral("AccessTokenModelKey")), QStringLiteral("secret"));
        letSavesLand();
        // With the credential store unavailable, no keychain job is ever started, not even for
        // saving.
        QVERIFY(m_keychain->journal().isEmpty());
        QVERIFY(m_keychain->disk().isEmpty());
    }

    void unreadablePartIsNeverOverwritten() {
        auto store = open(m_keychain);
        store->setString(QStringLiteral("k"), QStringLiteral("kept"));
        letSavesLand();
        const FakeKeychain::Disk before = m_keychain->disk();
        auto failing = std::make_shared<FakeKeychain>(m_keychain->sharedDisk());
        // Only reads of that part fail, so the head can be read but the map cannot. The same
        // warning as for a missing credential store is expected.
        failing->failReadsOf(QStringLiteral("settings.a.1"));
        QTest::ignoreMessage(QtWarningMsg, kNoStoreLine);
        auto next = open(failing);
        next->setString(QStringLiteral("k"), QStringLiteral("other"));
        letSavesLand();
        // After a failed read, the store keeps its values in memory only, and the items already on
        // disk are left exactly as they were.
        QCOMPARE(m_keychain->disk(), before);
    }
};

QTEST_GUILESS_MAIN(TestCredentialSettingsStore)
#include "tst_credential_settings_store.moc"
