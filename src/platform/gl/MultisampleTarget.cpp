/*
 * Lets a frame be drawn with several samples to a pixel and then averaged into the window. Begin
 * and Resolve must come in pairs around the drawing.
 */
#include "platform/gl/MultisampleTarget.h"

namespace Engine {

namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr GLsizei Samples = 4;

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, Vector2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// A multisampled picture can be copied only to one of the same format.
GLenum WindowFormat() {
    // The alpha size is read from the bound framebuffer, hence the window's. Begin binds its own
    // again afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

void MultisampleTarget::Begin(Vector2Int size) {
    if (size != _size) {
        _size = size;
        const GLenum format = WindowFormat();
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        Attach(_color, GL_COLOR_ATTACHMENT0, format, size);
        Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void MultisampleTarget::Resolve() {
    // Redirects only drawing. Reading stays on the multisampled framebuffer that Begin bound,
    // which makes it the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine
