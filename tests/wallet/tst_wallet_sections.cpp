// What the wallet page shows for an answer: the status pills, the order rows and where they lead, the
// balance and invoice cards with their crash guards, and the layout's flex shares.
#include "orvanta/cubits/wallet/wallet_state.h"
#include "orvanta/screens/wallet/order_row.h"
#include "orvanta/screens/wallet/wallet_layout.h"
#include "orvanta/screens/wallet/wallet_sections.h"
#include "orvanta/screens/wallet/wallet_status_label.h"

#include "zentrel_network/wire/json.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace orvanta::models;
using namespace zentrel_network;
using orvanta::cubits::wallet::WalletState;
using orvanta::screens::wallet::OrderRow;
using orvanta::screens::wallet::StatusPill;
using orvanta::screens::wallet::WalletLayout;
using orvanta::screens::wallet::WalletSections;

namespace {

// Builds a WalletState whose two model pointers are parsed from the given JSON texts. The balance
// answer defaults to an empty object, so cases about the wallet alone need not supply one. Both
// fields hold shared pointers to const models.
WalletState stateOf(const QString& wallet, const QString& balance = QStringLiteral("{}")) {
    WalletState state;
    state.walletModel = std::make_shared<const WalletModel>(WalletModel::fromJson(wallet));
    state.balanceModel = std::make_shared<const BalanceModel>(BalanceModel::fromJson(balance));
    return state;
}

// Rounds each width to two decimals so layout results compare exactly with the table. For example,
// 340.6606 becomes 34066.06, is rounded to 34066 and divided back to 340.66.
QList<qreal> rounded(const QList<qreal>& values) {
    QList<qreal> out;
    for (qreal v : values) {
        // Rounding v * 100 rather than v keeps the second decimal. Halves round away from zero.
        out << std::round(v * 100) / 100;
    }
    return out;
}

} // namespace

// Each x_data slot adds named rows. Qt Test then runs the matching x slot once per row, and QFETCH
// reads that row's columns.
class TestWalletSections : public QObject {
    Q_OBJECT

private slots:
    // Statuses 0 and 1 share one pair of colours, whose background has the text colour's RGB under
    // a lower alpha. Statuses 3 and 4 share the text colour but differ in background. An unknown
    // status and an absent one both give empty text and fully transparent colours.
    void statusPills_data() {
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("textColor");
        QTest::addColumn<QRgb>("background");
        // clang-format off
        QTest::newRow("0") << std::optional<qint64>(0) << "در انتظار پرداخت" << 0xFF50A5F1u << 0x3350A5F1u;
        QTest::newRow("1") << std::optional<qint64>(1) << "در حال پردازش" << 0xFF50A5F1u << 0x3350A5F1u;
        QTest::newRow("2") << std::optional<qint64>(2) << "موفق" << 0xFF34C38Fu << 0xFFDAF4EBu;
        QTest::newRow("3") << std::optional<qint64>(3) << "نا موفق" << 0xFFF46A6Au << 0xFFFDE4E4u;
        QTest::newRow("4") << std::optional<qint64>(4) << "انصراف" << 0xFFF46A6Au << 0xFFFEE5E4u;
        // Status 7 lies outside the known 0–4 range, so it falls through to the same blank pill as
        // an absent status.
        QTest::newRow("7") << std::optional<qint64>(7) << "" << 0x00000000u << 0x00000000u;
        QTest::newRow("absent") << std::optional<qint64>() << "" << 0x00000000u << 0x00000000u;
        // clang-format on
    }
    // walletStatusLabel takes std::optional, so "no status" is a separate input from any number.
    void statusPills() {
        QFETCH(std::optional<qint64>, status);
        QFETCH(QString, text);
        QFETCH(QRgb, textColor);
        QFETCH(QRgb, background);
        // The pill's colours are compared through rgba(), so alpha counts: the blank pill must be
        // 0x00000000, not merely black.
        const StatusPill pill = orvanta::screens::wallet::walletStatusLabel(status);
        QCOMPARE(pill.text, text);
        QCOMPARE(pill.textColor.rgba(), textColor);
        QCOMPARE(pill.backgroundColor.rgba(), background);
    }

