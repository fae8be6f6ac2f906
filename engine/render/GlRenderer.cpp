/*
 * Draws a frame with OpenGL: instanced 3D meshes first, then flat 2D shapes and textures over
 * them. Init links two shader programs and uploads the meshes and must succeed before anything is
 * drawn. BeginMeshes sets the camera state that DrawBatch relies on, and Begin2D selects the
 * program and screen size that the 2D calls rely on, so each must come before its own draws.
 * Positions in 2D count from the top while GL counts rows from the bottom, so scissoring and pixel
 * reading turn them over. An optional off-screen frame keeps its picture between frames, so that a
 * caller can redraw just parts of it.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshCulling.h"
#include "engine/render/Meshes.h"

namespace eng {
namespace {
// Meshes are drawn instanced: each instance brings its model-to-clip matrix, colour and
// whether it ignores the light. The software vertex stage runs on the calling thread,
// so the view and the model are joined once per mesh rather than once per vertex.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aClip;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aUnlit;
layout(location = 8) in mat3 aNormalMatrix;
uniform vec3 uLight;
out vec4 vColor;
void main() {
    vec3 n = normalize(aNormalMatrix * aNormal);
    float d = aUnlit > 0.5 ? 1.0 : 0.45 + 0.55 * max(dot(n, -uLight), 0.0);
    vColor = vec4(aColor.rgb * d, aColor.a);
    gl_Position = aClip * vec4(aPos, 1.0);
})";
// The light is already worked into vColor at each vertex, so here the colour is just interpolated
// and passed on.
const char* kMeshFs = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() {
    oColor = vColor;
})";
// 2D: positions in pixels, converted to clip space here.
const char* kFlatVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
})";
// uHole 1 or 2 leaves a rectangle or a circle undrawn (uHoleRect: centre and
// half-extents or radius, window pixels), with a one-pixel soft edge. uShine 1
// adds a band of light (uShineBand: centre, half-width, slant) where the
// picture is drawn.
const char* kFlatFs = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTex;
uniform int uHole;
uniform vec4 uHoleRect;
uniform int uShine;
uniform vec3 uShineBand;
uniform vec4 uShineColor;
out vec4 oColor;
void main() {
    oColor = uTextured == 1 ? texture(uTex, vUv) * uColor : uColor;
    if (uShine != 0) {
        float d = abs(vUv.x + uShineBand.z * (1.0 - vUv.y) - uShineBand.x);
        float light = 1.0 - smoothstep(0.0, uShineBand.y, d);
        oColor.rgb = min(oColor.rgb + uShineColor.rgb * uShineColor.a * light, vec3(1.0));
    }
    if (uHole != 0) {
        vec2 d = abs(gl_FragCoord.xy - uHoleRect.xy);
        float outside = uHole == 1 ? max(d.x - uHoleRect.z, d.y - uHoleRect.w) : length(d) - uHoleRect.z;
        oColor.a *= clamp(outside + 0.5, 0.0, 1.0);
    }
})";

// A compiled shader, or 0 with the compiler's message logged.
unsigned Compile(GLenum type, const char* src) {
    unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char buf[1024] = {};
    // A longer message is cut to the buffer, with its terminating zero kept.
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    Log::Error(std::string("shader failed to compile: ") + buf);
    glDeleteShader(s);
    return 0;
}

// A linked program, or 0 with the linker's message logged.
unsigned Link(const char* vs, const char* fs) {
    const unsigned v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        // One of the two may be 0 here; GL ignores deleting shader 0, so no check is needed.
        glDeleteShader(v);
        glDeleteShader(f);
        return 0;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // The shaders are still attached, so GL just marks them here and frees them when the program
    // is deleted. No shader name has to be kept.
    glDeleteShader(v);
    glDeleteShader(f);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) return p;
    char buf[1024] = {};
    glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
    Log::Error(std::string("shader program failed to link: ") + buf);
    glDeleteProgram(p);
    return 0;
}

// The camera looks along +Z; GL's view space looks along -Z.
const Mat4 kFlipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));
}  // namespace

// Needs the context that Init ran in to be current, since it deletes GL objects by name.
GlRenderer::~GlRenderer() {
    // Nothing was made without a context: touch GL only for what Init made.
    for (Gpu& g : meshes_) {
        // Kinds that are not round have no coarse mesh, so their odd slots stay empty even after a
        // full Init.
        if (!g.vao) continue;
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
        glDeleteVertexArrays(1, &g.vao);
    }
    // InitMeshes makes the instance buffer along with the quad's objects, so this one check covers
    // all three.
    if (quadVao_) {
        glDeleteBuffers(1, &quadVbo_);
        glDeleteVertexArrays(1, &quadVao_);
        glDeleteBuffers(1, &instanceVbo_);
    }
    DropKeptFrame();
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (flatProgram_) glDeleteProgram(flatProgram_);
}

const ShaderSources& GlRenderer::DefaultShaders() {
    static const ShaderSources kDefault{kMeshVs, kMeshFs, kFlatVs, kFlatFs};
    return kDefault;
}

// glGetError also reports an error raised before this call and not yet read, so Init can return
// false because of earlier GL work. InitMeshes runs only once both programs are linked.
bool GlRenderer::Init(const ShaderSources& shaders) {
    if (!InitPrograms(shaders)) return false;
    InitMeshes();
    return glGetError() == GL_NO_ERROR;
}

bool GlRenderer::InitPrograms(const ShaderSources& shaders) {
    meshProgram_ = Link(shaders.meshVertex, shaders.meshFragment);
    flatProgram_ = Link(shaders.flatVertex, shaders.flatFragment);
    if (!meshProgram_ || !flatProgram_) {
        // One program may have linked although the other failed. It is freed here and both names
        // are set to 0, so the destructor does not delete it a second time.
        if (meshProgram_) glDeleteProgram(meshProgram_);
        if (flatProgram_) glDeleteProgram(flatProgram_);
        meshProgram_ = flatProgram_ = 0;
        return false;
    }
    // Looked up once: a name lookup per draw costs more than the draw on small meshes.
    mesh_ = {glGetUniformLocation(meshProgram_, "uLight")};
    // The order must match the order of the fields in flat_, as nothing else ties a name to its
    // field. A uniform that a replacement shader does not use gives -1, which glUniform calls
    // silently ignore.
    flat_ = {
        glGetUniformLocation(flatProgram_, "uScreen"),    glGetUniformLocation(flatProgram_, "uColor"),
        glGetUniformLocation(flatProgram_, "uTextured"),  glGetUniformLocation(flatProgram_, "uTex"),
        glGetUniformLocation(flatProgram_, "uHole"),      glGetUniformLocation(flatProgram_, "uHoleRect"),
        glGetUniformLocation(flatProgram_, "uShine"),     glGetUniformLocation(flatProgram_, "uShineBand"),
        glGetUniformLocation(flatProgram_, "uShineColor")};
    return true;
}

void GlRenderer::InitMeshes() {
    glGenBuffers(1, &instanceVbo_);
    // Slots go in pairs per mesh kind, the full mesh at the even one and the coarse mesh at the
    // odd one: slot 5 is the coarse mesh of kind 2. A kind that is not round leaves its odd slot
    // empty, and DetailFor does not choose it.
    for (size_t slot = 0; slot < meshes_.size(); ++slot) {
        const auto k = static_cast<MeshKind>(slot / 2);
        const MeshDetail detail = slot % 2 ? MeshDetail::Coarse : MeshDetail::Full;
        if (detail == MeshDetail::Coarse && !IsRound(k)) continue;
        const IndexedMesh d = Indexed(BuildMesh(k, detail));
        Gpu g;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        // The vertex array must be bound first, because it records the index buffer binding and
        // the attribute layout that follow.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(d.indices.size() * sizeof(d.indices[0])), d.indices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(float)),
                     d.vertices.data(), GL_STATIC_DRAW);
        // Each vertex is six floats, position then normal: 24 bytes from one to the next, with the
        // normal 12 bytes in.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(1);
        // Per instance: four columns of the model matrix, the colour, the unlit flag.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // The pointer call records whichever array buffer is bound, so instanceVbo_ has to be
        // bound before this is used. A divisor of 1 moves the attribute on once per instance
        // instead of once per vertex.
        auto perInstance = [](GLuint location, GLint floats, size_t offset) {
            glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(offset));
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        };
        // A matrix attribute takes one location per column: the mat4 at location 2 fills 2 to 5,
        // and the mat3 at 8 fills 8 to 10. These numbers must agree with the mesh vertex shader.
        for (unsigned col = 0; col < 4; ++col)
            perInstance(2 + col, 4, offsetof(Instance, clip) + col * 4 * sizeof(float));
        perInstance(6, 4, offsetof(Instance, color));
        perInstance(7, 1, offsetof(Instance, unlit));
        for (unsigned col = 0; col < 3; ++col)
            perInstance(8 + col, 3, offsetof(Instance, normal) + col * 3 * sizeof(float));
        g.count = static_cast<int>(d.indices.size());
        meshes_[slot] = g;
    }
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // Four floats per vertex, x, y, u and v, so the texture coordinates start 8 bytes in. Draw2D
    // relies on this layout when it counts vertices.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
}

// Kept at 1 or more because the flat vertex shader divides by the screen size. A kept frame of
// another size is replaced at the next UseKeptFrame, not here.
void GlRenderer::SetScreenSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
}

// glClear obeys the scissor but not the viewport. With withinScissor the caller's scissor box
// stays on, so only that part is wiped, and the draw count goes on from the earlier parts of the
// same frame.
void GlRenderer::BeginFrame(const Color& clear, bool withinScissor) {
    if (!withinScissor) {
        drawCalls_ = 0;
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(0, 0, width_, height_);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The inverse brings world points into the camera's space, then the flip turns its forward
// direction to GL's: a point 5 units ahead of the camera ends at z = -5.
Mat4 GlRenderer::ViewFromCamera(const Mat4& cameraLocalToWorld) {
    return kFlipZ * glm::inverse(cameraLocalToWorld);
}

// Sets viewProj_ and pixelsPerUnit_, which DrawBatch and DetailFor read, so it must run again
// whenever the camera changes. The viewport is in GL's window pixels, counted from the bottom
// left.
void GlRenderer::BeginMeshes(const CameraView& cam) {
    glViewport(static_cast<int>(cam.viewport.x), static_cast<int>(cam.viewport.y),
               static_cast<int>(cam.viewport.z), static_cast<int>(cam.viewport.w));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // set per kind of mesh when drawn
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (cam.clearColor) {
        glClearColor(cam.clear.r, cam.clear.g, cam.clear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Depth is cleared even when the colour is kept, so this camera's meshes are not hidden by
        // depths left from an earlier one.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glUseProgram(meshProgram_);
    // The direction the light travels, in world space like the normals; the shader negates it to
    // get the direction towards the light.
    const Vec3 light = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
    glUniform3f(mesh_.light, light.x, light.y, light.z);
    viewProj_ = cam.proj * cam.view;
    // Pixels covered by one unit at depth 1. With proj[1][1] at 1.5 and a viewport 800 high this
    // is 600, so a length of one unit at depth 10 covers 60 pixels.
    pixelsPerUnit_ = cam.proj[1][1] * cam.viewport.w * 0.5f;
}

MeshDetail GlRenderer::DetailFor(MeshKind kind, const Mat4& model, const Mat4& clip) const {
    if (!IsRound(kind)) return MeshDetail::Full;
    // The largest radius of its round parts, and its depth in front of the camera.
    const float radius =
        0.5f * std::sqrt(std::max({glm::dot(model[0], model[0]), glm::dot(model[1], model[1]),
                                   glm::dot(model[2], model[2])}));
    // The w of the model's origin in clip space, which under a perspective projection is its
    // distance along the view direction.
    const float depth = clip[3][3];
    // The camera is inside or very near the mesh, or the mesh is behind it, so the size estimate
    // below would mean nothing.
    if (depth <= radius) return MeshDetail::Full;
    // Below this radius on screen, the coarse cut strays from the round outline by under a
    // pixel.
    constexpr float kCoarseBelowPixels = 12;
    // Compares the radius on screen with the limit, multiplied out to avoid dividing by depth.
    // With 600 pixels per unit and a radius of 0.5, depth 30 gives 300 < 360, about 10 pixels and
    // coarse; depth 20 gives 300 against 240, 15 pixels and full.
    return radius * pixelsPerUnit_ < kCoarseBelowPixels * depth ? MeshDetail::Coarse : MeshDetail::Full;
}

// Replaces the whole content of the shared instance buffer for each call. The vertex arrays refer
// to the buffer by name, so their attribute setup stays valid. The index type given to the draw
// must agree with the indices uploaded in InitMeshes.
void GlRenderer::DrawInstances(size_t slot, const std::vector<Instance>& inst) {
    if (inst.empty()) return;
    const Gpu& g = meshes_[slot];
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(inst.size() * sizeof(Instance)), inst.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(inst.size()));
    ++drawCalls_;
}

void GlRenderer::DrawBatch(const std::vector<const MeshDraw*>& draws) {
    // Normals use the inverse transpose of the model so that they stay at right angles to the
    // surface under uneven scaling: a scale of (2, 1, 1) gives factors (0.5, 1, 1). The shader
    // normalises the length afterwards.
    auto instance = [](const MeshDraw& d, const Mat4& clip) {
        Instance i;
        std::copy_n(glm::value_ptr(clip), 16, i.clip);
        i.color[0] = d.color.r;
        i.color[1] = d.color.g;
        i.color[2] = d.color.b;
        i.color[3] = d.color.a;
        i.unlit = d.unlit ? 1.0f : 0.0f;
        // Once per mesh here instead of once per vertex in the software vertex stage, which
        // runs on the calling thread.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
        std::copy_n(glm::value_ptr(normal), 9, i.normal);
        return i;
    };
    // Solid meshes in one call per mesh kind, each in the order given: the depth test sorts
    // them, and a caller that gives the nearest first spares the rasteriser shading what
    // is hidden. A closed mesh's far side is never seen, so it is not drawn at all; a
    // mirrored model turns its triangles the other way and is drawn in a call of its own.
    for (auto& list : bySlot_) list.clear();
    for (const MeshDraw* d : draws) {
        // This test and the one in the see-through loop must stay exact opposites, or a mesh would
        // be drawn twice or left out.
        if (d->color.a < 1) continue;
        const Mat4 clip = viewProj_ * d->model;
        // A standard GL projection and the view's Z flip each have a negative determinant, and the
        // two cancel. An ordinary model therefore gives a positive result, and one scaled by (-1,
        // 1, 1) a negative one.
        const bool mirrored = glm::determinant(clip) < 0;
        // Each mesh slot has two lists, plain then mirrored, so slot 5 uses lists 10 and 11.
        bySlot_[Slot(d->kind, DetailFor(d->kind, d->model, clip)) * 2 + (mirrored ? 1 : 0)].push_back(
            instance(*d, clip));
    }
    // A solid colour blended over what is behind it stays itself; blending would only cost
    // a read of every pixel.
    glDisable(GL_BLEND);
    for (size_t slot = 0; slot < meshes_.size(); ++slot) {
        if (IsClosed(static_cast<MeshKind>(slot / 2))) glEnable(GL_CULL_FACE);
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            // Seen from outside, the built-in meshes turn clockwise; the flip of the view
            // into GL's space turns that anticlockwise on screen.
            glFrontFace(mirrored ? GL_CW : GL_CCW);
            DrawInstances(slot, bySlot_[slot * 2 + static_cast<size_t>(mirrored)]);
        }
        // Culling is switched off after each slot, so open meshes in later slots, and the
        // see-through ones, show both of their sides.
        glDisable(GL_CULL_FACE);
    }
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
    // See-through ones after them, in the order given, so they blend over what is behind;
    // neighbours of one kind still share a call.
    std::vector<Instance>& run = bySlot_[0];
    // Borrows the first list's storage, which is free again now that the solid meshes are drawn.
    run.clear();
    MeshKind runKind = MeshKind::Box;
    for (const MeshDraw* d : draws) {
        if (d->color.a >= 1) continue;
        // A change of kind ends the run, as one call draws one mesh. Kinds A, A, B, A take three
        // calls; gathering all the A's together would save one but break the blending order.
        if (!run.empty() && d->kind != runKind) {
            DrawInstances(Slot(runKind, MeshDetail::Full), run);
            run.clear();
        }
        runKind = d->kind;
        run.push_back(instance(*d, viewProj_ * d->model));
    }
    // Draws the last run, which no change of kind has ended. With no see-through meshes the list
    // is empty and DrawInstances returns at once.
    DrawInstances(Slot(runKind, MeshDetail::Full), run);
}

void GlRenderer::DrawMeshes(const CameraView& cam) {
    BeginMeshes(cam);
    std::vector<MeshDraw> all;
    CollectMeshes(all);
    const Mat4 viewProj = cam.proj * cam.view;
    // Holds pointers into all, so all must not grow or be destroyed before DrawBatch returns.
    std::vector<const MeshDraw*> seen;
    for (const MeshDraw& d : all)
        if (MeshInView(d, viewProj)) seen.push_back(&d);
    DrawBatch(seen);
}

// Appends to out without clearing it, the active scene's meshes before the persistent scene's.
// DrawBatch keeps this order within each of its lists.
void GlRenderer::CollectMeshes(std::vector<MeshDraw>& out) {
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()}) {
        for (const auto& root : s->roots()) {
            for (MeshRenderer* mr : root->GetComponentsInChildren<MeshRenderer>()) {
                if (!mr->enabled()) continue;
                out.push_back({mr->transform().localToWorld(), mr->color, mr->mesh, mr->unlit});
            }
        }
    }
}

// Must come before SetShine, SetHole and the 2D draws, because glUniform writes to the program in
// use. With the depth test off, later shapes cover earlier ones. Any hole or shine left from the
// last 2D pass is switched off.
void GlRenderer::Begin2D() {
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(flatProgram_);
    glUniform2f(flat_.screen, static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(flat_.tex, 0);
    glUniform1i(flat_.hole, 0);
    glUniform1i(flat_.shine, 0);
}

// Stays in force for the following draws until changed or passed null. The band leans with the
// slant: at centre 0.5 and slant 0.2 it is centred at u = 0.5 where v is 1 and at u = 0.3 where v
// is 0. The half-width must be above 0, since smoothstep is undefined for equal edges.
void GlRenderer::SetShine(const Shine2D* shine) {
    if (!shine) {
        glUniform1i(flat_.shine, 0);
        return;
    }
    glUniform1i(flat_.shine, 1);
    glUniform3f(flat_.shineBand, shine->centre, shine->halfWidth, shine->slant);
    glUniform4f(flat_.shineColor, shine->color.r, shine->color.g, shine->color.b, shine->color.a);
}

// Stays in force until changed or passed null. The shader compares the centre with gl_FragCoord,
// so its y counts up from the bottom of the window, unlike the 2D vertex positions. For a circle,
// half.x is the radius and half.y is not read.
void GlRenderer::SetHole(const Hole2D* hole) {
    if (!hole) {
        glUniform1i(flat_.hole, 0);
        return;
    }
    glUniform1i(flat_.hole, static_cast<int>(hole->shape));
    glUniform4f(flat_.holeRect, hole->centre.x, hole->centre.y, hole->half.x, hole->half.y);
}

// Takes four floats per vertex and three vertices per triangle, so 24 floats make two triangles.
// Texture 0 means plain colour. The data is copied into the buffer during the call, so v may be a
// temporary.
void GlRenderer::Draw2D(const float* v, size_t floats, unsigned tex, const Color& c) {
    glUniform4f(flat_.color, c.r, c.g, c.b, c.a);
    glUniform1i(flat_.textured, tex ? 1 : 0);
    if (tex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floats * sizeof(float)), v, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(floats / 4));
    ++drawCalls_;
}

void GlRenderer::DrawTexture(const PixelRect& r, unsigned tex, const Color& c, Vec4 uv) {
    DrawQuad({Vec2(r.x, r.y), Vec2(r.x + r.w, r.y), Vec2(r.x + r.w, r.y + r.h), Vec2(r.x, r.y + r.h)}, tex, c,
             uv);
}

// Corners go round from the one that gets (uv.x, uv.y) to its opposite, which gets (uv.z, uv.w).
// The quad is split along the line between those two. A fully transparent quad is skipped and not
// counted as a draw call.
void GlRenderer::DrawQuad(const std::array<Vec2, 4>& p, unsigned tex, const Color& c, Vec4 uv) {
    if (c.a <= 0) return;
    const float v[24] = {p[0].x, p[0].y, uv.x, uv.y, p[1].x, p[1].y, uv.z, uv.y, p[2].x, p[2].y, uv.z, uv.w,
                         p[0].x, p[0].y, uv.x, uv.y, p[2].x, p[2].y, uv.z, uv.w, p[3].x, p[3].y, uv.x, uv.w};
    Draw2D(v, 24, tex, c);
}

// Each point holds x, y, u and v. Every triangle shares the first point, so the outline must be
// wholly visible from it, as a convex one is. Five points give three triangles, 36 floats; fewer
// than three points draw nothing.
void GlRenderer::DrawFan(const std::vector<Vec4>& pts, unsigned tex, const Color& c) {
    if (c.a <= 0 || pts.size() < 3) return;
    std::vector<float> v;
    v.reserve((pts.size() - 2) * 12);
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        for (const Vec4& p : {pts[0], pts[i], pts[i + 1]}) v.insert(v.end(), {p.x, p.y, p.z, p.w});
    Draw2D(v.data(), v.size(), tex, c);
}

void GlRenderer::DrawRect(const PixelRect& r, const Color& c) {
    DrawTexture(r, 0, c);
}

// Position and size are cut to whole pixels separately, so x = 10.7 with w = 5.6 gives 10 to 15. A
// negative size becomes an empty box.
PixelBox GlRenderer::ScissorBox(const PixelRect& r) {
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    return {x, y, x + (w > 0 ? w : 0), y + (h > 0 ? h : 0)};
}

// Null lifts the clip, whereas an empty rectangle keeps it on and lets nothing through.
void GlRenderer::SetClip(const PixelRect* r) {
    if (!r) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    SetScissor(ScissorBox(*r));
}

void GlRenderer::SetScissor(const PixelBox& b) {
    glEnable(GL_SCISSOR_TEST);
    // GL wants the box's lower edge counted from the bottom: on a screen 600 high, a box from y
    // 100 to 150 starts at 450 and is 50 high. Negative sizes are raised to 0 because GL rejects
    // them.
    glScissor(b.x0, height_ - b.y1, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0));
}

// The caller owns the returned name and gives it back through DeleteTexture. The texture is left
// bound.
unsigned GlRenderer::UploadTexture(int w, int h, const std::uint8_t* rgba) {
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // No mipmaps are uploaded, and GL's default minifying filter needs them, so without this line
    // the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL may hand out a deleted name again, so the name alone cannot tell whether a picture is the
    // same one. The serial differs for each upload.
    textureSerials_[t] = ++lastSerial_;
    return t;
}

void GlRenderer::DeleteTexture(unsigned tex) {
    glDeleteTextures(1, &tex);
    textureSerials_.erase(tex);
}

// Gives 0 for a name that was not uploaded here or has been deleted.
std::uint64_t GlRenderer::TextureSerial(unsigned tex) const {
    const auto it = textureSerials_.find(tex);
    return it == textureSerials_.end() ? 0 : it->second;
}

std::vector<std::uint8_t> GlRenderer::ReadPixels() {
    std::vector<std::uint8_t> out;
    ReadPixels(out);
    return out;
}

// Reads whichever framebuffer is bound, at the current screen size. A vector passed in again can
// reuse its storage.
void GlRenderer::ReadPixels(std::vector<std::uint8_t>& out) {
    glFinish();
    const size_t row = static_cast<size_t>(width_) * 4;
    out.resize(row * static_cast<size_t>(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // GL's rows come from the bottom: turn them over in place.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(out.begin() + static_cast<long>(static_cast<size_t>(y) * row),
                         out.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row),
                         out.begin() + static_cast<long>(static_cast<size_t>(height_ - 1 - y) * row));
    // Blending also changes the stored alpha: 0.5 drawn over 1 leaves 0.5 * 0.5 + 1 * 0.5 = 0.75.
    // The picture is meant to be opaque, so every alpha byte is set to full.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
}

void GlRenderer::Finish() {
    glFinish();
}

// Directs drawing into the kept frame, making it anew when there is none or the screen size has
// changed. A new one has no defined content, so it must be drawn whole before parts of it are
// updated.
void GlRenderer::UseKeptFrame() {
    if (keptFbo_ && keptW_ == width_ && keptH_ == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
        return;
    }
    DropKeptFrame();
    glGenFramebuffers(1, &keptFbo_);
    glGenRenderbuffers(1, &keptColor_);
    glGenRenderbuffers(1, &keptDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, keptColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, keptDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, keptDepth_);
    keptW_ = width_;
    keptH_ = height_;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("the kept frame buffer could not be made; frames are drawn whole");
        // Puts the default framebuffer back and clears the names, so HasKeptFrame answers false
        // and drawing goes straight to the window. The next UseKeptFrame tries again.
        DropKeptFrame();
    }
}

bool GlRenderer::HasKeptFrame() const {
    return keptFbo_ != 0;
}

// Copies the kept picture to the window's framebuffer; swapping buffers is left to the caller.
void GlRenderer::ShowKeptFrame() {
    if (!keptFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit obeys the scissor, so a box left from a partial redraw would let just that part
    // through. It is not switched on again afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, keptW_, keptH_, 0, 0, keptW_, keptH_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Both the read and draw targets return to the kept frame, so later drawing goes there.
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
}

// Leaves the default framebuffer bound. The names are set to 0, so a second call does nothing.
void GlRenderer::DropKeptFrame() {
    if (!keptFbo_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &keptFbo_);
    glDeleteRenderbuffers(1, &keptColor_);
    glDeleteRenderbuffers(1, &keptDepth_);
    keptFbo_ = keptColor_ = keptDepth_ = 0;
    keptW_ = keptH_ = 0;
}

}  // namespace eng
