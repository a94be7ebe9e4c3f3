#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The start-up reminder that an update may exist. The decision is kept apart
// from the settings store, the clock and the message box so every case can be
// run without waiting for days.
namespace UpdateReminder {

inline constexpr std::string_view SettingKey = "Duration";
inline constexpr int ThresholdDays = 14;
// A lone carriage return between the two sentences, as the program has always
// asked it.
inline constexpr std::string_view Prompt = "There maybe an update to this software available\r"
                                           "Do you want to check for an update?";

using Date = std::chrono::sys_days;

struct Steps {
    std::function<std::string()> readKeptDate;
    // False when the store could not be written.
    std::function<bool(const std::string&)> writeKeptDate;
    // Reads a kept text as a date; nothing when it is not one.
    std::function<std::optional<Date>(const std::string&)> parseDate;
    // Shows the question; true for Yes.
    std::function<bool()> askToCheck;
    std::function<void()> openDownloadPage;
};

// Dates kept between runs are ISO 8601, yyyy-MM-dd.
std::string isoDate(Date date);
// Strict yyyy-MM-dd of a real calendar day.
std::optional<Date> parseIsoDate(std::string_view text);

// Whole calendar days from today to the kept date, positive when it lies after today.
int daysFromToday(Date kept, Date today);

// Asks when the kept date lies more than 14 days away from today in either
// direction; writes today when it asks and when nothing readable is kept.
void run(Date today, const Steps& steps);

} // namespace UpdateReminder
