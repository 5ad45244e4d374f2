# Helpers every folder uses, so each CMakeLists.txt stays a few lines long.

# zefra_library(<name> SOURCES <files...> [DEPS <targets...>])
# One static library per folder; includes are rooted at src/.
function(zefra_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${ZEFRA_WARNINGS})
endfunction()

# zefra_test(<name> SOURCES <files...> [DEPS <targets...>] [LABELS <labels...>])
# A GoogleTest executable whose main creates an offscreen QApplication and pins
# the Brazilian regional settings (tests/support/TestMain.cpp).
function(zefra_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE zefra_test_support ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${ZEFRA_WARNINGS})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            # Only one entry survives this property list; the fixture folders
            # reach the tests as build-time defaults of tests/support instead.
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            TIMEOUT ${ARG_TIMEOUT}
            LABELS "${ARG_LABELS}")
endfunction()

# zefra_folder_library(<name> [DEPS <targets...>])
# A static library of every .cpp/.h/.ui file in the calling folder (not its
# subfolders), so a new file needs no edit of the folder's CMakeLists.txt.
function(zefra_folder_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
    zefra_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
endfunction()

# zefra_folder_test(<name> [DEPS <targets...>])
# A test executable of every .cpp file in the calling folder.
function(zefra_folder_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(ARG_TIMEOUT)
        zefra_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS} TIMEOUT ${ARG_TIMEOUT})
    else()
        zefra_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
    endif()
endfunction()
