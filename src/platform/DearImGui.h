#pragma once

#include "engine/ports/ImmediateGui.h"
#include "engine/render/UiMesh.h"

struct ImGuiContext;

namespace Engine {

/// The immediate-mode controls on Dear ImGui, which is started when the first one is used. What it draws
/// becomes one more interface mesh for the renderer.
class DearImGui final : public IImmediateGui {
public:
    DearImGui();

    void BeginRow() override;
    void EndRow() override { _controlsInRow.reset(); }
    void Label(const std::string& text) override;
    bool Button(const std::string& text) override;
    std::string TextField(const std::string& text, Width width) override;
    int Toolbar(int selected, std::span<const std::string> options, Width width) override;
    void EndFrame(DrawList& list) override;

private:
    void StartLibrary();
    void BeginFrame();
    /// Places the next control, and gives a label for it that is unique in this frame.
    std::string NextControl(const std::string& text);
    void BuildMesh();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::shared_ptr<Texture> _fontAtlas;
    UiMesh _mesh;
    /// Absent between frames.
    std::optional<int> _controlsInFrame;
    std::optional<int> _controlsInRow;
};

} // namespace Engine
