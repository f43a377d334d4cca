# Run as a script at every build: writes the BuildInfo settings asset to OUTPUT. Outside a git checkout the
# commit and the branch stay empty.

set(commit "")
set(branch "")
find_program(GIT git)
if(GIT AND EXISTS ${SOURCE}/.git)
    set(quietly WORKING_DIRECTORY ${SOURCE} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT} rev-parse --verify HEAD OUTPUT_VARIABLE commit ${quietly})
    execute_process(COMMAND ${GIT} branch --show-current OUTPUT_VARIABLE branch ${quietly})
    string(REPLACE "\"" "\\\"" branch "${branch}")
endif()
string(TIMESTAMP date "%d.%m.%y")

set(ready false)
if(READY)
    set(ready true)
endif()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[{
  "branch": "@branch@",
  "commitHash": "@commit@",
  "buildVersion": "@NUMBER@",
  "builtFrom": "Local",
  "readyToRelease": @ready@,
  "dateString": "@date@"
}
]])
