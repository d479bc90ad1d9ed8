/*
 * Wraps ImGui's text inputs, which work on character buffers, so that callers can pass and receive
 * strings.
 */
#include "dev/ImGuiFields.h"

#include <algorithm>
#include <array>
#include <imgui.h>
#include <vector>

namespace numbleap::imguiFields {

std::optional<std::string> textField(const char* label, const std::string& value) {
    std::array<char, FIELD_BYTES> buffer{};
    // One byte is kept for the closing zero, so at most 255 bytes of value are shown and a longer
    // one is cut.
    const std::size_t length = std::min(value.size(), buffer.size() - 1);
    std::copy_n(value.begin(), length, buffer.begin());
    if (!ImGui::InputText(label, buffer.data(), buffer.size())) {
        return std::nullopt;
    }
    // Reading stops at the first zero byte, which leaves the unused rest out.
    return std::string(buffer.data());
}

void textBox(const char* label, const std::string& text, float width, float height) {
    // ImGui edits in place, so the read-only box gets a copy of its own.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    ImGui::InputTextMultiline(label, buffer.data(), buffer.size(), ImVec2(width, height),
                              ImGuiInputTextFlags_ReadOnly);
}

} // namespace numbleap::imguiFields
