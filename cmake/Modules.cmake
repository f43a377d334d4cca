# tarquen_sources(<variable> <folder>): every source file under the folder.
function(tarquen_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tarquen_module(<folder> <libraries>...): one folder of src/ as a library of the same name.
function(tarquen_module name)
    tarquen_sources(sources ${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()
