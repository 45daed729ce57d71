#pragma once

#include <string>

// Names each case of a table after its member `name`.
inline constexpr auto caseName = [](const auto &info) { return std::string(info.param.name); };
