/*
 * Holds the exit window's texts and maps a random draw to one of the four appeals, with the visit
 * caption built from the site root.
 */
#include "core/publisher/ExitWindowText.h"

#include "core/publisher/PageUrl.h"

#include <cmath>

namespace ExitWindowText {

const std::array<std::string_view, 4> Appeals{
    "Corvalen is one of the Starloom family of programs. Please support us by visiting our discussion "
    "forum regularly and taking part in its conversations.",
    "Our discussion forum lives on its members. If Corvalen was useful to you, please visit it often and "
    "join in: every post you write helps us keep going.",
    "Do you enjoy Corvalen? The best way to thank us is to drop by our discussion forum regularly. "
    "Ask a question, share a reading or answer someone else's.",
    "Free programs like this one depend on an active community. Please make our discussion forum part of "
    "your week. Read, reply and start your own topics.",
};

// For example, r = 0.6 gives floor(2.4) = 2. A negative draw clamps to 0 and r of 1 or more clamps
// to 3, so the result always indexes Appeals.
int appealIndex(float r)
{
    const int index = static_cast<int>(std::floor(r * 4.0f));
    if (index < 0)
        return 0;
    return index > 3 ? 3 : index;
}

std::string visitSiteCaption()
{
    return "Click Here To Visit " + std::string(Publisher::siteRoot()) + " Now";
}

const std::string_view OtherProgramsText =
    "Starloom is a whole family of small programs about astrology, numerology and the stars, written "
    "by the people who made Corvalen. Each of them is quick to install and easy to use.\n"
    "\n"
    "Visit the Starloom page to read about each program and download the ones you like. New titles "
    "are added regularly, so do look again from time to time.";

} // namespace ExitWindowText
