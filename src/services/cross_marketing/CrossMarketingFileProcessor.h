#pragma once

#include "services/cross_marketing/CrossMarketing.h"

/// Imports the promoted apps from a comma-separated table.
namespace VantorelTools::CrossMarketingFileProcessor {

inline constexpr std::array columnNames{"Index",     "AppName",  "Apple ID",    "Google ID",
                                        "Icon Name", "Show IOS", "Show Android"};
inline constexpr const char* noId = CrossMarketingAppData::noId;

/// The first line of every table.
std::string columnsLine();

/// A quoted cell keeps its commas, and its quotes too.
std::vector<std::string> SplitCSVLine(std::string_view line);

/// Appends each app, with its icon from the sprites in "Icons", and a flag for it. A wrong header or number
/// of cells gives false, and a cell that does not parse is a FormatError; earlier rows then stay.
bool ImportCSV(std::string_view text, std::vector<CrossMarketingAppData>& data,
               std::vector<CrossMarketingShowFlag>& data1);

} // namespace VantorelTools::CrossMarketingFileProcessor
