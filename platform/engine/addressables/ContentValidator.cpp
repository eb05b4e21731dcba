/*
 * Loads a content folder's prefabs, scenes and catalogue entries and gathers what goes wrong in
 * one report. Check first stages the remote catalogue and its bundles into a scratch cache, then
 * points Addressables at that cache, then loads the loose files, and last loads each catalogue
 * entry by its key. The order matters: files are judged against the catalogues, so those must be
 * in place before. Names of bundles that failed staging travel from StageRemote to the entry loop,
 * which passes over their entries.
 */
#include "engine/addressables/ContentValidator.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/addressables/Addressables.h"
#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/file/FileReader.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The name under which errors in the remote catalogue are reported; the file itself is opened
// through the folder path.
constexpr const char* CatalogName = "Remote/catalog.json";

// The files under `folder` whose names end in `extension`, as paths relative to it without it,
// in name order.
std::vector<std::string> FilesEndingIn(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> found;
    std::error_code error;
    // The error code overloads keep the walk from throwing: a missing folder gives an empty list,
    // and an error on the way ends the walk with what was found so far.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // generic_string puts '/' between the parts on each platform, so the names can serve as
        // resource paths.
        const std::string relative = fs::relative(it->path(), folder, error).generic_string();
        // The name must be longer than the extension, so what is left is never empty. With the
        // extension ".x", "Lesson/A.x" gives "Lesson/A".
        if (relative.size() > extension.size() && relative.ends_with(extension)) {
            found.push_back(relative.substr(0, relative.size() - extension.size()));
        }
    }
    // A directory is walked in no set order; sorting makes the report come out the same from run
    // to run.
    std::sort(found.begin(), found.end());
    return found;
}

template <class T>
std::string FailureOf(const Task<T>& task) {
    // Waits for the task here, so the caller may read its result as soon as this returns an empty
    // text, which stands for success.
    if (!Addressables::WaitForCompletion(task, 120)) return "did not finish loading";
    if (!task.IsFaulted()) return {};
    try {
        // Throwing the stored exception again is the way to get at its message.
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& error) {
        return error.what();
    }
    return "failed";
}

// Copies the catalogue and its bundles into the scratch cache, checking each bundle; answers
// whether there is a remote catalogue at all.
// Bundles that fail go into `failed`, by name, so their entries are not reported once more each.
bool StageRemote(const fs::path& remote, const fs::path& cache, ContentValidator::Report& report,
                 std::set<std::string>& failed) {
    std::error_code error;
    const fs::path catalogFile = remote / "catalog.json";
    // No remote catalogue is no error: the content may be wholly built in.
    if (!fs::exists(catalogFile, error)) return false;
    std::string text;
    std::string readError;
    if (!FileReader::Read(catalogFile, text, &readError)) {
        report.errors.Add(CatalogName, "", readError);
        return false;
    }
    auto catalog = ContentCatalog::Parse(text, CatalogName, report.errors);
    if (!catalog) return false;
    for (std::size_t i = 0; i < catalog->bundles().size(); ++i) {
        const auto& bundle = catalog->bundles()[i];
        const std::string place = "/bundles/" + std::to_string(i);
        const fs::path file = remote / bundle.file;
        ++report.bundles;
        // Marked as failed beforehand and unmarked at the end of the loop, so each `continue` in
        // between leaves the bundle marked.
        failed.insert(bundle.name);
        const auto size = fs::file_size(file, error);
        if (error) {
            report.errors.Add(CatalogName, place, "the bundle file Remote/" + bundle.file + " is not there");
            continue;
        }
        // The size is compared first because it is cheap; a file cut short is reported without
        // being hashed.
        if (static_cast<std::int64_t>(size) != bundle.size) {
            report.errors.Add(CatalogName, place, "Remote/" + bundle.file + " has " + std::to_string(size) +
                                                      " bytes where the catalogue says " + std::to_string(bundle.size));
            continue;
        }
        std::string hash;
        if (!ContentBundle::Sha256OfFile(file, hash, readError) || hash != bundle.hash) {
            // The hash is empty when the file could not be read, and then the read error is the
            // message; otherwise the two hashes differ and both are shown.
            report.errors.Add(CatalogName, place, hash.empty() ? readError : "Remote/" + bundle.file + " has the SHA-256 " + hash +
                                                                                 " where the catalogue says " + bundle.hash);
            continue;
        }
        // A matching hash shows just that the file is the one the catalogue means; opening it
        // shows that it is a readable bundle.
        if (!ContentBundle::Open(file, readError)) {
            report.errors.Add(CatalogName, place, "Remote/" + bundle.file + " is not a whole bundle: " + readError);
            continue;
        }
        fs::create_directories(cache / bundle.name, error);
        // The cached file is named by its hash inside a folder named after the bundle:
        // <cache>/lesson-pack-02/<hash>.bundle.
        fs::copy_file(file, cache / bundle.name / (bundle.hash + ".bundle"), fs::copy_options::overwrite_existing, error);
        if (error) {
            report.errors.Add(CatalogName, place, "cannot be staged: " + error.message());
            continue;
        }
        failed.erase(bundle.name);
    }
    // Staged even when some bundles failed, so that entries in the others can still be tried.
    fs::copy_file(catalogFile, cache / "catalog.json", fs::copy_options::overwrite_existing, error);
    return true;
}

}  // namespace

