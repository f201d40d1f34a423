# Writes the site's index.html with the page's own style sheet and script inside it, so the
# first paint waits for no other file and is laid out for the device at once, and with the
# sizes of the game's files, for the loading meter.
#
#   cmake -DPAGE=web/page -DSITE=dir -P inline-page.cmake
file(READ ${PAGE}/index.html html)
file(READ ${PAGE}/page.css css)
file(READ ${PAGE}/page.js js)
set(sizes "")
foreach(file rotorstorm.wasm rotorstorm.data rotorstorm.js)
  file(SIZE ${SITE}/${file} size)
  string(APPEND sizes "'${file}': ${size}, ")
endforeach()
foreach(placeholder "/*@DOWNLOAD_SIZES@*/" "<link rel=\"stylesheet\" href=\"page.css\">"
                    "<script src=\"page.js\"></script>")
  string(FIND "${js}${html}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "inline-page.cmake: ${placeholder} is not in the page")
  endif()
endforeach()
string(REPLACE "/*@DOWNLOAD_SIZES@*/" "${sizes}" js "${js}")
string(REPLACE "<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${css}</style>" html "${html}")
string(REPLACE "<script src=\"page.js\"></script>" "<script>\n${js}</script>" html "${html}")
file(WRITE ${SITE}/index.html "${html}")
