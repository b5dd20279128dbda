// Reading the head of a file whole, for the fixed-size records (data files, templates, the
// defaults file). Only as many bytes as the record needs are ever read, so a long file costs
// nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zq4 {

// Reads at most `maxBytes` from the start of the file at `path` (UTF-8) into `out`. False when
// the file cannot be opened for reading (missing, a folder, no permission).
bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out);

}  // namespace zq4
