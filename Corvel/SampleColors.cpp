/*
 * Turns a constant table of shades into named colour objects and fills colour tables with them.
 * The objects belong to the smart pointers here, while the public pointers only borrow them. Both
 * row methods read those pointers, so the constructor's count decides which rows get a colour and
 * which get null.
 */
#include "SampleColors.hpp"

#include "StrovaColor.h"
#include "StrovaColorTable.h"

namespace {

struct Shade
{
    const char *name;
    int red, green, blue;
};

const Shade kShades[7] = {{"red", 255, 0, 0},  {"orange", 255, 128, 0}, {"yellow", 255, 255, 0}, {"green", 0, 255, 0},
                          {"blue", 0, 0, 255}, {"indigo", 255, 0, 255}, {"violet", 128, 0, 128}};

} // namespace

SampleColors::SampleColors(StrovaContext *context, int count)
{
    // Slot n takes shade n, so this order must match kShades; a count above 7 stops at 7.
    StrovaColor **slots[7] = {&red, &orange, &yellow, &green, &blue, &indigo, &violet};
    for (int n = 0; n < count && n < 7; n++) {
        made[n].reset(new StrovaColor(context, kShades[n].red, kShades[n].green, kShades[n].blue,
                                      const_cast<char *>(kShades[n].name)));
        *slots[n] = made[n].get();
    }
}

SampleColors::~SampleColors() = default;

void SampleColors::AddRainbowRows(StrovaColorTable *table)
{
    StrovaColor *rows[7] = {red, orange, yellow, green, blue, indigo, violet};
    for (int n = 0; n < 7; n++)
        table->AddColorRow(10.0f + 100.0f * static_cast<float>(n), 100.0f + 1000.0f * static_cast<float>(n), rows[n]);
}

void SampleColors::AddOpenEndedRows(StrovaColorTable *table)
{
    table->AddColorRow(1, 10.0f, 0, 100.0f, red);
    table->AddColorRow(110.0f, 1100.0f, orange, yellow);
    table->AddColorRow(0, 210.0f, 1, 2100.0f, green, blue);
}
