# The libraries the formats are built on: libxml2 reads SVG, cairo renders
# the PNG preview.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# FreeType loads the preview's font straight from its file.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(formats PUBLIC PkgConfig::LIBXML2 PkgConfig::CAIRO PkgConfig::FREETYPE)
# libdeflate compresses the PDF's content streams.
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
target_link_libraries(formats PUBLIC PkgConfig::LIBDEFLATE)
# Placed images: PNG through libpng, JPEG through libjpeg.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
target_link_libraries(formats PUBLIC PkgConfig::LIBPNG PkgConfig::LIBJPEG)
# Little CMS converts RGB art into the press's CMYK through its profile.
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
target_link_libraries(formats PUBLIC PkgConfig::LCMS2)
# Clipper (polyclipping) unites and cuts areas: clip paths of several
# children, and strokes turned into their outlines.
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
target_link_libraries(formats PUBLIC PkgConfig::POLYCLIPPING)
# hb-subset cuts each font the PDF embeds down to the glyphs it shows.
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
target_link_libraries(formats PUBLIC PkgConfig::HARFBUZZ_SUBSET)