    // A row opens the order's invoice only with a whole id and the instalment flag: a truncated
    // fractional id would open another order.
    void orderRows_data() {
        // Each row gives an order's JSON and the texts the row must show. An empty target means
        // the row opens nothing.
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("idText");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("target");
        // clang-format off
        QTest::newRow("instalment") << R"({"id":7105,"price":1250000,"createdDate":"2024-03-21T09:30:00","description":"قسط دوم","status":0,"isInstallment":true})" << "7105" << "1,250,000" << "1403/01/02" << "/main/proforma_invoice/7105/true";
        // A price written as 1800000.0 shows without a fraction. A missing createdDate leaves the
        // date text empty.
        QTest::newRow("no instalment") << R"({"id":7102,"price":1800000.0,"status":2,"isInstallment":false})" << "7102" << "1,800,000" << "" << "/main/proforma_invoice/7102/false";
        // 9007199254740993 is 2^53 + 1, which a double cannot hold. The exact digits must survive
        // decoding into both idText and target, so ids are not read through a double.
        QTest::newRow("id beyond a double") << R"({"id":9007199254740993,"isInstallment":false})" << "9007199254740993" << "" << "" << "/main/proforma_invoice/9007199254740993/false";
        // A fractional id and price keep their fraction in the shown texts, but the row opens
        // nothing even though the instalment flag is set.
        QTest::newRow("fractional id") << R"({"id":7101.5,"price":950000.5,"isInstallment":true})" << "7101.5" << "950,000.5" << "" << "";
        // With no id the id text is empty and nothing opens, despite the flag.
        QTest::newRow("no id") << R"({"price":1000,"isInstallment":true})" << "" << "1,000" << "" << "";
        // A whole id without the instalment flag still opens nothing, because the target needs
        // both parts.
        QTest::newRow("no instalment flag") << R"({"id":7103})" << "7103" << "" << "" << "";
        // A negative id is shown as it stands but yields no target.
        QTest::newRow("negative id") << R"({"id":-4,"isInstallment":false})" << "-4" << "" << "" << "";
        // clang-format on
    }
    void orderRows() {
        QFETCH(QString, order);
        QFETCH(QString, idText);
        QFETCH(QString, priceText);
        QFETCH(QString, dateText);
        QFETCH(QString, target);
        // The JSON goes through the same chain as a real answer: wire::decode into a map,
        // Order::fromMap, then OrderRow::fromOrder.
        const OrderRow row = OrderRow::fromOrder(Order::fromMap(wire::decode(order)));
        QCOMPARE(row.idText, idText);
        QCOMPARE(row.priceText, priceText);
        QCOMPARE(row.dateText, dateText);
        // opens must agree with a non-empty target, so the two fields can never disagree.
        QCOMPARE(row.opens, !target.isEmpty());
        QCOMPARE(row.target, target);
    }

