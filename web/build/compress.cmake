# Writes a gzip (.gz) and a Brotli (.br) copy beside every file of the site, as the serve
# script and any web server that takes precompressed files send them. Files that are
# compressed already (PNG pictures, the source archive) would only grow, and get none.
#
#   cmake -DSITE=dir -DGZIP=gzip -DBROTLI=brotli -P compress.cmake
file(GLOB files LIST_DIRECTORIES false ${SITE}/*)
list(FILTER files EXCLUDE REGEX "\\.(gz|br|png)$")
foreach(file ${files})
  execute_process(COMMAND ${GZIP} -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -f -o ${file}.br ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
