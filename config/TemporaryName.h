#pragma once

#include <string>
#include <string_view>

// The names of the program's temporaries: hidden, with the program's name
// and a fixed suffix ("." + name + ".koramund-XXXXXX.tmp"), so no file a
// user names is ever taken for one.

// mkstemps's template of a temporary beside fileName (a name without a
// folder), with the six X to be replaced, at most NAME_MAX bytes long: a
// long name is shortened at a character's boundary.
std::string temporaryTemplate(std::string_view fileName);

// How many characters end the template after its X: what mkstemps keeps.
std::size_t temporaryTemplateSuffixLength();

// Whether a file name is one of those temporaries.
bool isTemporaryName(std::string_view fileName);
