// The model wireframe file names none of the objects whose shares it holds:
// it is read back in the order of the model's sets. Whatever joins or leaves
// those sets, at any depth, while the wireframe data are not in memory, or
// after they were loaded and before an unload, every wireframe and every
// wireframe reference of the objects that stay must come back.

#include "full_model.hpp"

#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaProperty.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaWireframe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A wireframe reference by its holder: its kind, the holder's identifier and
// its place among the holder's references of that kind.
using Holder = std::tuple<std::string, int, int>;

// Renders a holder for failure messages: the key ("k layer", 57, 1) becomes "k layer of 57 #1",
// where 57 is the holder's identifier and 1 its zero-based place.
std::string Describe(const Holder &holder)
{
    return std::get<0>(holder) + " of " + std::to_string(std::get<1>(holder)) + " #" +
           std::to_string(std::get<2>(holder));
}

// Every wireframe reference a model holds, with the identifier of what it
// resolves to (-1 for nothing). Nothing is made: a holder without a
// reference has no entry.
struct Held
{
    // The kind is part of the key because one holder can have several references at the same
    // place: a macro volume may have a top, a bottom and a first k layer, all with place 0.
    // Without the kind they would overwrite one another.
    std::map<Holder, int> references;
};

// Takes a snapshot by walking down from the model through each set to the objects that hold
// references, resolving each reference on the way. Two snapshots can be compared although they
// come from different model objects, because they keep identifiers and no pointers. A new kind of
// holder must be added to this walk, or its loss goes unnoticed.
Held HeldBy(StrovaModel *model)
{
    Held held;
    // Keeps two cases apart: a null stub means that there is no reference and leaves no entry,
    // while a stub that finds no edge set is entered as -1. The comparison in ExpectSharesKept
    // treats the first as absent and the second as a failure.
    auto note = [&](const char *kind, StrovaObject *holder, int n, StrovaEdgeSetStub *stub) {
        if (stub == nullptr)
            return;
        StrovaEdgeSet *edges = stub->EdgeSet(model, 1);
        held.references[Holder(kind, holder->Identifier(), n)] = edges != nullptr ? edges->Identifier() : -1;
    };
    // Counts upwards until nth gives null, so it needs null one past the last layer. A null
    // between two layers would end the walk early and leave the later ones out of the snapshot.
    auto layers = [&](const char *kind, StrovaObject *holder, const std::function<StrovaEdgeSetStub *(int)> &nth) {
        for (int n = 0; nth(n) != nullptr; n++)
            note(kind, holder, n, nth(n));
    };
    // A surface contributes its own outline and the trim loops of its properties. The loops are
    // keyed by the property's identifier, not the surface's, since n starts again at 0 for each
    // property and two properties of one surface would otherwise collide.
    auto surface = [&](const char *kind, StrovaSurface *s) {
        note(kind, s, 0, StrovaTestAccess::SurfaceOutline(*s));
        for (int p = 0; p < s->PropertyCount(); p++) {
            StrovaProperty *property = s->NthStrovaProperty(p);
            for (int n = 0; n < property->TrimLoopCount(); n++) {
                StrovaTrimLoop *loop = property->NthTrimLoop(n)->TrimLoop(model, 1);
                // As with edge sets, a loop that cannot be found is entered as -1, so that it
                // differs from a loop that the property no longer lists.
                held.references[Holder("loop", property->Identifier(), n)] = loop != nullptr ? loop->Identifier() : -1;
            }
        }
    };

    for (int b = 0; b < model->BlockCount(); b++) {
        StrovaBlock *block = model->NthStrovaBlock(b);
        for (int u = 0; u < block->BlockUnitCount(); u++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(u);
            for (int v = 0; v < blockUnit->CountOfVolumes(); v++) {
                StrovaMacroVolume *volume = blockUnit->NthMacroVolume(v);
                note("top", volume, 0, volume->TopEdgesObj());
                note("bottom", volume, 0, volume->BottomEdgesObj());
                layers("k layer", volume, [volume](int n) { return volume->NthKLayerEdge(n); });
                layers("i layer", volume, [volume](int n) { return volume->NthILayerEdge(n); });
                layers("j layer", volume, [volume](int n) { return volume->NthJLayerEdge(n); });
                for (int s = 0; s < volume->CountOfSides(); s++) {
                    StrovaBlockUnitSide *side = volume->NthBlockUnitSide(s);
                    note("side", side, 0, StrovaTestAccess::SideEdges(*side));
                }
            }
        }
    }
    // Horizon surfaces are reached through their horizon, so dropping a horizon takes the entries
    // of its surfaces out of the snapshot too.
    for (int h = 0; h < model->HorizonCount(); h++) {
        StrovaHorizon *horizon = model->NthStrovaHorizon(h);
        for (int s = 0; s < horizon->BlockUnitHorizonSurfaceCount(); s++)
            surface("horizon surface", horizon->NthStrovaBlockUnitHorizonSurface(s));
    }
    for (int s = 0; s < model->SectionCount(); s++)
        surface("section", model->NthStrovaSection(s));
    for (int s = 0; s < model->ReferenceSurfaceCount(); s++)
        surface("reference surface", model->NthStrovaReferenceSurface(s));
    for (int g = 0; g < model->GeobodyCount(); g++) {
        StrovaGeobody *geobody = model->NthStrovaGeobody(g);
        for (int p = 0; p < geobody->GeobodyPartCount(); p++) {
            StrovaGeobodyPart *part = geobody->NthBodyPart(p);
            for (int v = 0; v < part->CountOfVolumes(); v++) {
                StrovaGeobodyVolume *volume = part->NthGeobodyVolume(v);
                layers("geobody k layer", volume, [volume](int n) { return volume->NthKLayerEdge(n); });
                for (int s = 0; s < volume->SurfaceCount(); s++) {
                    // The entry belongs to the bounding surface's own identifier, not to the
                    // volume or to the surface it may lie on.
                    StrovaGeobodySurface *bounding = volume->NthGeobodySurface(s);
                    note("geobody surface", bounding, 0, StrovaTestAccess::GeobodySurfaceEdges(*bounding));
                }
            }
        }
    }
    for (int i = 0; i < model->FaultIntersectionCount(); i++) {
        StrovaFaultIntersection *intersection = model->NthStrovaFaultIntersection(i);
        note("intersection", intersection, 0, StrovaTestAccess::IntersectionEdges(*intersection));
    }
    return held;
}

