// A model holding every kind of structure object, linked to each other, with
// colours and every kind of edge-set stub: saved at each version the library
// writes, in both forms, and opened again with delayed loading on and off,
// it must hold what that version keeps; a second save in place writes the
// same bytes, save counters aside.

#include "full_model.hpp"
#include "save_counters.hpp"

#include "FileFormat.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaGrid.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaTimeStepGroup.h"
#include "cBagStrovaWellboreCell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every case in WholeCases starts from this list, so a version added here runs through all three
// WholeModelTest tests, and one left out is not tried by them. The list goes from 9 straight to 19
// and is then gapless up to 36, which makes 19 versions.
constexpr int kVersions[] = {9, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

struct WholeCase
{
    int version;
    // Nonzero asks for the binary form and zero for the text form; the same value goes to Save,
    // ArchiveModel and MaskCounter, which must agree on the form.
    short binary;
    // Used when the file is opened again, through Reopen; the first save does not depend on it.
    bool delayed;
};

// Builds the full product of version, form and loading mode: 19 versions by 2 forms by 2 modes
// gives 76 cases. Version 9 comes first, as binary delayed, binary immediate, text delayed, text
// immediate.
std::vector<WholeCase> WholeCases()
{
    std::vector<WholeCase> cases;
    for (int version : kVersions)
        for (short binary : {short(1), short(0)})
            for (bool delayed : {true, false})
                cases.push_back({version, binary, delayed});
    return cases;
}

// Joins all three fields because GoogleTest needs a unique name for each case, made of letters,
// digits and underscores. Version 27 in text form with delayed loading becomes "v27TextDelayed".
std::string WholeCaseName(const testing::TestParamInfo<WholeCase> &info)
{
    return "v" + std::to_string(info.param.version) + (info.param.binary ? "Binary" : "Text") +
           (info.param.delayed ? "Delayed" : "Immediate");
}

// A missing name object and a name object without characters both give "-", so a description does
// not tell them apart. The checks must come first, since building a std::string from a null
// pointer is undefined.
std::string Name(SKVString *name)
{
    return name != nullptr && name->String() != nullptr ? name->String() : "-";
}

std::string ColorText(StrovaColor *color)
{
    // A missing colour gets its own word, so it cannot be confused with black, which reads
    // "0,0,0".
    if (color == nullptr)
        return "none";
    int r = 0, g = 0, b = 0;
    color->GetColor(r, g, b);
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

// Whether a stub is there and what it resolves to: the number of boundary
// loops of its edge set, or "x" when it resolves to nothing.
// Where a version keeps an edge set's business owner: stored from
// kBusinessOwnersFrom on, set by the placement of old edge sets before
// kWireframeRecordsFrom.
bool KeepsOwners(int version)
{
    // Two separate ranges keep the owner. For versions from kWireframeRecordsFrom up to, but not
    // including, kBusinessOwnersFrom the result is false, and StubText then leaves the owner out.
    return Since(version, kBusinessOwnersFrom) || Before(version, kWireframeRecordsFrom);
}

// With the owner the edge set names, when the version keeps it: "own" when it
// is the object given.
std::string StubText(StrovaModel *model, StrovaEdgeSetStub *stub, int version = 0, StrovaObject *owner = nullptr)
{
    // "no" means there is no stub at all, while "x" below means a stub that resolves to no edge
    // set. Keeping them apart lets a comparison notice a stub that survived a save but lost its
    // edges.
    if (stub == nullptr)
        return "no";
    StrovaEdgeSet *edges = stub->EdgeSet(model, 1);
    if (edges == nullptr)
        return "x";
    // The loop count stands in for the edge set's content: a changed number of loops shows up
    // here, but moved points within a loop do not.
    std::string text = "e" + std::to_string(edges->CountOfBoundaryLoop());
    // Without an owner argument the version is not looked at, which is why both may be left at
    // their defaults. A set with two loops whose owner matches reads "e2/own".
    if (owner != nullptr && KeepsOwners(version)) {
        // Owners are compared by address inside one model, and only the outcome is written. The
        // addresses themselves would differ between the built and the reopened model, so they
        // could not be part of the text.
        StrovaObject *named = edges->StrovaBusinessOwner(model);
        text += named == owner ? "/own" : named == nullptr ? "/none" : "/other";
    }
    return text;
}

// Properties keep their identifiers from kPropertyIdsFrom on.
std::string PropertyText(StrovaProperty *property, int version)
{
    // Where identifiers are not kept, each property still leaves a "p", so the number and grouping
    // of properties are compared even though their identity is not.
    return Since(version, kPropertyIdsFrom) ? std::to_string(property->Identifier()) : "p";
}

std::string SectionText(StrovaSection *section)
{
    return section != nullptr ? Name(section->SectionName()) : "-";
}

// What a model holds of the kinds under test, in a form two models compare
// by; what a version does not keep is left out.
std::string Describe(StrovaModel *model, int version)
{
    // Objects are written in the order the model returns them, so two descriptions are equal only
    // if the order matches as well as the content. Any value added here must be the same after a
    // reopen, or be guarded by the version that begins to keep it.
    std::ostringstream out;
    for (int i = 0; i < model->SectionCount(); i++) {
        StrovaSection *section = model->NthStrovaSection(i);
        out << "section " << Name(section->SectionName()) << " id " << section->Identifier() << " ij "
            << section->IJSurfaceCount() << "\n";
    }
    for (int b = 0; b < model->BlockCount(); b++) {
        StrovaBlock *block = model->NthStrovaBlock(b);
        for (int i = 0; i < block->BlockUnitCount(); i++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(i);
            // Colours of some versions lie in geometry 0's data.
            for (int g = 0; g < blockUnit->GeometryCount(); g++) {
                // Loading comes before anything about the block unit is written, because the
                // colour below may depend on it. With delayed loading a geometry may still be
                // unloaded here; one already in memory is left as it is.
                if (!blockUnit->GridGeometry(g)->IsLoaded())
                    blockUnit->GridGeometry(g)->Load();
            }
            // Neighbours are written by identifier, with 0 for a missing surface and "-" for a
            // missing unit, so an absent link is compared instead of being followed.
            out << "block unit " << blockUnit->Identifier() << " in "
                << (blockUnit->Unit() != nullptr ? Name(blockUnit->Unit()->UnitName()) : "-") << " above "
                << (blockUnit->SurfaceAboveMe() != nullptr ? blockUnit->SurfaceAboveMe()->Identifier() : 0) << " below "
                << (blockUnit->SurfaceBelowMe() != nullptr ? blockUnit->SurfaceBelowMe()->Identifier() : 0)
                << " geometries " << blockUnit->GeometryCount();
            if (Since(version, kGeobodiesFrom))
                out << " parts " << blockUnit->CountOfGeobodies();
            if (Since(version, kColorsFrom))
                out << " colour " << ColorText(blockUnit->Color());
            out << "\n";
            for (int g = 0; g < blockUnit->GeometryCount(); g++) {
                StrovaGeometry *geometry = blockUnit->GridGeometry(g);
                // The old layout gives geometries new identifiers on reading.
                out << "  geometry " << (Since(version, kGeometryFilesFrom) ? geometry->Identifier() : 0)
                    << " stair steps " << (Since(version, kStairSteppedFaultsFrom) ? geometry->StairStepCount() : 0)
                    << "\n";
                // The version test sits in the loop condition, so for versions without
                // stair-stepped faults the body never runs and the line above reports 0 steps for
                // both models.
                for (int s = 0; Since(version, kStairSteppedFaultsFrom) && s < geometry->StairStepCount(); s++) {
                    StrovaStairSteppedFault *fault = geometry->NthStairSteppedFault(s);
                    out << "   on " << (fault->Surface() != nullptr ? fault->Surface()->Identifier() : 0);
                    for (int p = 0; p < fault->CellPairCount(); p++) {
                        StrovaIJKCellPair *pair = fault->NthCellPair(p);
                        // Each pair is written as its two cells, first i, j, k and then the second
                        // i, j, k. From kCellPairFacesFrom on the two faces follow after a slash.
                        out << " " << pair->i1 << pair->j1 << pair->k1 << pair->i2 << pair->j2 << pair->k2;
                        if (Since(version, kCellPairFacesFrom))
                            out << "/" << pair->face1 << pair->face2;
                    }
                    out << "\n";
                }
            }
            // Groups are written with their name and their properties in order, so a property that
            // moves to another group changes the text even if the total stays the same.
            for (int g = 0; g < blockUnit->CountOfPropertyGroup(); g++) {
                StrovaPropertyGroup *group = blockUnit->NthPropertyGroup(g);
                out << "  group " << Name(group->GroupName()) << " holds";
                for (int p = 0; p < group->StrovaPropertyCount(); p++)
                    out << " " << PropertyText(group->NthStrovaProperty(p), version);
                // Time steps are kept from kPropertyGroupStepsFrom on.
                for (int t = 0; Since(version, kPropertyGroupStepsFrom) && t < group->TimeStepCount(); t++) {
                    StrovaTimeStepGroup *step = group->NthTimeStepGroup(t);
                    out << " step " << Name(step->TimeStepName());
                    for (int p = 0; p < step->StrovaPropertyCount(); p++)
                        out << " " << PropertyText(step->NthStrovaProperty(p), version);
                }
                out << "\n";
            }
            for (int v = 0; v < blockUnit->CountOfVolumes(); v++) {
                StrovaMacroVolume *volume = blockUnit->NthMacroVolume(v);
                // The volume itself is passed as the expected owner of its top, bottom and first
                // k-layer edge sets, so "/own" shows that the link back to the volume was
                // restored.
                out << "  volume sides " << volume->CountOfSides() << " top "
                    << StubText(model, volume->TopEdgesObj(), version, volume) << " bottom "
                    << StubText(model, volume->BottomEdgesObj(), version, volume) << " first k "
                    << StubText(model, volume->NthKLayerEdge(0), version, volume);
                int k = 0;
                // Counts the k-layer edges by asking for one index after another until null comes
                // back. The count therefore stops at the first gap, and the call must return null
                // past the end for the loop to finish.
                while (volume->NthKLayerEdge(k) != nullptr)
                    k++;
                out << " k " << k;
                // For the i and j directions only the presence of the first edge is written, as 1
                // or 0; their contents and number are not compared.
                if (Since(version, kIJLayerEdgesFrom))
                    out << " i " << (volume->NthILayerEdge(0) != nullptr) << " j "
                        << (volume->NthJLayerEdge(0) != nullptr);
                out << " interior " << SectionText(volume->NthInteriorSection(0)) << "\n";
                for (int s = 0; s < volume->CountOfSides(); s++) {
                    StrovaBlockUnitSide *side = volume->NthBlockUnitSide(s);
                    // Here the side, not its volume, is the expected owner of the edge set.
                    out << "   side on " << SectionText(side->Section()) << " edges "
                        << StubText(model, side->EdgesObj(), version, side) << "\n";
                }
            }
        }
    }
    for (int h = 0; h < model->HorizonCount(); h++) {
        StrovaHorizon *horizon = model->NthStrovaHorizon(h);
        for (int i = 0; i < horizon->BlockUnitHorizonSurfaceCount(); i++) {
            StrovaBlockUnitHorizonSurface *surface = horizon->NthStrovaBlockUnitHorizonSurface(i);
            // The block units above and below are written by identifier from the surface's end of
            // the link. The block unit lines write the same links from the other end, so a link
            // restored in one direction only changes the text.
            out << "horizon surface " << surface->Identifier() << " of "
                << Name(surface->ParentHorizon()->HorizonName()) << " above "
                << (surface->BlockUnitAboveMe() != nullptr ? surface->BlockUnitAboveMe()->Identifier() : 0) << " below "
                << (surface->BlockUnitBelowMe() != nullptr ? surface->BlockUnitBelowMe()->Identifier() : 0) << "\n";
        }
    }
    if (Since(version, kGeobodiesFrom)) {
        for (int g = 0; g < model->GeobodyCount(); g++) {
            StrovaGeobody *geobody = model->NthStrovaGeobody(g);
            out << "geobody " << Name(geobody->BodyName()) << " id " << geobody->Identifier() << "\n";
            for (int p = 0; p < geobody->GeobodyPartCount(); p++) {
                StrovaGeobodyPart *part = geobody->NthBodyPart(p);
                for (int g = 0; g < part->GeometryCount(); g++) {
                    // Parts get the same treatment as block units: their geometries are loaded
                    // before the colour is written.
                    if (!part->GridGeometry(g)->IsLoaded())
                        part->GridGeometry(g)->Load();
                }
                out << " part " << part->Identifier() << " geometries " << part->GeometryCount() << " block units";
                // A part refers to block units described earlier, so their identifiers are enough
                // to check the links.
                for (int b = 0; b < part->BlockUnitCount(); b++)
                    out << " " << part->NthBlockUnit(b)->Identifier();
                out << " colour " << ColorText(part->Color());
                out << "\n";
                for (int v = 0; v < part->CountOfVolumes(); v++) {
                    StrovaGeobodyVolume *volume = part->NthGeobodyVolume(v);
                    out << "  volume " << volume->Identifier() << " k " << volume->KLayerEdgeCount() << "\n";
                    for (int s = 0; s < volume->SurfaceCount(); s++) {
                        StrovaGeobodySurface *surface = volume->NthGeobodySurface(s);
                        // Writes the surface's own identifier, then the identifier of the
                        // structure surface it points to, or 0 when there is none. The geobody
                        // surface is the expected owner of its edge set.
                        out << "   surface " << surface->Identifier() << " names "
                            << (surface->Surface() != nullptr ? surface->Surface()->Identifier() : 0) << " role "
                            << surface->SurfaceRole() << " edges "
                            << StubText(model, surface->EdgesObj(), version, surface) << "\n";
                    }
                }
            }
        }
    }
    if (Since(version, kFaultIntersectionsFrom)) {
        for (int i = 0; i < model->FaultIntersectionCount(); i++) {
            StrovaFaultIntersection *intersection = model->NthStrovaFaultIntersection(i);
            // An intersection is told by its major and minor sections in that order, so swapping
            // the two would show up as a difference.
            out << "intersection " << intersection->Identifier() << " " << SectionText(intersection->MajorSection())
                << "/" << SectionText(intersection->MinorSection());
            // Its own edge set is kept from kFaultIntersectionEdgesFrom on.
            if (Since(version, kFaultIntersectionEdgesFrom))
                out << " edges " << StubText(model, intersection->EdgesObj(), version, intersection);
            out << "\n";
        }
    }
    for (int g = 0; Since(version, kPropertyModelGroupsFrom) && g < model->PropertyGroupCount(); g++) {
        StrovaModelPropertyGroup *group = model->NthStrovaModelPropertyGroup(g);
        out << "model group " << Name(group->GroupName());
        // Only the names of the member groups are written; the groups' contents appear under the
        // block units above.
        for (int n = 0; n < group->GroupCount(); n++)
            out << " " << Name(group->NthGroup(n)->GroupName());
        out << "\n";
    }
    for (int w = 0; w < model->WellboreCount(); w++) {
        StrovaWellbore *well = model->NthStrovaWellbore(w);
        out << "wellbore " << Name(well->WellboreName()) << " nodes " << well->WellboreGrid()->NodeCount(0) << " cells "
            << well->CellIntersections()->Count() << "\n";
        for (int s = 0; s < well->WellboreSamplingCount(); s++) {
            StrovaWellboreSampling *sampling = well->NthStrovaWellboreSampling(s);
            // One measured depth, at index 1, stands for the whole sampling, together with the
            // number of samples and logs. Index 1 has to exist in the sampling, which the model
            // under test must provide.
            out << " sampling " << sampling->Count() << " at " << sampling->MeasuredDepthAt(1) << " logs "
                << sampling->WellborePropertyCount() << "\n";
        }
        for (int c = 0; c < well->WellboreSurfaceCount(); c++) {
            StrovaWellboreSurface *crossing = well->NthStrovaWellboreSurface(c);
            // IJ surfaces keep their identifiers from kIJSurfacesFrom on: the
            // crossing is told by the surface the IJ surface belongs to.
            StrovaIJSurface *crossed = crossing->Surface();
            // A crossing without a surface is written as 0 and its position still follows. U, V
            // and MD go through the stream's default formatting, so differences beyond its six
            // significant digits are not seen.
            out << " crossing " << (crossed != nullptr ? crossed->ParentSurface()->Identifier() : 0) << " "
                << crossing->U() << " " << crossing->V() << " " << crossing->MD() << "\n";
        }
    }
    if (Since(version, kReservoirsFrom)) {
        for (int i = 0; i < model->ReservoirCount(); i++) {
            StrovaReservoir *reservoir = model->NthStrovaReservoir(i);
            out << "reservoir " << Name(reservoir->ReservoirName());
            for (int u = 0; u < reservoir->UnitCount(); u++) {
                // A reservoir finds its units through the model, so this checks that the reference
                // still resolves; "?" marks one that does not, which differs from "-" for a unit
                // without a name.
                StrovaUnit *unitFound = reservoir->NthUnit(model, u);
                out << " " << (unitFound != nullptr ? Name(unitFound->UnitName()) : "?");
            }
            out << "\n";
        }
    }
    return out.str();
}

// Combines the fixture that builds the model with one WholeCase per run, so each case saves,
// reopens and compares on its own.
class WholeModelTest : public FullModelTest, public testing::WithParamInterface<WholeCase>
{
};

// Saves the model, describes it, opens the file and describes the result at the same version. Both
// texts must be equal, so a link, count or name lost on the way shows as a differing line in the
// failure message.
TEST_P(WholeModelTest, OpensAsEachVersionKeepsIt)
{
    const WholeCase c = GetParam();
    std::string name = std::string("whole") + (c.binary ? ".bin" : ".txt");
    ASSERT_NO_FATAL_FAILURE(Save(name, c.binary, c.version));
    // Saving at an old version may add to the model in memory (default
    // geometries below 23): the description is taken after the save.
    std::string built = Describe(model, c.version);

    std::unique_ptr<StrovaModel> opened = Reopen(name, c.delayed);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Describe(opened.get(), c.version), built);
}

// Saves once, opens the file and saves the opened model over it at the same version and form. The
// bytes before and after must agree once the save counters are masked, for the model file and for
// the wireframe file where there is one.
TEST_P(WholeModelTest, SavesAgainInPlaceAsBefore)
{
    const WholeCase c = GetParam();
    std::string name = std::string("again") + (c.binary ? ".bin" : ".txt");
    ASSERT_NO_FATAL_FAILURE(Save(name, c.binary, c.version));
    // The bytes are held in memory because the second save writes to the same path and replaces
    // them.
    std::string first = ReadFileBytes(Path(name));

    std::unique_ptr<StrovaModel> opened = Reopen(name, c.delayed);
    ASSERT_NE(opened, nullptr);
    std::string wireframe = Path(name) + ".wireframe";
    bool hasWireframeFile = Since(c.version, kWireframeFileFrom);
    // Checked in both directions: versions from kWireframeFileFrom on must write the file, and
    // earlier ones must not. The reads of it below rely on this.
    ASSERT_EQ(FileExists(wireframe), hasWireframeFile);
    // This also has to be read before ArchiveModel runs, since the second save may rewrite the
    // wireframe file.
    std::string firstWireframe = hasWireframeFile ? ReadFileBytes(wireframe) : "";
    std::string path = Path(name);
    ASSERT_EQ(opened->ArchiveModel(Text(path), c.binary, c.version), 1);
    std::string second = ReadFileBytes(Path(name));

    // The flag is true for the model file and false for a side file, as in SavedFiles. The problem
    // texts are asserted empty before the bytes are compared, so a counter that could not be
    // masked is reported as such and not as a difference in content.
    save_counters::Masked before = save_counters::MaskCounter(first, true, c.binary);
    save_counters::Masked after = save_counters::MaskCounter(second, true, c.binary);
    ASSERT_EQ(before.problem, "");
    ASSERT_EQ(after.problem, "");
    EXPECT_EQ(after.bytes, before.bytes);
    if (hasWireframeFile) {
        save_counters::Masked wireBefore = save_counters::MaskCounter(firstWireframe, false, c.binary);
        save_counters::Masked wireAfter = save_counters::MaskCounter(ReadFileBytes(wireframe), false, c.binary);
        ASSERT_EQ(wireBefore.problem, "");
        ASSERT_EQ(wireAfter.problem, "");
        EXPECT_EQ(wireAfter.bytes, wireBefore.bytes) << "the model wireframe file";
    }
}

// Every file of a save, by its name after the model file's (".wireframe",
// ".29", ...), with its save counter masked when its kind has one.
std::map<std::string, std::string> SavedFiles(const std::string &directory, const std::string &name, short binary)
{
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(directory)) {
        std::string file = entry.path().filename().string();
        // Keeps the model file itself and names that continue with a dot. For "whole.bin" that
        // takes "whole.bin" and "whole.bin.wireframe" but not "whole.binary" or the "copy" folder.
        if (file != name && file.compare(0, name.size() + 1, name + ".") != 0)
            continue;
        std::string bytes = ReadFileBytes(entry.path().string());
        save_counters::Masked masked = save_counters::MaskCounter(bytes, file == name, binary);
        // The key is what follows the model file's name, and is empty for the model file itself,
        // so files from two folders can be matched. When masking reports a problem the raw bytes
        // are kept, and such a file must then match byte for byte.
        files[file.substr(name.size())] = masked.problem.empty() ? masked.bytes : bytes;
    }
    return files;
}

