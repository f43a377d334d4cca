#pragma once

#include <string_view>

/// The maker's identifiers. These are placeholders: real keys and addresses come with a build's settings.
namespace VantorelTools::VantorelConstants {

inline constexpr std::string_view ApplicationIdPrefix = "com.example.vantorelgames.";
inline constexpr std::string_view CompanyName = "Vantorel";
inline constexpr std::string_view PreviousEngineVersion = "0.9.0-local";
inline constexpr std::string_view CurrentEngineVersion = "1.0.0-local";
inline constexpr std::string_view AdMediationSdkKey = "";
inline constexpr std::string_view AppleTeamId = "0000000000";
inline constexpr std::string_view DevelopersEmail = "developers@example.com";

} // namespace VantorelTools::VantorelConstants
