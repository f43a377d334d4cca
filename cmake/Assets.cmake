# The `assets` target: assets/, the fonts, the build mode and the build information, in the folder beside
# the programs.

set(built_assets)

function(tarquen_copy_asset source name)
    set(copy ${PROJECT_BINARY_DIR}/assets/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMENT "Copying asset ${name}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    set(built_assets ${built_assets} ${copy} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS own_assets)
    tarquen_copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_path(LEAGUE_SPARTAN_FOLDER LeagueSpartan-Bold.otf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan league-spartan OTF)
foreach(weight Medium Bold ExtraBold)
    tarquen_copy_asset(${LEAGUE_SPARTAN_FOLDER}/LeagueSpartan-${weight}.otf fonts/LeagueSpartan-${weight}.otf)
endforeach()

# The build mode's asset is made from this option and what the release check sees, so assets/ has no file
# for it.
set(build_modes Develop Test Release)
set(TARQUEN_BUILD_MODE Develop CACHE STRING "The build mode that the game's assets carry: Develop, Test or Release")
set_property(CACHE TARQUEN_BUILD_MODE PROPERTY STRINGS ${build_modes})
if(NOT TARQUEN_BUILD_MODE IN_LIST build_modes)
    list(JOIN build_modes ", " choices)
    message(FATAL_ERROR "TARQUEN_BUILD_MODE is \"${TARQUEN_BUILD_MODE}\"; it must be one of ${choices}")
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/assets/settings/BuildModeSettings.json)
    message(FATAL_ERROR "assets/settings/BuildModeSettings.json would hide TARQUEN_BUILD_MODE; the build makes that asset")
endif()
# The data version that the game's saves are of, which the program keeps whatever becomes of the asset beside
# it.
include(cmake/DataVersion.cmake)
set(data_version_asset ${PROJECT_SOURCE_DIR}/assets/settings/DataVersion.json)
tarquen_read_data_version(data_version ${data_version_asset})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data_version_asset})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/include/BuiltDataVersion.h @ONLY
     CONTENT "#pragma once\n\n/// The data version of assets/settings/DataVersion.json when the program was built.\nconstexpr int BuiltDataVersion = @data_version@;\n")

set(TARQUEN_BUILD_NUMBER 0 CACHE STRING "The build number that the build string shows")
option(TARQUEN_READY_TO_RELEASE "Mark the build as having passed the release check" OFF)

include(cmake/ReleaseCheck.cmake)
tarquen_release_errors(release_errors)
# The findings hold no quotes or backslashes, only line breaks.
string(REPLACE "\n" "\\n" release_errors "${release_errors}")
set(build_mode_asset ${PROJECT_BINARY_DIR}/generated/BuildModeSettings.json)
file(CONFIGURE OUTPUT ${build_mode_asset} @ONLY
     CONTENT "{\n  \"_mode\": \"@TARQUEN_BUILD_MODE@\",\n  \"releaseErrors\": \"@release_errors@\"\n}\n")
tarquen_copy_asset(${build_mode_asset} settings/BuildModeSettings.json)

add_custom_target(assets ALL DEPENDS ${built_assets} COMMENT "Writing the build information"
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DNUMBER=${TARQUEN_BUILD_NUMBER}
            -DREADY=${TARQUEN_READY_TO_RELEASE} -DOUTPUT=${PROJECT_BINARY_DIR}/assets/settings/BuildInfo.json
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteBuildInfo.cmake)
