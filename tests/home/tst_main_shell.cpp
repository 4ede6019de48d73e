// The main screen's rules without a window: where the band and the drawer say the learner is, what the
// tabs, the drawer and the cards open, what a card shows for its course or package, which sections the
// pages' loaded views show for an answer, and the header menu's button and sign-out steps.
#include "fake_clock.h"
#include "session/fake_navigator.h"

#include "orvanta/models/completed_courses_model.h"
#include "orvanta/models/dashboard_model.h"
#include "orvanta/models/package_details_model.h"
#include "orvanta/models/profile_model.h"
#include "orvanta/routes/scaffold_key.h"
#include "orvanta/screens/main/completed_courses_sections.h"
#include "orvanta/screens/main/course_card.h"
#include "orvanta/screens/main/dashboard_sections.h"
#include "orvanta/screens/main/main_shell.h"
#include "orvanta/screens/main/package_card.h"
#include "orvanta/screens/package_details/package_details_sections.h"
#include "orvanta/widgets/profile/profile_menu.h"
#include "zentrel_widgets/dialog_host.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using orvanta::screens::main::CourseCard;
using orvanta::screens::main::PackageCard;
using orvanta::screens::main::ShellPlace;
namespace ScreenType = responsive_tools::ScreenType;

using namespace orvanta::models;

namespace {

// A card as a line: where it leads, how it is drawn, which rows and badges it shows.
QString describe(const CourseCard& card) {
    // Builds one line from fixed fragments joined by "; ", always in the same order: target,
    // opacity, progress, teacher icon, badge, then order. The expected strings in courseCardRules
    // must follow this order to compare equal.
    QStringList parts;
    // A card that does not open prints "inert" and leaves out its target entirely, so an inert
    // card's target value is never checked here.
    parts << (card.opens ? QStringLiteral("opens ") + card.target : QStringLiteral("inert"));
    // QString::arg on the double prints the shortest form, so full opacity reads "1" and the
    // dimmed card reads "0.2".
    parts << QStringLiteral("opacity %1").arg(card.contentOpacity);
    // The number is the percent the bar draws and the bracketed text is what the card prints. The
    // two can differ: a seen percent of 150 gives "progress 100 [150 ...]".
    parts << (card.showsProgress
                  ? QStringLiteral("progress %1 [%2]").arg(card.progressPercent).arg(card.progressText)
                  : QStringLiteral("no progress"));
    parts << (card.showsTeacherIcon ? QStringLiteral("teacher icon") : QStringLiteral("no teacher icon"));
    // The badge fragment lists the screen classes on which the access date shows, always in the
    // order L, M, S. A plain "badge" means the badge is drawn but the date shows on no screen.
    if (card.showsDisableBadge) {
        QString badge = QStringLiteral("badge");
        // Structured bindings over a braced list of pairs; name is a const char*, hence
        // QLatin1String below.
        for (const auto& [screen, name] :
             {std::pair{ScreenType::large, "L"}, std::pair{ScreenType::medium, "M"},
              std::pair{ScreenType::small, "S"}}) {
            if (card.showsAccessDate(screen)) {
                badge += QLatin1Char(' ') + QLatin1String(name);
            }
        }
        parts << badge;
    } else {
        parts << QStringLiteral("no badge");
    }
    // The order fragment appears only when the card carries an order, so rows without one end at
    // the badge fragment.
    if (card.hasInOrder) {
        parts << QStringLiteral("order ") + card.inOrderText;
    }
    return parts.join(QStringLiteral("; "));
}

// A fixed creation moment shared by most course rows; the access-date text checked in
// disabledCardTexts is derived from it.
const QDateTime kCreated(QDate(2024, 3, 21), QTime(10, 0));

// Always sets the same title so every course row can also check the title. Each nullopt argument
// models a field absent from the answer.
course_model::Course course(std::optional<qint64> id, std::optional<qint64> disableType,
                            std::optional<qint64> seenPercent, std::optional<QString> teacherNames,
                            std::optional<QDateTime> createDate) {
    course_model::Course c;
    c.id = id;
    c.title = QStringLiteral("ریاضی");
    c.typeOfDisableCoursePeople = disableType;
    c.seenPercent = seenPercent;
    c.teacherNames = std::move(teacherNames);
    c.createDate = std::move(createDate);
    return c;
}

// Parses the JSON through the model's own fromJson and wraps the result in a shared pointer to
// const, the form the state structs below hold. fromUtf8 keeps the non-Latin text in the samples
// intact.
template <class Model> std::shared_ptr<const Model> answer(const char* json) {
    return std::make_shared<const Model>(Model::fromJson(QString::fromUtf8(json)));
}

// Renders each card as its title, plus "#" and the order text when the card has one. For example
// "a#1" is title a at order 1, while a card without an order stays "a".
QStringList titlesOf(const QList<CourseCard>& cards) {
    QStringList titles;
    for (const CourseCard& card : cards) {
        titles << card.title + (card.hasInOrder ? QLatin1Char('#') + card.inOrderText : QString());
    }
    return titles;
}

} // namespace

