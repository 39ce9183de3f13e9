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
# Little CMS converts RGB art into the press's CMYK through its profile.
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
target_link_libraries(formats PUBLIC PkgConfig::LCMS2)
# libpng writes the separations as 8-bit gray.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(formats PUBLIC PkgConfig::LIBPNG)