// How the change meets the wireframe data: never loaded, or loaded before it
// and unloaded after it (an unload must write what the change made of them).
enum class Sequence
{
    // The change itself meets a model without its wireframe data; whatever must be read first, the
    // model has to read on its own.
    NotLoaded,
    LoadedThenUnloaded
};

// Runs each change on freshly opened copies of the built model and compares the references with
// those of a copy that had its wireframe data in memory. The built model is only read, so one
// fixture serves many changes in a row, and the changes use its objects just for their
// identifiers.
class WireframeShareTest : public FullModelTest, public ::testing::WithParamInterface<short>
{
protected:
    void SetUp() override
    {
        // The base must run first: it builds the model and the reference surface that the property
        // below is attached to.
        FullModelTest::SetUp();
        // A surface property's trim loops are a share of the file as well.
        amplitude = new StrovaProperty(reference, Text("AMP"), Text("amplitude"), Text("1"), StrovaProperty::FRONT,
                                       -1.0f, new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);
        // This gives the snapshot a "loop" entry at place 0 of the property; the base model is not
        // relied on to have one.
        amplitude->AddTrimLoop(new StrovaTrimLoop(reference, Text("outline")));
    }

    short Binary() const { return GetParam(); }

    using Change = std::function<void(StrovaModel *)>;

