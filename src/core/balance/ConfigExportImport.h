#pragma once

#include "core/balance/BalanceSettings.h"
#include "engine/base/Signal.h"

namespace VantorelTools {

/// The balance text: every balance configuration as its class name, a colon, a line of JSON and an empty
/// line. It travels through a file in the data folder or through the clipboard. Failures are logged. It is
/// read alike from either and at start: a block runs from a line that holds a name and a colon to the next
/// such line, lines may end in LF, CRLF or a lone CR, and byte order marks before it and blank lines
/// anywhere change nothing. A text that is not UTF-8, or holds a NUL, is refused whole.
class ConfigExportImport : public Component {
public:
    /// Switches for authoring tools; a running game ignores them.
    bool save = false;
    bool load = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;

    static std::string path();
    static bool saveExists();

    /// The configurations that the text holds, in its order.
    static std::vector<Ref<BalanceSettingsBase>> GetBalanceSettings();

    static std::string Export();
    /// The number of blocks that the text holds.
    static int GetConfigsCount(std::string_view text);
    /// Blocks are matched to configurations by position, and one that another configuration's name heads is
    /// passed over with an error, as is each block past the last configuration. `source` names where the
    /// text comes from when it holds no block.
    static void Import(std::string_view text, std::string_view source = "the text");
    /// Applies a text that the debug panel saved, as the game starts, only when it holds one block for each
    /// configuration; otherwise logs why it is not applied.
    static void ImportAtStart(std::string_view text);
    /// Raised after each configuration that an import has changed.
    static Event<>& onImported();

    static std::optional<std::string> TryReadFile();
    static void Save();
    static void Load();
    static void Copy();
    static void Paste();
    static void ClearSave();

    void OnSavePressed() { Save(); }
    void OnLoadPressed() { Load(); }
    void OnCopyPressed() { Copy(); }
    void OnClearSavePressed() { ClearSave(); }
    void OnApplyFromClipboardPressed() { Paste(); }

    BOOST_DESCRIBE_CLASS(ConfigExportImport, (Component), (save, load, copy, paste, clear), (), ())
};

} // namespace VantorelTools
