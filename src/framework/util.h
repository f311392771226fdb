#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "framework/date_time.h"
#include "framework/util/node_ref.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Shader;
class Slider;
class Text;
class TrailRenderer;
}  // namespace engine

namespace framework {

// The helpers that the whole game shares. Whatever takes a node or a control does nothing, or gives null, when that is
// missing, so a window survives a layout that lacks a part.
class Util {
public:
    static constexpr int SECONDS = 60;
    static constexpr int MINUTES = 60;
    static constexpr int HOURS = 3600;

    // Nodes and components

    // The node at the path "a/b/c" under `parent`. A miss is logged.
    static engine::Node* FindChild(NodeRef parent, std::string_view name);

    template <class T>
    static T* FindChild(NodeRef parent, std::string_view childName) {
        return GetComponent<T>(FindChild(parent, childName));
    }

    // `tran` itself or the first node of that name below it, depth first. A miss is not logged.
    static engine::Node* FindChildRecursion(NodeRef tran, std::string_view childName);

    template <class T>
    static T* GetComponent(NodeRef obj) {
        return obj ? obj->Get<T>() : nullptr;
    }

    // These two skip inactive children.
    template <class T>
    static T* GetComponentInChild(NodeRef obj) {
        return obj ? obj->GetInChildren<T>() : nullptr;
    }

    template <class T>
    static std::vector<T*> GetComponentsInChildren(NodeRef obj) {
        return obj ? obj->GetAllInChildren<T>() : std::vector<T*>();
    }

    template <class T>
    static T* GetOrAddComponent(NodeRef obj) {
        return obj ? &obj->GetOrAdd<T>() : nullptr;
    }

    static void SetActive(NodeRef obj, bool active);
    static void SetBehaviourEnable(engine::Component* behaviour, bool enable);
    static void SetColliderEnable(engine::Component* collider, bool enable) { SetBehaviourEnable(collider, enable); }
    // Clears the trail when it comes on.
    static void SetTrailEnable(engine::TrailRenderer* trail, bool enable);
    static void SetSceneObjectLayer(NodeRef obj, int layer, bool recursive);

    template <class T>
    static void ResetList(std::vector<T>& list, size_t capacity) {
        list.clear();
        list.reserve(capacity);
    }

    // Controls. `clear` first removes the listeners that are there. Make a callback with Bind.

    static engine::Button* AddButtonClickEventListener(NodeRef parent, std::string_view childName,
                                                       engine::Action callback, bool clear = true);
    static engine::Button* AddButtonClickEventListener(engine::Button* btn, engine::Action callback, bool clear = true);
    static engine::Slider* AddSliderValueChange(NodeRef parent, std::string_view childName,
                                                std::function<void(float)> callback, bool clear = true);

    static void SetText(engine::Text* ctrl, std::string_view text);
    static void SetText(engine::Text* ctrl, int value);
    static void SetText(NodeRef parent, std::string_view ctrlName, std::string_view text);
    static void SetTextWithColor(engine::Text* ctrl, std::string_view text, const engine::Color& color);
    static void SetTextWithColor(engine::Text* ctrl, int value, const engine::Color& color);

    // Pictures. Each loads its asset first, so the change may come a few ticks later.

    static void SetSprite(std::string_view atlas, engine::Image* img, std::string_view spriteName,
                          engine::Action callback = {});
    static void SetSpriteNativeSize(std::string_view atlas, engine::Image* img, std::string_view spriteName);
    // The image is transparent until the texture has arrived.
    static void SetTexture(engine::RawImage* img, std::string_view path);
    static void SetTexture(engine::Image* img, std::string_view path);
    static void SetTextureNativeSize(engine::RawImage* img, std::string_view path);

    static void InitGreyMaterial(std::shared_ptr<engine::Shader> greyShader);
    // Of every graphic on and under the node.
    static void SetGrey(NodeRef component, bool grey);

    // Time

    // Whole seconds since 1970-01-01 00:00:00, with no regard to time zones. A half goes to the even second.
    static int64_t CaculateTimeStamp(DateTime dateTime);
    static DateTime TimeStampToDateTime(int64_t time);
    // The present UTC time as "yyyy-MM-ddTHH:mm:ss.fffZ". The argument has no zone to convert from, and is not read.
    static std::string DateTimeToIsoTime(DateTime time);
    // "01:02:05". The hours do not wrap.
    static std::string FormatTime(int time);
    // "02:05". Whole hours are dropped.
    static std::string FormatTimeToMinutes(int time);

    // Numbers

    static int RandomSign();
    // The bounds may come in either order.
    static float Clamp(float value, float min, float max);
    static engine::Vec3 Clamp(const engine::Vec3& value, const engine::Vec3& min, const engine::Vec3& max);
    // From the first entry to the second; with one entry, from 0 to it; with none, 0.
    static float RandomRange(std::span<const float> data);

    // Text and bytes

    // Splits at any character of `seperator`. Empty pieces are dropped, and one that is no number reads as 0.
    static std::vector<float> ConverStrToFloatArr(std::string_view str, std::string_view seperator);
    static engine::Bytes StringToBytes(std::string_view param);
    // Writes the low byte of each UTF-16 unit and returns how many. Throws std::out_of_range if they do not fit.
    static int ConvertStringToBytes(std::string_view str, std::span<uint8_t> buffer);
    // Each byte becomes the character with that code.
    static std::string ConverBytesToString(engine::ByteView buffer, int length);
    // 32 lower-case hexadecimal digits.
    static std::string BytesToMd5(engine::ByteView data);
    // An object with the entries in the order given.
    static std::string DictionaryToJson(const std::vector<std::pair<std::string, std::string>>& dict);
    static void PrintBytes(engine::ByteView buff, int length);
    static std::string GetRandomString() { return {}; }

    // Files. A failure is logged and gives false.

    // Makes the folders on the way and replaces the file in one step.
    static bool WriteFile(const std::string& filePath, std::string_view data);
    static bool WriteFile(const std::string& filePath, engine::ByteView data);
    static bool CreateDirectory(const std::string& dirPath);
    // With all that it holds.
    static bool DeleteDirectory(const std::string& dirPath);

    // Hashing and scrambling. None of it is cryptography: it only keeps a casual editor out.

    // Of a path in lower case.
    static uint32_t Path2Hash(std::string_view path);
    // Scramble and restore the first `length` bytes of a save record. An empty key throws std::invalid_argument.
    static void E1(std::span<uint8_t> data, int length, engine::ByteView token);
    static void D1(std::span<uint8_t> data, int length, engine::ByteView token);
    // Scramble and restore the catalogue.
    static void E2(std::span<uint8_t> data);
    static void D2(std::span<uint8_t> data) { E2(data); }

    // One step of the generator behind the catalogue's key.
    static constexpr uint8_t RandomEx(uint32_t& seed) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<uint8_t>(seed >> 16);
    }
};

}  // namespace framework
