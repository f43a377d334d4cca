#pragma once

#include "engine/ports/Files.h"

#include <GLES3/gl3.h>

#include <string>

namespace Engine {

/// One file of assets/shaders. It holds both stages, told apart by the macros VERTEX and FRAGMENT.
struct ShaderSource {
    /// Throws an IoError when there is no such file.
    ShaderSource(IFiles& files, const std::string& name);

    std::string path;
    std::string text;
};

/// A linked shader program.
class GlProgram {
public:
    /// `defines` is put before the source. Throws a FormatError that names the file when it does not compile.
    explicit GlProgram(const ShaderSource& source, const std::string& defines = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name = glCreateProgram();
};

} // namespace Engine
