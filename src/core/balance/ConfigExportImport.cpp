/*
 * Turns the live balance configurations into one text and back, for the save file, the clipboard
 * and the import at start. The text is a run of blocks, each a type name with a colon and then the
 * values as JSON. Blocks are paired with configurations by position, in the order of type names;
 * the name in a block only checks the pair. Import applies the blocks it can and logs the others,
 * while ImportAtStart first demands a matching number of blocks. Each applied block is validated
 * and then announced through onImported.
 */
#include "core/balance/ConfigExportImport.h"

#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/ports/Files.h"
#include "engine/resources/Json.h"
#include "utils/Collections.h"
#include "utils/text/StringUtils.h"
#include "utils/text/Utf8.h"

namespace VantorelTools {

namespace {

constexpr std::string_view NameEnd = ":\n";
constexpr std::string_view BlockEnd = "\n\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

Static<Signal<>> imported;

/// A balance text as its blocks, or why it is none.
struct Reading {
    std::vector<std::string> blocks;
    // When this is set, `blocks` is empty. Empty `blocks` without it mean a readable text that
    // holds nothing.
    std::optional<std::string> notText;
};

/// Why the text cannot be a balance text, which is UTF-8 and holds no NUL, if it cannot: "is …".
std::optional<std::string> WhyNotText(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return "is UTF-16 text, not UTF-8";
    // The earlier of the two faults wins, as npos is the largest value. For "ab" followed by a
    // NUL, `bad` is 2 and the message says byte 3.
    const std::size_t bad = std::min(text.find('\0'), Utf8::FirstInvalidByte(text).value_or(text.npos));
    if (bad == text.npos)
        return std::nullopt;
    return fmt::format("is not UTF-8 text (byte {0} is {1})", bad + 1, Excerpt(text.substr(bad, 1)));
}

/// The name of a line that holds a configuration's name alone, then a colon.
std::optional<std::string_view> NameOf(std::string_view line) {
    std::string_view name = StringUtils::Trim(line);
    if (!name.ends_with(':'))
        return std::nullopt;
    name = StringUtils::Trim(name.substr(0, name.size() - 1));
    // A JSON key alone on its line, such as "speed":, has quotes and so is not taken for a name.
    // The unsigned char matters, as std::isalnum is undefined for negative values.
    const bool identifier =
        std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    // all_of holds for an empty range, so a lone colon has to be ruled out separately.
    return identifier && !name.empty() ? std::optional(name) : std::nullopt;
}

/// Each block runs from its name line to the next one, so blank lines, in its values too, change nothing.
/// Lines may end in LF, CRLF or a lone CR, and byte order marks before the text are passed over. What comes
/// before the first name line is a block of its own, so that the blocks after it still keep their places.
Reading Read(std::string_view text) {
    while (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    if (std::optional<std::string> why = WhyNotText(text))
        return {.notText = std::move(why)};
    std::vector<std::string> blocks;
    for (const std::string_view line : StringUtils::Lines(text)) {
        const bool blank = StringUtils::Trim(line).empty();
        // Opens a block before the append below, so back() is never called on an empty list.
        if (NameOf(line) || (!blank && blocks.empty()))
            blocks.emplace_back();
        if (!blank)
            blocks.back().append(line).append("\n");
    }
    return {.blocks = std::move(blocks)};
}

/// A block as its name and, after the colon, its values.
struct BlockParts {
    std::string_view name;
    std::string_view values;
};

/// Nothing for a block that is not headed by a name and a colon.
std::optional<BlockParts> Parts(std::string_view block) {
    const std::size_t nameEnd = block.find('\n');
    const std::optional<std::string_view> name = NameOf(block.substr(0, nameEnd));
    if (!name)
        return std::nullopt;
    // Read ends each line it keeps with a newline, so `nameEnd` is found in its blocks; a name
    // line alone gives empty values.
    return BlockParts{*name, block.substr(nameEnd + 1)};
}

std::string Counted(std::size_t count, std::string_view thing) {
    return fmt::format("{0} {1}{2}", count, thing, count == 1 ? "" : "s");
}

/// One line for the blocks from `first` on, however many a text far off holds.
void ReportBlocksPastTheLast(const std::vector<std::string>& blocks, std::size_t first) {
    // `first` must be a valid index. With five blocks and three configurations it is 3: the fourth
    // block is named and one more is counted.
    const std::optional<BlockParts> parts = Parts(blocks[first]);
    const std::string name = parts ? Excerpt(parts->name) : fmt::format("number {0}", first + 1);
    const std::size_t more = blocks.size() - first - 1;
    if (more == 0)
        return Log::Error(
            "the balance text's block {0} is not applied, as no configuration stands at its place", name);
    Log::Error("the balance text's blocks past the last configuration are not applied: {0} and {1} more",
               name, Counted(more, "block"));
}

void ApplyBlock(std::string_view block, BalanceSettingsBase& config) {
    try {
        const std::optional<BlockParts> parts = Parts(block);
        // Thrown to the handler below, so a missing heading is logged in the same way as a
        // FormatError from reading the values.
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
    // Before the signal, so that listeners see values already corrected. The signal is raised once
    // per applied block, not once per import.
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
    // Sorted by type name, so that places in the text do not depend on the order in which the
    // configurations woke.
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

// Also counts a nameless block at the start, and gives 0 for a text that Read rejects.
int ConfigExportImport::GetConfigsCount(std::string_view text) {
    return static_cast<int>(Read(text).blocks.size());
}

void ConfigExportImport::Import(std::string_view text, std::string_view source) {
    const Reading reading = Read(text);
    if (reading.notText)
        return Log::Error("nothing is imported: {0} {1}", source, *reading.notText);
    const std::vector<std::string>& blocks = reading.blocks;
    if (blocks.empty())
        return Log::Error("nothing is imported: {0} holds no balance text", source);

    const std::vector<Ref<BalanceSettingsBase>> configs = GetBalanceSettings();
    for (std::size_t at = 0; at < configs.size(); ++at) {
        const Ref<BalanceSettingsBase>& config = configs[at];
        // Blocks already applied stay applied: with two blocks for three configurations, the first
        // two take effect and the third is named in the log.
        if (at == blocks.size())
            return Log::Error("the balance text ends before {0}",
                              config ? config->type().name : "its last block");
        // An empty Ref is skipped, but its block is used up with it, so the later pairs stay
        // aligned.
        if (config)
            ApplyBlock(blocks[at], *config);
    }
    if (blocks.size() > configs.size())
        ReportBlocksPastTheLast(blocks, configs.size());
}

void ConfigExportImport::ImportAtStart(std::string_view text) {
    const Reading reading = Read(text);
    const std::size_t needed = GetBalanceSettings().size();
    if (reading.notText)
        Log::Error("{0} is not applied at start: it {1}", path(), *reading.notText);
    else if (reading.blocks.size() != needed)
        Log::Error(
            "{0} is not applied at start: it holds {1}, and {2} are needed, one for each configuration",
            path(), Counted(reading.blocks.size(), "block"), needed);
    else
        Import(text, path());
}

Event<>& ConfigExportImport::onImported() {
    return *imported;
}

std::optional<std::string> ConfigExportImport::TryReadFile() {
    try {
        return ports().files->Read(path());
    } catch (const IoError& error) {
        Log::Error("the balance text could not be read: {0}", error.what());
        return std::nullopt;
    }
}

void ConfigExportImport::Save() {
    try {
        ports().files->WriteSafely(path(), Export());
    } catch (const IoError& error) {
        Log::Error("the balance text could not be saved: {0}", error.what());
    }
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
    // A clipboard that yields no text is reported by Import as holding no balance text.
    Import(StringUtils::PasteFromClipboard().value_or(""), "the clipboard");
}

// Removes only the file; the live configurations keep their current values.
void ConfigExportImport::ClearSave() {
    try {
        ports().files->Remove(path());
    } catch (const IoError& error) {
        Log::Error("the saved balance text could not be deleted: {0}", error.what());
    }
}

} // namespace VantorelTools
