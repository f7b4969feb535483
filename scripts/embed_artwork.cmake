# Writes a C++ source that registers every SVG picture of PICTURES under its file name.
# Called by ot_artwork with OUT, SYMBOL and PICTURES (the paths joined by "|").
set(body "// Made from the SVG pictures of the resources; do not edit.\n#include \"platform/gui/artwork.h\"\n\nnamespace ot {\n\nvoid Register_${SYMBOL}_Artwork() {\n")
string(REPLACE "|" ";" PICTURES "${PICTURES}")
foreach(picture ${PICTURES})
  get_filename_component(name ${picture} NAME_WE)
  file(READ ${picture} svg)
  string(APPEND body "    RegisterArtwork(\"${name}\", R\"svg(${svg})svg\");\n")
endforeach()
string(APPEND body "}\n\n} // namespace ot\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
