/*
 * Keeps the cab views in two constant arrays, one in display order and one in order of comparison,
 * and a compile-time check holds both to the same set of notes.
 */
#include "cabs/CabCatalogue.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr CabChoice MogulCab{"Mogul Cab"_L1, "260.bat"_L1, CabNote::Mogul};
constexpr CabChoice Cab483{"483 Cab"_L1, "483.bat"_L1, CabNote::BigOne};
constexpr CabChoice Cab487{"487 Cab"_L1, "487.bat"_L1, CabNote::BigTwo};
constexpr CabChoice VarloCab{"Varlo Cab"_L1, "658.bat"_L1, CabNote::Tulvane};
constexpr CabChoice ScotsmanCab{"Scotsman Cab"_L1, "scot.bat"_L1, CabNote::Scotsman};

constexpr std::array ListOrder{MogulCab, Cab483, Cab487, VarloCab, ScotsmanCab};
constexpr std::array ComparisonOrder{MogulCab, VarloCab, Cab483, Cab487, ScotsmanCab};

// Each cab view has a note of its own, which tells it from the others.
static_assert(std::ranges::is_permutation(ListOrder, ComparisonOrder, {}, &CabChoice::note, &CabChoice::note),
              "lookup() must compare with every cab view in the list");

} // namespace

std::span<const CabChoice> CabCatalogue::entries()
{
    return ListOrder;
}

// The result points into a constant array that lasts as long as the program, so the caller must
// not delete it. The match is case-sensitive: "Mogul Cab" is found, "mogul cab" gives nullptr.
const CabChoice *CabCatalogue::lookup(const QString &listText)
{
    for (const CabChoice &choice : ComparisonOrder) {
        if (choice.label == listText)
            return &choice;
    }
    return nullptr;
}
