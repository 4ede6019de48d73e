#include "endpoint_volume_service.h"

#include <QMetaObject>

#include <utility>

EndpointVolumeService::EndpointVolumeService(QObject* parent)
    : VolumeService(parent) {}

// The endpoint goes first: no report runs once its destructor has begun, and one already queued dies
// with this object.
EndpointVolumeService::~EndpointVolumeService() {
    m_endpoint.reset();
}

std::optional<double> EndpointVolumeService::volume() {
    if (!std::exchange(m_started, true)) {
        m_endpoint = std::make_unique<screen_brightness::win32::EndpointVolume>([this](double volume) {
            QMetaObject::invokeMethod(
                this, [this, volume] { report(volume); }, Qt::QueuedConnection);
        });
        if (!m_endpoint->start()) {
            m_endpoint.reset();
            return std::nullopt;
        }
        m_volume = m_endpoint->volume();
    }
    return m_volume;
}

void EndpointVolumeService::report(double volume) {
    if (m_volume != volume) {
        m_volume = volume;
        emit volumeChanged(volume);
    }
}
