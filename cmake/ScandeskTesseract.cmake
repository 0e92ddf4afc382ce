# scandesk_tesseract: Tesseract for the OCR engines and the layout-analysis
# library. Where Debian's static archive is installed it is linked in, with
# engines/tess_engine/tesseract_offline.cpp in place of libcurl: a process
# then starts without loading libcurl and the forty libraries behind it,
# about a fifth of an engine run. Otherwise the shared library.
add_library(scandesk_tesseract INTERFACE)
find_library(TESSERACT_ARCHIVE NAMES libtesseract.a HINTS ${TESSERACT_LIBRARY_DIRS})
# Not under the sanitizers: a library loaded and unloaded at run time (the
# layout analysis) then carries the archive's one-time allocations, which
# LeakSanitizer reports against an unknown module when its process ends.
if(SCANDESK_SANITIZE)
  set(static_default OFF)
else()
  set(static_default ON)
endif()
option(SCANDESK_STATIC_TESSERACT "Link Tesseract's static archive where it is installed" ${static_default})
if(SCANDESK_STATIC_TESSERACT AND TESSERACT_ARCHIVE)
  pkg_check_modules(LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)
  add_library(tesseract_offline STATIC ${CMAKE_SOURCE_DIR}/engines/tess_engine/tesseract_offline.cpp)
  target_include_directories(scandesk_tesseract INTERFACE ${TESSERACT_INCLUDE_DIRS})
  # The archive's own needs after it on the link line: the offline entries,
  # libarchive (packed language data), Leptonica and OpenMP's run time.
  target_link_libraries(scandesk_tesseract INTERFACE ${TESSERACT_ARCHIVE} tesseract_offline PkgConfig::LIBARCHIVE
                                                     PkgConfig::LEPT gomp)
  # Tesseract's names stay inside whatever links it.
  target_link_options(scandesk_tesseract INTERFACE "LINKER:--exclude-libs,libtesseract.a")
  message(STATUS "Tesseract: static archive ${TESSERACT_ARCHIVE}")
else()
  target_link_libraries(scandesk_tesseract INTERFACE PkgConfig::TESSERACT)
endif()
