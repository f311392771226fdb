#pragma once

#include "platform/vendors/java_bridge.h"

namespace sdk {

// Stands in for the Java side, and always answers from another thread: the store reports `channelMark`, every login
// succeeds, and every advertisement loads and is watched to its reward.
class LocalJavaBridge : public IJavaBridge {
public:
    explicit LocalJavaBridge(std::string channelMark = "local");

    std::shared_ptr<JavaActivity> CurrentActivity() override { return _activity; }
    std::shared_ptr<IJavaAdManager> AdManager(std::string_view className) override;
    std::shared_ptr<IJavaChannelManager> ChannelManager(std::string_view className) override;

private:
    std::shared_ptr<JavaActivity> _activity = std::make_shared<JavaActivity>();
    std::shared_ptr<IJavaAdManager> _ads;
    std::shared_ptr<IJavaChannelManager> _channel;
};

}  // namespace sdk
