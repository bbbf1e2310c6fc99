#include "Services/Keyboard/KeyCodeMap.h"

#include <array>

namespace quillorbitex::KeyCodeMap {

namespace {

using K = KeyboardKeyToken;

// Indexed by the token's position in declaration order.
constexpr std::array<std::pair<KeyboardKeyToken, VirtualKeyCode>, 57> kTable = {{
    {K::a, 0},           {K::b, 11},          {K::c, 8},
    {K::d, 2},           {K::e, 14},          {K::f, 3},
    {K::g, 5},           {K::h, 4},           {K::i, 34},
    {K::j, 38},          {K::k, 40},          {K::l, 37},
    {K::m, 46},          {K::n, 45},          {K::o, 31},
    {K::p, 35},          {K::q, 12},          {K::r, 15},
    {K::s, 1},           {K::t, 17},          {K::u, 32},
    {K::v, 9},           {K::w, 13},          {K::x, 7},
    {K::y, 16},          {K::z, 6},           {K::zero, 29},
    {K::one, 18},        {K::two, 19},        {K::three, 20},
    {K::four, 21},       {K::five, 23},       {K::six, 22},
    {K::seven, 26},      {K::eight, 28},      {K::nine, 25},
    {K::f1, 122},        {K::f2, 120},        {K::f3, 99},
    {K::f4, 118},        {K::f5, 96},         {K::f6, 97},
    {K::f7, 98},         {K::f8, 100},        {K::f9, 101},
    {K::f10, 109},       {K::f11, 103},       {K::f12, 111},
    {K::tab, 48},        {K::space, 49},      {K::returnKey, 36},
    {K::escape, 53},     {K::deleteKey, 51},  {K::upArrow, 126},
    {K::downArrow, 125}, {K::leftArrow, 123}, {K::rightArrow, 124},
}};

constexpr bool tableFollowsDeclarationOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].first) != i) {
            return false;
        }
    }
    return kTable.size() == RawValueCases<KeyboardKeyToken>::cases.size();
}
static_assert(tableFollowsDeclarationOrder());

constexpr std::array<std::pair<ModifierKey, EventFlags>, 4> kModifierFlags = {{
    {ModifierKey::command, EventFlag::command},
    {ModifierKey::control, EventFlag::control},
    {ModifierKey::option, EventFlag::option},
    {ModifierKey::shift, EventFlag::shift},
}};

}  // namespace

VirtualKeyCode keyCode(KeyboardKeyToken token) {
    return kTable[static_cast<std::size_t>(token)].second;
}

std::optional<KeyboardKeyToken> token(VirtualKeyCode keyCode) {
    for (const auto& [token, code] : kTable) {
        if (code == keyCode) {
            return token;
        }
    }
    return std::nullopt;
}

EventFlags flags(const ModifierKeySet& modifiers) {
    EventFlags result = 0;
    for (const auto& [modifier, flag] : kModifierFlags) {
        if (modifiers.contains(modifier)) {
            result |= flag;
        }
    }
    return result;
}

ModifierKeySet modifiers(EventFlags flags) {
    ModifierKeySet result;
    for (const auto& [modifier, flag] : kModifierFlags) {
        if (flags & flag) {
            result.insert(modifier);
        }
    }
    return result;
}

}  // namespace quillorbitex::KeyCodeMap
