#include "mpv_video_item.h"

#include "mpv_core.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <QLoggingCategory>

#include <cmath>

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
    target->frameDue = true;
    if (target->item) {
        QMetaObject::invokeMethod(target->item, "update", Qt::QueuedConnection);
    }
}

// `rect` of the item in the pixels of the render target (origin at the bottom left, as OpenGL counts),
// through the node's matrix and the scene's projection.
QRect targetPixels(const QRectF& rect, const QMatrix4x4& itemToClip, const QRect& viewport) {
    const QPointF a = itemToClip.map(rect.topLeft());
    const QPointF b = itemToClip.map(rect.bottomRight());
    const auto x = [&](double ndc) {
        return qRound(viewport.x() + (ndc + 1) / 2 * viewport.width());
    };
    const auto y = [&](double ndc) {
        return qRound(viewport.y() + (ndc + 1) / 2 * viewport.height());
    };
    return QRect(QPoint(std::min(x(a.x()), x(b.x())), std::min(y(a.y()), y(b.y()))),
                 QPoint(std::max(x(a.x()), x(b.x())) - 1, std::max(y(a.y()), y(b.y())) - 1));
}

class MpvVideoNode final : public QSGRenderNode {
public:
    MpvVideoNode(std::shared_ptr<MpvCore> core, std::shared_ptr<MpvVideoItem::UpdateNotifier> notifier)
        : m_core(std::move(core))
        , m_notifier(std::move(notifier)) {}

    // On the render thread, with the scene's OpenGL context current.
    ~MpvVideoNode() override { releaseResources(); }

    void releaseResources() override {
        if (m_context) {
            m_core->setDrawable(false);
            m_core->api.renderContextSetUpdateCallback(m_context, nullptr, nullptr);
            m_core->api.renderContextFree(m_context);
            m_context = nullptr;
        }
        // m_core goes after the render context, as libmpv requires.
        m_frame.reset();
    }

    void setRect(const QRectF& rect, qreal pixelRatio) {
        m_rect = rect;
        m_pixelRatio = pixelRatio;
    }
    [[nodiscard]] QRectF rect() const override { return m_rect; }
    [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
    [[nodiscard]] StateFlags changedStates() const override {
        return DepthState | StencilState | ScissorState | ColorState | BlendState | CullState |
               ViewportState | RenderTargetState;
    }

    // The node's matrix can be read while the scene prepares it; during render() Qt 6.4 may leave it
    // dangling.
    void prepare() override { m_matrix = *matrix(); }

    void render(const RenderState* state) override {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context) {
            return;
        }
        QOpenGLExtraFunctions* gl = context->extraFunctions();
        GLint target = 0;
        gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        // The projection maps the target's logical size onto -1..1; the viewport is not set yet when
        // nothing else has drawn in this pass.
        const QMatrix4x4& projection = *state->projectionMatrix();
        if (qFuzzyIsNull(projection(0, 0)) || qFuzzyIsNull(projection(1, 1))) {
            return;
        }
        const QRect viewport(0, 0, qRound(2 / std::abs(projection(0, 0)) * m_pixelRatio),
                             qRound(2 / std::abs(projection(1, 1)) * m_pixelRatio));
        const QRect item = targetPixels(m_rect, projection * m_matrix, viewport);
        QRect shown = item & viewport;
        if (state->scissorEnabled()) {
            shown &= state->scissorRect();
        }
        // Made even while the item is out of sight: the player holds its stream back until then.
        createContext();
        if (shown.isEmpty()) {
            return;
        }
        bool due = false;
        {
            const std::lock_guard lock(m_notifier->mutex);
            due = std::exchange(m_notifier->frameDue, false);
        }
        // What the scene set does not apply to libmpv's drawing, nor to the copy.
        gl->glDisable(GL_SCISSOR_TEST);
        gl->glDisable(GL_BLEND);
        gl->glDisable(GL_DEPTH_TEST);
        gl->glDisable(GL_STENCIL_TEST);
        gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (!m_context) {
            fillBlack(gl, shown);
        } else if (shown == viewport && item == viewport) {
            // The item covers the whole target: libmpv draws straight into it, as into a window of its own.
            m_frame.reset();
            draw(static_cast<GLuint>(target), viewport.size());
        } else {
            if (!m_frame || m_frame->size() != item.size()) {
                m_frame = std::make_unique<QOpenGLFramebufferObject>(item.size());
                due = true;
            }
            // Scenes redrawn for another reason (a control fading) copy the last frame again.
            if (due) {
                draw(m_frame->handle(), item.size());
            }
            gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame->handle());
            gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
            // One to one, so the part shown is copied alone, with no scissor: the driver can then copy
            // rows rather than draw.
            const QRect from = shown.translated(-item.topLeft());
            gl->glBlitFramebuffer(from.x(), from.y(), from.x() + from.width(), from.y() + from.height(),
                                  shown.x(), shown.y(), shown.x() + shown.width(), shown.y() + shown.height(),
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        // libmpv leaves its own OpenGL state behind; the scene graph expects its defaults and its target.
        QQuickOpenGLUtils::resetOpenGLState();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }

private:
    void draw(GLuint fboHandle, QSize size) {
        mpv_opengl_fbo fbo{static_cast<int>(fboHandle), size.width(), size.height(), 0};
        // Both targets keep OpenGL's rows, bottom first, as a window does.
        int flipY = 1;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        m_core->api.renderContextRender(m_context, params);
    }

    static void fillBlack(QOpenGLExtraFunctions* gl, const QRect& shown) {
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(shown.x(), shown.y(), shown.width(), shown.height());
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }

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
    QRectF m_rect;
    QMatrix4x4 m_matrix;
    qreal m_pixelRatio = 1;
    // The frame of the item's size that libmpv draws into when the item does not cover the target.
    std::unique_ptr<QOpenGLFramebufferObject> m_frame;
};

} // namespace

MpvVideoItem::MpvVideoItem(std::shared_ptr<void> source, QQuickItem* parent)
    : QQuickItem(parent)
    , m_core(std::static_pointer_cast<MpvCore>(std::move(source)))
    , m_notifier(std::make_shared<UpdateNotifier>()) {
    setFlag(ItemHasContents);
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

QSGNode* MpvVideoItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // On the render thread while the UI thread waits, so reading the members is safe.
    auto* video = static_cast<MpvVideoNode*>(node);
    if (!video) {
        video = new MpvVideoNode(m_core, m_notifier);
    }
    video->setRect(boundingRect(), window() ? window()->effectiveDevicePixelRatio() : 1);
    video->markDirty(QSGNode::DirtyMaterial);
    return video;
}
