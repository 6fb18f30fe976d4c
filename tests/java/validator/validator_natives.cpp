// Native code outside the bindings, for the Java tests of the validator: no native method of
// the bindings makes a flavour factory or a reporter other than the stream reporter, so this
// library makes a reporter that keeps its text and an add-on factory, and hands their
// handles to Java (class org.Strova.sjni.ValidatorNatives).

#include "StrovaFlavour.h"
#include "StrovaFlavourFactory.h"
#include "StrovaPassRule.h"
#include "StrovaReporter.h"
#include "SKVString.h"

#include <jni.h>
#include <stdint.h>
#include <string>

namespace {

// Keeps every text it is given, exactly as written.
class KeepingReporter : public StrovaReporter
{
public:
    std::string text;

protected:
    void print(const SKVString &written) override
    {
        const char *chars = const_cast<SKVString &>(written).String();
        text += chars ? chars : "";
    }
    void print(const char *written) override { text += written ? written : ""; }
};

// The add-on flavour "Addon": one pass rule that passes.
class AddonFactory : public StrovaFlavourFactory
{
protected:
    STVERR configure(StrovaFlavour *flavour) override
    {
        flavour->name(const_cast<char *>("Addon"));
        return flavour->registerRule(new StrovaPassRule(1));
    }
};

jlong HandleOf(void *object)
{
    return static_cast<jlong>(reinterpret_cast<intptr_t>(object));
}

} // namespace

extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_sjni_ValidatorNatives_newKeepingReporter(JNIEnv *, jclass)
{
    return HandleOf(static_cast<StrovaReporter *>(new KeepingReporter()));
}

extern "C" JNIEXPORT jstring JNICALL Java_org_Strova_sjni_ValidatorNatives_keptText(JNIEnv *env, jclass, jlong handle)
{
    StrovaReporter *reporter = reinterpret_cast<StrovaReporter *>(static_cast<intptr_t>(handle));
    KeepingReporter *keeping = dynamic_cast<KeepingReporter *>(reporter);
    return keeping ? env->NewStringUTF(keeping->text.c_str()) : nullptr;
}

extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_sjni_ValidatorNatives_newAddonFactory(JNIEnv *, jclass)
{
    return HandleOf(static_cast<StrovaFlavourFactory *>(new AddonFactory()));
}
