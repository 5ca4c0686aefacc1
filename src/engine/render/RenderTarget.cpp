/*
 * Builds an off-screen picture out of GL objects and deletes them with the target. The constructor
 * makes a texture-backed framebuffer and, for more than one sample, a second multisampled one that
 * is drawn into instead. Resolve then has to run after drawing and before the texture is read,
 * since the texture gets those pixels only there. Both the constructor and a Resolve that copies
 * leave the default framebuffer bound.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Errors.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
    if (size.x <= 0 || size.y <= 0)
        throw ArgumentError(fmt::format("a render target of {} x {} pixels", size.x, size.y));
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // 0 and 1 samples both take the plain path, where drawing lands in the texture directly and
    // the multisampled names stay 0.
    if (samples > 1) {
        glGenRenderbuffers(1, &colourSamples);
        glBindRenderbuffer(GL_RENDERBUFFER, colourSamples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &depthSamples);
        glBindRenderbuffer(GL_RENDERBUFFER, depthSamples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourSamples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthSamples);
    }
    // The check looks at the framebuffer bound now, so it has to come before the default one is
    // bound again.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw IoError(
            fmt::format("a {} x {} render target with {} samples is not supported", size.x, size.y, samples));
}

RenderTarget::~RenderTarget() {
    // Names that were never made are still 0, which GL skips when deleting.
    const GLuint framebuffers[] = {resolved, multisampled};
    glDeleteFramebuffers(2, framebuffers);
    const GLuint renderbuffers[] = {depth, colourSamples, depthSamples};
    glDeleteRenderbuffers(3, renderbuffers);
    glDeleteTextures(1, &texture);
}

void RenderTarget::Resolve() const {
    if (samples <= 1)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // A multisampled source needs the same rectangle on both sides, so this can't scale.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine
