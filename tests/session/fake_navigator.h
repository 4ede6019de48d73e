#pragma once

#include "app_services/app_services.h"
#include "orvanta/routes/navigator.h"

#include <QStringList>

namespace testing_support {

// Records what the application asks of the router; its location and dialogs are set by the test.
class FakeNavigator final : public orvanta::routes::Navigator {
public:
    FakeNavigator() { app_services::AppServices::instance().setNavigator(this); }
    // Clears the slot unconditionally, even when another navigator was installed after this one.
    ~FakeNavigator() override { app_services::AppServices::instance().setNavigator(nullptr); }

    [[nodiscard]] QString location() const override { return currentLocation; }
    bool toNamed(const QString& path) override {
        calls.append(QStringLiteral("toNamed ") + path);
        return true;
    }
    bool replace(const QString& path) override {
        calls.append(QStringLiteral("replace ") + path);
        return true;
    }
    void back() override { calls.append(QStringLiteral("back")); }
    [[nodiscard]] bool isDialogOpen() const override { return dialogOpen; }
    // Clearing `dialogOpen` makes a following back press see no dialog, as a real router would
    // after closing them.
    void closeAllDialogs() override {
        calls.append(QStringLiteral("closeAllDialogs"));
        dialogOpen = false;
    }

    // Starts at the root location, so a test that sets nothing is on the home page.
    QString currentLocation = QStringLiteral("/");
    bool dialogOpen = false;
    QStringList calls;
};

} // namespace testing_support
