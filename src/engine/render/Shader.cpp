/*
 * Builds a GL program from two assembled sources and sets its uniforms. The constructor records
 * the variant, compiles and attaches both stages, then links; an error in either step goes to Fail
 * with GL's own log. The Set overloads look names up through a cache but write to whichever
 * program is bound, so Use has to come first.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr GLsizei kLongestComplaint = 2048;

// Being a set, it lists a variant once however many Shaders are built from it.
std::set<ShaderVariant>& BuiltVariants() {
  static std::set<ShaderVariant> built;
  return built;
}

void AddStage(GLuint program, GLenum kind, const std::string& file, std::string_view defines) {
  const std::string source = AssembleShader(file, defines);
  const char* text = source.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char complaint[kLongestComplaint] = {};
    glGetShaderInfoLog(stage, kLongestComplaint, nullptr, complaint);
    Fail(file + ": " + complaint);
  }
  glAttachShader(program, stage);
  // This only marks the stage for deletion: GL keeps it for as long as it is attached to the
  // program.
  glDeleteShader(stage);
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view defines) : Shader(name, name, defines) {}

Shader::Shader(std::string_view vertexName, std::string_view fragmentName, std::string_view defines)
    : _program(glCreateProgram()) {
  BuiltVariants().insert({std::string{vertexName}, std::string{fragmentName}, std::string{defines}});
  AddStage(_program, GL_VERTEX_SHADER, std::string{vertexName} + ".vert", defines);
  AddStage(_program, GL_FRAGMENT_SHADER, std::string{fragmentName} + ".frag", defines);
  glLinkProgram(_program);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char complaint[kLongestComplaint] = {};
  glGetProgramInfoLog(_program, kLongestComplaint, nullptr, complaint);
  Fail(std::string{fragmentName} + ": " + complaint);
}

std::set<ShaderVariant> Shader::Built() { return BuiltVariants(); }

void Shader::Use() const { glUseProgram(_program); }

int Shader::Location(std::string_view uniform) {
  // A uniform that the program lacks is remembered too, as -1, which the glUniform calls silently
  // ignore. The map's std::less<> lets a string_view be looked up without making a string on each
  // call.
  if (const auto known = _locations.find(uniform); known != _locations.end()) return known->second;
  const std::string name{uniform};
  return _locations[name] = glGetUniformLocation(_program, name.c_str());
}

void Shader::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void Shader::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void Shader::Set(std::string_view uniform, const Vec2& value) {
  glUniform2fv(Location(uniform), 1, &value.x);
}
void Shader::Set(std::string_view uniform, const Vec3& value) {
  glUniform3fv(Location(uniform), 1, &value.x);
}
void Shader::Set(std::string_view uniform, const Vec4& value) {
  glUniform4fv(Location(uniform), 1, &value.x);
}
void Shader::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
