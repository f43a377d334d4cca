/*
 * Turns one shader file into a linked OpenGL program. The constructor compiles the same text
 * twice, once for each stage, and links the two. Each step hands back an optional complaint, and
 * the next runs only while there is none, so the exception carries the first failure.
 */
#include "platform/gl/GlProgram.h"

namespace Engine {

namespace {

/// The first line of what the compiler or the linker had to say.
std::string FirstComplaint(GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    // Zeroed, so that the text is terminated even if nothing is written. Longer logs are cut to
    // fit.
    char log[512] = {};
    readLog(object, sizeof log, nullptr, log);
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

/// Returns the complaint when the stage does not compile.
std::optional<std::string> AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it: the shader goes with its program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled ? std::nullopt : std::optional(FirstComplaint(shader, glGetShaderInfoLog));
}

// Expects both stages to be attached already.
std::optional<std::string> Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? std::nullopt : std::optional(FirstComplaint(program, glGetProgramInfoLog));
}

} // namespace

ShaderSource::ShaderSource(IFiles& files, const std::string& name)
    : path(fmt::format("{}/shaders/{}.glsl", files.assetsFolder(), name)) {
    std::optional<std::string> content = files.Read(path);
    if (!content)
        throw IoError("the shader {} is missing", path);
    text = std::move(*content);
}

GlProgram::GlProgram(const ShaderSource& source, const std::string& defines) {
    const auto stageText = [&](std::string_view stage, std::string_view varying) {
        return fmt::format(
            "#version 300 es\nprecision highp float;\n#define {}\n#define VARYING {}\n{}#line 1\n{}", stage,
            varying, defines, source.text);
    };
    std::optional<std::string> complaint = AttachStage(_name, GL_VERTEX_SHADER, stageText("VERTEX", "out"));
    if (!complaint)
        complaint = AttachStage(_name, GL_FRAGMENT_SHADER, stageText("FRAGMENT", "in"));
    if (!complaint)
        complaint = Link(_name);
    if (complaint) {
        // A constructor that throws gets no destructor call, so the program is deleted by hand.
        glDeleteProgram(_name);
        throw FormatError("the shader {} is malformed: {}", source.path, *complaint);
    }
}

} // namespace Engine
