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
# RESOURCE_LOCK names a resource its tests never share with other tests of
# the same lock (the test servers' databases, whose tables several tests
# create and drop).
function(zefra_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;RESOURCE_LOCK" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE zefra_test_support ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${ZEFRA_WARNINGS})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # Only one ENVIRONMENT entry survives this property list; the fixture
    # folders reach the tests as build-time defaults of tests/support instead.
    # An empty value would swallow the property name after it, so only the
    # properties given are listed.
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}")
    endif()
    if(ARG_RESOURCE_LOCK)
        list(APPEND properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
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

# zefra_folder_test(<name> [DEPS <targets...>] [SERVER_TESTS <files...>])
# A test executable of every .cpp file in the calling folder. The files named
# in SERVER_TESTS, which use the test script's database servers, become a
# second executable, <name>_servers, whose tests run one at a time.
function(zefra_folder_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;SERVER_TESTS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(timeout)
    if(ARG_TIMEOUT)
        set(timeout TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(ARG_SERVER_TESTS)
        list(TRANSFORM ARG_SERVER_TESTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        list(REMOVE_ITEM sources ${ARG_SERVER_TESTS})
        file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        zefra_test(${name}_servers SOURCES ${ARG_SERVER_TESTS} ${headers} DEPS ${ARG_DEPS}
                   RESOURCE_LOCK servidores_de_teste ${timeout})
    endif()
    zefra_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS} ${timeout})
endfunction()
