# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DPREFIX=dir -P installed_files.cmake: the files an installation under PREFIX must hold.
set(expected
    bin/ruby_laser
    share/applications/ruby_laser.desktop
    share/icons/hicolor/48x48/apps/ruby_laser.png
    share/icons/hicolor/128x128/apps/ruby_laser.png
    share/icons/hicolor/256x256/apps/ruby_laser.png
    share/man/man1/ruby_laser.1
    share/doc/ruby_laser/COPYING
    share/doc/ruby_laser/COPYING.font)
set(missing)
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "missing under ${PREFIX}: ${missing}")
endif()
file(READ ${PREFIX}/share/doc/ruby_laser/COPYING licence LIMIT 200)
if(NOT licence MATCHES "GNU GENERAL PUBLIC LICENSE[ \n]+Version 2, June 1991")
    message(FATAL_ERROR "share/doc/ruby_laser/COPYING holds no GPL version 2")
endif()
file(READ ${PREFIX}/share/doc/ruby_laser/COPYING.font notice)
if(NOT notice MATCHES "Liberation Sans Narrow Bold" OR NOT notice MATCHES "Copyright: \\(C\\) 2007 Red Hat")
    message(FATAL_ERROR "share/doc/ruby_laser/COPYING.font is not the notice of the carried face")
endif()