    // Saves the built model under name, opens it with delayed loading, makes
    // the change in the sequence given and saves in place; the model must
    // then read its wireframe data back, and so must the model opened again:
    // every wireframe, and every reference that the same change leaves in a
    // model whose wireframe data are in memory throughout.
    void ExpectSharesKept(const std::string &stem, Sequence sequence, const Change &change)
    {
        // The name differs by change, sequence and form, so no run opens files another has
        // altered: "block unit" not loaded in binary gives "block_unit_cold.bin", and loaded then
        // unloaded in text gives "block_unit_warm.txt".
        std::string name = stem + (sequence == Sequence::NotLoaded ? "_cold" : "_warm") + (Binary() ? ".bin" : ".txt");
        std::set<int> wireframeIds;
        for (int i = 0; i < model->WireframeCount(); i++)
            wireframeIds.insert(model->NthStrovaWireframe(i)->Identifier());
        ASSERT_NO_FATAL_FAILURE(Save(name, Binary()));

        Held expected;
        {
            // The yardstick: the same change on a copy with everything in memory, where no order
            // of reading can matter. This copy is let go without being archived, so the files
            // still hold the unchanged model when they are opened again below.
            std::unique_ptr<StrovaModel> loaded = Reopen(name, true, true);
            ASSERT_NE(loaded, nullptr);
            ASSERT_EQ(loaded->IsWireframeLoaded(), 1);
            change(loaded.get());
            expected = HeldBy(loaded.get());
        }
        // With an empty yardstick the loop over the expected references would check nothing and
        // the test would pass without meaning.
        ASSERT_FALSE(expected.references.empty());

        {
            std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(opened->IsWireframeLoaded(), 0);
            if (sequence == Sequence::LoadedThenUnloaded) {
                ASSERT_EQ(opened->LoadWireframe(), 1);
            }
            change(opened.get());
            if (sequence == Sequence::LoadedThenUnloaded) {
                // The unload comes after the change and before the save, so the save finds the
                // data out of memory again and depends on what the unload wrote.
                ASSERT_EQ(opened->UnloadWireframe(), 1);
            }
            ASSERT_EQ(opened->ArchiveModel(), 1);
            // Checks the model that made the save, not only a later reader. It is an EXPECT, so
            // the reopened model is still examined when this fails.
            EXPECT_EQ(opened->LoadWireframe(), 1);
        }

        // The context is declared before the model that is given its address, so it is destroyed
        // after it.
        StrovaContext checking;
        checking.SetAutoBackup(0);
        std::string path = Path(name);
        std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&checking, Text(path)));
        ASSERT_NE(reopened, nullptr);
        ASSERT_EQ(reopened->LoadWireframe(), 1);
        // The identifiers were gathered before the change, so every wireframe is asked for even
        // when the change dropped an object. Finding the wireframe is not enough: its own data
        // must load as well.
        for (int id : wireframeIds) {
            StrovaWireframe *wireframe = reopened->WireframeIdentifiedBy(id);
            ASSERT_NE(wireframe, nullptr) << id;
            EXPECT_EQ(wireframe->LoadWireframe(), 1) << id;
        }
        Held after = HeldBy(reopened.get());
        // Checks that nothing is lost or exchanged. If "top of 12 #0" resolved to 40 in the
        // yardstick, a missing entry is reported as gone, and an entry resolving to 41 fails the
        // comparison, which is how a share given to the wrong holder shows up.
        for (const auto &[holder, target] : expected.references) {
            auto found = after.references.find(holder);
            if (found == after.references.end()) {
                ADD_FAILURE() << Describe(holder) << " is gone";
                continue;
            }
            EXPECT_EQ(found->second, target) << Describe(holder);
        }
        // The other direction: a reference the yardstick lacks is an error, for instance one
        // handed to a holder that had none. The test for -1 is separate because two snapshots that
        // both hold -1 would agree in the loop above.
        for (const auto &[holder, target] : after.references) {
            EXPECT_EQ(expected.references.count(holder), 1u) << Describe(holder) << " came from nowhere";
            EXPECT_NE(target, -1) << Describe(holder) << " resolves to nothing";
        }
    }

    void ExpectEveryChangeKeepsShares(const std::vector<std::pair<const char *, Change>> &changes)
    {
        // A fatal failure returns only from the ExpectSharesKept call it happens in, so the
        // remaining changes still run; the trace tells which change and sequence failed.
        for (Sequence sequence : {Sequence::NotLoaded, Sequence::LoadedThenUnloaded}) {
            for (const auto &[what, change] : changes) {
                SCOPED_TRACE(std::string(what) +
                             (sequence == Sequence::NotLoaded ? ", not loaded" : ", loaded then unloaded"));
                std::string stem = what;
                // The description doubles as a file name stem, hence the underscores for spaces.
                // Two changes in one list therefore need different descriptions.
                for (char &c : stem) {
                    if (c == ' ')
                        c = '_';
                }
                ExpectSharesKept(stem, sequence, change);
            }
        }
    }

    // The built objects in the opened model, found by their identifiers.
    static StrovaBlock *BlockIn(StrovaModel *m, StrovaBlock *built)
    {
        // Pointers of the built model must not be passed to the opened one, which has objects of
        // its own; the identifier is what the two have in common.
        return m->BlockIdentifiedBy(built->Identifier());
    }
    static StrovaBlockUnit *BlockUnitIn(StrovaModel *m, StrovaBlockUnit *built)
    {
        return m->BlockUnitIdentifiedBy(built->Identifier());
    }
    static StrovaMacroVolume *VolumeIn(StrovaModel *m, StrovaBlockUnit *built)
    {
        return m->MacroVolumeIdentifiedBy(built->NthMacroVolume(0)->Identifier());
    }
    StrovaGeobodyPart *PartIn(StrovaModel *m) const
    {
        // The part is taken by its position in the opened geobody, not by identifier, so this
        // relies on the first part still being first after the save and open.
        return m->GeobodyIdentifiedBy(geobody->Identifier())->NthBodyPart(0);
    }
    StrovaGeobodyVolume *GeobodyVolumeIn(StrovaModel *m) const
    {
        return m->GeobodyVolumeIdentifiedBy(geobody->NthBodyPart(0)->NthGeobodyVolume(0)->Identifier());
    }

    StrovaProperty *amplitude = nullptr;
};

