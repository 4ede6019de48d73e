// The wallet and pro-forma invoice pages in a right-to-left window, reached through the application's
// route table and an outlet at "/main": their layouts at 600, 1000 and 1400 pixels, the order taps, the
// pay button's spinner and the invoice's summary moving below the basket under 700 pixels.
#include "manual_reply.h"
#include "qml_warnings.h"

#include "fake_gateway.h"
#include "screenshot.h"
#include "test_window.h"

#include "session/task_helpers.h"

#include "app_services/app_services.h"
#include "orvanta/configs/get_it.h"
#include "orvanta/cubits/proforma_invoice/proforma_invoice_cubit.h"
#include "orvanta/routes/app_pages.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/router_outlet.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/widget_kit.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace orvanta::models;
using namespace zentrel_network;
using namespace orvanta::configs;
using namespace orvanta::routes;
using namespace zentrel_widgets;
using orvanta::cubits::wallet::WalletCubit;
using orvanta::cubits::wallet::WalletState;
using testing_support::FakeGateway;
using testing_support::FakeResponse;
using testing_support::TestWindow;

namespace {

// Client id handed to ApiBaseHelper::initialize in start().
const QString kClientId = QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3");
// Every window in this file is 900 tall. The failure case also checks its retry button against
// this height.
constexpr int kHeight = 900;

// Reads a file from the test data directory. If the file cannot be opened it returns an empty
// QString, which callers pass on unchecked.
QString fixture(const char* name) {
    QFile file(QStringLiteral(LUMORA_TEST_DATA_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A solid 258 × 143 image encoded as PNG in memory, served as a basket picture. 143 is also the
// basket line height that checkInvoice expects at 1280 and above.
QByteArray pngOf(QColor color) {
    QImage image(258, 143, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a Bill answer with `lines` basket items, 0 to 3 in these cases, as titles and statuses
// hold three entries. Each item's id and order run from 1. Its image points at /img/<id>.png,
// which show() serves.
QByteArray invoiceAnswer(const QString& baseUrl, int lines) {
    QStringList items;
    const char* titles[] = {"بسته جامع کنکور تجربی - قسط اول", "بسته جامع کنکور تجربی - قسط دوم",
                            "بسته جامع کنکور تجربی - قسط سوم"};
    // Item statuses in basket order, so the first line is status 2 and the third status 0.
    const int statuses[] = {2, 1, 0};
    for (int i = 0; i < lines; ++i) {
        items
            << QStringLiteral(
                   R"({"id":%1,"order":%2,"productId":11,"title":"%3","image":"%4/img/%1.png","status":%5,"orderDateTime":"2024-02-%6T10:00:00"})")
                   .arg(i + 1)
                   .arg(i + 1)
                   .arg(QString::fromUtf8(titles[i]), baseUrl)
                   .arg(statuses[i])
                   .arg(10 + i);
    }
    // The totals do not change with `lines`. Price 4,500,000 less gift 100,000 is the 4,400,000
    // the payable row must show.
    return QStringLiteral(
               R"({"data":{"output":{"price":4500000,"discount":450000,"gift":100000,"giftTitle":null,"payedPrice":1350000,"status":1,"orderItems":[%1]}}})")
        .arg(items.join(QLatin1Char(',')))
        .toUtf8();
}

// What a one-line text shows in its width: its text, elided as the item elides it.
QString shownText(QQuickItem* text) {
    // Rebuilds what the text item draws: its font, elide mode and width less its horizontal
    // padding go into QFontMetricsF::elidedText. This lets a case check how an overlong amount is
    // cut without reading pixels.
    const QFont font = text->property("font").value<QFont>();
    // The QML elide property comes back as an int and is cast to Qt::TextElideMode.
    const auto mode = Qt::TextElideMode(text->property("elide").toInt());
    const qreal width =
        text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    return QFontMetricsF(font).elidedText(text->property("text").toString(), mode, width);
}

// A wallet whose orders and balances hold amounts no column can hold: -1e308 (a sign and 309 digits)
// and 1e308; the last invoice's price is filled in.
const QString kHugeWallet = QStringLiteral(
    R"({"data":{"output":{"installPayment":{"id":7105,"price":{PRICE},"description":"قسط دوم",)"
    R"("isInstallment":true,"validDate":"2024-03-27T23:59:00"},"orders":[)"
    R"({"id":7105,"price":-1e308,"createdDate":"2024-03-20T10:00:00","description":"قسط دوم","status":0,)"
    R"("isInstallment":true},{"id":7104,"price":1e308,"createdDate":"2024-03-16T10:00:00",)"
    R"("description":"خرید دوره","status":2,"isInstallment":false}]}}})");
// The first balance is 1e308 and the second -1e308. The page shows them reversed, so -1e308 is the
// upper line.
const QString kHugeBalance =
    QStringLiteral(R"({"data":{"balances":[{"id":1,"faName":"اعتبار تومانی","availableBalance":1e308},)"
                   R"({"id":2,"faName":"اعتبار هدیه","availableBalance":-1e308}]}})");

} // namespace

// Qt Test runs cleanup() after every case, so each case builds its own gateway, client, router,
// window and wallet holder through start().
class TestWalletViews : public QObject {
    Q_OBJECT

private:
    // Fake HTTP server. Cases register answers per method and target, and read back the requests
    // it received.
    std::unique_ptr<FakeGateway> m_gateway;
    std::shared_ptr<ApiBaseHelper> m_api;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<TestWindow> m_window;
    QTemporaryDir m_documents;
    // Read each time the wallet request runs, not copied into the factory.
    QString m_walletAnswer;
    QString m_balanceAnswer;
    // Each browser-address request waits here until the case completes it, so the spinner can be
    // seen mid-request.
    wallet_test::ManualReplies<std::shared_ptr<const OpenBrowserModel>> m_browserAnswers;
    // Each address the holder hands to its opener, in order. nullopt when the answer had no URL.
    std::vector<std::optional<QString>> m_opened;

    // The first call builds the holder through the factory registered in start(). Later calls
    // return the same instance until getIt() is reset.
    WalletCubit* cubit() { return getIt().get<WalletCubit>().get(); }

    // The wallet's holder answers from m_walletAnswer at once and asks the test for browser addresses;
    // the invoice goes to the fake gateway through the application's client. With `throughGateway` the
    // wallet's holder too asks the fake gateway, through the application's repository, and its first
    // load is left to the case.
    void start(const QString& walletAnswer, bool throughGateway = false,
               const QString& balanceAnswer = fixture("balance.json")) {
        // Saved before the factory is registered, because its request lambdas read these members.
        m_walletAnswer = walletAnswer;
        m_balanceAnswer = balanceAnswer;
        // A new gateway each case, so request counts start from zero.
        m_gateway = std::make_unique<FakeGateway>();
        app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
        // The client points at the fake gateway, so the invoice page's Bill requests, and the
        // wallet's own requests with throughGateway, reach it.
        m_api = ApiBaseHelper::initialize(
            m_gateway->baseUrl(), [] {}, [](const CustomBehaviorModel&) {}, kClientId,
            {[] { return true; }, [] { return QStringLiteral("token"); }, [] {}, {}},
            app_services::AppServices::instance().typeRegistry());
        // Clears earlier registrations and waits for the reset to finish before the new factory is
        // registered.
        auto reset = getIt().reset();
        testing_support::finish(reset);
        // Lazy: the factory runs on the first get(), either from cubit() below or when a view
        // first asks for the holder.
        getIt().registerLazySingleton<WalletCubit>([this, throughGateway] {
            if (throughGateway) {
                // The real services, so the wallet and balance requests go to the fake gateway and
                // cases can fail or count them.
                auto* holder =
                    new WalletCubit(WalletCubit::Services::from(app_services::AppServices::instance()));
                // C++ ownership keeps the QML engine from deleting the holder when views drop it.
                // The shared_ptr deleter uses deleteLater, so deletion waits for the event loop.
                QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
                return std::shared_ptr<WalletCubit>(holder,
                                                    [](WalletCubit* dropped) { dropped->deleteLater(); });
            }
            // The wallet and balance coroutines co_return at once from the stored texts. The
            // browser request returns the next pending manual reply, which the case completes.
            WalletCubit::Requests requests{
                [this]() -> QCoro::Task<WalletState::Wallet> {
                    co_return std::make_shared<const WalletModel>(WalletModel::fromJson(m_walletAnswer));
                },
                [this]() -> QCoro::Task<WalletState::Balance> {
                    co_return std::make_shared<const BalanceModel>(BalanceModel::fromJson(m_balanceAnswer));
                },
                [this](QString) {
                    return m_browserAnswers.next();
                }};
            // The opener records each address in m_opened. The third callback ignores its text.
            auto* holder = new WalletCubit(WalletCubit::Services{
                std::move(requests), [this](std::optional<QString> address) { m_opened.push_back(address); },
                [](const QString&) {
                }});
            // As the application's: the views never own it.
            QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
            return std::shared_ptr<WalletCubit>(holder, [](WalletCubit* dropped) { dropped->deleteLater(); });
        });
        // With throughGateway the case registers gateway routes first and calls getData() itself.
        if (!throughGateway) {
            // The first load runs here, so the page shows loaded data at once.
            cubit()->getData();
            // Checked straight after getData(), which the immediate co_return of both requests
            // allows.
            QCOMPARE(cubit()->state().status, orvanta::cubits::wallet::Status::loaded);
        }

        // The application's own route table. The guard passed to routes() always answers true.
        m_router = std::make_unique<Router>(AppPages::routes([] { return true; }));
        // Pages navigate through AppServices' router. cleanup() clears it before the router is
        // destroyed.
        app_services::AppServices::instance().setRouter(m_router.get());
        m_window = std::make_unique<TestWindow>();
        // The widget kit gets the assets directory and the per-case temporary documents directory.
        installWidgetKit(*m_window->engine(), QStringLiteral(LUMORA_ASSETS_DIR), m_documents.path());
    }

    void show(int width, const QString& location) {
        // One distinct colour per picture, for /img/1.png to /img/3.png, so screenshots tell the
        // lines apart.
        const QColor colours[] = {QColor("#4F7CAC"), QColor("#C0A36E"), QColor("#7E9F6A")};
        for (int i = 0; i < 3; ++i) {
            m_gateway->on("GET", QByteArray("/img/") + QByteArray::number(i + 1) + ".png",
                          FakeResponse::text(200, pngOf(colours[i]), "image/png"));
        }
        // An outlet anchored at "/main" fills the window and shows whichever page the router picks
        // under that prefix.
        QVERIFY(m_window->load(
            "import Orvanta.Routes",
            "RouterOutlet { objectName: \"MainOutlet\"; anchors.fill: parent; anchor: \"/main\" }", width,
            kHeight));
        // Navigates only after the outlet exists, so the outlet sees the change.
        QVERIFY(m_router->toNamed(location));
        // The page may appear after the event loop has run, so this polls.
        QTRY_VERIFY(page());
        QVERIFY(settle());
    }

    [[nodiscard]] QQuickItem* page() const {
        // Returns nullptr when there is no window or outlet yet, which lets QTRY_VERIFY(page())
        // poll safely.
        auto* outlet = m_window ? m_window->find<RouterOutlet>(QStringLiteral("MainOutlet")) : nullptr;
        return outlet ? outlet->currentPage() : nullptr;
    }
    [[nodiscard]] QQuickItem* find(const char* name) const {
        return m_window->find(QString::fromLatin1(name));
    }
    [[nodiscard]] bool isShown(const char* name) const {
        QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    // Counts requests by target only, whatever their method.
    [[nodiscard]] int requestsFor(const QByteArray& target) const {
        return int(std::count_if(m_gateway->requests().begin(), m_gateway->requests().end(),
                                 [&](const auto& request) { return request.target == target; }));
    }
    // findItems returns every item with the name, including delegates hidden by the layout for the
    // other width. Only visible ones are kept, in findItems' order, which the cases index into.
    [[nodiscard]] QList<QQuickItem*> visibleItems(const char* name) const {
        QList<QQuickItem*> shown;
        for (QQuickItem* item : m_window->findItems(QString::fromLatin1(name))) {
            if (item->isVisible()) {
                shown << item;
            }
        }
        return shown;
    }
    // Lays out every positioner and layout of the window now, innermost first, as the next frame would;
    // twice, for sizes that depend on what the first pass placed.
    bool settle() const {
        // The lambda captures its own std::function by reference so it can recurse. Children are
        // polished before their parent.
        const std::function<void(QQuickItem*)> polish = [&polish](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                polish(child);
            }
            item->ensurePolished();
        };
        // A second pass lays out again with the sizes the first pass placed.
        for (int pass = 0; pass < 2; ++pass) {
            polish(m_window->window()->contentItem());
        }
        // Always true, so callers can wrap it in QVERIFY.
        return true;
    }
    // Scrolls the wallet's list so that `item` is in the window.
    void reveal(QQuickItem* item) const {
        QQuickItem* list = find("walletList");
        auto* content = list->property("contentItem").value<QQuickItem*>();
        // Puts the item about 100 px below the list's top. The offset is clamped at 0 so the list
        // never scrolls above its start.
        list->setProperty("contentY", std::max(0.0, item->mapToItem(content, QPointF()).y() - 100));
    }
    void tap(QQuickItem* item) const {
        reveal(item);
        QVERIFY(settle());
        // The click lands where the item now is, so reveal and settle must run first.
        m_window->click(item);
    }
    static QRectF sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The receipt as a window of `width` shows it, with `lines` basket lines.
    void checkInvoice(int width, int lines) {
        // 700 is the switch point: wider windows put the summary beside the basket and show the
        // title.
        const bool wide = width > 700;
        QVERIFY(settle());
        const QList<QQuickItem*> basket = visibleItems("basketItem");
        QCOMPARE(basket.size(), lines);
        const QList<QQuickItem*> summaries = visibleItems("paymentInformation");
        // Exactly one summary is visible, even though the page may hold one for each layout.
        QCOMPARE(summaries.size(), 1);
        const QRectF summary = sceneRect(summaries.first());
        QQuickItem* title = find("invoicePageTitle");
        QCOMPARE(title && title->isVisible(), wide);
        if (wide) {
            // At the end (the left), beside the basket's column even when the basket is empty.
            QVERIFY2(summary.right() <= width / 2.0, qPrintable(QStringLiteral("summary %1..%2 at %3")
                                                                    .arg(summary.left())
                                                                    .arg(summary.right())
                                                                    .arg(width)));
        }
        if (lines > 0) {
            const QRectF first = sceneRect(basket.first());
            const QRectF last = sceneRect(basket.last());
            // Basket line heights: 143 at 1280 and above, 108 on other wide windows, 340 when
            // small.
            QCOMPARE(first.height(), width >= 1280 ? 143.0 : wide ? 108.0 : 340.0);
            if (wide) {
                // Wide: the summary and the first line share a top, and the basket lies to the
                // summary's right.
                QCOMPARE(summary.top(), first.top());
                QVERIFY2(first.left() > summary.right(),
                         "the basket stands at the start, right of the summary");
            } else {
                // Small: the summary starts below the last line and matches its width.
                QVERIFY(summary.top() >= last.bottom());
                QCOMPARE(summary.width(), first.width());
            }
            // The second visible status label belongs to the line whose id and order are both 2.
            QCOMPARE(visibleItems("basketStatusLabel").at(1)->property("text").toString(),
                     QStringLiteral("قسط 2"));
        }
        // Checked for every basket size, the empty one included, since invoiceAnswer's totals
        // don't depend on the lines.
        QCOMPARE(visibleItems("payableRowAmount").value(0)->property("text").toString(),
                 QStringLiteral("4,400,000 تومان"));
    }

private slots:
    void cleanup() {
        // The window goes first so no view reads services that are about to be torn down.
        m_window.reset();
        // The router is cleared from AppServices before it is deleted.
        app_services::AppServices::instance().setRouter(nullptr);
        m_router.reset();
        // Resetting getIt() drops the wallet holder, whose deleter schedules deleteLater.
        auto reset = getIt().reset();
        testing_support::finish(reset);
        m_api.reset();
        m_gateway.reset();
        // Every case starts from fresh services, once no view can read the old ones.
        app_services::AppServices::reset();
        // Clears the recorded addresses and the pending browser replies for the next case.
        m_opened.clear();
        m_browserAnswers = {};
    }

    // The header cards side by side (the balance at the start, the right) or stacked; the column titles
    // and the boxed rows only on large and medium screens.
    void walletAtWidths_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The smallest width every status pill must reach at that window width.
        QTest::addColumn<qreal>("labelWidth");
        QTest::newRow("600") << 600 << false << 90.0;
        QTest::newRow("1000") << 1000 << true << 90.0;
        QTest::newRow("1400") << 1400 << true << 100.0;
    }
    void walletAtWidths() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(qreal, labelWidth);
        // The wallet holder loads from the wallet.json fixture text inside start().
        start(fixture("wallet.json"));
        show(width, QStringLiteral("/main/wallet"));
        QCOMPARE(page()->objectName(), QStringLiteral("WalletPage"));

        QQuickItem* balance = find("balanceCard");
        QQuickItem* invoice = find("lastProformaInvoiceCard");
        QVERIFY(balance && invoice);
        const QRectF b = sceneRect(balance);
        const QRectF i = sceneRect(invoice);
        if (wide) {
            // Wide: the cards share a top, and the balance card is on the right.
            QCOMPARE(b.top(), i.top());
            QVERIFY2(b.left() > i.right(), "the balance card stands at the start, right of the invoice card");
            // Card height is 140 at 1280 and above, 136 on the 1000 window.
            QCOMPARE(b.height(), width >= 1280 ? 140.0 : 136.0);
            QCOMPARE(i.height(), b.height());
        } else {
            // Small: the cards share a left edge and a width, and the invoice card sits below the
            // balance card.
            QCOMPARE(b.left(), i.left());
            QCOMPARE(b.width(), i.width());
            QVERIFY(i.top() >= b.bottom());
            QCOMPARE(b.height(), 140.0);
        }
        QCOMPARE(find("paymentReportHeader")->isVisible(), wide);
        QCOMPARE(find("ordersBoxSurface")->isVisible(), wide);
        // The fixture holds six orders: six boxed rows when wide, six small cards otherwise.
        QCOMPARE(visibleItems("paymentReportLarge").size(), wide ? 6 : 0);
        QCOMPARE(visibleItems("paymentReportSmall").size(), wide ? 0 : 6);
        // Five dividers separate the six rows.
        QCOMPARE(visibleItems("walletDivider").size(), 5);
        QVERIFY(!find("noBody")->isVisible());

        // The amounts: the second balance above the first.
        const QList<QQuickItem*> amounts = visibleItems("balanceAmount");
        QCOMPARE(amounts.size(), 2);
        // The upper amount is the fixture's second balance.
        QCOMPARE(amounts.at(0)->property("text").toString(), QStringLiteral("100,000"));
        QVERIFY(sceneRect(amounts.at(0)).bottom() <= sceneRect(amounts.at(1)).top());
        QVERIFY(sceneRect(amounts.at(1)).bottom() <= b.bottom());
        QCOMPARE(find("lastInvoiceAmount")->property("text").toString(),
                 QStringLiteral("مبلغ 1,250,000 تومان"));
        QCOMPARE(find("lastInvoiceDeadline")->property("text").toString(),
                 QStringLiteral("مهلت پرداخت 1403/01/08"));
        // The pay button stands at the end (left) inside its card.
        QCOMPARE(visibleItems("paymentButton").size(), 1);
        const QRectF pay = sceneRect(visibleItems("paymentButton").first());
        // The pay button must lie inside the invoice card and nearer its left edge.
        QVERIFY(i.contains(pay));
        QVERIFY(pay.left() - i.left() < i.right() - pay.right());

        const QList<QQuickItem*> labels = visibleItems("walletStatusLabel");
        QCOMPARE(labels.size(), 6);
        QCOMPARE(labels.at(0)->property("text").toString(), QStringLiteral("در انتظار پرداخت"));
        QCOMPARE(labels.at(4)->property("text").toString(), QStringLiteral("انصراف"));
        // The sixth order's status has no label, so its pill shows no text and no background.
        QCOMPARE(labels.at(5)->property("text").toString(), QString());
        QCOMPARE(labels.at(5)->property("backgroundColor").value<QColor>().alpha(), 0);
        for (QQuickItem* label : labels) {
            QVERIFY(label->width() >= labelWidth);
        }
        // saveScreenshot returns the saved file's path. An empty path fails the case.
        QVERIFY(!testing_support::saveScreenshot(m_window->window(), QStringLiteral("wallet_%1").arg(width))
                     .isEmpty());
    }

    // No orders and no last invoice: the empty texts, under the column titles on large and medium screens.
    void emptyWallet_data() { walletAtWidths_data(); }
    void emptyWallet() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        start(fixture("wallet_empty.json"));
        show(width, QStringLiteral("/main/wallet"));
        QQuickItem* empty = find("lastInvoiceEmptyBody");
        QVERIFY(empty && empty->isVisible());
        // The expected empty text includes its trailing space.
        QCOMPARE(empty->property("text").toString(), QStringLiteral("پیش فاکتوری به ثبت نرسیده است "));
        QVERIFY(visibleItems("paymentButton").isEmpty());
        QQuickItem* noBody = find("noBodyText");
        QVERIFY(noBody && noBody->isVisible());
        QCOMPARE(noBody->property("text").toString(), QStringLiteral("سفارش به ثبت نرسیده است"));
        QCOMPARE(find("paymentReportHeader")->isVisible(), wide);
        // The header is looked up even when hidden on small windows; the empty text must not start
        // above it.
        QVERIFY(sceneRect(noBody).top() >= sceneRect(find("paymentReportHeader")).top());
        QVERIFY(visibleItems("paymentReportItem").isEmpty());
        QVERIFY(
            !testing_support::saveScreenshot(m_window->window(), QStringLiteral("wallet_empty_%1").arg(width))
                 .isEmpty());
    }

    // A tap on an order opens its pro-forma invoice; back leads to the same wallet page. An order whose id
    // has a fraction, or that has no id, takes no tap.
    void orderTapOpensItsInvoice_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("600") << 600;
        QTest::newRow("1400") << 1400;
    }
    void orderTapOpensItsInvoice() {
        QFETCH(int, width);
        start(fixture("wallet.json"));
        // Both invoice visits below get the same two-line answer.
        m_gateway->on("POST", "/orvanta/api/Basket/Bill",
                      FakeResponse::json(200, invoiceAnswer(m_gateway->baseUrl(), 2)));
        show(width, QStringLiteral("/main/wallet"));
        // Kept to check that going back returns the same page object, not a rebuilt one.
        QQuickItem* wallet = page();
        const QList<QQuickItem*> rows = visibleItems("paymentReportItem");
        QCOMPARE(rows.size(), 6);

        // Taps on the third and sixth rows must leave the router where it was.
        tap(rows.at(2));
        tap(rows.at(5));
        QCOMPARE(m_router->location(), QStringLiteral("/main/wallet"));

        // The second row opens order 7104 without the instalment flag.
        tap(rows.at(1));
        QCOMPARE(m_router->location(), QStringLiteral("/main/proforma_invoice/7104/false"));
        // back() must return to the same wallet page object.
        m_router->back();
        QCOMPARE(page(), wallet);

        // The first row opens order 7105 with the flag.
        tap(rows.at(0));
        QCOMPARE(m_router->location(), QStringLiteral("/main/proforma_invoice/7105/true"));
        QTRY_COMPARE(page()->objectName(), QStringLiteral("ProformaInvoicePage"));
        QTRY_COMPARE(visibleItems("basketItem").size(), 2);
        QByteArrayList bills;
        // Each visit posted a Bill request, in order. The id goes as a string and the flag as a
        // bool.
        for (const auto& request : m_gateway->requests()) {
            if (request.target == "/orvanta/api/Basket/Bill") {
                bills << request.body;
            }
        }
        QCOMPARE(bills, QByteArrayList({R"({"id":"7104","isInstallment":false})",
                                        R"({"id":"7105","isInstallment":true})"}));
    }

    // The pay button's spinner runs while its address is asked for; the transactions button keeps still.
    void payButtonSpinner() {
        start(fixture("wallet.json"));
        show(1000, QStringLiteral("/main/wallet"));
        // value(0) gives nullptr when no pay button is visible, which the QVERIFY below catches.
        QQuickItem* pay = visibleItems("paymentButton").value(0);
        QVERIFY(pay);
        QQuickItem* transactions = find("moreDetailsTextButton");
        // The browser reply stays pending, so the button is still spinning when checked.
        m_window->click(pay);
        QVERIFY(pay->property("isLoadingMode").toBool());
        QVERIFY(!transactions->property("isLoadingMode").toBool());
        // Presses while it spins ask for nothing more.
        m_window->click(pay);
        QCOMPARE(m_browserAnswers.count(), 1);

        auto answer = std::make_shared<OpenBrowserModel>();
        answer->url = QStringLiteral("https://pay.example.com/p");
        // Completing the reply stops the spinner and passes its URL to the opener.
        m_browserAnswers.last().complete(answer);
        QVERIFY(!pay->property("isLoadingMode").toBool());
        QCOMPARE(m_opened.size(), std::size_t(1));
        QCOMPARE(m_opened.front(), QStringLiteral("https://pay.example.com/p"));

        // The transactions button uses the same browser-address path, with its own spinner.
        m_window->click(transactions);
        QVERIFY(transactions->property("isLoadingMode").toBool());
        QVERIFY(!pay->property("isLoadingMode").toBool());
        // An answer with no URL reaches the opener as nullopt.
        m_browserAnswers.last().complete(std::make_shared<const OpenBrowserModel>());
        QVERIFY(!transactions->property("isLoadingMode").toBool());
        QCOMPARE(m_opened.size(), std::size_t(2));
        QCOMPARE(m_opened.back(), std::nullopt);
    }

    // Amounts past what a column holds fit it, cut at their end so the sign stays; a negative amount to
    // pay shows as 0 and its pay button is the kit's grey, inert one.
    void outOfRangeAmounts_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("amount"); // how the invoice's amount starts
        QTest::addColumn<bool>("payable");
        // clang-format off
        QTest::newRow("600, negative price") << 600 << false << "-1e308" << "مبلغ 0 تومان" << false;
        QTest::newRow("1000, negative price") << 1000 << true << "-1e308" << "مبلغ 0 تومان" << false;
        QTest::newRow("1400, negative price") << 1400 << true << "-1e308" << "مبلغ 0 تومان" << false;
        // 1e308 has 309 digits. 309 is a multiple of 3, so grouping starts with "100,000,".
        QTest::newRow("600, huge price") << 600 << false << "1e308" << "مبلغ 100,000," << true;
        QTest::newRow("1400, huge price") << 1400 << true << "1e308" << "مبلغ 100,000," << true;
        // clang-format on
    }
    void outOfRangeAmounts() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(QString, price);
        QFETCH(QString, amount);
        QFETCH(bool, payable);
        // Fills the {PRICE} placeholder in the last invoice with the row's price text.
        start(QString(kHugeWallet).replace(QStringLiteral("{PRICE}"), price), false, kHugeBalance);
        show(width, QStringLiteral("/main/wallet"));

