# Language, warnings and sanitizers for every target of the project.

option(BRELVAN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(BRELVAN_FUZZ "Instrument for libFuzzer and build the fuzz targets (needs clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave out the fields whose defaults are right, which is their point.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string's own concatenation (GCC bug 105651).
    add_compile_options(-Wno-restrict)
endif()

# Qt's macros `signals`, `slots` and `emit` would take these words from our own code.
add_compile_definitions(QT_NO_KEYWORDS)

if(BRELVAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(BRELVAN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
