#pragma once

// The platform services the content views reach (the browser, the file dialogs), as fakes that record
// what they were given, put in place for the scope of a test.

#include "app_services/app_services.h"

#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "engine/services/url_launcher_service.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace course_content_test {

class FakeUrlLauncher : public engine::UrlLauncherService {
public:
    QList<QUrl> launched;
    QCoro::Task<bool> launch(QUrl url) override {
        launched << url;
        co_return true;
    }
};

// Answers the open dialog with `picked` (nothing: cancelled) and the save dialog with `saveTo`.
class FakeFileDialogs : public engine::FileDialogService {
public:
    std::optional<PickedFile> picked;
    std::optional<QString> saveTo;
    QList<QStringList> openFilters;
    QStringList saveSuggestions;

    QCoro::Task<std::optional<PickedFile>> openFile(QString, QStringList nameFilters) override {
        openFilters << nameFilters;
        // A copy: what co_return names is moved from.
        std::optional<PickedFile> answer = picked;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QStringList) override {
        saveSuggestions << suggestedName;
        std::optional<QString> answer = saveTo;
        co_return answer;
    }
};

class ScopedPlatformServices {
public:
    ScopedPlatformServices() {
        registry.add<engine::UrlLauncherService>(&browser);
        registry.add<engine::FileDialogService>(&dialogs);
        app_services::AppServices::instance().setPlatformServices(&registry);
    }
    ~ScopedPlatformServices() { app_services::AppServices::instance().setPlatformServices(nullptr); }
    ScopedPlatformServices(const ScopedPlatformServices&) = delete;
    ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

    FakeUrlLauncher browser;
    FakeFileDialogs dialogs;
    engine::ServiceRegistry registry;
};

} // namespace course_content_test