// Registers Course with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(course_model::Course)

class TestMainShell : public QObject {
    Q_OBJECT

private slots:
    // Every location the main screen can stand on, and what the band shows there on each screen class:
    // the back button on a sub-page, else the tab bar (large, medium) or the menu button (small).
    void placeOfEveryLocation_data() {
        // The two indexes are the tab and drawer rows to highlight; sub-pages expect 0 for both.
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("subPage");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<int>("drawerIndex");
        // clang-format off
        QTest::newRow("root")              << "/"                              << false << 0 << 0;
        QTest::newRow("dashboard")         << "/main/dashboard"                << false << 0 << 0;
        QTest::newRow("wallet")            << "/main/wallet"                   << false << 1 << 1;
        QTest::newRow("profile")           << "/main/profile"                  << true  << 0 << 0;
        QTest::newRow("my courses")        << "/main/my_courses"               << true  << 0 << 0;
        QTest::newRow("completed courses") << "/main/completed_courses"        << true  << 0 << 0;
        QTest::newRow("package details")   << "/main/package_details/7"        << true  << 0 << 0;
        QTest::newRow("proforma invoice")  << "/main/proforma_invoice/12/true" << true  << 0 << 0;
        QTest::newRow("main itself")       << "/main"                          << true  << 0 << 0;
        QTest::newRow("below the wallet")  << "/main/wallet/1"                 << true  << 0 << 0;
        QTest::newRow("wallet, other case")<< "/main/Wallet"                   << true  << 0 << 0;
        // clang-format on
    }
    void placeOfEveryLocation() {
        QFETCH(QString, location);
        QFETCH(bool, subPage);
        QFETCH(int, tabIndex);
        QFETCH(int, drawerIndex);
        // The indexes must not depend on the screen class, so every row is checked on all three.
        for (const ScreenType::Value screen : {ScreenType::large, ScreenType::medium, ScreenType::small}) {
            const ShellPlace place = ShellPlace::of(location, screen);
            QCOMPARE(place.subPage, subPage);
            QCOMPARE(place.tabIndex, tabIndex);
            QCOMPARE(place.drawerIndex, drawerIndex);
            // On a sub-page only the back button shows. Otherwise the tab bar and the menu button
            // are exclusive, split by whether the screen is small.
            QCOMPARE(place.showsBackButton, subPage);
            QCOMPARE(place.showsTabBar, !subPage && screen != ScreenType::small);
            QCOMPARE(place.showsMenuButton, !subPage && screen == ScreenType::small);
        }
    }

