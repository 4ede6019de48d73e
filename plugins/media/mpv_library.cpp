#include "mpv_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <type_traits>

#ifdef Q_OS_WIN
#include <QLibrary>
#else
#include <dlfcn.h>
#endif

namespace {

// An open library: its symbols, or why it could not be opened.
class Handle {
public:
    explicit Handle(const QString& name) {
#ifdef Q_OS_WIN
        // Only the DLL beside the executable: no search path, no working directory.
        const QString path =
            QDir::isAbsolutePath(name) ? name : QDir(QCoreApplication::applicationDirPath()).filePath(name);
        m_library.setFileName(path);
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!m_library.load()) {
            m_error = m_library.errorString();
        }
#else
        m_handle = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char* error = dlerror();
            m_error = error ? QString::fromLocal8Bit(error) : name + QStringLiteral(": cannot be loaded");
        }
#endif
    }

    // A library that is not kept is closed again.
    ~Handle() {
        if (m_kept || !isOpen()) {
            return;
        }
#ifdef Q_OS_WIN
        m_library.unload();
#else
        dlclose(m_handle);
#endif
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    [[nodiscard]] bool isOpen() const {
        return m_error.isEmpty();
    }
    // Leaves the library loaded for the life of the process.
    void keep() {
        m_kept = true;
    }
    [[nodiscard]] const QString& error() const {
        return m_error;
    }

    void* symbol(const char* name) {
#ifdef Q_OS_WIN
        return reinterpret_cast<void*>(m_library.resolve(name));
#else
        return dlsym(m_handle, name);
#endif
    }

private:
#ifdef Q_OS_WIN
    QLibrary m_library;
#else
    void* m_handle = nullptr;
#endif
    QString m_error;
    bool m_kept = false;
};

QStringList platformCandidates() {
#ifdef Q_OS_WIN
    return {QStringLiteral("libmpv-2.dll"), QStringLiteral("mpv-2.dll"), QStringLiteral("mpv-1.dll")};
#else
    // The soname of the client API major version this was built against.
    return {QStringLiteral("libmpv.so.%1").arg(MPV_CLIENT_API_VERSION >> 16)};
#endif
}

QString apiVersionText(unsigned long version) {
    return QStringLiteral("%1.%2").arg(version >> 16).arg(version & 0xFFFF);
}

#ifndef Q_OS_WIN
// ALSA's error handler type; its messages are dropped.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// libmpv itself writes nothing to the terminal (its "terminal" option is off), but the audio libraries it
// brings write their own complaints straight to standard error: on a machine without a sound device,
// ALSA's configuration errors and PipeWire's missing client configuration, as every player looks for an
// audio output. They are silenced once libmpv has loaded them; libmpv still reports through its own
// properties which audio output it opened, if any.
void quietAudioLibraries() {
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(&dropAlsaMessage);
        }
        // Only the reference just taken goes: libmpv keeps the library loaded.
        dlclose(alsa);
    }
    if (void* pipewire = dlopen("libpipewire-0.3.so.0", RTLD_NOW | RTLD_NOLOAD)) {
        // SPA_LOG_LEVEL_NONE; PipeWire keeps it when the audio output initialises the library later.
        if (auto setLevel = reinterpret_cast<void (*)(int)>(dlsym(pipewire, "pw_log_set_level"))) {
            setLevel(0);
        }
        dlclose(pipewire);
    }
}
#endif

} // namespace

const MpvLibrary& MpvLibrary::system() {
    static const MpvLibrary library = load(platformCandidates());
    return library;
}

MpvLibrary MpvLibrary::load(const QStringList& candidates) {
    MpvLibrary library;
    QStringList failures;
    for (const QString& candidate : candidates) {
        Handle handle(candidate);
        if (!handle.isOpen()) {
            failures.append(handle.error());
            continue;
        }
        bool complete = true;
        const auto resolve = [&](auto& entry, const char* name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(handle.symbol(name));
            if (!entry && complete) {
                complete = false;
                failures.append(QStringLiteral("%1 has no %2").arg(candidate, QLatin1String(name)));
            }
        };
        MpvApi& api = library.m_api;
        resolve(api.clientApiVersion, "mpv_client_api_version");
        if (!complete) {
            continue;
        }
        // Checked before anything else is called: another major version lays out its structures
        // differently.
        const unsigned long version = api.clientApiVersion();
        if ((version >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
            failures.append(
                QStringLiteral("%1 speaks client API %2, this build needs %3")
                    .arg(candidate, apiVersionText(version), apiVersionText(MPV_CLIENT_API_VERSION)));
            continue;
        }
        resolve(api.errorString, "mpv_error_string");
        resolve(api.create, "mpv_create");
        resolve(api.initialize, "mpv_initialize");
        resolve(api.terminateDestroy, "mpv_terminate_destroy");
        resolve(api.setOptionString, "mpv_set_option_string");
        resolve(api.observeProperty, "mpv_observe_property");
        resolve(api.setWakeupCallback, "mpv_set_wakeup_callback");
        resolve(api.waitEvent, "mpv_wait_event");
        resolve(api.commandAsync, "mpv_command_async");
        resolve(api.setPropertyAsync, "mpv_set_property_async");
        resolve(api.setPropertyString, "mpv_set_property_string");
        resolve(api.renderContextCreate, "mpv_render_context_create");
        resolve(api.renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
        resolve(api.renderContextRender, "mpv_render_context_render");
        resolve(api.renderContextFree, "mpv_render_context_free");
        if (complete) {
#ifndef Q_OS_WIN
            quietAudioLibraries();
#endif
            handle.keep();
            library.m_usable = true;
            library.m_diagnostic.clear();
            return library;
        }
    }
    library.m_api = MpvApi{};
    library.m_diagnostic =
        failures.isEmpty() ? QStringLiteral("no library to try") : failures.join(QStringLiteral("; "));
    return library;
}
