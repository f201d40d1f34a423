# Writes the site's service worker: sw.js.in with the files it keeps for offline play and a
# digest of their contents, so every build that changes one of them is a new cache.
#
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -DOUTPUT=sw.js -DFILES="a;b;c" -P service-worker.cmake
set(listed "'./'")
set(contents "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 SITE_DIGEST "${contents}")
string(SUBSTRING ${SITE_DIGEST} 0 16 SITE_DIGEST)
set(SITE_FILES ${listed})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
