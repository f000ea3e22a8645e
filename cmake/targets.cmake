# quarnel_library(<folder> [USES <library>...] [PRIVATE <library>...])
# Makes the library quarnel_<folder> of the sources in that folder.
function(quarnel_library folder)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" name quarnel_${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# quarnel_tests(<folder> <library>...)
# Makes the program <folder>_tests of the tests in that folder. It links only the libraries named,
# so code that reaches into a folder above its own fails to link.
function(quarnel_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tools)
    target_compile_definitions(${folder}_tests PRIVATE QUARNEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
