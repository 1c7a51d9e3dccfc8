# Every library the game library links, gathered into one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)
find_package(X11 REQUIRED)
# OpenJDK 17 is the JVM the host and the tests load.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Sound: OpenAL Soft for the output, libvorbisfile for the ".spd" data.
pkg_check_modules(OPENAL IMPORTED_TARGET openal)
pkg_check_modules(VORBISFILE IMPORTED_TARGET vorbisfile)
if(NOT OPENAL_FOUND OR NOT VORBISFILE_FOUND)
  message(FATAL_ERROR "OpenAL Soft and libvorbisfile are missing: run scripts/install-deps.sh "
    "(Debian packages libopenal-dev and libvorbis-dev)")
endif()

add_library(tolvane_deps INTERFACE)
target_include_directories(tolvane_deps INTERFACE ${JNI_INCLUDE_DIRS})
target_link_libraries(tolvane_deps INTERFACE
  PkgConfig::TINYXML2 PkgConfig::JSONCPP PkgConfig::MINIZIP PkgConfig::EGL PkgConfig::GLES2 PkgConfig::SODIUM
  PkgConfig::OPENAL PkgConfig::VORBISFILE
  ZLIB::ZLIB CURL::libcurl PNG::PNG JPEG::JPEG Freetype::Freetype X11::X11
  Threads::Threads ${CMAKE_DL_LIBS})

# The JVM itself is loaded at run time by the tests and the host; its path is handed to them.
get_filename_component(TOLVANE_JAVA_HOME "${JAVA_INCLUDE_PATH}/.." ABSOLUTE)
find_library(TOLVANE_LIBJVM jvm PATHS ${TOLVANE_JAVA_HOME}/lib/server NO_DEFAULT_PATH)
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
