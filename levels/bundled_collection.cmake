# cmake -DSOURCE=x.sok -DOUTPUT=y.sok -DTITLE=... [-DAUTHOR=...] -P bundled_collection.cmake
# Writes OUTPUT: a header naming the collection (its "Title:", and its
# "Author:" for levels that name none, with a line on where the levels come
# from), a blank line, then SOURCE byte for byte.
file(READ "${SOURCE}" levels)
set(header "Title: ${TITLE}\n")
if(AUTHOR)
  string(APPEND header "Author: ${AUTHOR}\n")
endif()
string(APPEND header "; Bundled with KRATOVAN; credits and licence in levels/README.md of its sources.\n\n")
file(WRITE "${OUTPUT}" "${header}${levels}")
