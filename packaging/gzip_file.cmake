# gzip_file(SOURCE OUTPUT): OUTPUT is made at build time as SOURCE compressed the way Debian
# wants it (-9, no name or time stamp, so the same source gives the same bytes).
function(gzip_file source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
