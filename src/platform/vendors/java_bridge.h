#pragma once

#include <memory>
#include <string>
#include <string_view>

// What the game uses of the developer's Android library. The calls keep their Java spelling. The library calls its
// listeners on a thread of its own.
namespace sdk {

// The Java activity that the game runs in. The game only passes it on.
struct JavaActivity {
    virtual ~JavaActivity() = default;
};

// The game's side of the Java interface of that name.
class JavaListener {
public:
    explicit JavaListener(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
    virtual ~JavaListener() = default;

    const std::string& InterfaceName() const { return _interfaceName; }

private:
    std::string _interfaceName;
};

class JavaAdListener : public JavaListener {
public:
    // The option that says that an advertisement has been closed.
    static constexpr int OPTION_CLOSED = 1;

    using JavaListener::JavaListener;

    // `state` is an AdState.
    virtual void onStateModify(int index, const std::string& adId, int state) = 0;
    virtual void onAdOption(int index, const std::string& adId, int option) = 0;
    virtual void onRewardVerify(int index, const std::string& adId, int verify, int amount,
                                const std::string& rewardName) = 0;
};

class IJavaAdManager {
public:
    static constexpr const char* CLASS_NAME = "com.dawnmoth.sdk.AdsManager";
    static constexpr const char* LISTENER_NAME = "com.dawnmoth.sdk.ads.IAdListener";

    virtual ~IJavaAdManager() = default;

    virtual void init(JavaActivity& activity, const std::string& adAppId) = 0;
    virtual void initAd(int index, int adType, const std::string& adId) = 0;
    virtual void loadAd(int index) = 0;
    virtual void showAd(int index) = 0;
    virtual void setAdListener(std::shared_ptr<JavaAdListener> listener) = 0;
};

class JavaChannelListener : public JavaListener {
public:
    using JavaListener::JavaListener;

    // Once, after init.
    virtual void OnInited(const std::string& channelMark) = 0;
    virtual void OnLogined(const std::string& param) = 0;
    virtual void OnLogout(const std::string& param) = 0;
};

class IJavaChannelManager {
public:
    static constexpr const char* CLASS_NAME = "com.dawnmoth.sdk.ChannelManager";
    static constexpr const char* LISTENER_NAME = "com.dawnmoth.sdk.channel.IChannelListener";

    virtual ~IJavaChannelManager() = default;

    virtual void init(JavaActivity& activity) = 0;
    virtual void setChannelListener(std::shared_ptr<JavaChannelListener> listener) = 0;
    virtual void login(JavaActivity& activity) = 0;
    virtual void logout(JavaActivity& activity) = 0;
    virtual void doChannelAction(const std::string& aType, const std::string& param) = 0;
};

// The way to the Java side. Each call gives null when it cannot get there.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    virtual std::shared_ptr<JavaActivity> CurrentActivity() = 0;
    // These two call the static getInstance of the named class.
    virtual std::shared_ptr<IJavaAdManager> AdManager(std::string_view className) = 0;
    virtual std::shared_ptr<IJavaChannelManager> ChannelManager(std::string_view className) = 0;
};

}  // namespace sdk
