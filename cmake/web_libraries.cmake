# The libraries of the web build: the static WebAssembly builds that
# scripts/web_deps.sh makes under DH_WEB_DEPS, named as the native build names
# them, so the engine's CMake files stay the same. emcc's own downloaded
# library ports are never used.
if(NOT DH_WEB_DEPS)
  message(FATAL_ERROR "the web build needs -DDH_WEB_DEPS=<prefix of scripts/web_deps.sh>")
endif()
set(SDL2_DIR ${DH_WEB_DEPS}/lib/cmake/SDL2)
set(SDL2_image_DIR ${DH_WEB_DEPS}/lib/cmake/SDL2_image)
set(SDL2_mixer_DIR ${DH_WEB_DEPS}/lib/cmake/SDL2_mixer)
set(box2d_DIR ${DH_WEB_DEPS}/lib/cmake/box2d)
find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_DIR})
find_package(SDL2_image REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_image_DIR})
find_package(SDL2_mixer REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_mixer_DIR})
find_package(box2d REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${box2d_DIR})

if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
add_library(PkgConfig::SDL2_IMAGE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_IMAGE INTERFACE SDL2_image::SDL2_image-static)
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer-static)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${DH_WEB_DEPS}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${DH_WEB_DEPS}/include)

# Exceptions are off by default in emcc; the engine reports bad content with them.
add_compile_options(-fexceptions)
# The toolchain's standard library has only the experimental coroutine header (engine/core/portable).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
