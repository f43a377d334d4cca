#include "services/cross_marketing/CrossMarketingFileProcessor.h"

#include "engine/base/Excerpt.h"
#include "engine/ports/Files.h"
#include "utils/Collections.h"
#include "utils/scene/Authoring.h"
#include "utils/text/StringUtils.h"

#include <fmt/ranges.h>

#include <cctype>
#include <filesystem>

namespace VantorelTools::CrossMarketingFileProcessor {

namespace {

int ParseInt(const std::string& cell) {
    int value = 0;
    if (!StringUtils::TryParse(cell, value))
        throw FormatError("{0} is not an integer", Quote(cell));
    return value;
}

bool ParseBool(const std::string& cell) {
    const auto is = [&](std::string_view word) {
        return std::ranges::equal(StringUtils::Trim(cell), word, {},
                                  [](unsigned char c) { return std::tolower(c); });
    };
    if (!is("true") && !is("false"))
        throw FormatError("{0} is neither True nor False", Quote(cell));
    return is("true");
}

SpritePtr FindIcon(const std::string& partOfName) {
    const std::string folder = ports().files->assetsFolder() + "/sprites/";
    for (const std::string& path : Utils::GetFiles(folder + "Icons", "svg")) {
        std::filesystem::path name = path.substr(folder.size());
        if (name.stem().string().find(partOfName) != std::string::npos)
            return Sprite::Load(name.replace_extension());
    }
    return nullptr;
}

} // namespace

std::string columnsLine() {
    return fmt::to_string(fmt::join(columnNames, ","));
}

std::vector<std::string> SplitCSVLine(std::string_view line) {
    auto cells =
        Utils::ConvertAll(StringUtils::Split(line, ','), [](auto piece) { return std::string(piece); });
    for (int i = Utils::LastInd(cells); i >= 0; --i) {
        while (cells[i].starts_with('"') && !cells[i].ends_with('"') && i < Utils::LastInd(cells)) {
            cells[i] += "," + cells[i + 1];
            cells.erase(cells.begin() + i + 1);
        }
    }
    return cells;
}

bool ImportCSV(std::string_view text, std::vector<CrossMarketingAppData>& data,
               std::vector<CrossMarketingShowFlag>& data1) {
    const std::vector<std::string_view> lines = StringUtils::Split(text, '\n');
    if (lines.front() != columnsLine())
        return false;
    for (const std::string_view line : lines | std::views::drop(1)) {
        if (line.empty())
            continue;
        const std::vector<std::string> cells = SplitCSVLine(line);
        if (cells.size() != columnNames.size())
            return false;
        data.push_back({ParseInt(cells[0]), cells[1], cells[2], cells[3], FindIcon(cells[4]),
                        ParseBool(cells[5]), ParseBool(cells[6])});
        data1.push_back({data.back().id, true});
    }
    return true;
}

} // namespace VantorelTools::CrossMarketingFileProcessor