        QQuickItem* invoice = find("lastProformaInvoiceCard");
        QQuickItem* invoiceAmount = visibleItems("lastInvoiceAmount").value(0);
        QVERIFY(invoice && invoiceAmount);
        // Only the start is compared, as the rest is cut by eliding.
        QVERIFY2(shownText(invoiceAmount).startsWith(amount), qPrintable(shownText(invoiceAmount)));
        QVERIFY(sceneRect(invoice).contains(sceneRect(invoiceAmount)));
        QQuickItem* pay = visibleItems("paymentButton").value(0);
        QVERIFY(pay);
        QVERIFY(sceneRect(invoice).contains(sceneRect(pay)));
        QCOMPARE(pay->property("hasAction").toBool(), payable);
        // A press on an inert button must not ask for an address.
        m_window->click(pay);
        QCOMPARE(m_browserAnswers.count(), payable ? 1 : 0);
        if (payable) {
            // Completes the pending reply so nothing is left running at cleanup.
            m_browserAnswers.last().complete(std::make_shared<const OpenBrowserModel>());
        }

        // The balances: -1e308 above 1e308, each within the card and cut, the sign kept.
        QQuickItem* balance = find("balanceCard");
        const QList<QQuickItem*> balances = visibleItems("balanceAmount");
        QCOMPARE(balances.size(), 2);
        for (QQuickItem* line : balances) {
            // The failure message gives both widths, to show how far a line overflows its card.
            QVERIFY2(sceneRect(balance).contains(sceneRect(line)),
                     qPrintable(QStringLiteral("%1 wide in a card of %2")
                                    .arg(sceneRect(line).width())
                                    .arg(sceneRect(balance).width())));
            // Each amount is too long for its line, so the item reports itself truncated.
            QVERIFY(line->property("truncated").toBool());
        }
        // -1e308 shows first and keeps its minus sign, because the cut falls at the end.
        QVERIFY2(shownText(balances.at(0)).startsWith(QStringLiteral("-100,000,")),
                 qPrintable(shownText(balances.at(0))));
        QVERIFY(shownText(balances.at(1)).startsWith(QStringLiteral("100,000,")));
        // The names beside them are not pushed out of the card.
        for (QQuickItem* name : visibleItems("balanceName")) {
            QVERIFY(sceneRect(balance).contains(sceneRect(name)));
        }

