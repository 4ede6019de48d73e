/*
 * Tests the update-software dialog on its own. Each case builds the dialog through create from an
 * answer made by answerWith, a cancel callback and a browser callback. It then drives update and
 * cancel and checks what reached the callbacks and whether closeRequested fired. The link rows fix
 * which addresses the dialog passes on and the note it shows otherwise. The cancel rows tie cancel
 * to the force flag, and a missing force flag must make create throw before any dialog exists.
 */
#include "orvanta/cubits/splash/dialog_update_software.h"

#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace orvanta::cubits::splash;

using namespace orvanta::models;

namespace {

// Builds a shared version answer with a fixed versionNumber. Force, link and description are
// optionals, so a test can leave any of them absent; that is how the missing-flag and
// no-description cases arise.
std::shared_ptr<const AppVersionModel> answerWith(std::optional<bool> force, std::optional<QString> link,
                                                  std::optional<QString> description = std::nullopt) {
    auto model = std::make_shared<orvanta::models::AppVersionModel>();
    model->versionNumber = QStringLiteral("123");
    model->isForceUpdate = force;
    model->downloadLink = std::move(link);
    model->description = std::move(description);
    return model;
}

} // namespace

class TestDialogUpdateSoftWare : public QObject {
    Q_OBJECT
private slots:
    // Only an http(s) address with a host is ever handed to the browser; anything else leaves the update
    // button without action.
    void downloadLink_data() {
        QTest::addColumn<QString>("link");   // null: absent
        QTest::addColumn<QString>("opened"); // null: nothing handed on

        const auto same = [](const char* name, const char* link) {
            // clang-format off
            QTest::newRow(name) << QString::fromUtf8(link) << QString::fromUtf8(link);
        };
        same("https", "https://download.example.com/lumora-setup.exe");
        same("http", "http://download.example.com/lumora.zip?v=123");
        QTest::newRow("upper-case scheme")
            << QStringLiteral("HTTPS://d.example.com/a") << QStringLiteral("https://d.example.com/a");
        // Rows expected to be refused. The link is a QString so the absent row can pass a null
        // string, which downloadLink turns into std::nullopt rather than an empty link.
        const auto refused = [](const char* name, const QString& link) {
            QTest::newRow(name) << link << QString();
            // clang-format on
        };
        refused("absent", QString());
        refused("the text null", QStringLiteral("null"));
        refused("empty", QStringLiteral(""));
        refused("plain word", QStringLiteral("download"));
        refused("file", QStringLiteral("file:///C:/Windows/System32/cmd.exe"));
        refused("javascript", QStringLiteral("javascript:alert(1)"));
        refused("ftp", QStringLiteral("ftp://files.example.com/app.exe"));
        refused("custom scheme", QStringLiteral("ms-settings:windowsupdate"));
        refused("no host", QStringLiteral("https:///path"));
        refused("scheme-relative", QStringLiteral("//download.example.com/app.exe"));
        refused("relative path", QStringLiteral("/downloads/app.exe"));
    }
    void downloadLink() {
        QFETCH(QString, link);
        QFETCH(QString, opened);

        // Collects every URL the dialog hands to the browser callback; comparing the whole vector
        // checks the count as well as the addresses.
        std::vector<QUrl> handedOn;
        auto dialog = DialogUpdateSoftWare::create(
            answerWith(true, link.isNull() ? std::nullopt : std::optional<QString>(link)), [] {},
            [&](const QUrl& url) { handedOn.push_back(url); });
        QSignalSpy closes(dialog.get(), &DialogUpdateSoftWare::closeRequested);

        // canUpdate is expected to be true exactly for the rows whose expected address is not
        // null.
        QCOMPARE(dialog->canUpdate(), !opened.isNull());
        // A refused address is named under the update text, so the grey button does not stand unexplained.
        QCOMPARE(dialog->linkNote(),
                 opened.isNull() ? QStringLiteral("امکان باز کردن لینک بروزرسانی وجود ندارد") : QString());
        // Pressed twice to show that a refused link stays refused on repeat and an accepted one is
        // handed on again each time.
        dialog->update();
        dialog->update();
        if (opened.isNull()) {
            QVERIFY(handedOn.empty());
        } else {
            // Every press opens the browser again; the dialog stays either way.
            QCOMPARE(handedOn, (std::vector<QUrl>{QUrl(opened), QUrl(opened)}));
        }
        // Update never asks to close, whichever row ran.
        QCOMPARE(closes.count(), 0);
    }

    // The optional form's cancel starts the cancel action once and closes; the forced form has no way out.
    void cancel_data() {
        QTest::addColumn<bool>("force");
        QTest::newRow("optional") << false;
        QTest::newRow("forced") << true;
    }
    void cancel() {
        QFETCH(bool, force);
        // Counts calls of the cancel action passed to create.
        int cancels = 0;
        auto dialog = DialogUpdateSoftWare::create(
            answerWith(force, QStringLiteral("https://d.example.com/a")), [&] { ++cancels; },
            [](const QUrl&) {});
        QSignalSpy closes(dialog.get(), &DialogUpdateSoftWare::closeRequested);
        // The action has started before the dialog asks to close.
        connect(dialog.get(), &DialogUpdateSoftWare::closeRequested, this, [&] { QCOMPARE(cancels, 1); });

        QCOMPARE(dialog->isForceUpdate(), force);
        QCOMPARE(dialog->showsCancel(), !force);
        // Called twice: the optional form must still end with one cancel and one close, so the
        // second call has no effect.
        dialog->cancel();
        dialog->cancel();
        QCOMPARE(cancels, force ? 0 : 1);
        QCOMPARE(closes.count(), force ? 0 : 1);
    }

    // The title and both button labels are fixed texts that do not depend on the answer; only the
    // description is taken from it.
    void texts() {
        auto described = DialogUpdateSoftWare::create(
            answerWith(false, std::nullopt, QStringLiteral("نسخه ۱.۲.۳ آماده است")), [] {},
            [](const QUrl&) {});
        QCOMPARE(described->title(), QStringLiteral("بروزرسانی"));
        QCOMPARE(described->updateLabel(), QStringLiteral("بروزرسانی"));
        QCOMPARE(described->cancelLabel(), QStringLiteral("انصراف"));
        QCOMPARE(described->description(), QStringLiteral("نسخه ۱.۲.۳ آماده است"));
        auto bare = DialogUpdateSoftWare::create(
            answerWith(false, std::nullopt), [] {}, [](const QUrl&) {});
        // With no description in the answer the dialog reports empty text.
        QCOMPARE(bare->description(), QString(""));
    }

    // Whether the update is required is read before anything is shown.
    void missingForceFlagFails() {
        // create itself must throw MissingForceFlag when isForceUpdate is absent, so no dialog
        // object is returned.
        QVERIFY_THROWS_EXCEPTION(DialogUpdateSoftWare::MissingForceFlag,
                                 DialogUpdateSoftWare::create(
                                     answerWith(std::nullopt, QStringLiteral("https://d.example.com/a")),
                                     [] {}, [](const QUrl&) {}));
    }
};

// Runs with a non-GUI application object, since the dialog is only driven through its methods and
// signals here.
QTEST_GUILESS_MAIN(TestDialogUpdateSoftWare)
#include "tst_dialog_update_software.moc"
