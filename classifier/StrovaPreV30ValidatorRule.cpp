/*
 * Passes whatever it is applied to, without reading the context. The tolerance factor starts at
 * 100, can be changed through the setter, and reaches only the printed description.
 */
#include "StrovaPreV30ValidatorRule.h"

#include "StrovaReporter.h"

#include <iomanip>
#include <locale>
#include <sstream>

StrovaPreV30ValidatorRule::StrovaPreV30ValidatorRule() : StrovaVersionRule(), _toleranceFactor(100.0) {}

void StrovaPreV30ValidatorRule::print(StrovaReporter *reporter)
{
    // The report is compared as text: the decimal point must not follow the caller's locale.
    std::ostringstream factor;
    factor.imbue(std::locale::classic());
    // Fixed notation with 15 decimals keeps the text's form the same for each value: 100 prints as
    // 100.000000000000000.
    factor << std::fixed << std::setprecision(15) << _toleranceFactor;
    *reporter << "StrovaPreV30ValidatorRule: toleranceFactor = ";
    *reporter << factor.str().c_str();
    *reporter << "\n";
}

STVERR StrovaPreV30ValidatorRule::apply(StrovaClassificationContext *)
{
    return 0;
}

void StrovaPreV30ValidatorRule::toleranceFactor(double factor)
{
    // Stored as given, with no range check.
    _toleranceFactor = factor;
}

double StrovaPreV30ValidatorRule::toleranceFactor() const
{
    return _toleranceFactor;
}
