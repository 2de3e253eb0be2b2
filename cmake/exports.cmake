# A module lists its exports once, in the .def file of its 32-bit DLL, one to a line:
#
#     VQ_DB_Rout=VQ_DB_Rout@4 @1                    a stdcall function under its plain name
#     "_VQX_GetVersion@0"=VQX_GetVersion@0 @3       a stdcall function under its decorated name
#     DebugNotify @5                                a cdecl function
#
# The other targets decorate no names, so their export lists are derived from it.
function(vq_apply_exports target def_file)
    if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_sources(${target} PRIVATE ${def_file})
        return()
    endif()

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_file})
    file(STRINGS ${def_file} lines REGEX "^ +[\"_A-Za-z]")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "([A-Za-z0-9_]+)(@[0-9]+)?( +@[0-9]+)? *$" ignored "${line}")
        string(APPEND def_lines "    ${CMAKE_MATCH_1}${CMAKE_MATCH_3}\n")
        string(APPEND script_lines "    ${CMAKE_MATCH_1};\n")
    endforeach()

    if(WIN32)
        set(derived ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
        file(GENERATE OUTPUT ${derived} CONTENT "EXPORTS\n${def_lines}")
        target_sources(${target} PRIVATE ${derived})
    else()
        set(derived ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
        file(GENERATE OUTPUT ${derived} CONTENT "{\n  global:\n${script_lines}  local: *;\n};\n")
        target_link_options(${target} PRIVATE LINKER:--version-script=${derived})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${derived})
    endif()
endfunction()
