// Three wellbores, each with a regular and an explicit sampling of two log properties.

#include "Corvel.hpp"

#include "SKV2DArray.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"

#include <cstdio>

namespace {

const int kSamples = 4954;

// Gives the sampling one property per log and records each in the history. Every property gets its
// own buffer of kSamples values, so the sampling passed in must have that many samples.
void AddLogs(StrovaWellboreSampling *sampling, StrovaHistory *record)
{
    static const char *const kLogs[2][3] = {{"sp", "sp", "volts"}, {"gr", "gr", "gAPI"}};
    for (int p = 0; p < 2; p++) {
        float *values = new float[kSamples];
        // Sample 10 is 16.0 for "sp" and 18.4 for "gr".
        for (int i = 0; i < kSamples; i++)
            values[i] = static_cast<float>(1.6 * i + 2.4 * p);
        record->AddRelatedObject(new StrovaWellboreProperty(sampling, Txt(kLogs[p][0]), Txt(kLogs[p][1]),
                                                            Txt(kLogs[p][2]), -999.9f, values));
    }
}

} // namespace

void MakeWellbores(SampleModel &s)
{
    StrovaModel *model = s.model;
    StrovaHistory *record = new StrovaHistory(model, Txt("wellbores and wellbore properties"), nullptr);
    for (int w = 0; w < 3; w++) {
        // The trajectory lives on the stack and ends with each pass, unlike the heap buffers for
        // depths and logs.
        float trajectory[7 * 4];
        SKV2DArray points(7, 4, trajectory);
        for (int n = 0; n < 7; n++) {
            // The wells stand at 150, 450 and 750, each with seven points from 0 to 600; the last
            // two columns are equal.
            points.Ndx(n, 0) = static_cast<float>(300 * w + 150);
            points.Ndx(n, 1) = 150.0f;
            points.Ndx(n, 2) = static_cast<float>(100 * n);
            points.Ndx(n, 3) = static_cast<float>(100 * n);
        }
        char name[32];
        snprintf(name, sizeof name, "Wellbore %d", w + 1);
        StrovaWellbore *wellbore =
            new StrovaWellbore(StrovaCoordinateSystem::LUB, model, name, -999.9f, trajectory, 0, 7);
        record->AddObjectChanged(wellbore);

        AddLogs(new StrovaWellboreSampling(wellbore, kSamples, 0.0f, 0.0f), record);

        float *depths = new float[kSamples];
        // Each depth builds on the one before, so only the first is set directly.
        depths[0] = 30.0f;
        // The sum is formed in double but rounded to float at every step, and that rounding
        // carries forward. The depths run 30, 30.15, 30.3 and so on to about 773.
        for (int i = 1; i < kSamples; i++)
            depths[i] = static_cast<float>(static_cast<double>(depths[i - 1]) + 0.15);
        AddLogs(new StrovaWellboreSampling(wellbore, kSamples, depths), record);
    }
}
