#ifndef CORVEL_SAMPLECOLORS_HPP
#define CORVEL_SAMPLECOLORS_HPP

#include <memory>

class StrovaContext;
class StrovaColor;
class StrovaColorTable;

// The colours of the sample colour tables: the first `count` of red, orange, yellow,
// green, blue, indigo and violet, made in that order (it fixes their identifiers).
// Those not made are null.
class SampleColors
{
public:
    explicit SampleColors(StrovaContext *context, int count = 7);
    ~SampleColors();

    // Seven rows, 10–100 in red up to 610–6100 in violet.
    void AddRainbowRows(StrovaColorTable *table);
    // Three rows: up to 100 in red, open below; 110–1100 from orange to yellow; from
    // 210 on, open above, from green to blue.
    void AddOpenEndedRows(StrovaColorTable *table);

    StrovaColor *red = nullptr;
    StrovaColor *orange = nullptr;
    StrovaColor *yellow = nullptr;
    StrovaColor *green = nullptr;
    StrovaColor *blue = nullptr;
    StrovaColor *indigo = nullptr;
    StrovaColor *violet = nullptr;

private:
    std::unique_ptr<StrovaColor> made[7];
};

#endif
