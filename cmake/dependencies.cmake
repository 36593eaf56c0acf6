# The libraries the reference host and the tests stand on, found through the CMake package files
# their Debian packages install. A missing one stops the configuration with the packages to install.
# The 32-bit build needs the i386 packages (multiarch); scripts/install-deps installs every one.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(TORVIK_DEBIAN_ARCH ":i386")
else()
  set(TORVIK_DEBIAN_ARCH "")
endif()

# torvik_require(<package> <debian package>...)
macro(torvik_require package)
  find_package(${package} CONFIG QUIET)
  if(NOT ${package}_FOUND)
    set(_torvik_debian_packages "")
    foreach(_torvik_debian_package ${ARGN})
      list(APPEND _torvik_debian_packages "${_torvik_debian_package}${TORVIK_DEBIAN_ARCH}")
    endforeach()
    list(JOIN _torvik_debian_packages " " _torvik_debian_packages)
    message(FATAL_ERROR
      "${package} was not found. Install the Debian packages: ${_torvik_debian_packages} "
      "(scripts/install-deps installs everything the build needs).")
  endif()
endmacro()
