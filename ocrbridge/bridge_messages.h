#pragma once
// The bridge's message boxes, with their exact texts and captions.
#include <string_view>

namespace ocrbridge {

// No engine is installed where the bridge looks (both engines use it).
void ShowSetupEngineBox();
// The DDE client could not be registered.
void ShowClientInitBox();
// ReadIris was started but its server never answered.
void ShowCannotConnectBox();
// A path would change the meaning of a ReadIris command.
void ShowRefusedPathBox(std::u16string_view path);

}  // namespace ocrbridge
