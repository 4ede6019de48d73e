#include "mpv_video_item.h"

#include "mpv_core.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>

#include <QLoggingCategory>

namespace {

// The one logging category of this plug-in.
Q_LOGGING_CATEGORY(lcVideoOutput, "lumora.plugins.video_output", QtInfoMsg)

void* openGlAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// Called by libmpv on threads of its own when a new frame is due.
void frameDue(void* notifier) {
    auto* target = static_cast<MpvVideoItem::UpdateNotifier*>(notifier);
    const std::lock_guard lock(target->mutex);
    if (target->item) {
        QMetaObject::invokeMethod(target->item, "update", Qt::QueuedConnection);
    }
}

class MpvVideoRenderer final : public QQuickFramebufferObject::Renderer {
public:
    MpvVideoRenderer(std::shared_ptr<MpvCore> core, std::shared_ptr<MpvVideoItem::UpdateNotifier> notifier)
        : m_core(std::move(core))
        , m_notifier(std::move(notifier)) {}

    // On the render thread, with the scene's OpenGL context current.
    ~MpvVideoRenderer() override {
        if (m_context) {
            m_core->setDrawable(false);
            m_core->api.renderContextSetUpdateCallback(m_context, nullptr, nullptr);
            m_core->api.renderContextFree(m_context);
        }
        // m_core goes after the render context, as libmpv requires.
    }

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        createContext();
        return new QOpenGLFramebufferObject(size);
    }

    void render() override {
        QOpenGLFramebufferObject* target = framebufferObject();
        if (!m_context) {
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        mpv_opengl_fbo fbo{static_cast<int>(target->handle()), target->width(), target->height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        m_core->api.renderContextRender(m_context, params);
        // libmpv leaves its own OpenGL state behind; the scene graph expects its defaults.
        QQuickOpenGLUtils::resetOpenGLState();
    }

private:
    void createContext() {
        if (m_context || m_failed || !m_core) {
            return;
        }
        mpv_opengl_init_params glInit{&openGlAddress, nullptr};
        const char* api = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(api)},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        const int result = m_core->api.renderContextCreate(&m_context, m_core->handle, params);
        if (result < 0) {
            // For one, a second video output of the same player: it stays black.
            qCWarning(lcVideoOutput, "video output: no render context (%s)", m_core->api.errorString(result));
            m_context = nullptr;
            m_failed = true;
            return;
        }
        m_core->api.renderContextSetUpdateCallback(m_context, &frameDue, m_notifier.get());
        m_core->setDrawable(true);
    }

    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<MpvVideoItem::UpdateNotifier> m_notifier;
    mpv_render_context* m_context = nullptr;
    bool m_failed = false;
};

} // namespace

MpvVideoItem::MpvVideoItem(std::shared_ptr<void> source, QQuickItem* parent)
    : QQuickFramebufferObject(parent)
    , m_core(std::static_pointer_cast<MpvCore>(std::move(source)))
    , m_notifier(std::make_shared<UpdateNotifier>()) {
    m_notifier->item = this;
    if (m_core) {
        m_core->addOutput();
    }
}

MpvVideoItem::~MpvVideoItem() {
    if (m_core) {
        m_core->removeOutput();
    }
    const std::lock_guard lock(m_notifier->mutex);
    m_notifier->item = nullptr;
}

QQuickFramebufferObject::Renderer* MpvVideoItem::createRenderer() const {
    // Called on the render thread while the UI thread waits, so reading the members is safe.
    return new MpvVideoRenderer(m_core, m_notifier);
}
