/*
 * Runs Dear ImGui for the engine's immediate controls. Every control passes through NextControl,
 * which opens the frame, and on first use the library, when none is open. EndFrame closes the
 * frame and copies the result into a mesh for the draw list. Whether _controlsInFrame holds a
 * value tells if a frame is open, and _controlsInRow does the same for a row.
 */
#include "platform/DearImGui.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/render/DrawList.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace Engine {

namespace {

constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::LeftArrow}, {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Return},        {ImGuiKey_Escape, Key::Escape},
};

/// Dear ImGui counts y from the top, and the engine from the bottom.
Vector2 Flipped(Vector2 point) {
    // On a screen 600 high, y = 20 becomes 580, and the same step turns it back.
    return {point.x, Screen::height() - point.y};
}

std::array<std::uint8_t, 4> Premultiplied(ImU32 color) {
    const unsigned alpha = color >> IM_COL32_A_SHIFT & 0xFF;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((color >> shift & 0xFF) * alpha / 255);
    };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            static_cast<std::uint8_t>(alpha)};
}

void FeedInput(ImGuiIO& io) {
    const Vector2 mouse = Flipped(Input::mousePosition());
    io.MousePos = {mouse.x, mouse.y};
    // A press counts even if the button is no longer held, so a quick click is not lost.
    io.MouseDown[0] = Input::mouseHeld() || Input::mousePressed();
    for (const auto& [name, key] : EditingKeys)
        io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key) || Input::KeyPressed(key);
    for (const InputEvent& event : Input::events()) {
        if (const auto* typed = std::get_if<TextInput>(&event))
            io.AddInputCharactersUTF8(typed->text.c_str());
    }
}

} // namespace

DearImGui::DearImGui() : _context(nullptr, ImGui::DestroyContext) {}

void DearImGui::StartLibrary() {
    _context.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    // Keeps Dear ImGui from reading or writing its settings file.
    io.IniFilename = nullptr;
    // The engine's key codes serve as slots in KeysDown, so FeedInput must fill the same ones.
    for (const auto& [name, key] : EditingKeys)
        io.KeyMap[name] = static_cast<int>(key);

    unsigned char* coverage = nullptr;
    _fontAtlas = std::make_shared<Texture>();
    // Also builds the atlas, which has to exist before the first NewFrame.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &_fontAtlas->size.x, &_fontAtlas->size.y);
    const int pixelCount = _fontAtlas->size.x * _fontAtlas->size.y;
    for (const unsigned char alpha : std::span(coverage, pixelCount))
        _fontAtlas->pixels.insert(_fontAtlas->pixels.end(), 4, alpha);
}

void DearImGui::BeginFrame() {
    if (!_context)
        StartLibrary();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(Screen::width(), Screen::height());
    // Dear ImGui needs a time step above zero. Unscaled time keeps the controls alive while the
    // game's time is slowed or stopped.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // NewFrame updates WantTextInput, so the old value is kept to report only a change.
    const bool wasTyping = io.WantTextInput;
    FeedInput(io);
    ImGui::NewFrame();
    if (io.WantTextInput != wasTyping)
        ports().input->SetTyping(io.WantTextInput);

    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("Tools", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
    _controlsInFrame = 0;
}

std::string DearImGui::NextControl(const std::string& text) {
    if (!_controlsInFrame)
        BeginFrame();
    if (_controlsInRow && (*_controlsInRow)++ > 0)
        ImGui::SameLine();
    // Dear ImGui shows the text before the ### and takes the identity from what follows. The third
    // control, "Jump###3", stays the same control when its caption changes, as long as its place
    // in the order does.
    return fmt::format("{0}###{1}", text, ++*_controlsInFrame);
}

void DearImGui::BeginRow() {
    _controlsInRow = 0;
}

void DearImGui::Label(const std::string& text) {
    NextControl(text);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
}

bool DearImGui::Button(const std::string& text) {
    return ImGui::Button(NextControl(text).c_str());
}

std::string DearImGui::TextField(const std::string& text, Width width) {
    const std::string label = NextControl("");
    if (width)
        ImGui::SetNextItemWidth(*width);
    std::string edited = text;
    ImGui::InputText(label.c_str(), &edited);
    return edited;
}

int DearImGui::Toolbar(int selected, std::span<const std::string> options, Width width) {
    const bool ownRow = !_controlsInRow;
    if (ownRow)
        BeginRow();
    int chosen = selected;
    for (int i = 0; i < std::ssize(options); ++i) {
        const std::string label = NextControl(options[i]);
        const float gaps = ImGui::GetStyle().ItemSpacing.x * (options.size() - 1);
        // The gaps are taken off first: 100 wide with three options and gaps of 8 leaves 28 for
        // each button. A width of 0 fits the button to its text.
        const float buttonWidth = width ? std::max((*width - gaps) / options.size(), 1.0f) : 0;
        // The highlight follows the selection passed in, so a click shows once the caller passes
        // the new one.
        ImGui::PushStyleColor(ImGuiCol_Button,
                              ImGui::GetColorU32(i == selected ? ImGuiCol_ButtonActive : ImGuiCol_FrameBg));
        if (ImGui::Button(label.c_str(), {buttonWidth, 0}))
            chosen = i;
        ImGui::PopStyleColor();
    }
    if (ownRow)
        EndRow();
    return chosen;
}

void DearImGui::EndFrame(DrawList& list) {
    _controlsInRow.reset();
    // A frame without controls was never begun, so there is nothing to end or draw.
    if (!std::exchange(_controlsInFrame, std::nullopt))
        return;
    ImGui::End();
    ImGui::Render();
    BuildMesh();
    list.Add(_mesh);
}

void DearImGui::BuildMesh() {
    _mesh = {};
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* drawn : std::span(data.CmdLists, data.CmdListsCount)) {
        const auto firstVertex = static_cast<std::uint32_t>(_mesh.vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(_mesh.indices.size());
        for (const ImDrawVert& vertex : drawn->VtxBuffer)
            _mesh.vertices.push_back({Flipped({vertex.pos.x, vertex.pos.y}),
                                      {vertex.uv.x, vertex.uv.y},
                                      Premultiplied(vertex.col)});
        // Each draw list counts its vertices from zero: after 100 earlier vertices, index 3
        // becomes 103.
        for (const ImDrawIdx index : drawn->IdxBuffer)
            _mesh.indices.push_back(firstVertex + index);
        for (const ImDrawCmd& command : drawn->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // Flipping swaps top and bottom, so the clip's lower edge, w, supplies the first
            // corner.
            const Rect area{Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})};
            _mesh.batches.push_back({_fontAtlas, area, firstIndex + command.IdxOffset, command.ElemCount});
        }
    }
}

} // namespace Engine
