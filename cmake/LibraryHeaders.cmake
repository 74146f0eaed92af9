# tb_library_headers(TARGET FOLDER [DIR dir] [PRIVATE]): lets TARGET and
# everything that links it include this folder's headers as "FOLDER/x.h",
# and nothing else.
#
# Each folder gets an include root of its own in the build tree,
# include/FOLDER/, holding one entry: a link named FOLDER to the source
# folder. Exporting that root, rather than src/, means a target can only
# include "model/..." when it links tb_model (directly, or through a
# library whose headers need it and link it PUBLIC). Including a header of
# a library that is not linked fails to compile, which is what keeps the
# folders layered. DIR defaults to the calling folder; PRIVATE is for
# programs, whose headers nobody else includes.
function(tb_library_headers target folder)
    cmake_parse_arguments(ARG "PRIVATE" "DIR" "" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    if(NOT IS_SYMLINK ${root}/${folder})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${ARG_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    if(ARG_PRIVATE)
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
