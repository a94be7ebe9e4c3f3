#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

// A window's controls and where the design puts them, as one table that the
// window places its controls from and the tests check them against.

// A rectangle in twips, relative to the control's parent.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TwipsRect&) const = default;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

// Width and height of a caption or link that takes the size of its own text.
inline constexpr int OwnSize = -1;

// A control's design name, held by value so that a table can number the
// controls of a pattern (lblLabel_13) at compile time.
class ControlName {
public:
    static constexpr std::size_t Capacity = 31;

    constexpr ControlName() = default;

    template <std::size_t N>
    // NOLINTNEXTLINE(google-explicit-constructor): tables list names as plain literals
    constexpr ControlName(const char (&name)[N])
        : ControlName(std::string_view(name, N - 1))
    {
        static_assert(N - 1 <= Capacity, "design names are short");
    }

    // "base_index", the way the design numbers the members of a control array.
    constexpr ControlName(std::string_view base, int index)
        : ControlName(base)
    {
        if (index < 0)
            throw std::invalid_argument("design indexes start at 0");
        append('_');
        char digits[10]{};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + index % 10);
            index /= 10;
        } while (index > 0);
        while (count > 0)
            append(digits[--count]);
    }

    constexpr std::string_view view() const { return {m_chars.data(), m_size}; }

private:
    constexpr explicit ControlName(std::string_view name)
    {
        for (char c : name)
            append(c);
    }

    constexpr void append(char c)
    {
        if (m_size == Capacity)
            throw std::length_error("design name too long");
        m_chars[m_size++] = c;
    }

    std::array<char, Capacity> m_chars{};
    std::size_t m_size = 0;
};

struct Placement {
    ControlName name;
    TwipsRect twips;
};

using PlacementTable = std::span<const Placement>;

// The window finds a control's row by its objectName, so no name may stand twice.
constexpr bool namesAreUnique(PlacementTable table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].name.view() == table[j].name.view())
                return false;
        }
    }
    return true;
}

// The row of a name, for code that derives a size from another control's
// place; a name missing from the table does not compile.
consteval TwipsRect twipsOf(PlacementTable table, std::string_view name)
{
    for (const Placement& placement : table) {
        if (placement.name.view() == name)
            return placement.twips;
    }
    throw std::invalid_argument("no such control in the table");
}