    // Only indexes 0 and 1 navigate; anything past the tabs or below zero must leave the navigator
    // untouched.
    void switchPagesOpensOnlyTheTwoTabs_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("dashboard") << 0 << QStringList{"toNamed /main/dashboard"};
        QTest::newRow("wallet") << 1 << QStringList{"toNamed /main/wallet"};
        QTest::newRow("past the tabs") << 2 << QStringList{};
        QTest::newRow("negative") << -1 << QStringList{};
    }
    void switchPagesOpensOnlyTheTwoTabs() {
        QFETCH(int, index);
        QFETCH(QStringList, calls);
        // The fake navigator records each call as a string such as "toNamed /main/wallet", so the
        // whole call sequence can be compared as a list.
        testing_support::FakeNavigator navigator;
        orvanta::routes::ScaffoldKey key;
        // Built over the fake navigator and a key with no drawer attached.
        orvanta::screens::main::MainShell shell(navigator, key);
        shell.switchPages(index);
        QCOMPARE(navigator.calls, calls);
    }

    // A drawer row closes the drawer before it navigates, also to the page already showing.
    void drawerRowClosesTheDrawerFirst() {
        testing_support::FakeNavigator navigator;
        // The current location is the dashboard, so tapping row 0 targets the page already showing
        // and must still navigate.
        navigator.currentLocation = QStringLiteral("/main/dashboard");
        orvanta::routes::ScaffoldKey key;
        QObject frame;
        // The open flag stands in for the drawer's state. The three callbacks answer whether it is
        // open, close it, and open it, and each logs into navigator.calls so drawer steps and
        // navigations form one ordered list.
        bool open = false;
        key.attach(
            &frame, [&] { return open; },
            [&] {
                navigator.calls << QStringLiteral("close drawer");
                open = false;
            },
            [&] {
                navigator.calls << QStringLiteral("open drawer");
                open = true;
            });
        orvanta::screens::main::MainShell shell(navigator, key);
        shell.openDrawer();
        QVERIFY(key.isDrawerOpen());
        shell.drawerRowTapped(0);
        // The drawer is already closed by the first tap, yet this tap logs "close drawer" again.
        // Closing is therefore issued on every row tap, whatever the drawer's state.
        shell.drawerRowTapped(1);
        QCOMPARE(navigator.calls, QStringList({"open drawer", "close drawer", "toNamed /main/dashboard",
                                               "close drawer", "toNamed /main/wallet"}));
    }

    void courseCardRules_data() {
        QTest::addColumn<course_model::Course>("input");
        // A value of 0 means no order; courseCardRules turns it into nullopt, and any positive
        // value becomes the card's order.
        QTest::addColumn<int>("inOrder"); // 0: none
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("enabled, 40 %")            << course(5, 0, 40, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 40 [40 % تکمیل شده]; teacher icon; no badge";
        // Only disable type 1 disables a course. The card goes inert, dims to 0.2, drops its
        // progress and shows the badge with the access date on large and medium screens but not on
        // small.
        QTest::newRow("disabled, 40 %")           << course(5, 1, 40, "دکتر احمدی", kCreated) << 0
            << "inert; opacity 0.2; no progress; teacher icon; badge L M";
        // Without a creation date, or with the very early one in the next row, the badge shows but
        // no access date appears on any screen.
        QTest::newRow("disabled, no create date") << course(5, 1, 40, "دکتر احمدی", std::nullopt) << 0
            << "inert; opacity 0.2; no progress; teacher icon; badge";
        QTest::newRow("disabled, dated 1949")     << course(5, 1, 40, "دکتر احمدی", QDateTime(QDate(1949, 1, 1), QTime(0, 0))) << 0
            << "inert; opacity 0.2; no progress; teacher icon; badge";
        // Types 2 and absent both behave like 0, so disabling is tied to the single value 1.
        QTest::newRow("type 2 is enabled")        << course(5, 2, 40, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 40 [40 % تکمیل شده]; teacher icon; no badge";
        QTest::newRow("no type is enabled")       << course(5, std::nullopt, 40, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 40 [40 % تکمیل شده]; teacher icon; no badge";
        QTest::newRow("no progress")              << course(5, 0, std::nullopt, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; no progress; teacher icon; no badge";
        QTest::newRow("0 %")                      << course(5, 0, 0, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 0 [0 % تکمیل شده]; teacher icon; no badge";
        // The bar's percent is clamped to 0..100 while the text keeps the raw value: 150 gives bar
        // 100 with text 150, and -5 gives bar 0 with text -5.
        QTest::newRow("past 100 %")               << course(5, 0, 150, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 100 [150 % تکمیل شده]; teacher icon; no badge";
        QTest::newRow("below 0 %")                << course(5, 0, -5, "دکتر احمدی", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 0 [-5 % تکمیل شده]; teacher icon; no badge";
        // An empty name string hides the teacher icon just as an absent one does.
        QTest::newRow("empty teacher names")      << course(5, 0, 40, "", kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 40 [40 % تکمیل شده]; no teacher icon; no badge";
        QTest::newRow("no teacher names")         << course(5, 0, 40, std::nullopt, kCreated) << 0
            << "opens /course_content/5; opacity 1; progress 40 [40 % تکمیل شده]; no teacher icon; no badge";
        // A missing id makes the card inert but, unlike a disabled course, keeps full opacity and
        // the progress row.
        QTest::newRow("no id")                    << course(std::nullopt, 0, 40, "دکتر احمدی", kCreated) << 0
            << "inert; opacity 1; progress 40 [40 % تکمیل شده]; teacher icon; no badge";
        QTest::newRow("third on its package")     << course(5, 0, 40, "دکتر احمدی", kCreated) << 3
            << "opens /course_content/5; opacity 1; progress 40 [40 % تکمیل شده]; teacher icon; no badge; order 3";
        // clang-format on
    }
    void courseCardRules() {
        QFETCH(course_model::Course, input);
        QFETCH(int, inOrder);
        QFETCH(QString, expected);
        // Zero maps to no order; any positive value is passed through as the card's order.
        const CourseCard card =
            CourseCard::fromCourse(input, inOrder > 0 ? std::optional<int>(inOrder) : std::nullopt);
        QCOMPARE(describe(card), expected);
        QCOMPARE(card.title, QStringLiteral("ریاضی"));
    }

    void disabledCardTexts() {
        const CourseCard card = CourseCard::fromCourse(course(5, 1, 40, "دکتر احمدی", kCreated));
        // The badge text is fixed, while the access text carries the date formatted from the
        // course's creation date.
        QCOMPARE(card.disableBadgeText, QStringLiteral("اعلام عدم نیاز به دوره"));
        QCOMPARE(card.accessDateText, QStringLiteral("دسترسی به دوره تا تاریخ 1403/01/02"));
        // Absent texts show as empty ones.
        const CourseCard bare = CourseCard::fromCourse(course_model::Course{});
        QCOMPARE(bare.title, QString());
        QCOMPARE(bare.facultyName, QString());
        QCOMPARE(bare.image, QString());
    }

    void packageCardRules() {
        Package withId;
        withId.id = 11;
        withId.title = QStringLiteral("بسته جامع");
        // A package with an id opens its details route, built by appending the id: id 11 gives
        // "/main/package_details/11".
        const PackageCard card = PackageCard::fromPackage(withId);
        QVERIFY(card.opens);
        QCOMPARE(card.target, QStringLiteral("/main/package_details/11"));
        QCOMPARE(card.buttonText, QStringLiteral("مشاهده بسته"));
        QCOMPARE(card.title, QStringLiteral("بسته جامع"));
        // Without an id the card does not open and has an empty target; an absent description also
        // reads as empty.
        const PackageCard withoutId = PackageCard::fromPackage(Package{});
        QVERIFY(!withoutId.opens);
        QCOMPARE(withoutId.target, QString());
        QCOMPARE(withoutId.description, QString());
    }

    // Only a card that opens navigates: a disabled course, a course or package without an id do not.
    void cardsOpenOnlyWhatTheyLeadTo() {
        testing_support::FakeNavigator navigator;
        orvanta::routes::ScaffoldKey key;
        orvanta::screens::main::MainShell shell(navigator, key);
        // These three cards cannot open, so none of them may reach the navigator; the check below
        // relies on that.
        shell.openCourse(CourseCard::fromCourse(course(5, 1, 40, "x", kCreated)));
        shell.openCourse(CourseCard::fromCourse(course(std::nullopt, 0, 40, "x", kCreated)));
        shell.openPackage(PackageCard::fromPackage(Package{}));
        QVERIFY(navigator.calls.isEmpty());
        shell.openCourse(CourseCard::fromCourse(course(5, 0, 40, "x", kCreated)));
        Package package;
        package.id = 11;
        shell.openPackage(PackageCard::fromPackage(package));
        // The my-courses sample card pushes the route's own pattern, as it stands.
        shell.openSampleCourse();
        QCOMPARE(navigator.calls,
                 QStringList({"toNamed /course_content/5", "toNamed /main/package_details/11",
                              "toNamed /course_content/:course_content_id"}));
    }

    void dashboardSections_data() {
        // An empty value means the state gets no model at all, which differs from a model parsed
        // from an answer without data.
        QTest::addColumn<QByteArray>("json"); // empty: no answer at all
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QStringList>("courses");
        // JSON fragments spliced into whole documents by the rows below; QByteArray concatenation
        // with string literals builds each document.
        const QByteArray twoPackages = R"("packages":[{"id":11,"title":"p1"},{"id":12,"title":"p2"}])";
        const QByteArray twoCourses =
            R"("courses":{"courses":[{"id":5,"title":"c1"},{"id":6,"title":"c2"}]})";
        QTest::newRow("packages only") << (R"({"data":{"courses":{"courses":[]},)" + twoPackages + "}}")
                                       << false << QStringList{"p1", "p2"} << QStringList{};
        QTest::newRow("courses only") << (R"({"data":{)" + twoCourses + R"(,"packages":[]}})") << false
                                      << QStringList{} << QStringList{"c1", "c2"};
        QTest::newRow("both") << (R"({"data":{)" + twoCourses + "," + twoPackages + "}}") << false
                              << QStringList{"p1", "p2"} << QStringList{"c1", "c2"};
        QTest::newRow("both empty") << QByteArray(R"({"data":{"courses":{"courses":[]},"packages":[]}})")
                                    << true << QStringList{} << QStringList{};
        // With the courses key absent the course list is empty, but the screen is not empty
        // because packages remain.
        QTest::newRow("no course record")
            << ("{\"data\":{" + twoPackages + "}}") << false << QStringList{"p1", "p2"} << QStringList{};
        // An answer without data and no answer at all both count as empty.
        QTest::newRow("no data") << QByteArray(R"({"message":null})") << true << QStringList{}
                                 << QStringList{};
        QTest::newRow("no answer yet") << QByteArray() << true << QStringList{} << QStringList{};
    }
    void dashboardSections() {
        QFETCH(QByteArray, json);
        QFETCH(bool, empty);
        QFETCH(QStringList, packages);
        QFETCH(QStringList, courses);
        orvanta::screens::main::DashboardSections sections;
        // The testers are attached before setState so every reset or row change the sections make
        // is checked against the item-model rules as it happens.
        QAbstractItemModelTester packagesTester(sections.packages(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester coursesTester(sections.courses(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        orvanta::cubits::dashboard::DashboardState state;
        // Status is loaded in every row; only the model varies, and it stays null for "no answer
        // yet".
        state.status = orvanta::cubits::dashboard::Status::loaded;
        if (!json.isEmpty()) {
            state.dashboardModel = answer<DashboardModel>(json.constData());
        }
        sections.setState(state);
        // The screen is empty only when both the package and the course lists are empty.
        QCOMPARE(sections.empty(), empty);
        QCOMPARE(sections.hasPackages(), !packages.isEmpty());
        QCOMPARE(sections.hasCourses(), !courses.isEmpty());
        QStringList packageTitles;
        for (const PackageCard& card : sections.packageCards()) {
            packageTitles << card.title;
        }
        QCOMPARE(packageTitles, packages);
        QCOMPARE(titlesOf(sections.courseCards()), courses);
        // The course model's row count must match the card list, so views and the card accessors
        // agree.
        QCOMPARE(sections.courses()->rowCount(), int(courses.size()));
        if (!courses.isEmpty()) {
            const QModelIndex first = sections.courses()->index(0, 0);
            // The card role is looked up by name through roleNames, and the row's data must hold a
            // CourseCard whose title matches the first expected title.
            const auto roles = sections.courses()->roleNames();
            QCOMPARE(sections.courses()->data(first, roles.key("card")).value<CourseCard>().title,
                     courses.first());
        }
        // A new state with the same answer keeps the rows, so their cards are not made again.
        QSignalSpy resets(sections.courses(), &QAbstractItemModel::modelReset);
        // Only the failure message changes; the model pointer is the same object, and the sections
        // must not reset the course rows for it.
        state.failureMessage = QStringLiteral("x");
        sections.setState(state);
        QCOMPARE(resets.count(), 0);
    }

    void packageDetailsSections_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("courses");
        // Cards are numbered by their position from 1. Course c carries inOrder 9 in the answer
        // yet shows "c#3", so the answer's own order field does not set the number.
        QTest::newRow("five courses")
            << QByteArray(R"({"data":{"courses":{"courses":[{"id":1,"title":"a"},{"id":2,"title":"b"},)"
                          R"({"id":3,"title":"c","inOrder":9},{"id":4,"title":"d"},{"id":5,"title":"e"}]},)"
                          R"("packageName":"بسته جامع"}})")
            << false << "بسته جامع" << QStringList{"a#1", "b#2", "c#3", "d#4", "e#5"};
        // A missing package name gives an empty name but does not make the screen blank while
        // courses exist.
        QTest::newRow("no package name")
            << QByteArray(R"({"data":{"courses":{"courses":[{"id":1,"title":"a"}]}}})") << false << ""
            << QStringList{"a#1"};
        // A screen with no courses is blank even when the answer names the package, and the name
        // is then reported empty (see the check on packageName).
        QTest::newRow("empty course list")
            << QByteArray(R"({"data":{"courses":{"courses":[]},"packageName":"بسته جامع"}})") << true << ""
            << QStringList{};
        QTest::newRow("no course record")
            << QByteArray(R"({"data":{"packageName":"بسته جامع"}})") << true << "" << QStringList{};
        QTest::newRow("no data") << QByteArray(R"({})") << true << "" << QStringList{};
    }
    void packageDetailsSections() {
        QFETCH(QByteArray, json);
        QFETCH(bool, blank);
        QFETCH(QString, name);
        QFETCH(QStringList, courses);
        orvanta::screens::package_details::PackageDetailsSections sections;
        QAbstractItemModelTester tester(sections.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        orvanta::cubits::package_details::PackageDetailsState state;
        state.status = orvanta::cubits::package_details::Status::loaded;
        // Unlike the dashboard test, a model is always set here, even for the "{}" answer.
        state.packageDetailsModel = answer<PackageDetailsModel>(json.constData());
        sections.setState(state);
        QCOMPARE(sections.blank(), blank);
        QCOMPARE(sections.packageName(), blank ? QString() : name);
        QCOMPARE(titlesOf(sections.courseCards()), courses);
    }

    void completedCoursesSections() {
        orvanta::screens::main::CompletedCoursesSections sections;
        QAbstractItemModelTester tester(sections.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        orvanta::cubits::completed_courses::CompletedCoursesState state;
        // Completed courses come from data.output; the status is left at its default.
        state.completedCoursesModel = answer<CompletedCoursesModel>(
            R"({"data":{"output":[{"id":8,"title":"x"},{"id":9,"title":"y"}]}})");
        sections.setState(state);
        QCOMPARE(titlesOf(sections.courseCards()), QStringList({"x", "y"}));
        // A later answer with no data must replace the earlier rows with an empty list rather than
        // keep them.
        state.completedCoursesModel = answer<CompletedCoursesModel>(R"({"message":"خطا"})");
        sections.setState(state);
        QCOMPARE(titlesOf(sections.courseCards()), QStringList());
        // The title is a fixed text, independent of the answer.
        QCOMPARE(sections.title(), QStringLiteral("دوره های تکمیل شده"));
    }

    void profileButton_data() {
        // The integer is cast to the status enum, so these values rely on the enumerators being in
        // this order.
        QTest::addColumn<int>("status"); // 0 loading, 1 loaded, 2 failure
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("avatar");
        QTest::addColumn<QString>("name");
        const QByteArray named = R"({"data":{"peopleInfo":{"fullName":"سارا محمدی"}}})";
        // clang-format off
        QTest::newRow("loading")                << 0 << QByteArray() << int(ScreenType::large)  << false << false << "";
        QTest::newRow("reloading a loaded one") << 0 << named        << int(ScreenType::large)  << false << false << "";
        QTest::newRow("loaded, large")          << 1 << named        << int(ScreenType::large)  << true  << true  << "سارا محمدی";
        QTest::newRow("loaded, medium")         << 1 << named        << int(ScreenType::medium) << true  << true  << "سارا محمدی";
        QTest::newRow("loaded, small")          << 1 << named        << int(ScreenType::small)  << true  << false << "سارا محمدی";
        // A missing full name or a missing learner record leaves the button and avatar in place
        // with an empty name.
        QTest::newRow("no full name")           << 1 << QByteArray(R"({"data":{"peopleInfo":{}}})") << int(ScreenType::large) << true << true << "";
        QTest::newRow("no learner record")      << 1 << QByteArray(R"({"data":{}})") << int(ScreenType::large) << true << true << "";
        // Still within reach after a failed load: the avatar and the arrow around an empty name.
        QTest::newRow("failed")                 << 2 << QByteArray() << int(ScreenType::medium) << true  << true  << "";
        // After a failure the name is empty even though the state still holds a loaded profile.
        QTest::newRow("failed after a load")    << 2 << named        << int(ScreenType::small)  << true  << false << "";
        // clang-format on
    }
    void profileButton() {
        QFETCH(int, status);
        QFETCH(QByteArray, json);
        QFETCH(int, screen);
        QFETCH(bool, shown);
        QFETCH(bool, avatar);
        QFETCH(QString, name);
        orvanta::cubits::profile::ProfileState state;
        state.status = orvanta::cubits::profile::Status(status);
        if (!json.isEmpty()) {
            state.profileModel = answer<ProfileModel>(json.constData());
        }
        // The view is worked out from the state and the screen class alone, so each row needs no
        // widget or window.
        const auto view = orvanta::widgets::profile::ProfileInfoView::of(state, ScreenType::Value(screen));
        QCOMPARE(view.shown, shown);
        QCOMPARE(view.showsAvatar, avatar);
        QCOMPARE(view.fullName, name);
    }

    // "خارج می شوم": the token goes at once, and 50 ms later the top page is replaced by "/".
    void signOutSteps() {
        // The scoped fake clock only moves when advanced, so the menu's delayed step can be timed
        // exactly.
        testing_support::ScopedFakeClock time;
        testing_support::FakeNavigator navigator;
        zentrel_widgets::DialogHost dialogs;
        int removed = 0;
        // The menu takes the navigator, the dialog host, the clock and a callback that removes the
        // token; here the callback only counts how often it runs.
        orvanta::widgets::profile::ProfileMenu menu({navigator, dialogs, time.clock, [&] {
                                                         ++removed;
                                                     }});
        menu.exitAccount();
        // The token is removed synchronously, before any clock time passes.
        QCOMPARE(removed, 1);
        // At 49 ms nothing has navigated; one more millisecond reaches exactly 50 ms and fires the
        // replace.
        time.clock.advance(49ms);
        QVERIFY(navigator.calls.isEmpty());
        time.clock.advance(1ms);
        QCOMPARE(navigator.calls, QStringList({"replace /"}));

        // Cleared so the next check sees only the call made by choosing a menu item.
        navigator.calls.clear();
        // choose takes the item as an int, cast from the enum value.
        menu.choose(int(orvanta::widgets::profile::SampleItem::profile));
        QCOMPARE(navigator.calls, QStringList({"toNamed /main/profile"}));
        // The item text is the enum's qualified name, "SampleItem.exit", not a translated label.
        QCOMPARE(orvanta::widgets::profile::sampleItemText(orvanta::widgets::profile::SampleItem::exit),
                 QStringLiteral("SampleItem.exit"));
    }
};

// Generates main for the test class; the moc include that follows is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestMainShell)
#include "tst_main_shell.moc"