        // The orders: on wide screens each price within its column with its sign; on small ones each
        // line within its card, on at most two lines.
        if (wide) {
            const QList<QQuickItem*> prices = visibleItems("orderPrice");
            QCOMPARE(prices.size(), 2);
            QVERIFY(shownText(prices.at(0)).startsWith(QStringLiteral("-100,000,")));
            QVERIFY(shownText(prices.at(1)).startsWith(QStringLiteral("100,000,")));
            for (QQuickItem* cell : prices) {
                QVERIFY(cell->property("truncated").toBool());
            }
        } else {
            const QList<QQuickItem*> cards = visibleItems("paymentReportSmall");
            QCOMPARE(cards.size(), 2);
            for (QQuickItem* line : visibleItems("smallViewRowClimeText")) {
                // A line only has to lie inside one of the small cards.
                QVERIFY(std::any_of(cards.begin(), cards.end(), [&](QQuickItem* card) {
                    return sceneRect(card).contains(sceneRect(line));
                }));
                // Wrapped lines may take two lines but no more.
                QVERIFY(line->property("lineCount").toInt() <= 2);
            }
        }
        QVERIFY(!testing_support::saveScreenshot(
                     m_window->window(), QStringLiteral("wallet_out_of_range_%1_%2").arg(width).arg(price))
                     .isEmpty());
    }

    // The receipt's amounts past what their row holds: cut at their end, sign kept; nothing to pay.
    void outOfRangeInvoiceAmounts_data() { walletAtWidths_data(); }
    void outOfRangeInvoiceAmounts() {
        QFETCH(int, width);
        start(fixture("wallet.json"));
        QByteArray answer = invoiceAnswer(m_gateway->baseUrl(), 1);
        // A price of -1e308 less a gift of 1e308 is far below 0, so the payable row shows 0.
        answer.replace("\"price\":4500000", "\"price\":-1e308").replace("\"gift\":100000", "\"gift\":1e308");
        m_gateway->on("POST", "/orvanta/api/Basket/Bill", FakeResponse::json(200, answer));
        show(width, QStringLiteral("/main/proforma_invoice/7105/true"));
        QTRY_COMPARE(visibleItems("payableRowAmount").size(), 1);
        // Polls because the answer arrives after the page is shown.
        QTRY_COMPARE(visibleItems("payableRowAmount").first()->property("text").toString(),
                     QStringLiteral("0 تومان"));
        QVERIFY(settle());
        QQuickItem* summary = visibleItems("paymentInformation").value(0);
        QQuickItem* price = visibleItems("priceRowAmount").value(0);
        QQuickItem* gift = visibleItems("giftRowAmount").value(0);
        QVERIFY(summary && price && gift);
        // The price and gift cells must stay inside the summary and report truncation.
        for (QQuickItem* amount : {price, gift}) {
            QVERIFY(sceneRect(summary).contains(sceneRect(amount)));
            QVERIFY(amount->property("truncated").toBool());
        }
        QVERIFY2(shownText(price).startsWith(QStringLiteral("-100,000,")), qPrintable(shownText(price)));
        QVERIFY2(shownText(gift).startsWith(QStringLiteral("100,000,")), qPrintable(shownText(gift)));
        QVERIFY(!testing_support::saveScreenshot(m_window->window(),
                                                 QStringLiteral("invoice_out_of_range_%1").arg(width))
                     .isEmpty());
    }

    // The receipt: beside the basket with the title on large and medium screens; below it without the
    // title on small ones, also when the window is resized across 700 pixels.
    void invoiceAtWidths_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        // Three basket lines at each width, plus empty baskets at both ends.
        QTest::newRow("600") << 600 << 3;
        QTest::newRow("1000") << 1000 << 3;
        QTest::newRow("1400") << 1400 << 3;
        QTest::newRow("600, empty basket") << 600 << 0;
        QTest::newRow("1400, empty basket") << 1400 << 0;
    }
    void invoiceAtWidths() {
        QFETCH(int, width);
        QFETCH(int, lines);
        start(fixture("wallet.json"));
        m_gateway->on("POST", "/orvanta/api/Basket/Bill",
                      FakeResponse::json(200, invoiceAnswer(m_gateway->baseUrl(), lines)));
        show(width, QStringLiteral("/main/proforma_invoice/7105/true"));
        // Polls until the Bill answer has reached the page.
        QTRY_COMPARE(visibleItems("payableRowAmount").size(), 1);
        QTRY_COMPARE(visibleItems("payableRowAmount").first()->property("text").toString(),
                     QStringLiteral("4,400,000 تومان"));
        checkInvoice(width, lines);
        // A failed check inside checkInvoice returns only from that helper, so the case stops here
        // itself.
        if (QTest::currentTestFailed()) {
            return;
        }
        // The pictures are in and faded in.
        QTRY_COMPARE(visibleItems("zentrelFadeInImageNetwork").size(), lines);
        for (QQuickItem* picture : visibleItems("zentrelFadeInImageNetwork")) {
            QTRY_COMPARE(picture->opacity(), 1.0);
        }
        const QString suffix = lines == 0 ? QStringLiteral("_empty") : QString();
        QVERIFY(!testing_support::saveScreenshot(m_window->window(),
                                                 QStringLiteral("invoice_%1%2").arg(width).arg(suffix))
                     .isEmpty());

        // Across 700 pixels the summary moves and the title comes or goes.
        const int other = width > 700 ? 650 : 1000;
        m_window->resize(other, kHeight);
        // Waits for the page to take the new width before checking the layout again.
        QTRY_COMPARE(page()->width(), qreal(other));
        checkInvoice(other, lines);
    }

    // A failed load shows the failure view with the gateway's message over the whole page; its retry
    // loads again (both wallet requests for the wallet) and the loaded page follows.
    void failureViewAndRetry_data() {
        // failing is the target refused at first: the wallet endpoint for the wallet page, Bill
        // for the invoice.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<int>("width");
        QTest::newRow("wallet, 600") << "/main/wallet" << QByteArray("/orvanta/api/Basket/Wallet") << 600;
        QTest::newRow("wallet, 1400") << "/main/wallet" << QByteArray("/orvanta/api/Basket/Wallet") << 1400;
        QTest::newRow("invoice, 600")
            << "/main/proforma_invoice/7105/true" << QByteArray("/orvanta/api/Basket/Bill") << 600;
        QTest::newRow("invoice, 1400")
            << "/main/proforma_invoice/7105/true" << QByteArray("/orvanta/api/Basket/Bill") << 1400;
    }
    void failureViewAndRetry() {
        QFETCH(QString, location);
        QFETCH(QByteArray, failing);
        QFETCH(int, width);
        // For the wallet case the holder goes through the gateway, so the wallet request can fail
        // there.
        const bool wallet = location == QLatin1String("/main/wallet");
        start(fixture("wallet.json"), wallet);
        const QByteArray balance = "/Wallet/api/Credit/BalanceV2";
        const FakeResponse refused = FakeResponse::json(500, R"({"message":"سرویس پرداخت پاسخ نداد"})");
        // The wallet request is a GET and the Bill request a POST. Both refusals carry a message
        // in the body.
        m_gateway->on(wallet ? "GET" : "POST", failing, refused);
        // The balance request succeeds, so only the wallet request fails.
        m_gateway->on("GET", balance, FakeResponse::json(200, fixture("balance.json").toUtf8()));
        if (wallet) {
            // With throughGateway, start() leaves the first load to the case, after the routes
            // exist.
            cubit()->getData();
        }
        show(width, location);
        QTRY_VERIFY(isShown("zentrelFailureRetry"));
        // The message shown is the one from the refusal's body.
        QCOMPARE(find("zentrelFailureMessage")->property("text").toString(),
                 QStringLiteral("سرویس پرداخت پاسخ نداد"));
        QVERIFY(!isShown("zentrelSpinner"));
        const char* loaded = wallet ? "balanceCard" : "paymentInformation";
        // The loaded marker (balance card or summary) must be absent while the failure view shows.
        QVERIFY(visibleItems(loaded).isEmpty());
        // The retry within the window.
        QVERIFY(QRectF(0, 0, width, kHeight).contains(sceneRect(find("zentrelFailureRetry"))));
        QVERIFY(!testing_support::saveScreenshot(
                     m_window->window(),
                     QStringLiteral("%1_failure_%2").arg(wallet ? "wallet" : "invoice").arg(width))
                     .isEmpty());

        // One failed attempt so far. The wallet load also asked for the balance once.
        const int failed = requestsFor(failing);
        QCOMPARE(failed, 1);
        if (wallet) {
            QCOMPARE(requestsFor(balance), 1);
            // The same route now answers with the fixture, so the retry succeeds.
            m_gateway->on("GET", failing, FakeResponse::json(200, fixture("wallet.json").toUtf8()));
        } else {
            m_gateway->on("POST", failing, FakeResponse::json(200, invoiceAnswer(m_gateway->baseUrl(), 1)));
        }
        m_window->click(find("zentrelFailureRetry"));
        QTRY_COMPARE(visibleItems(loaded).size(), 1);
        QVERIFY(!isShown("zentrelFailureRetry"));
        // The retry asks again: the failing target a second time, and the balance too for the
        // wallet.
        QCOMPARE(requestsFor(failing), 2);
        if (wallet) {
            QCOMPARE(requestsFor(balance), 2);
            QCOMPARE(find("lastInvoiceAmount")->property("text").toString(),
                     QStringLiteral("مبلغ 1,250,000 تومان"));
        } else {
            QTRY_COMPARE(visibleItems("basketItem").size(), 1);
        }
    }

    // The payable amount as the page shows it: never below 0, and the price less the gift in decimal.
    void payableAmountOnThePage_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("payable");
        // A gift above the price gives 0, never a negative amount.
        QTest::newRow("gift above the price")
            << QByteArray(R"({"price":100000,"gift":250000,"orderItems":[]})") << QStringLiteral("0 تومان");
        QTest::newRow("a gift of the whole price")
            << QByteArray(R"({"price":250000,"gift":250000,"orderItems":[]})") << QStringLiteral("0 تومان");
        // 1,000,000.3 less 0.1 must show as 1,000,000.2, the decimal difference.
        QTest::newRow("fractions") << QByteArray(R"({"price":1000000.3,"gift":0.1,"orderItems":[]})")
                                   << QStringLiteral("1,000,000.2 تومان");
    }
    void payableAmountOnThePage() {
        QFETCH(QByteArray, output);
        QFETCH(QString, payable);
        start(fixture("wallet.json"));
        m_gateway->on("POST", "/orvanta/api/Basket/Bill",
                      FakeResponse::json(200, QByteArray(R"({"data":{"output":)") + output + "}}"));
        show(1400, QStringLiteral("/main/proforma_invoice/7105/true"));
        QTRY_COMPARE(visibleItems("payableRowAmount").size(), 1);
        QCOMPARE(visibleItems("payableRowAmount").first()->property("text").toString(), payable);
    }

    // An order with a negative id takes no tap, as one with a fraction or without an id.
    void negativeOrderIdTakesNoTap() {
        QString answer = fixture("wallet.json");
        // Makes the 7104 order's id negative in the fixture text.
        answer.replace(QStringLiteral("{\"id\":7104,"), QStringLiteral("{\"id\":-7104,"));
        // Stops the case if the replacement did not happen, so it cannot pass without a negative
        // id.
        QVERIFY(answer.contains(QStringLiteral("-7104")));
        start(answer);
        show(1400, QStringLiteral("/main/wallet"));
        const QList<QQuickItem*> rows = visibleItems("paymentReportItem");
        QCOMPARE(rows.size(), 6);
        // The second row is the 7104 order, which orderTapOpensItsInvoice shows opening when its
        // id is whole.
        tap(rows.at(1));
        QCOMPARE(m_router->location(), QStringLiteral("/main/wallet"));
        QCOMPARE(page()->objectName(), QStringLiteral("WalletPage"));
        // The row beside it still opens its own.
        tap(rows.at(0));
        QCOMPARE(m_router->location(), QStringLiteral("/main/proforma_invoice/7105/true"));
    }

    // The invoice page left while its answer is on the way: the page and its holder go at once, and the
    // late answer reaches neither.
    void invoiceLeftMidLoad_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("the answer") << 200;
        QTest::newRow("a refusal") << 404;
    }
    void invoiceLeftMidLoad() {
        QFETCH(int, status);
        start(fixture("wallet.json"));
        // The same case runs with a success and with a refusal.
        FakeResponse held = FakeResponse::json(status, status == 200 ? invoiceAnswer(m_gateway->baseUrl(), 2)
                                                                     : QByteArray(R"({"message":"x"})"));
        // The gateway keeps the answer until release(), so the page can be left mid-load.
        held.hold = true;
        m_gateway->on("POST", "/orvanta/api/Basket/Bill", held);
        show(1000, QStringLiteral("/main/wallet"));
        QQuickItem* wallet = page();
        QVERIFY(m_router->toNamed(QStringLiteral("/main/proforma_invoice/7105/true")));
        QTRY_COMPARE(page()->objectName(), QStringLiteral("ProformaInvoicePage"));
        // Waits until the Bill request has reached the gateway.
        QVERIFY(m_gateway->waitForRequests(1));
        // The holder is a child of the page. QPointer becomes null once it is deleted.
        QPointer<QObject> holder =
            page()->findChild<orvanta::cubits::proforma_invoice::ProformaInvoiceCubit*>();
        QVERIFY(holder);
        m_router->back();
        QCOMPARE(page(), wallet);
        // Runs pending deleteLater calls, so the page and its holder go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!holder);
        // The held answer is released only after the holder is gone.
        m_gateway->release();
        QTRY_VERIFY(m_gateway->isIdle());
        // The client must have no reply left open after the late answer.
        QTRY_COMPARE(testing_support::openReplies(*m_api), 0);
        // Delivers anything the late answer queued before the final checks.
        QCoreApplication::processEvents();
        QCOMPARE(page(), wallet);
        // No basket lines appeared, as the late answer reached no page.
        QVERIFY(visibleItems("basketItem").isEmpty());
    }
};

LUMORA_QML_TEST_MAIN(TestWalletViews)
#include "tst_wallet_views.moc"
