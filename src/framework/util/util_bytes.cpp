#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "engine/net/crypto.h"
#include "engine/net/json.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

namespace {

constexpr uint32_t PATH_HASH_START = 0x0027CCDF;
constexpr uint32_t PATH_HASH_FACTOR = 0x001958BD;
constexpr uint32_t CATALOGUE_SEED = 0xA9711A3E;

constexpr auto CATALOGUE_KEY = [] {
    std::array<uint8_t, 128> key{};
    uint32_t seed = CATALOGUE_SEED;
    for (uint8_t& byte : key) byte = Util::RandomEx(seed);
    return key;
}();

Bytes LowBytesOfUtf16(std::string_view text) {
    constexpr char32_t FIRST_PAIRED = 0x10000;
    Bytes bytes;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character >= FIRST_PAIRED) bytes.push_back(static_cast<uint8_t>((character - FIRST_PAIRED) >> 10));
        bytes.push_back(static_cast<uint8_t>(character));
    }
    return bytes;
}

template <class Byte>
std::span<Byte> First(std::span<Byte> bytes, int length) {
    return bytes.first(std::min<size_t>(std::max(length, 0), bytes.size()));
}

uint8_t KeyByte(ByteView token, size_t index) {
    if (token.empty()) throw std::invalid_argument("a record cannot be scrambled with an empty key");
    return token[index % token.size()];
}

bool Succeeded(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error) LogError("cannot {} {}: {}", action, path, error.message());
    return !error;
}

}  // namespace

std::vector<float> Util::ConverStrToFloatArr(std::string_view str, std::string_view seperator) {
    std::vector<float> numbers;
    for (size_t start = 0; start < str.size();) {
        const size_t end = std::min(str.find_first_of(seperator, start), str.size());
        if (end > start) numbers.push_back(ParseFloat(str.substr(start, end - start)).value_or(0));
        start = end + 1;
    }
    return numbers;
}

Bytes Util::StringToBytes(std::string_view param) {
    return {param.begin(), param.end()};
}

int Util::ConvertStringToBytes(std::string_view str, std::span<uint8_t> buffer) {
    const Bytes bytes = LowBytesOfUtf16(str);
    if (bytes.size() > buffer.size()) throw std::out_of_range("the text does not fit the buffer");
    std::ranges::copy(bytes, buffer.begin());
    return static_cast<int>(bytes.size());
}

std::string Util::ConverBytesToString(ByteView buffer, int length) {
    const ByteView bytes = First(buffer, length);
    return EncodeUtf8(std::u32string(bytes.begin(), bytes.end()));
}

std::string Util::BytesToMd5(ByteView data) {
    return Md5Hex(data);
}

std::string Util::DictionaryToJson(const std::vector<std::pair<std::string, std::string>>& dict) {
    return ToJson(Value::Map(dict.begin(), dict.end()));
}

void Util::PrintBytes(ByteView buff, int length) {
    std::string line;
    for (const uint8_t byte : First(buff, length)) line += std::to_string(byte) + ' ';
    Log(LogLevel::Error, line);
}

bool Util::WriteFile(const std::string& filePath, std::string_view data) {
    return WriteFile(filePath, AsBytes(data));
}

bool Util::WriteFile(const std::string& filePath, ByteView data) {
    const bool written = engine::WriteFile(filePath, data);
    if (!written) LogError("cannot write {}", filePath);
    return written;
}

bool Util::CreateDirectory(const std::string& dirPath) {
    std::error_code error;
    std::filesystem::create_directories(dirPath, error);
    return Succeeded(error, "create", dirPath);
}

bool Util::DeleteDirectory(const std::string& dirPath) {
    std::error_code error;
    if (!std::filesystem::is_directory(dirPath, error)) return true;
    std::filesystem::remove_all(dirPath, error);
    return Succeeded(error, "delete", dirPath);
}

uint32_t Util::Path2Hash(std::string_view path) {
    uint32_t hash = PATH_HASH_START;
    for (const uint8_t byte : LowBytesOfUtf16(path)) hash = (hash * PATH_HASH_FACTOR) ^ byte;
    return hash;
}

void Util::E1(std::span<uint8_t> data, int length, ByteView token) {
    uint8_t sum = 0;
    size_t index = 0;
    for (uint8_t& byte : First(data, length)) byte = sum += byte ^ KeyByte(token, index++);
}

void Util::D1(std::span<uint8_t> data, int length, ByteView token) {
    uint8_t previous = 0;
    size_t index = 0;
    for (uint8_t& byte : First(data, length)) {
        const uint8_t step = byte - previous;
        previous = byte;
        byte = step ^ KeyByte(token, index++);
    }
}

void Util::E2(std::span<uint8_t> data) {
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= CATALOGUE_KEY[i % CATALOGUE_KEY.size()];
}

}  // namespace framework
