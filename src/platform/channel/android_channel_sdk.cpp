/*
 * Connects the game to the Java channel manager. Calls go down through the manager object that
 * InitSdk obtains, and answers come back through a listener that posts them to the main thread.
 * InitNativeClassInfo has to run before InitSdk, which uses the two class names. Only the answer
 * to initialisation is passed on to the game; those to login and logout are just logged.
 */
#include "platform/channel/android_channel_sdk.h"

#include "framework/threads/main_thread_dispatcher.h"
#include "platform/vendors/vendors.h"

namespace sdk {

using namespace engine;
using framework::MainThreadDispatcher;

void ChannelListenerCallback::Post(const ChannelAnswer& callback, const std::string& text) {
    // The task holds its own copies of the callback and the text, because it runs after the Java
    // call that brought them may have returned.
    if (callback) MainThreadDispatcher::PostTask(std::bind_front(callback, text));
}

void AndroidChannelSDK::InitNativeClassInfo(const std::string& managerName, const std::string& listenerName) {
    _managerClassName = managerName;
    _listenerClassName = listenerName;
}

void AndroidChannelSDK::InitSdk(const std::string&, ChannelAnswer cb) {
    _initCallback = std::move(cb);
    IJavaBridge& java = *Use<Vendors>().java;
    _playerActivity = java.CurrentActivity();
    _channelManager = java.ChannelManager(_managerClassName);
    // The callback stays stored but is not called, so a caller must not count on an answer.
    if (!_channelManager) return;

    MainThreadDispatcher::CheckInstance();
    const auto listener = std::make_shared<ChannelListenerCallback>(_listenerClassName);
    listener->channelInited = Bind(this, &AndroidChannelSDK::OnInited);
    listener->channelLogined = Bind(this, &AndroidChannelSDK::OnLogined);
    listener->channelLogout = Bind(this, &AndroidChannelSDK::OnLogout);
    // The listener is registered before init is called, so that the store's answer finds it in
    // place.
    _channelManager->setChannelListener(listener);
    if (_playerActivity) _channelManager->init(*_playerActivity);
}

void AndroidChannelSDK::OnInited(const std::string& channelMark) {
    LogInfo("AndroidChannelSDK OnInited {}", channelMark);
    // The callback is not cleared after use, so a second answer from the store would call it
    // again.
    if (_initCallback) _initCallback(channelMark);
}

void AndroidChannelSDK::Login() {
    // IsConnected also guards the dereference of the activity, which can be missing even when the
    // manager was found.
    if (IsConnected()) _channelManager->login(*_playerActivity);
}

void AndroidChannelSDK::OnLogined(const std::string& param) {
    LogInfo("AndroidChannelSDK OnLogined {}", param);
}

void AndroidChannelSDK::Logout() {
    if (IsConnected()) _channelManager->logout(*_playerActivity);
}

void AndroidChannelSDK::OnLogout(const std::string& param) {
    LogInfo("AndroidChannelSDK OnLogout {}", param);
}

void AndroidChannelSDK::DoChannelAction(const std::string& aType, const std::string& param) {
    if (IsConnected()) _channelManager->doChannelAction(aType, param);
}

}  // namespace sdk