    // The last invoice card is empty without an invoice or when its price, description, id and deadline
    // are all absent; otherwise each line shows what the invoice has. A negative price leaves nothing to
    // pay: it shows as 0 and the pay button has no action.
    void lastInvoiceCard_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("deadline");
        QTest::addColumn<bool>("payable");
        // clang-format off
        QTest::newRow("full") << R"({"installPayment":{"id":7105,"price":1250000,"description":"قسط دوم","isInstallment":true,"validDate":"2024-03-21T23:59:00"}})" << false << "قسط دوم" << "مبلغ 1,250,000 تومان" << "مهلت پرداخت 1403/01/02" << true;
        // The deadline alone makes the card non-empty and payable. Payability does not need a
        // price.
        QTest::newRow("only the deadline") << R"({"installPayment":{"validDate":"2024-03-21T23:59:00"}})" << false << "" << "" << "مهلت پرداخت 1403/01/02" << true;
        // The instalment flag is not one of the four fields that fill the card, so an invoice
        // holding only the flag counts as empty and is not payable.
        QTest::newRow("only the instalment flag") << R"({"installPayment":{"isInstallment":true}})" << true << "" << "" << "" << false;
        QTest::newRow("no invoice") << R"({"orders":[]})" << true << "" << "" << "" << false;
        // A zero price is still payable and shows as 0. Only a price below zero removes the pay
        // action.
        QTest::newRow("price 0") << R"({"installPayment":{"id":7105,"price":0}})" << false << "" << "مبلغ 0 تومان" << "" << true;
        QTest::newRow("negative price") << R"({"installPayment":{"id":7105,"price":-1250000}})" << false << "" << "مبلغ 0 تومان" << "" << false;
        // A price near the most negative double takes the same path as any negative price: shown
        // as 0, not payable.
        QTest::newRow("price -1e308") << R"({"installPayment":{"id":7105,"price":-1e308}})" << false << "" << "مبلغ 0 تومان" << "" << false;
        // clang-format on
    }
    void lastInvoiceCard() {
        QFETCH(QString, output);
        QFETCH(bool, empty);
        QFETCH(QString, description);
        QFETCH(QString, amount);
        QFETCH(QString, deadline);
        QFETCH(bool, payable);
        WalletSections sections;
        // Wraps the case's output object in a full wallet answer. The balance answer keeps
        // stateOf's default.
        sections.setState(stateOf(QStringLiteral(R"({"data":{"output":%1}})").arg(output)));
        QCOMPARE(sections.lastInvoice().empty, empty);
        QCOMPARE(sections.lastInvoice().description, description);
        QCOMPARE(sections.lastInvoice().amountText, amount);
        QCOMPARE(sections.lastInvoice().deadlineText, deadline);
        QCOMPARE(sections.lastInvoice().payable, payable);
    }

    // The second balance above the first; fewer than two show those there are, and later ones none.
    void balanceLines_data() {
        // Each balance row gives the balances array and the expected lines, each "amount name"
        // joined by one space.
        QTest::addColumn<QString>("balances");
        QTest::addColumn<QStringList>("lines");
        const QString two =
            R"([{"id":1,"faName":"اعتبار تومانی","availableBalance":250000},{"id":2,"faName":"اعتبار هدیه","availableBalance":100000.5}])";
        // clang-format off
        QTest::newRow("two") << two << QStringList({"100,000.5 اعتبار هدیه", "250,000 اعتبار تومانی"});
        // Of three balances only the first two are used, second first. Each has no faName, so each
        // line ends in the joining space.
        QTest::newRow("three") << R"([{"id":1,"availableBalance":1},{"id":2,"availableBalance":2},{"id":3,"availableBalance":3}])" << QStringList({"2 ", "1 "});
        // A balance without availableBalance has empty amount text, so its line starts with the
        // space.
        QTest::newRow("one") << R"([{"id":1,"faName":"اعتبار تومانی"}])" << QStringList({" اعتبار تومانی"});
        QTest::newRow("none") << "[]" << QStringList();
        // clang-format on
    }
    void balanceLines() {
        QFETCH(QString, balances);
        QFETCH(QStringList, lines);
        WalletSections sections;
        // The tester is attached before setState so it checks every signal the balances model
        // emits during the change. With QtTest reporting, any breach of the model contract fails
        // this case.
        QAbstractItemModelTester tester(sections.balances(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        sections.setState(stateOf(QStringLiteral(R"({"data":{}})"),
                                  QStringLiteral(R"({"data":{"balances":%1}})").arg(balances)));
        QStringList shown;
        for (const auto& line : sections.balanceLines()) {
            // Joining amount and name into one string lets a single QCOMPARE check both the order
            // and each text.
            shown << line.amountText + QLatin1Char(' ') + line.nameText;
        }
        QCOMPARE(shown, lines);
    }

    // Answers that lack their parts show the empty cards and the empty-orders block, never a crash.
    void answersWithoutTheirParts_data() {
        // The orders column is the row count expected from the orders model.
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("orders");
        // clang-format off
        QTest::newRow("no output") << R"({"data":{}})" << R"({"data":{"balances":[]}})" << 0;
        // An answer with no data key at all, paired with an empty balance object.
        QTest::newRow("no data") << R"({"message":"ok"})" << R"({})" << 0;
        // Null orders and null balance data must be treated as absent, not as a crash.
        QTest::newRow("orders null") << R"({"data":{"output":{"orders":null}}})" << R"({"data":null})" << 0;
        // Two orders with nothing else still fill the orders model, while both cards stay empty.
        QTest::newRow("two orders") << R"({"data":{"output":{"orders":[{"id":1},{"id":2}]}}})" << R"({})" << 2;
        // clang-format on
    }
    void answersWithoutTheirParts() {
        QFETCH(QString, wallet);
        QFETCH(QString, balance);
        QFETCH(int, orders);
        WalletSections sections;
        // The orders model is watched from the start, so the later reset to an empty state is also
        // checked.
        QAbstractItemModelTester tester(sections.orders(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        sections.setState(stateOf(wallet, balance));
        QCOMPARE(sections.orders()->rowCount(), orders);
        QCOMPARE(sections.hasOrders(), orders > 0);
        QVERIFY(sections.lastInvoice().empty);
        QVERIFY(sections.balanceLines().isEmpty());
        // Back to no answer at all, as before the first load.
        sections.setState(WalletState());
        QCOMPARE(sections.orders()->rowCount(), 0);
    }

    // The small card's lines keep the learner's text as text.
    void smallCardLinesEscapeTheValues() {
        // A default Order with only a description, so the other small-card lines run on empty
        // fields.
        Order order;
        order.description = QStringLiteral("<b>x</b> & <img src=x>");
        const QStringList lines = OrderRow::fromOrder(order).smallLines;
        // The card always has four lines, even when most fields are empty.
        QCOMPARE(lines.size(), 4);
        // The second line is a grey label and then the description. The description is
        // HTML-escaped, so its markup shows as literal text in the rich-text line instead of
        // acting as tags.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("<font color=\"#999696\">شرح خرید:</font>")));
        QVERIFY(lines.at(1).endsWith(
            QStringLiteral("<font color=\"#555555\">&lt;b&gt;x&lt;/b&gt; &amp; &lt;img src=x&gt;</font>")));
    }

    // The header row is 1016 wide and the orders row 720 wide. The expected widths are per window
    // width.
    void layoutShares_data() {
        QTest::addColumn<double>("windowWidth");
        QTest::addColumn<QList<qreal>>("headerCards");
        QTest::addColumn<QList<qreal>>("columns");
        // A header row of 1016 (1000 after the 16 between the cards) and an orders row of 720.
        // clang-format off
        QTest::newRow("large") << 1280.0 << QList<qreal>({256.2, 743.8}) << QList<qreal>({110, 300, 110, 100, 100});
        // On medium windows the last column is a fixed 90. The remaining 630 is split
        // 110:300:110:100, so 630 × 110 / 620 = 111.77, 630 × 300 / 620 = 304.84 and 630 × 100 /
        // 620 = 101.61.
        QTest::newRow("medium") << 1279.0 << QList<qreal>({340.66, 659.34}) << QList<qreal>({111.77, 304.84, 111.77, 101.61, 90});
        // At 700 and below the cards stack, so each takes the whole 1016. The columns follow the
        // medium rule.
        QTest::newRow("small: stacked") << 700.0 << QList<qreal>({1016, 1016}) << QList<qreal>({111.77, 304.84, 111.77, 101.61, 90});
        // clang-format on
    }
    void layoutShares() {
        QFETCH(double, windowWidth);
        QFETCH(QList<qreal>, headerCards);
        QFETCH(QList<qreal>, columns);
        WalletLayout layout;
        layout.setWindowWidth(windowWidth);
        QCOMPARE(
            rounded({layout.balanceCardWidth(1016, windowWidth), layout.invoiceCardWidth(1016, windowWidth)}),
            headerCards);
        QList<qreal> shown;
        // Column indexes 0 to 4 cover the five order columns.
        for (int column = 0; column < 5; ++column) {
            shown << layout.orderColumnWidth(720, windowWidth, column);
        }
        QCOMPARE(rounded(shown), columns);
        // small() holds at exactly 700, as the comparison is <=.
        QCOMPARE(layout.small(), windowWidth <= 700);
        // 80 is split 1:4:1:2 into 10, 40, 10 and 20. A negative width clamps every share to 0.
        QCOMPARE(rounded(WalletLayout::balanceCardShares(80)), QList<qreal>({10, 40, 10, 20}));
        QCOMPARE(rounded(WalletLayout::balanceCardShares(-5)), QList<qreal>({0, 0, 0, 0}));
    }
};

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication, which suits this file because it
// builds no window.
QTEST_GUILESS_MAIN(TestWalletSections)
#include "tst_wallet_sections.moc"
