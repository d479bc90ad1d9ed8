#pragma once

#include <cstdint>
#include <string_view>

struct pcre2_real_code_8;
struct pcre2_real_match_context_8;
struct pcre2_real_match_data_8;

namespace numbleap {

// The regular expression of a filter field, compiled once and searched at a bounded cost: a
// pattern that would backtrack for ages over a long text gives up instead, so no filter can
// freeze the panel.
class TextFilter {
public:
    // The most backtracking steps that one search may take, a few milliseconds' worth.
    static constexpr std::uint32_t MATCH_LIMIT = 50000;

    enum class Result { Match, NoMatch, TooCostly };

    explicit TextFilter(std::string_view pattern);
    TextFilter(const TextFilter&) = delete;
    TextFilter& operator=(const TextFilter&) = delete;
    ~TextFilter();

    bool compiled() const { return code_ != nullptr; }
    // NoMatch when the pattern did not compile.
    Result search(std::string_view text) const;

private:
    pcre2_real_code_8* code_ = nullptr;
    pcre2_real_match_context_8* context_ = nullptr;
    pcre2_real_match_data_8* matchData_ = nullptr;
};

} // namespace numbleap
