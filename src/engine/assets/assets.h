#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/scene/engine.h"

namespace engine {

// Opens bundles. One that is still open somewhere is shared rather than read into memory twice, and one that another
// refers to is opened from the content folder as needed.
class Assets : public Service {
public:
    using OnOpened = std::function<void(std::shared_ptr<Bundle>)>;

    // Null when the file is missing or damaged. A `crc` of 0 is not compared.
    std::shared_ptr<Bundle> Open(const std::string& file, uint32_t crc = 0, uint64_t offset = 0);
    // Reads the file on the worker thread and calls back in a later tick.
    void OpenInBackground(std::string file, uint32_t crc, uint64_t offset, OnOpened onOpened);

    // The asset at "key" or "key#name", or null. This is also how built-in resources, whose keys do not start with
    // "data/", are loaded.
    std::shared_ptr<Asset> Find(std::string_view address);

    template <class T>
    std::shared_ptr<T> Find(std::string_view address) {
        return std::dynamic_pointer_cast<T>(Find(address));
    }

    int CountOpenBundles() const;

private:
    std::shared_ptr<Bundle> OpenBody(const std::optional<Bytes>& body, const std::string& file);
    std::shared_ptr<Bundle> FindOpen(const std::string& key) const;

    std::map<std::string, std::weak_ptr<Bundle>> _open;
};

template <class T>
std::shared_ptr<T> LoadBuiltIn(std::string_view address) {
    return Use<Assets>().Find<T>(address);
}

}  // namespace engine
