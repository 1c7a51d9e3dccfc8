# The writers of the game's file formats (layouts aside, which tools/uiwriter writes): one
# library shared by the tests, the benchmarks and the content build, so that fixtures and
# the sample content come from the same code.
set(TOLVANE_WRITER_SOURCES
  FontWriter.cpp ImageWriter.cpp PackWriter.cpp PlistWriter.cpp SceneFileWriter.cpp
  SpriteFontWriter.cpp SpriteWriter.cpp TaskFileWriter.cpp ZipWriter.cpp UpdateFixtures.cpp
  TempDir.cpp ClientSetupXml.cpp SoundWriter.cpp)
list(TRANSFORM TOLVANE_WRITER_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(tolvane_writers STATIC ${TOLVANE_WRITER_SOURCES})
target_include_directories(tolvane_writers PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
pkg_check_modules(VORBISENC IMPORTED_TARGET vorbisenc vorbis ogg)
if(NOT VORBISENC_FOUND)
  message(FATAL_ERROR "libvorbisenc is missing: run scripts/install-deps.sh (Debian package libvorbis-dev)")
endif()
target_link_libraries(tolvane_writers PUBLIC tolvane PkgConfig::VORBISENC)
