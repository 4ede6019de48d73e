// The pro-forma invoice: its holder with the route's values, the basket lines' status labels, the
// payment summary and what the loaded view shows for an answer.
#include "fake_gateway.h"
#include "models/await_task.h"

#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/proforma_invoice/proforma_invoice_cubit.h"
#include "orvanta/screens/proforma_invoice/basket_status_label.h"
#include "orvanta/screens/proforma_invoice/payment_summary.h"
#include "orvanta/screens/proforma_invoice/proforma_invoice_sections.h"

#include "zentrel_network/api_base_helper.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace orvanta::models;
using namespace zentrel_network;
using orvanta::cubits::proforma_invoice::ProformaInvoiceCubit;
using orvanta::cubits::proforma_invoice::ProformaInvoiceState;
using orvanta::cubits::proforma_invoice::Status;
using orvanta::screens::proforma_invoice::PaymentSummary;
using orvanta::screens::proforma_invoice::ProformaInvoiceSections;
using testing_support::FakeGateway;
using testing_support::FakeResponse;

namespace {

// Client id given to ApiBaseHelper in every Harness.
const QString kClientId = QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3");
const QByteArray kBill = "/orvanta/api/Basket/Bill";
// A path the test requests itself, answered 200 with an empty object in every Harness, so its
// arrival marks the end of the holder's own requests.
const QByteArray kSentinel = "/sentinel";

// The real client against the fake gateway, with a stored token.
struct Harness {
    FakeGateway gateway;
    std::shared_ptr<ApiBaseHelper> api;

