#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A parameterized case's name made from the text it tests: letters and digits
// stay, "+" becomes "Plus" and a leading "-" "Minus" (so "+25", "-25" and " 25"
// differ), anything else "_", and the empty text is "Empty".
inline std::string caseName(std::string_view text)
{
    if (text.empty())
        return "Empty";
    std::string name;
    if (text.front() == '-') {
        name = "Minus";
        text.remove_prefix(1);
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '+')
            name += "Plus";
        else
            name += '_';
    }
    return name;
}