ContentValidator::Report ContentValidator::Check(const fs::path& contentFolder, const fs::path& scratch, const Visitor& visit) {
    Report report;
    std::error_code error;
    const fs::path cache = scratch / "ContentCache";
    fs::create_directories(cache, error);
    std::set<std::string> failedBundles;
    StageRemote(contentFolder / "Remote", cache, report, failedBundles);

    // The catalogues first, so that the files' addresses are judged against them.
    Addressables::Configure({"", cache});
    // A failure here is reported and the check goes on, so errors in the files below come out in
    // the same run.
    if (const auto failure = FailureOf(Addressables::InitializeAsync()); !failure.empty()) {
        report.errors.Add("Resources/ContentCatalog.json", "", failure);
    }

    for (const auto& path : FilesEndingIn(contentFolder / "Resources", PrefabFile::Extension)) {
        ++report.prefabs;
        const auto prefab = ContentFiles::LoadPrefab(path, &report.errors);
        // The visitor gets the tree while `prefab` still holds it, and must not keep the
        // reference.
        if (prefab && visit) visit(path, prefab->tree());
    }
    // Scenes are listed from ContentFiles' own root, not from contentFolder, so the world's
    // content path has to be that folder.
    for (const auto& name : FilesEndingIn(ContentFiles::ScenesRoot(), SceneFile::Extension)) {
        ++report.scenes;
        const auto scene = ContentFiles::LoadScene(name, &report.errors);
        if (scene && visit) visit(name, scene->tree());
    }

    for (const auto& entry : Addressables::Catalog().entries()) {
        ++report.entries;
        // The bundle's own error is in the report already. The entry still counts in
        // report.entries.
        if (entry.bundle >= 0 && failedBundles.count(Addressables::Catalog().bundles()[static_cast<std::size_t>(entry.bundle)].name)) {
            continue;
        }
        std::string failure;
        switch (entry.kind) {
            case ContentKind::Prefab: {
                auto task = Addressables::LoadPrefabAsync(entry.key);
                failure = FailureOf(task);
                // The visit comes before Release, while the tree is still loaded. Release is
                // called just for loads that succeeded.
                if (failure.empty() && visit && task.Result()) visit(entry.key, task.Result()->tree());
                if (failure.empty()) Addressables::Release(task.Result());
                break;
            }
            case ContentKind::Scene: {
                auto task = Addressables::LoadSceneFileAsync(entry.key);
                failure = FailureOf(task);
                if (failure.empty() && visit && task.Result()) visit(entry.key, task.Result()->tree());
                if (failure.empty()) Addressables::Release(task.Result());
                break;
            }
            // A text has no object tree, so there is nothing to visit.
            case ContentKind::Text: {
                auto task = Addressables::LoadTextAsync(entry.key);
                failure = FailureOf(task);
                if (failure.empty()) Addressables::Release(task.Result());
                break;
            }
        }
        // Entries without a bundle are reported against the built-in catalogue, the others against
        // the remote one, with the key as the place.
        if (!failure.empty()) report.errors.Add(entry.bundle < 0 ? "Resources/ContentCatalog.json" : CatalogName, entry.key, failure);
    }
    Addressables::Reset();
    return report;
}

}  // namespace engine
