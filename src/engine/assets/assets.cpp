/*
 * Turns bundle files and asset addresses into shared bundles. Open and OpenInBackground both end
 * in OpenBody, which decodes the bytes unless the same bundle is still open. Find looks an address
 * up and opens its file when needed. _open holds weak pointers, so a bundle lives only as long as
 * something else holds it.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "engine/scene/background.h"

namespace engine {

std::shared_ptr<Bundle> Assets::Open(const std::string& file, uint32_t crc, uint64_t offset) {
    return OpenBody(Bundle::ReadBody(file, crc, offset), file);
}

void Assets::OpenInBackground(std::string file, uint32_t crc, uint64_t offset, OnOpened onOpened) {
    const auto body = std::make_shared<std::optional<Bytes>>();
    // Only the read runs on the worker. OpenBody changes _open, so it waits for the callback.
    Use<Background>().Run([=] { *body = Bundle::ReadBody(file, crc, offset); },
                          Bind(this, [this, body, file, onOpened] {
                              // Whoever waits must hear, whatever happens.
                              std::shared_ptr<Bundle> bundle;
                              Guarded(file, [&] { bundle = OpenBody(*body, file); });
                              onOpened(std::move(bundle));
                          }));
}

std::shared_ptr<Asset> Assets::Find(std::string_view address) {
    const size_t mark = address.find('#');
    // Only the key is lowered: "UI/Main#Icon" gives the key "ui/main" and the name "Icon".
    const std::string key = ToLower(address.substr(0, mark));
    std::shared_ptr<Bundle> bundle = FindOpen(key);
    if (const std::string& folder = Engine::Current().Settings().contentFolder; !bundle && !folder.empty()) {
        const std::string file = JoinPath(folder, Bundle::FileName(key));
        if (FileExists(file)) bundle = Open(file);
    }
    if (!bundle) return nullptr;
    return mark == std::string_view::npos ? bundle->MainAsset() : bundle->Find(address.substr(mark + 1));
}

int Assets::CountOpenBundles() const {
    // Expired entries stay in the map, so its size could count too many.
    return static_cast<int>(std::ranges::count_if(_open, [](const auto& entry) { return !entry.second.expired(); }));
}

std::shared_ptr<Bundle> Assets::OpenBody(const std::optional<Bytes>& body, const std::string& file) {
    try {
        // Thrown inside the try so that a failed read is logged like damaged contents.
        if (!body) throw FormatError("it is missing or damaged");
        BinaryReader reader(*body);
        auto bundle = std::make_shared<Bundle>();
        bundle->_key = reader.ReadString();
        bundle->_crc = Crc32(*body);
        // The same key with other contents is a different bundle: it takes over the entry, and
        // holders of the older one keep theirs.
        if (auto open = FindOpen(bundle->_key); open && open->_crc == bundle->_crc) return open;

        // Listed before it is read, so that bundles which refer to each other cannot recurse for ever.
        _open[bundle->_key] = bundle;
        bundle->Decode(reader);
        return bundle;
    } catch (const FormatError& error) {
        LogError("cannot open the bundle {}: {}", file, error.what());
        return nullptr;
    }
}

std::shared_ptr<Bundle> Assets::FindOpen(const std::string& key) const {
    const auto found = _open.find(key);
    return found == _open.end() ? nullptr : found->second.lock();
}

}  // namespace engine