// Saved again, opened, to a new folder at the same version and form: every
// file the same, save counters aside, the side data not loaded carried over.
TEST_P(WholeModelTest, SavesToANewFolderAsBefore)
{
    const WholeCase c = GetParam();
    std::string name = std::string("whole") + (c.binary ? ".bin" : ".txt");
    ASSERT_NO_FATAL_FAILURE(Save(name, c.binary, c.version));
    // The first save is collected before the model is reopened and saved again, so nothing the
    // later steps write can enter this side of the comparison.
    std::map<std::string, std::string> before = SavedFiles(dir, name, c.binary);

    std::unique_ptr<StrovaModel> opened = Reopen(name, c.delayed);
    ASSERT_NE(opened, nullptr);
    std::string folder = Path("copy");
    std::filesystem::create_directory(folder);
    // The copy keeps the same file name and only the folder differs, so SavedFiles can use the
    // same prefix for both.
    std::string copy = folder + "/" + name;
    ASSERT_EQ(opened->ArchiveModel(Text(copy), c.binary, c.version), 1);
    std::map<std::string, std::string> after = SavedFiles(folder, name, c.binary);
    // Equal sizes, together with finding every earlier suffix in the new folder below, mean both
    // saves wrote the same set of files, with none extra and none absent.
    ASSERT_EQ(after.size(), before.size());
    for (const auto &file : before) {
        auto found = after.find(file.first);
        ASSERT_NE(found, after.end()) << name << file.first;
        EXPECT_EQ(found->second, file.second) << name << file.first;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, WholeModelTest, testing::ValuesIn(WholeCases()), WholeCaseName);

} // namespace

