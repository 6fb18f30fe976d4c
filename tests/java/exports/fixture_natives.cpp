// A stand-in for libsjni.so in the tests of the export check: each EXPORT_<native> macro
// given at compile time exports that native; the helper is always there and must not count.

extern "C" {

int fixture_helper()
{
    return 0;
}

#ifdef EXPORT_Alpha0
void Java_org_Strova_sjni_FixtureA_Alpha0() {}
#endif
#ifdef EXPORT_Beta1
void Java_org_Strova_sjni_FixtureA_Beta1() {}
#endif
#ifdef EXPORT_Delta3
void Java_org_Strova_sjni_FixtureA_Delta3() {}
#endif
#ifdef EXPORT_Create0
void Java_org_Strova_sjni_FixtureB_Create_1FixtureB0() {}
#endif
#ifdef EXPORT_Delete
void Java_org_Strova_sjni_FixtureB_Delete_1FixtureB() {}
#endif
#ifdef EXPORT_Gamma2
void Java_org_Strova_sjni_FixtureB_Gamma2() {}
#endif
}