    Harness() {
        // The token source reports a stored token and always yields the same value, so requests go
        // out without any sign-in step.
        ApiBaseHelper::TokenSource tokens{
            [] { return true; }, [] { return QStringLiteral("token"); }, [] {}, {}};
        // Each Harness owns its own client, built on this gateway's base URL. The two callbacks do
        // nothing.
        api = std::make_shared<ApiBaseHelper>(
            gateway.baseUrl(), [] {}, [](const CustomBehaviorModel&) {}, kClientId, tokens);
        gateway.on("GET", kSentinel, FakeResponse::json(200, "{}"));
    }
    // The route as the holder receives it. Both values are strings, so rows can pass malformed
    // flags such as "TRUE" or an empty string.
    QVariantMap route(const QString& id, const QString& isInstallment) const {
        return {{QStringLiteral("id"), id}, {QStringLiteral("isInstallment"), isInstallment}};
    }
    // Runs until the holder is no longer loading.
    static bool settled(const ProformaInvoiceCubit& cubit) {
        // Polls for up to 5000 ms and returns false if the state is still loading then, which the
        // callers' QVERIFY reports.
        return QTest::qWaitFor([&] { return cubit.state().status != Status::loading; }, 5000);
    }
};

QString fixture(const char* name) {
    // The data directory macro is a string literal joined to "/". A file that cannot be opened
    // gives an empty QString, which then reads as an answer with no basket lines.
    QFile file(QStringLiteral(LUMORA_TEST_DATA_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Builds a loaded state straight from the answer text, with no holder or gateway, so the section
// tests see only parsing and formatting.
ProformaInvoiceState stateOf(const QString& answer) {
    ProformaInvoiceState state;
    state.status = Status::loaded;
    state.proformaInvoiceModel =
        std::make_shared<const ProformaInvoiceModel>(ProformaInvoiceModel::fromJson(answer));
    return state;
}

} // namespace

class TestProformaInvoice : public QObject {
    Q_OBJECT

private slots:
    void basketStatusLabels_data() {
        // Optional columns let a row stand for an absent status or order.
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<std::optional<qint64>>("order");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("textColor");
        QTest::addColumn<QRgb>("background");
        using O = std::optional<qint64>;
        // clang-format off
        QTest::newRow("0") << O(0) << O(3) << "در انتظار پرداخت" << 0xFF50A5F1u << 0x3350A5F1u;
        // Status 1 with order 2 gives the instalment text. Status 1 with order 0 or no order falls
        // back to the processing text, which has status 0's colours.
        QTest::newRow("1, instalment 2") << O(1) << O(2) << "قسط 2" << 0xFFF1B44Du << 0xFFFDF0DDu;
        QTest::newRow("1, order 0") << O(1) << O(0) << "در حال پردازش" << 0xFF50A5F1u << 0x3350A5F1u;
        QTest::newRow("1, no order") << O(1) << O() << "در حال پردازش" << 0xFF50A5F1u << 0x3350A5F1u;
        QTest::newRow("2") << O(2) << O(2) << "موفق" << 0xFF34C38Fu << 0xFFDAF4EBu;
        QTest::newRow("3") << O(3) << O() << "نا موفق" << 0xFFF46A6Au << 0xFFFDE4E4u;
        QTest::newRow("4") << O(4) << O() << "" << 0x00000000u << 0x00000000u;
        QTest::newRow("absent") << O() << O(2) << "" << 0x00000000u << 0x00000000u;
        // clang-format on
    }
    void basketStatusLabels() {
        QFETCH(std::optional<qint64>, status);
        QFETCH(std::optional<qint64>, order);
        QFETCH(QString, text);
        QFETCH(QRgb, textColor);
        QFETCH(QRgb, background);
        // The free text function and the pill must agree row by row. Status 4 and an absent status
        // both give empty text and fully transparent zero colours.
        QCOMPARE(orvanta::screens::proforma_invoice::getText(status, order), text);
        const auto pill = orvanta::screens::proforma_invoice::basketStatusLabel(status, order);
        QCOMPARE(pill.text, text);
        QCOMPARE(pill.textColor.rgba(), textColor);
        QCOMPARE(pill.backgroundColor.rgba(), background);
    }

    // The payable amount is the price less the gift, reckoned in decimal; without either it is empty.
    void paymentSummary_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QString>("payable");
        // clang-format off
        QTest::newRow("1,500,000 less 200,000") << R"({"price":1500000,"gift":200000})" << "1,500,000 تومان" << "200,000 تومان" << "1,300,000 تومان";
        QTest::newRow("no gift") << R"({"price":1500000})" << "1,500,000 تومان" << " تومان" << " تومان";
        QTest::newRow("no price") << R"({"gift":0})" << " تومان" << "0 تومان" << " تومان";
        QTest::newRow("gift above the price") << R"({"price":100000,"gift":250000})" << "100,000 تومان" << "250,000 تومان" << "0 تومان";
        QTest::newRow("fractions") << R"({"price":1000000.3,"gift":0.1})" << "1,000,000.3 تومان" << "0.1 تومان" << "1,000,000.2 تومان";
        QTest::newRow("small fractions") << R"({"price":0.3,"gift":0.1})" << "0.3 تومان" << "0.1 تومان" << "0.2 تومان";
        QTest::newRow("no output") << R"(null)" << " تومان" << " تومان" << " تومان";
        // clang-format on
    }
    void paymentSummary() {
        QFETCH(QString, output);
        QFETCH(QString, price);
        QFETCH(QString, gift);
        QFETCH(QString, payable);
        ProformaInvoiceSections sections;
        // The output text is inserted as it stands, so the "null" row yields
        // {"data":{"output":null}}.
        sections.setState(stateOf(QStringLiteral(R"({"data":{"output":%1}})").arg(output)));
        const PaymentSummary& summary = sections.summary();
        QCOMPARE(summary.priceText, price);
        QCOMPARE(summary.giftText, gift);
        // The wallet line is the same zero amount in every row.
        QCOMPARE(summary.walletText, QStringLiteral("0 تومان"));
        QCOMPARE(summary.payableText, payable);
    }

    // The basket's lines in answer order; none when the answer lacks its data or output.
    void basketLines_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("lines");
        // clang-format off
        QTest::newRow("two lines") << fixture("invoice_two_lines.json") << QStringList({"قسط دوم|https:" "//cdn.example.com/a.png|شماره پیگیری: 2|تاریخ: 1403/01/02|قسط 2", "||شماره پیگیری: 1|تاریخ: |موفق"});
        QTest::newRow("empty basket") << R"({"data":{"output":{"orderItems":[]}}})" << QStringList();
        QTest::newRow("no output") << R"({"data":{}})" << QStringList();
        QTest::newRow("no data") << R"({})" << QStringList();
        // clang-format on
    }
    void basketLines() {
        QFETCH(QString, answer);
        QFETCH(QStringList, lines);
        ProformaInvoiceSections sections;
        // The tester is attached before setState, so it checks every signal the basket model sends
        // while the state is applied.
        QAbstractItemModelTester tester(sections.basket(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        sections.setState(stateOf(answer));
        QStringList shown;
        // Each line becomes title|image|tracking|date|status. Empty fields leave adjacent bars, as
        // in the second fixture line, which has no title or image.
        for (const auto& line : sections.basketLines()) {
            shown << QStringList{line.title, line.image, line.trackingText, line.dateText, line.status.text}
                         .join('|');
        }
        QCOMPARE(shown, lines);
    }

    // The route's values are read once: an id of ASCII digits and exactly "true" or "false" load the
    // order; anything else ends in the failure state without a request.
    void routeValues_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("isInstallment");
        QTest::addColumn<QByteArray>("body");
        // clang-format off
        QTest::newRow("instalment") << "7105" << "true" << QByteArray(R"({"id":"7105","isInstallment":true})");
        QTest::newRow("no instalment") << "7102" << "false" << QByteArray(R"({"id":"7102","isInstallment":false})");
        // Rejected route values: an uppercase flag, an empty flag, a word as the flag, a letter in
        // the id, non-ASCII digits, and an empty id.
        QTest::newRow("TRUE") << "7105" << "TRUE" << QByteArray();
        QTest::newRow("empty flag") << "7105" << "" << QByteArray();
        QTest::newRow("x") << "7105" << "x" << QByteArray();
        QTest::newRow("letters in the id") << "71a5" << "true" << QByteArray();
        QTest::newRow("Persian digits") << "۷۱۰۵" << "true" << QByteArray();
        QTest::newRow("empty id") << "" << "false" << QByteArray();
        // clang-format on
    }
    void routeValues() {
        QFETCH(QString, id);
        QFETCH(QString, isInstallment);
        QFETCH(QByteArray, body);
        Harness h;
        h.gateway.on("POST", kBill,
                     FakeResponse::json(200, R"({"data":{"output":{"price":10,"orderItems":[]}}})"));
        ProformaInvoiceCubit cubit(orvanta::cubits::bloc_repository::BlocRepository(h.api),
                                   h.route(id, isInstallment));
        QVERIFY(Harness::settled(cubit));
        // A request sent now arrives after any the holder sent.
        models_test::awaitTask(h.api->get(QString::fromLatin1(kSentinel)));
        QCOMPARE(h.gateway.requests().last().target, kSentinel);
        if (body.isEmpty()) {
            QCOMPARE(cubit.state().status, Status::failure);
            // Bad route values leave no message, unlike a gateway failure, which carries the
            // gateway's text.
            QCOMPARE(cubit.state().failureMessage, std::nullopt);
            // Only the sentinel arrived. On the loaded path the count is 2: the bill request
            // first, then the sentinel.
            QCOMPARE(h.gateway.requestCount(), 1);
        } else {
            QCOMPARE(cubit.state().status, Status::loaded);
            QVERIFY(cubit.state().proformaInvoiceModel);
            QCOMPARE(h.gateway.requestCount(), 2);
            QCOMPARE(h.gateway.requests().first().method, QByteArray("POST"));
            QCOMPARE(h.gateway.requests().first().target, kBill);
            QCOMPARE(h.gateway.requests().first().body, body);
        }
    }

    // A failed load shows the gateway's message; the retry asks again for the same order.
    void retryRepeatsTheSameRequest() {
        Harness h;
        // A 404 whose body carries a message, which the holder must surface as its failure
        // message.
        h.gateway.on("POST", kBill, FakeResponse::json(404, R"({"message":"پیش فاکتور یافت نشد"})"));
        ProformaInvoiceCubit cubit(orvanta::cubits::bloc_repository::BlocRepository(h.api),
                                   h.route("7104", "false"));
        QVERIFY(Harness::settled(cubit));
        QCOMPARE(cubit.state().status, Status::failure);
        QCOMPARE(cubit.state().failureMessage, QStringLiteral("پیش فاکتور یافت نشد"));

        // Registering the same method and path again sets the answer for later requests.
        h.gateway.on("POST", kBill, FakeResponse::json(200, R"({"data":{"output":{"orderItems":[]}}})"));
        QSignalSpy changes(&cubit, &ProformaInvoiceCubit::stateChanged);
        // getData moves to loading at once, before the answer, so the spy sees exactly two
        // changes: loading, then loaded.
        cubit.getData();
        QCOMPARE(cubit.state().status, Status::loading);
        QVERIFY(Harness::settled(cubit));
        QCOMPARE(cubit.state().status, Status::loaded);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(h.gateway.requestCount(), 2);
        // Identical bodies mean the retry reused the same id and flag from the route.
        QCOMPARE(h.gateway.requests().at(1).body, h.gateway.requests().at(0).body);
    }
};

// Only models, sections and the holder are exercised, so no GUI application is created.
QTEST_GUILESS_MAIN(TestProformaInvoice)
#include "tst_proforma_invoice.moc"
