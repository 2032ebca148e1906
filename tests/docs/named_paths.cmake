# Fails when a document names a folder or file of the tree that no longer
# exists, so that the description of the code's shape stays true.
#   cmake -DROOT=<source dir> -DDOCUMENT=<file> -P named_paths.cmake
# Every `name` in backticks that starts with a top folder of the tree is a
# path; `name.*` stands for any file of that stem.
file(READ "${ROOT}/${DOCUMENT}" text)
string(REGEX MATCHALL "`(src|tests|bench|resources|tools|docs)/[^` ]*`" named "${text}")
list(REMOVE_DUPLICATES named)
set(missing "")
foreach(quoted IN LISTS named)
  string(REGEX REPLACE "^`(.*)`$" "\\1" path "${quoted}")
  string(REGEX REPLACE "/$" "" path "${path}")
  file(GLOB found "${ROOT}/${path}")
  if(NOT found)
    list(APPEND missing "${path}")
  endif()
endforeach()
list(LENGTH named count)
if(count EQUAL 0)
  message(FATAL_ERROR "${DOCUMENT} names no path of the tree")
endif()
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "${DOCUMENT} names what the tree no longer has:\n  ${lines}")
endif()
message(STATUS "${DOCUMENT}: all ${count} named paths exist")
