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

Static<Signal<>> imported;

void ApplyBlock(std::string_view block, BalanceSettingsBase& config) {
    try {
        const std::size_t nameEnd = block.find(NameEnd);
        if (nameEnd == std::string_view::npos)
            throw FormatError("it does not start with a name and a colon");
        // Trimmed, as a blank line too many between blocks leaves a line feed before the name.
        const std::string_view name = StringUtils::Trim(block.substr(0, nameEnd));
        if (name != config.type().name) {
            Log::Error("the balance text's block {0} is not applied to {1}, which stands at its place",
                       Excerpt(name), config.type().name);
            return;
        }
        Json::OverwriteWhatFits(block.substr(nameEnd + NameEnd.size()), Value::Of(config),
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
    return text.empty() ? -1 : StringUtils::Count(text, BlockEnd);
}

void ConfigExportImport::Import(std::string_view text) {
    if (text.empty())
        return;
    std::string whole = StringUtils::ToLf(text);
    if (!whole.ends_with(BlockEnd))
        whole += BlockEnd;

    std::string_view rest = whole;
    for (const Ref<BalanceSettingsBase>& config : GetBalanceSettings()) {
        const std::size_t end = rest.find(BlockEnd);
        if (end == std::string_view::npos)
            return Log::Error("the balance text ends before {0}",
                              config ? config->type().name : "its last block");
        if (config)
            ApplyBlock(rest.substr(0, end), *config);
        rest.remove_prefix(end + BlockEnd.size());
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
    Import(TryReadFile().value_or(""));
}

void ConfigExportImport::Copy() {
    StringUtils::CopyToClipboard(Export());
}

void ConfigExportImport::Paste() {
    Import(StringUtils::PasteFromClipboard().value_or(""));
}

void ConfigExportImport::ClearSave() {
    Guarded([] { ports().files->Remove(path()); });
}

} // namespace VantorelTools
