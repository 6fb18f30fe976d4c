#include "WrapperTables.h"

// The arguments for which the library takes 0 (or a null text) as "none". Every other object
// and text argument of a bound member is required; the native method refuses a 0 handle or
// a null Java string there instead of handing the library a pointer it would follow.
const std::vector<NullableArgument> &NullableArguments()
{
    static const std::vector<NullableArgument> table = {
        // Registering null removes the reporter or callback.
        {"StrovaContext", "RegisterProgressReporter", "newProgressObject"},
        {"StrovaModel", "RegisterWireframeCallBack", "newCallBackObject"},
        // A null item empties the slot.
        {"StrovaLookup", "SetNthItem", "newItem"},
        // 8-bit and 16-bit properties without a lookup; surface properties without an IJ surface.
        {"StrovaProperty", "StrovaProperty", "lookupTableIn"},
        {"StrovaProperty", "StrovaProperty", "parentIJSurface"},
        {"StrovaWellboreProperty", "StrovaWellboreProperty", "lookupIn"},
        // Grid axes that follow no coordinate-system axis.
        {"StrovaGrid", "StrovaGrid", "i_axis"},
        {"StrovaGrid", "StrovaGrid", "j_axis"},
        {"StrovaSurface", "StrovaSurface", "i_axis"},
        {"StrovaSurface", "StrovaSurface", "j_axis"},
        {"StrovaIJSurface", "StrovaIJSurface", "i_axis"},
        {"StrovaIJSurface", "StrovaIJSurface", "j_axis"},
        {"StrovaSection", "StrovaSection", "i_axis"},
        {"StrovaSection", "StrovaSection", "j_axis"},
    };
    return table;
}

bool MayBeNull(const std::string &className, const std::string &member, const std::string &argument)
{
    for (const NullableArgument &entry : NullableArguments())
        if (className == entry.className && member == entry.member && argument == entry.argument)
            return true;
    return false;
}
