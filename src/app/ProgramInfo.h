#pragma once

// The program's name as every window and message box shows it.
namespace ProgramInfo {
inline constexpr const char* kTitle = "Corvalen";
inline constexpr const char* kWindowCaption = "Corvalen v1.15";
} // namespace ProgramInfo
