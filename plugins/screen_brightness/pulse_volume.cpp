#include "pulse_volume.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

#include <QMetaObject>

#include <algorithm>

// The server's objects, used on its loop's own thread (or under its lock); what they learn reaches the
// service as a queued call, which dies with the service.
struct PulseVolume::Connection {
    explicit Connection(PulseVolume* owner)
        : owner(owner) {}

    ~Connection() {
        if (!loop) {
            return;
        }
        pa_threaded_mainloop_lock(loop);
        closing = true;
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_set_subscribe_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    bool start() {
        loop = pa_threaded_mainloop_new();
        if (!loop) {
            return false;
        }
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "lumora");
        if (!context) {
            return false;
        }
        pa_context_set_state_callback(context, &Connection::stateChanged, this);
        // Never starts a server of its own: the desktop's answers, or none does.
        return pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
               pa_threaded_mainloop_start(loop) >= 0;
    }

    static void stateChanged(pa_context* context, void* userdata) {
        auto* self = static_cast<Connection*>(userdata);
        if (pa_context_get_state(context) != PA_CONTEXT_READY) {
            // Refused, gone or never there: the volume stays unknown.
            return;
        }
        pa_context_set_subscribe_callback(context, &Connection::changed, self);
        if (pa_operation* subscription = pa_context_subscribe(
                context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
                nullptr, nullptr)) {
            pa_operation_unref(subscription);
        }
        self->readDefaultOutput();
    }

    // A sink changed, or the server did (another default output): the default output is read again.
    static void changed(pa_context*, pa_subscription_event_type_t, uint32_t, void* userdata) {
        static_cast<Connection*>(userdata)->readDefaultOutput();
    }

    void readDefaultOutput() {
        if (pa_operation* read =
                pa_context_get_sink_info_by_name(context, "@DEFAULT_SINK@", &Connection::sinkRead, this)) {
            pa_operation_unref(read);
        }
    }

    static void sinkRead(pa_context*, const pa_sink_info* info, int last, void* userdata) {
        auto* self = static_cast<Connection*>(userdata);
        if (last != 0 || !info || self->closing) {
            return;
        }
        // The average over the channels; over-amplification counts as full.
        const double volume =
            std::clamp(double(pa_cvolume_avg(&info->volume)) / double(PA_VOLUME_NORM), 0.0, 1.0);
        PulseVolume* owner = self->owner;
        QMetaObject::invokeMethod(
            owner, [owner, volume] { owner->report(volume); }, Qt::QueuedConnection);
    }

    PulseVolume* owner;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool closing = false;
};

PulseVolume::PulseVolume(QObject* parent)
    : VolumeService(parent) {}

// The loop stops before this object goes, so no report comes after.
PulseVolume::~PulseVolume() = default;

std::optional<double> PulseVolume::volume() {
    if (!m_connection) {
        m_connection = std::make_unique<Connection>(this);
        if (!m_connection->start()) {
            // Kept, so that a server that is not there is not asked again.
            return std::nullopt;
        }
    }
    return m_volume;
}

void PulseVolume::report(double volume) {
    if (m_volume != volume) {
        m_volume = volume;
        emit volumeChanged(volume);
    }
}
