#pragma once

#include "cabs/CabChoice.h"

#include <QString>

#include <span>

namespace CabCatalogue {

// The five cab views in the order in which the list shows them.
std::span<const CabChoice> entries();

// The cab view whose label equals the text exactly, or nullptr; the empty
// text matches none.
const CabChoice *lookup(const QString &listText);

} // namespace CabCatalogue
