// File dialog filters. The screens describe a filter as pairs of name and pattern separated
// by "|" and ended by "||" ("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||"); the toolkit's
// file dialog wants "CSV Files (*.csv);;All Files (*)".
#pragma once

#include <string>
#include <string_view>

namespace numiko {

// The filter in the file dialog's syntax: each name (which already shows its patterns)
// becomes one entry, with "*.*" written as "*" so that files without an extension match too.
std::string fileDialogFilter(std::string_view pairs);

}  // namespace numiko
