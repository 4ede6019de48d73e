#include "targets.h"

#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"

#include <QGuiApplication>

#include <array>

namespace fuzz {

std::span<const Target> targets() {
    static constexpr std::array<Target, 7> all = {{
        {"answer_models", &answerModels},
        {"jwt_payload", &jwtPayload},
        {"barbarian_value", &barbarianValue},
        {"credential_parts", &credentialParts},
        {"multipart_filename", &multipartFileName},
        {"html_sanitizer", &htmlSanitizer},
        {"jalali", &jalali},
    }};
    return all;
}

std::shared_ptr<zentrel_barbarian::SettingsStore> rawStore() {
    static const auto store = std::make_shared<zentrel_barbarian::MemorySettingsStore>();
    return store;
}

void prepareProcess(int& argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Lives as long as the process: the targets run on it until the fuzzer exits.
    static QGuiApplication application(argc, argv);

    // One store for the process, opened at once: the stored-value target writes its texts into it.
    zentrel_barbarian::Barbarian::setStoreOpener(
        []() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> { co_return rawStore(); });
    const QCoro::Task<zentrel_barbarian::Barbarian*> opening = zentrel_barbarian::Barbarian::init();
    if (!opening.isReady()) {
        qFatal("the typed storage did not open at once on a memory store");
    }
}

} // namespace fuzz
