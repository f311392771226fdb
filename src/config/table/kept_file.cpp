/*
 * Loads a file through the resource manager and hands its bytes to a parser, blocking or not as
 * the caller asks. LoadAndParse calls done after a good parse, a missing file or a FormatError
 * alike, so done alone says nothing of the outcome.
 */
#include "config/table/kept_file.h"

#include "framework/logger.h"
#include "framework/resource/resource_manager.h"

using namespace engine;
using namespace framework;
using namespace framework::resource;

namespace game {

// Only FormatError becomes a logged false; any other exception from the parser passes through to
// the caller.
bool TryParse(const std::string& name, ByteView bytes, const FileParser& parse) {
    try {
        BinaryReader reader(bytes);
        parse(reader);
        return true;
    } catch (const FormatError& error) {
        CLogger::Log(ELoggerLevel::Error, "Cannot read {0}: {1}", name, error.what());
        return false;
    }
}

void LoadAndParse(const std::string& path, Loading loading, FileParser parse, std::function<void()> done) {
    const auto onMissing = [path, done](auto&&...) {
        CLogger::Log(ELoggerLevel::Error, "Cannot load {0}", path);
        done();
    };
    // Captures copies, since an asynchronous load can finish after this call and its parameters
    // are gone.
    const auto onLoaded = [=](const std::string&, ResourceInfo& bundle) {
        const auto file = bundle.MainAsset<DataAsset>();
        bundle.Release();
        if (!file) return onMissing();
        TryParse(path, file->Data(), parse);
        done();
    };

    ResourceManager& resources = *ResourceManager::Instance();
    if (loading == Loading::Blocking) {
        resources.LoadSync(path, onLoaded, onMissing);
    } else {
        resources.LoadAsync(path, onLoaded, onMissing);
    }
}

}  // namespace game
