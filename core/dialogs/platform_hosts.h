#pragma once
// Connects the model's wait cursor and fatal stop to the window layer; every program calls
// InstallPlatformHosts once after making its application.

namespace ot {

void InstallPlatformHosts();

} // namespace ot
