# Compiles the files below FOLDER into TARGET, as what builtInAssets() returns.
function(brelvan_embed target folder)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.xml ${folder}/*.svg ${folder}/*.wav)
    set(index 0)
    foreach(path IN LISTS paths)
        string(APPEND EMBEDDED_FILES "EMBED(asset${index}, \"${folder}/${path}\")\n")
        string(APPEND EMBEDDED_LIST "        {\"${path}\", {asset${index}, asset${index}End}},\n")
        list(APPEND files ${folder}/${path})
        math(EXPR index "${index} + 1")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/BuiltInAssets.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuiltInAssets.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${target} PRIVATE ${source})
    # The compiler cache cannot see the embedded files, and would hand back stale ones.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()