namespace {

// The whole model's file cut at every byte: every open fails cleanly, and
// the uncut file opens. The reader stops before the trailer (the code
// version and the end marker); a file cut inside it opens, and the
// truncation test tells.
class CutWholeModelTest : public FullModelTest, public testing::WithParamInterface<std::pair<int, short>>
{
};

// Opens the file once for every length shorter than the whole, so the run time grows with the
// number of bytes times the cost of an open. The uncut copy is opened at the end.
TEST_P(CutWholeModelTest, EveryCutFailsTheOpen)
{
    const int version = GetParam().first;
    const short binary = GetParam().second;
    std::string name = std::string("whole") + (binary ? ".bin" : ".txt");
    ASSERT_NO_FATAL_FAILURE(Save(name, binary, version));
    std::string bytes = ReadFileBytes(Path(name));
    std::string cutName = std::string("cut") + (binary ? ".bin" : ".txt");
    std::string cutPath = Path(cutName);
    // The side files the open may read lie beside the cut copy too.
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        std::string file = entry.path().filename().string();
        // Copies only the side files and renames their prefix: "whole.bin.29" becomes
        // "cut.bin.29". The model file has no dot after its full name, so it is skipped here and
        // written by the loop below.
        if (file.compare(0, name.size() + 1, name + ".") == 0)
            std::filesystem::copy_file(entry.path(), Path(cutName + file.substr(name.size())),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // The trailer is the code version line and the end marker, as two string values in binary or
    // two lines in text. It has to match what the library writes exactly, including the space
    // after 36.
    const std::string trailer = binary ? StringValue("written by code version 36 ") + StringValue(kEndMarker)
                                       : std::string("written by code version 36 \n") + kEndMarker + "\n";
    // Confirms that the file really ends with the expected trailer; otherwise the boundary
    // computed next would lie in the wrong place.
    ASSERT_EQ(bytes.substr(bytes.size() - trailer.size()), trailer);
    // The offset where the trailer starts. With a file of 1000 bytes and a trailer of 40 it is
    // 960: lengths 0 to 959 must fail to open, and lengths 960 to 999 fall inside or just before
    // the trailer.
    const size_t records = bytes.size() - trailer.size();
    for (size_t length = 0; length < bytes.size(); length++) {
        WriteFileBytes(cutPath, bytes.substr(0, length));
        // Each cut gets its own context, so no setting or state of one open carries over to the
        // next. It is declared before the model, which is deleted at the end of the pass while the
        // context still exists.
        StrovaContext cutting;
        cutting.SetAutoBackup(0);
        cutting.SetLoadOnDemand(0);
        cutting.SetLoadOnDemand2(0);
        StrovaModel *opened = StrovaModel::UnarchiveModel(&cutting, Text(cutPath));
        if (length < records) {
            EXPECT_EQ(opened, nullptr) << "cut at " << length << " of " << bytes.size();
        } else if (opened != nullptr) {
            // A cut at or after the trailer's start may open or fail, but if it opens the model
            // must report the truncation.
            EXPECT_EQ(opened->AnyFileTruncated(), 1) << "cut at " << length << " of " << bytes.size();
        }
        // Most cuts are expected to leave a null pointer here, which delete accepts.
        delete opened;
    }
    // Replaces the last cut with the full bytes under the same name and beside the same side
    // files. If this opens, the failures above come from the cuts and not from the copied set of
    // files.
    WriteFileBytes(cutPath, bytes);
    std::unique_ptr<StrovaModel> whole = Reopen(cutName, false);
    EXPECT_NE(whole, nullptr);
}

// Three versions in both forms give six runs, fewer than the full list because each run opens the
// file once per byte.
INSTANTIATE_TEST_SUITE_P(Versions, CutWholeModelTest,
                         testing::Values(std::make_pair(9, short(1)), std::make_pair(9, short(0)),
                                         std::make_pair(27, short(1)), std::make_pair(27, short(0)),
                                         std::make_pair(36, short(1)), std::make_pair(36, short(0))),
                         [](const testing::TestParamInfo<std::pair<int, short>> &info) {
                             // Names follow the pattern of WholeCaseName without the loading mode,
                             // so version 9 in text form is "v9Text".
                             return "v" + std::to_string(info.param.first) + (info.param.second ? "Binary" : "Text");
                         });

} // namespace
