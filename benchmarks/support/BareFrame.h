#pragma once

#include <GLES3/gl3.h>

namespace Benchmarks {

/// The yardstick for drawing: a cleared screen under two blended, untextured layers that cover it. It needs
/// a current OpenGL ES 3 context and uses none of the engine.
class BareFrame {
public:
    BareFrame() {
        Attach(GL_VERTEX_SHADER, R"(#version 300 es
            out vec4 shade;
            void main() {
                vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
                shade = vec4(corner, 0.5, 1.0) * 0.5;
                gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
            })");
        Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            in vec4 shade;
            out vec4 pixel;
            void main() { pixel = shade; })");
        glLinkProgram(_program);
    }
    BareFrame(const BareFrame&) = delete;
    ~BareFrame() { glDeleteProgram(_program); }

    void Draw() const {
        glBindVertexArray(0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(_program);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    void Attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
        glDeleteShader(shader);
    }

    GLuint _program = glCreateProgram();
};

} // namespace Benchmarks