// Every kind of object the file holds a share for, dropped: the model reads
// its wireframe data before it lets go of one.
TEST_P(WireframeShareTest, ADropKeepsTheSharesOfEveryOtherObject)
{
    // Why the order matters: if three sections were saved and the first was dropped before the
    // file was read, the second would be given the first one's share and the third the second's.
    // References of the dropped object itself are not expected back, since the yardstick has
    // dropped it as well.
    ExpectEveryChangeKeepsShares({
        {"section",
         [this](StrovaModel *m) { ASSERT_EQ(m->DropStrovaSection(m->SectionIdentifiedBy(fault->Identifier())), 1); }},
        {"reference surface",
         [this](StrovaModel *m) {
             ASSERT_EQ(m->DropStrovaReferenceSurface(m->ReferenceSurfaceIdentifiedBy(reference->Identifier())), 1);
         }},
        {"horizon",
         [this](StrovaModel *m) { ASSERT_EQ(m->DropStrovaHorizon(m->HorizonIdentifiedBy(horizon->Identifier())), 1); }},
        {"horizon surface",
         [this](StrovaModel *m) {
             StrovaHorizon *opened = m->HorizonIdentifiedBy(horizon->Identifier());
             ASSERT_EQ(opened->DropStrovaBlockUnitHorizonSurface(m->HorizonSurfaceIdentifiedBy(between->Identifier())),
                       1);
         }},
        {"block", [this](StrovaModel *m) { ASSERT_EQ(m->DropStrovaBlock(BlockIn(m, block)), 1); }},
        {"block unit",
         [this](StrovaModel *m) { ASSERT_EQ(BlockIn(m, block)->DropBlockUnit(BlockUnitIn(m, upper)), 1); }},
        {"macro volume", [this](StrovaModel *m) { BlockUnitIn(m, upper)->DropMacroVolume(VolumeIn(m, upper)); }},
        {"side",
         [this](StrovaModel *m) {
             StrovaMacroVolume *volume = VolumeIn(m, upper);
             // The result of the drop is not tested, so the counts before and after prove that
             // there was a side to drop and that it went.
             ASSERT_EQ(volume->CountOfSides(), 1);
             volume->DropBlockUnitSide(volume->NthBlockUnitSide(0));
             ASSERT_EQ(volume->CountOfSides(), 0);
         }},
        {"geobody",
         [this](StrovaModel *m) { ASSERT_EQ(m->DropStrovaGeobody(m->GeobodyIdentifiedBy(geobody->Identifier())), 1); }},
        {"geobody part",
         [this](StrovaModel *m) {
             ASSERT_EQ(m->GeobodyIdentifiedBy(geobody->Identifier())->DeleteBodyPart(PartIn(m)), 1);
         }},
        {"geobody volume", [this](StrovaModel *m) { PartIn(m)->DropGeobodyVolume(GeobodyVolumeIn(m)); }},
        {"geobody surface",
         [this](StrovaModel *m) {
             StrovaGeobodyVolume *volume = GeobodyVolumeIn(m);
             volume->DropGeobodySurface(volume->NthGeobodySurface(0));
             // One bounding surface must stay in the volume, so that the drop leaves a neighbour
             // whose reference could be mixed up.
             ASSERT_EQ(volume->SurfaceCount(), 1);
         }},
        {"geobody surface of a surface",
         [this](StrovaModel *m) {
             StrovaGeobodyVolume *volume = GeobodyVolumeIn(m);
             // Here the bounding surface is named by the model surface it lies on, not by its own
             // object, so this takes another way into the volume's set than the change above.
             volume->DropGeobodySurface(m->ReferenceSurfaceIdentifiedBy(reference->Identifier()));
             ASSERT_EQ(volume->SurfaceCount(), 1);
         }},
        {"fault intersection",
         [this](StrovaModel *m) {
             ASSERT_EQ(m->DropStrovaFaultIntersection(m->FaultIntersectionIdentifiedBy(intersection->Identifier())), 1);
         }},
        {"surface property",
         [this](StrovaModel *m) {
             StrovaReferenceSurface *opened = m->ReferenceSurfaceIdentifiedBy(reference->Identifier());
             // The one property is the one made in SetUp; dropping it takes its trim loop out of
             // the yardstick while the reference surface itself stays.
             ASSERT_EQ(opened->PropertyCount(), 1);
             ASSERT_EQ(opened->DropStrovaProperty(opened->NthStrovaProperty(0)), 1);
         }},
    });
}

