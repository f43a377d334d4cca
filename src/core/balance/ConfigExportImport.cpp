#include "core/balance/ConfigExportImport.h"

#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/ports/Files.h"
#include "engine/resources/Json.h"
#include "utils/Collections.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools {

namespace {

constexpr std::string_view NameEnd = ":\n";
constexpr std::string_view BlockEnd = "\n\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

Static<Signal<>> imported;

/// The runs of lines between blank ones. A byte order mark, the line ends and the blank lines at either end
/// or between blocks change nothing.
std::vector<std::string> Blocks(std::string_view text) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    const std::string lines = StringUtils::ToLf(text);
    std::vector<std::string> blocks;
    bool inBlock = false;
    for (const std::string_view line : StringUtils::Split(lines, '\n')) {
        const bool blank = StringUtils::Trim(line).empty();
        if (!blank && inBlock)
            blocks.back().append("\n").append(line);
        else if (!blank)
            blocks.emplace_back(line);
        inBlock = !blank;
    }
    return blocks;
}

/// A block as its name and, after the colon, its values.
struct BlockParts {
    std::string_view name;
    std::string_view values;
};

/// Nothing for a block that is not headed by a name and a colon.
std::optional<BlockParts> Parts(std::string_view block) {
    const std::size_t nameEnd = block.find(NameEnd);
    if (nameEnd == std::string_view::npos)
        return std::nullopt;
    return BlockParts{StringUtils::Trim(block.substr(0, nameEnd)), block.substr(nameEnd + NameEnd.size())};
}

void ApplyBlock(std::string_view block, BalanceSettingsBase& config) {
    try {
        const std::optional<BlockParts> parts = Parts(block);
        if (!parts)
            throw FormatError("it does not start with a name and a colon");
        if (parts->name != config.type().name) {
            Log::Error("the balance text's block {0} is not applied to {1}, which stands at its place",
                       Excerpt(parts->name), config.type().name);
            return;
        }
        Json::OverwriteWhatFits(parts->values, Value::Of(config),
                                fmt::format("the balance text for {0}", config.type().name));
    } catch (const FormatError& error) {
        Log::Error("the balance text for {0} is ignored: {1}", config.type().name, error.what());
        return;
    }
    config.Validate();
    imported->Raise();
}

} // namespace

std::string ConfigExportImport::path() {
    return ports().files->dataFolder() + "/SaveBalance.dat";
}

bool ConfigExportImport::saveExists() {
    return ports().files->Exists(path());
}

std::vector<Ref<BalanceSettingsBase>> ConfigExportImport::GetBalanceSettings() {
    auto configs =
        Utils::Filter(BalanceSettingsBase::instances(), [](const Ref<BalanceSettingsBase>& config) {
            return !dynamic_cast<ILocationBalanceSettings*>(config.get());
        });
    Utils::SortBy(configs, [](const Ref<BalanceSettingsBase>& config) { return config->type().name; });
    return configs;
}

std::string ConfigExportImport::Export() {
    std::string text;
    for (const Ref<BalanceSettingsBase>& config : GetBalanceSettings())
        text += fmt::format("{0}{1}{2}{3}", config->type().name, NameEnd, Json::Write(Value::Of(*config)),
                            BlockEnd);
    return text;
}

int ConfigExportImport::GetConfigsCount(std::string_view text) {
    return static_cast<int>(Blocks(text).size());
}

void ConfigExportImport::Import(std::string_view text, std::string_view source) {
    const std::vector<std::string> blocks = Blocks(text);
    if (blocks.empty())
        return Log::Error("nothing is imported: {0} holds no balance text", source);

    const std::vector<Ref<BalanceSettingsBase>> configs = GetBalanceSettings();
    for (std::size_t at = 0; at < configs.size(); ++at) {
        const Ref<BalanceSettingsBase>& config = configs[at];
        if (at == blocks.size())
            return Log::Error("the balance text ends before {0}",
                              config ? config->type().name : "its last block");
        if (config)
            ApplyBlock(blocks[at], *config);
    }
    for (std::size_t at = configs.size(); at < blocks.size(); ++at) {
        const std::optional<BlockParts> parts = Parts(blocks[at]);
        Log::Error("the balance text's block {0} is not applied, as no configuration stands at its place",
                   parts ? Excerpt(parts->name) : fmt::format("number {0}", at + 1));
    }
}

Event<>& ConfigExportImport::onImported() {
    return *imported;
}

std::optional<std::string> ConfigExportImport::TryReadFile() {
    std::optional<std::string> text;
    Guarded([&] { text = ports().files->Read(path()); });
    return text;
}

void ConfigExportImport::Save() {
    Guarded([] { ports().files->WriteSafely(path(), Export()); });
}

void ConfigExportImport::Load() {
    if (const std::optional<std::string> text = TryReadFile())
        Import(*text, path());
    else if (!saveExists())
        Log::Error("nothing is imported: there is no {0}", path());
}

void ConfigExportImport::Copy() {
    StringUtils::CopyToClipboard(Export());
}

void ConfigExportImport::Paste() {
    Import(StringUtils::PasteFromClipboard().value_or(""), "the clipboard");
}

void ConfigExportImport::ClearSave() {
    Guarded([] { ports().files->Remove(path()); });
}

} // namespace VantorelTools
