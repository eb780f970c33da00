# SPDX-License-Identifier: GPL-3.0-or-later
# The release, named in one place: the project's version (project() in CMakeLists.txt) and
# its date, QUILLOR_RELEASE_DATE (YYYY-MM-DD, set beside it). From the two come the
# banner's lines and --version (the configured header console/release.h) and the start-up
# fixture; the test release_texts holds the README and the manual page to them.
set(QUILLOR_MONTH_NAMES January February March April May June July August September October
    November December)
if(NOT QUILLOR_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "QUILLOR_RELEASE_DATE is not a date YYYY-MM-DD: ${QUILLOR_RELEASE_DATE}")
endif()
set(QUILLOR_RELEASE_YEAR ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
string(REGEX REPLACE "^0" "" QUILLOR_RELEASE_MONTH "${month}")
string(REGEX REPLACE "^0" "" QUILLOR_RELEASE_DAY "${day}")
if(QUILLOR_RELEASE_MONTH LESS 1 OR QUILLOR_RELEASE_MONTH GREATER 12 OR QUILLOR_RELEASE_DAY LESS 1
   OR QUILLOR_RELEASE_DAY GREATER 31)
  message(FATAL_ERROR "QUILLOR_RELEASE_DATE is not a date YYYY-MM-DD: ${QUILLOR_RELEASE_DATE}")
endif()
math(EXPR month_index "${QUILLOR_RELEASE_MONTH} - 1")
list(GET QUILLOR_MONTH_NAMES ${month_index} QUILLOR_RELEASE_MONTH_NAME)

# The banner's first two lines: "QUILLOR v2.4", "Release of 22 December 2026".
set(QUILLOR_BANNER_TITLE "QUILLOR v${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(QUILLOR_BANNER_RELEASE
    "Release of ${QUILLOR_RELEASE_DAY} ${QUILLOR_RELEASE_MONTH_NAME} ${QUILLOR_RELEASE_YEAR}")

set(QUILLOR_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/release.h.in
               ${QUILLOR_GENERATED_INCLUDE_DIR}/console/release.h @ONLY)
