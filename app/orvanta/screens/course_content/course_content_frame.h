#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/screens/course_content/course_content_dialogs.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app_services {
class AppServices;
}
namespace zentrel_widgets {
class DialogHost;
}
namespace orvanta::routes {
class Navigator;
class ScaffoldKey;
} // namespace orvanta::routes

namespace orvanta::screens::course_content {

// The course content page frame's rules, for its view: which columns the width gives, what the app bar
// shows, and what the frame does when the state changes:
// - a change of status to loaded opens the blocking dialog the answer calls for (at most one per load,
//   none on a refetch, which keeps the status loaded);
// - while a blocking dialog applies, the content and the session list stay covered and there is no
//   drawer; the cover says what the dialog says and its button does what the dialog's does;
// - the drawer follows the state's isDrawerOpen, and the state follows the drawer however it closes (a
//   tap beside it, the back navigation through courseContentScaffoldKey, a change of width).
class CourseContentFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)
    // The window's width.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    // The frame's drawer (a QML Drawer); attached to courseContentScaffoldKey while it is set.
    Q_PROPERTY(QObject* drawer READ drawer WRITE setDrawer NOTIFY drawerChanged)

    Q_PROPERTY(bool singleView READ singleView NOTIFY layoutChanged)
    Q_PROPERTY(bool doubleView READ doubleView NOTIFY layoutChanged)
    Q_PROPERTY(bool showDrawerMenuAndFloatingButton READ showDrawerMenuAndFloatingButton NOTIFY layoutChanged)
    Q_PROPERTY(bool showSidePanel READ showSidePanel NOTIFY layoutChanged)
    Q_PROPERTY(int sidePanelFlex READ sidePanelFlex NOTIFY layoutChanged)
    Q_PROPERTY(double sidePanelWidth READ sidePanelWidth NOTIFY layoutChanged)
    Q_PROPERTY(double menuWidth READ menuWidth NOTIFY layoutChanged)
    Q_PROPERTY(double appBarHeight READ appBarHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool blocked READ blocked NOTIFY layoutChanged)
    // Which block applies: an unpaid instalment, or the course being updated.
    Q_PROPERTY(bool blockedForInstallment READ blockedForInstallment NOTIFY layoutChanged)
    Q_PROPERTY(bool blockedForUpdate READ blockedForUpdate NOTIFY layoutChanged)
    Q_PROPERTY(bool drawerOpen READ drawerOpen NOTIFY layoutChanged)

public:
    // With the application's router and course content page key, for the page that declares it.
    explicit CourseContentFrame(QObject* parent = nullptr);
    CourseContentFrame(app_services::AppServices& services, QObject* parent = nullptr);
    CourseContentFrame(routes::Navigator* navigator, zentrel_widgets::DialogHost* dialogs,
                       routes::ScaffoldKey& scaffoldKey, QObject* parent = nullptr);
    ~CourseContentFrame() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    void setCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] QObject* drawer() const { return m_drawer; }
    void setDrawer(QObject* drawer);

    [[nodiscard]] bool singleView() const;
    [[nodiscard]] bool doubleView() const;
    [[nodiscard]] bool showDrawerMenuAndFloatingButton() const;
    [[nodiscard]] bool showSidePanel() const;
    [[nodiscard]] int sidePanelFlex() const;
    [[nodiscard]] double sidePanelWidth() const;
    [[nodiscard]] double menuWidth() const;
    [[nodiscard]] double appBarHeight() const;
    [[nodiscard]] bool blocked() const;
    [[nodiscard]] bool blockedForInstallment() const;
    [[nodiscard]] bool blockedForUpdate() const;
    [[nodiscard]] bool drawerOpen() const;

    // The cover's button: what the blocking dialog's button does ("جزئیات پرداخت" opens the wallet above
    // the course, "بازگشت" leaves it), closing the dialog as its own button does when it is open.
    Q_INVOKABLE void coverButtonPressed();

signals:
    void cubitChanged();
    void widthChanged();
    void drawerChanged();
    void layoutChanged();

private slots:
    // Connected by name: the drawer type has no public header.
    void drawerShowing();
    void drawerHiding();

private:
    void stateChanged();
    void reactToLoad();
    void syncDrawer();
    void leaveCourse(const QString& location);
    [[nodiscard]] const cubits::course_content::CourseContentState* state() const;
    [[nodiscard]] BlockingDialog blocking() const;

    routes::Navigator* m_navigator = nullptr;
    QPointer<zentrel_widgets::DialogHost> m_dialogs;
    routes::ScaffoldKey& m_scaffoldKey;
    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    QPointer<QObject> m_drawer;
    // The blocking dialog opened for the last load, while it exists.
    QPointer<QObject> m_blockingDialog;
    double m_width = 0;
    std::optional<cubits::course_content::Status> m_lastStatus;
};

} // namespace orvanta::screens::course_content
