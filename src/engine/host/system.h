#pragma once

#include <string>
#include <string_view>

// What the main loop needs of the operating system. The game goes through Application instead.
namespace engine {

// The user's folder for that program's data. Throws StartError when the user has no home.
std::string UserDataFolder(std::string_view program);
// Such as "en_GB" or "zh_CN".
std::string SystemLocale();
// The top speed of the fastest core; 0 when unknown.
int MeasureProcessorMegahertz();

// No shell sees the address.
void LaunchBrowser(const std::string& url);
void KeepDisplayAwake(bool keep);

// From now on an interrupt, a termination or the closing of the terminal only sets a flag.
void CatchStopSignals();
bool HasStopSignalCome();

}  // namespace engine
