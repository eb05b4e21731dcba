/*
 * Starts reading a prefab's SVG pictures before the prefab is built. Start checks the downloader,
 * the catalogue and the disk cache in turn, loads the prefab, ties its release to the returned
 * value and hands its tree to QueuePictures. ReadAhead drives Start from a routine, then gives the
 * pictures a limited number of frames.
 */
#include "app/lesson/PrefabPicturesAhead.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/RemoteContentsManager.h"
#include "engine/addressables/Addressables.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/serialization/ComponentType.h"
#include "engine/serialization/ObjectTree.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/SvgReadAhead.h"

namespace TB::QL::Lesson {

using Core::DownloadContents::AddressableDownloader;
using Core::DownloadContents::RemoteContentsManager;

engine::Task<PrefabPicturesAhead> PrefabPicturesAhead::Start(std::string address) {
    PrefabPicturesAhead ahead;
    // Another downloader (a test's) builds sectors its own way; before initialisation a look-up
    // would start the catalogue's fetch early.
    if (!dynamic_cast<AddressableDownloader*>(RemoteContentsManager::Downloader()) || !engine::Addressables::IsInitialized())
        co_return ahead;
    const std::string key = AddressableDownloader::GetAddressablePath(address);
    if (engine::Addressables::Catalog().Resolve(key).empty()) co_return ahead;
    std::shared_ptr<const engine::PrefabFile> prefab;
    try {
        auto checking = engine::Addressables::IsCachedAsync({key});
        if (!co_await checking) co_return ahead;
        auto loading = engine::Addressables::LoadPrefabAsync(key);
        prefab = co_await loading;
    } catch (const std::exception&) {
        // The build that follows meets the same trouble and reports it as it always has.
        co_return ahead;
    }
    if (!prefab) co_return ahead;
    // A shared_ptr calls its deleter even for a null pointer, so this one serves purely as a
    // counter: copies share it and Release runs once, when the last goes. The captured prefab
    // keeps the loaded file alive until then.
    ahead._prefabHeld = std::shared_ptr<void>(nullptr, [prefab](void*) { engine::Addressables::Release(prefab); });
    ahead.pictures = QueuePictures(prefab->tree());
    co_return ahead;
}

// The caller must keep `into` alive until the routine ends, as it is written after the waits.
engine::Routine PrefabPicturesAhead::ReadAhead(std::string address, PrefabPicturesAhead& into) {
    auto starting = Start(std::move(address));
    while (!starting.IsCompleted()) co_await engine::NextFrame();
    into = starting.IsCompletedSuccessfully() ? starting.Result() : PrefabPicturesAhead{};
    // Counts only the frames after Start has completed. With no pictures it ends at once; after 60
    // frames it returns even if some are still being read.
    for (int frame = 0; into.pictures && !into.pictures->IsDone() && frame < MaxFrames; ++frame) co_await engine::NextFrame();
}

std::shared_ptr<engine::vector::SvgReadAhead> PrefabPicturesAhead::QueuePictures(const engine::ObjectTree& tree) {
    std::shared_ptr<engine::vector::SvgReadAhead> pictures;
    for (const auto& component : tree.components) {
        if (!component.type || component.type->type() != typeid(engine::vector::SvgPicture)) continue;
        const int svgField = component.type->FindField("svg");
        const int scaleField = component.type->FindField("pixelsPerUnit");
        std::string document;
        engine::vector::SvgImportSettings settings;
        // Fields may come in any order, so document and scale are gathered first and queued
        // together after the loop. A component without a scale keeps the default settings.
        for (const auto& field : component.fields) {
            if (!field.value) continue;
            if (field.field == svgField && field.value->is_string()) document = field.value->get<std::string>();
            if (field.field == scaleField && field.value->is_number())
                settings = engine::vector::SvgPicture::ImportSettings(field.value->get<float>());
        }
        if (document.empty()) continue;
        if (!pictures) pictures = std::make_shared<engine::vector::SvgReadAhead>();
        pictures->Queue(std::move(document), settings);
    }
    return pictures;
}

}  // namespace TB::QL::Lesson
