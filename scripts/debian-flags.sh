# Sourced: the compiler and linker flags Debian builds its own packages with,
# every hardening feature on, as CMake options in the array debian_flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
debian_flags=(
  "-DCMAKE_C_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
