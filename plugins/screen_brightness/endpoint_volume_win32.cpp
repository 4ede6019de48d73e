/*
 * Reads and follows the master volume of the default Windows render endpoint through Core Audio.
 * start() initializes COM on the calling thread, activates the endpoint's IAudioEndpointVolume and
 * registers a reference-counted callback. The callback reaches the caller's function only through
 * a shared Listener. The destructor takes that Listener's lock exclusively to clear the function,
 * so a notification either finishes first or finds nothing to call. The shared_ptr keeps the
 * Listener alive for as long as COM holds the callback.
 */
#include "endpoint_volume_win32.h"

#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>

namespace screen_brightness::win32 {

namespace {

// What a change report reaches; cut off under its lock when the volume object goes, so a report on its
// way never runs into it.
struct Listener {
    // Taken shared by each notification, and exclusively when the function is cleared.
    SRWLOCK lock = SRWLOCK_INIT;
    std::function<void(double)> changed;
};

class VolumeCallback final : public IAudioEndpointVolumeCallback {
public:
    explicit VolumeCallback(std::shared_ptr<Listener> listener)
        : m_listener(std::move(listener)) {}
    virtual ~VolumeCallback() = default;

    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            delete this;
        }
        return ULONG(left);
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IAudioEndpointVolumeCallback))) {
            *object = static_cast<IAudioEndpointVolumeCallback*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data) override {
        if (!data) {
            return S_OK;
        }
        AcquireSRWLockShared(&m_listener->lock);
        if (m_listener->changed) {
            // fMasterVolume is the scalar level from 0 to 1.
            m_listener->changed(double(data->fMasterVolume));
        }
        ReleaseSRWLockShared(&m_listener->lock);
        return S_OK;
    }

private:
    // Starts at 1 for the reference held in State::callback, which is released on teardown or when
    // registration fails.
    LONG m_references = 1;
    std::shared_ptr<Listener> m_listener;
};

} // namespace

struct EndpointVolume::State {
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    IAudioEndpointVolume* endpoint = nullptr;
    VolumeCallback* callback = nullptr;
    bool comStarted = false;
};

EndpointVolume::EndpointVolume(std::function<void(double)> changed)
    : m_changed(std::move(changed))
    , m_state(std::make_unique<State>()) {}

EndpointVolume::~EndpointVolume() {
    // Cleared before unregistering, so a notification that arrives during teardown calls nothing.
    AcquireSRWLockExclusive(&m_state->listener->lock);
    m_state->listener->changed = nullptr;
    ReleaseSRWLockExclusive(&m_state->listener->lock);
    if (m_state->endpoint) {
        if (m_state->callback) {
            m_state->endpoint->UnregisterControlChangeNotify(m_state->callback);
            m_state->callback->Release();
        }
        m_state->endpoint->Release();
    }
    if (m_state->comStarted) {
        CoUninitialize();
    }
}

bool EndpointVolume::start() {
    // After a success, later calls return at once; after a failure, the device search runs again.
    if (m_state->endpoint) {
        return true;
    }
    // The host has made this thread a single-threaded apartment already; where it has not, this does.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Only a successful call (S_OK or S_FALSE) is balanced by CoUninitialize. A thread already in
    // another apartment fails here and its COM state is left alone.
    m_state->comStarted = SUCCEEDED(com);
    IMMDeviceEnumerator* devices = nullptr;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(&devices)))) {
        return false;
    }
    IMMDevice* device = nullptr;
    // eRender with eConsole selects the default playback device for ordinary use.
    const HRESULT found = devices->GetDefaultAudioEndpoint(eRender, eConsole, &device);
    devices->Release();
    if (FAILED(found) || !device) {
        return false;
    }
    const HRESULT activated = device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                                               reinterpret_cast<void**>(&m_state->endpoint));
    device->Release();
    if (FAILED(activated) || !m_state->endpoint) {
        // Reset so the destructor never releases a pointer from a failed activation.
        m_state->endpoint = nullptr;
        return false;
    }
    // Set before registration, so the first notification already finds the function.
    m_state->listener->changed = m_changed;
    m_state->callback = new VolumeCallback(m_state->listener);
    if (FAILED(m_state->endpoint->RegisterControlChangeNotify(m_state->callback))) {
        // The volume can still be read; it is only not followed.
        m_state->callback->Release();
        m_state->callback = nullptr;
    }
    return true;
}

std::optional<double> EndpointVolume::volume() const {
    float level = 0;
    // With no activated endpoint, or when the read fails, there is no value.
    if (!m_state->endpoint || FAILED(m_state->endpoint->GetMasterVolumeLevelScalar(&level))) {
        return std::nullopt;
    }
    return double(level);
}

} // namespace screen_brightness::win32
