/*
 * Wraps a PCRE2 pattern: the constructor compiles it and prepares the match data that each search
 * reuses, and a failed compilation leaves all three pointers null.
 */
#include "dev/TextFilter.h"

// Must precede the include: pcre2.h uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace numbleap {

TextFilter::TextFilter(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (code_ == nullptr) {
        return;
    }
    context_ = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context_, MATCH_LIMIT);
    matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

// PCRE2's free functions accept null, so this also suits a pattern that did not compile.
TextFilter::~TextFilter() {
    pcre2_match_data_free(matchData_);
    pcre2_match_context_free(context_);
    pcre2_code_free(code_);
}

TextFilter::Result TextFilter::search(std::string_view text) const {
    if (code_ == nullptr) {
        return Result::NoMatch;
    }
    const int found = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                  0, matchData_, context_);
    if (found >= 0) {
        return Result::Match;
    }
    // Running into a limit leaves the answer open, so it is reported apart from a plain miss.
    if (found == PCRE2_ERROR_MATCHLIMIT || found == PCRE2_ERROR_DEPTHLIMIT ||
        found == PCRE2_ERROR_HEAPLIMIT) {
        return Result::TooCostly;
    }
    return Result::NoMatch;
}

} // namespace numbleap