// Every kind of object the file holds a share for, made (surfaces aside,
// which the save tests make): the model reads its wireframe data before the
// new object joins.
TEST_P(WireframeShareTest, AMadeObjectKeepsTheSharesOfEveryOtherObject)
{
    // The new objects are attached through the owner given to their constructor or through an Add
    // call, and that is the moment at which the file must already have been read. An object that
    // joined earlier would be counted in when the shares are dealt out, though the file holds none
    // for it.
    ExpectEveryChangeKeepsShares({
        {"block unit",
         [this](StrovaModel *m) { new StrovaBlockUnit(BlockIn(m, block), m->UnitIdentifiedBy(second->Identifier())); }},
        {"block", [](StrovaModel *m) { new StrovaBlockUnit(new StrovaBlock(Text("B2"), m), m->NthStrovaUnit(0)); }},
        {"macro volume", [this](StrovaModel *m) { BlockUnitIn(m, lower)->AddMacroVolume(); }},
        {"side",
         [this](StrovaModel *m) {
             VolumeIn(m, upper)->AddBlockUnitSide(new StrovaBlockUnitSide(m->SectionIdentifiedBy(lease->Identifier())));
         }},
        {"horizon",
         [](StrovaModel *m) {
             // Two sets grow in one change: the model gains a horizon, and that horizon gains its
             // first surface.
             new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, new StrovaHorizon(Text("H2"), m), 0, 2, 0,
                                               2, -999.0f, StrovaSurface::HORIZON);
         }},
        {"geobody", [](StrovaModel *m) { new StrovaGeobodyPart(new StrovaGeobody(Text("G2"), m)); }},
        {"geobody part",
         [this](StrovaModel *m) { new StrovaGeobodyPart(m->GeobodyIdentifiedBy(geobody->Identifier())); }},
        {"geobody volume", [this](StrovaModel *m) { PartIn(m)->AddGeobodyVolume(); }},
        {"geobody surface",
         [this](StrovaModel *m) {
             GeobodyVolumeIn(m)->AddGeobodySurface(m->SectionIdentifiedBy(lease->Identifier()),
                                                   StrovaGeobodySurface::INTERIOR);
         }},
        {"fault intersection",
         [this](StrovaModel *m) {
             new StrovaFaultIntersection(m, m->SectionIdentifiedBy(lease->Identifier()),
                                         m->SectionIdentifiedBy(fault->Identifier()));
         }},
        {"surface property",
         [this](StrovaModel *m) {
             // The property gets no trim loop, so it adds no entry to the snapshot; what is tested
             // is that the loops and outlines of the others stay in place.
             new StrovaProperty(m->SectionIdentifiedBy(fault->Identifier()), Text("DIP"), Text("dip"), Text("deg"),
                                StrovaProperty::BOTH, -1.0f, new float[4]{5, 6, 7, 8}, StrovaProperty::NODE_CENTERED,
                                nullptr);
         }},
        {"section",
         [](StrovaModel *m) {
             // The save tests add a section too, but there the wireframes are looked for; here
             // each reference is also compared with its target, and the loaded then unloaded
             // sequence is run.
             new StrovaSection(StrovaCoordinateSystem::LUF, Text("F2"), m, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
         }},
    });
}

// Each test runs once for each form, 1 before 0.
INSTANTIATE_TEST_SUITE_P(Forms, WireframeShareTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<short> &info) {
                             return std::string(info.param ? "binary" : "text");
                         });

} // namespace
