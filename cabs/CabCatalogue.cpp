#include "cabs/CabCatalogue.h"

#include <array>

namespace CabCatalogue {

const QList<CabChoice> &entries()
{
    static const QList<CabChoice> catalogue = {
        {QStringLiteral("Mogul Cab"), QStringLiteral("260.bat"), CabNote::Mogul},
        {QStringLiteral("483 Cab"), QStringLiteral("483.bat"), CabNote::BigOne},
        {QStringLiteral("487 Cab"), QStringLiteral("487.bat"), CabNote::BigTwo},
        {QStringLiteral("Varlo Cab"), QStringLiteral("658.bat"), CabNote::Tulvane},
        {QStringLiteral("Scotsman Cab"), QStringLiteral("scot.bat"), CabNote::Scotsman},
    };
    return catalogue;
}

const CabChoice *lookup(const QString &listText)
{
    // Compared in the order in which the labels have always been tried; the
    // labels differ, so the order never changes which one matches.
    constexpr std::array comparisonOrder = {0, 3, 1, 2, 4};
    for (const int position : comparisonOrder) {
        const CabChoice &choice = entries()[position];
        if (QString::compare(listText, choice.label, Qt::CaseSensitive) == 0)
            return &choice;
    }
    return nullptr;
}

} // namespace CabCatalogue
