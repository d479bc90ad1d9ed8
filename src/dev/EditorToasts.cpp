/*
 * Both kinds of toast are built by one helper, so they share shape and place and differ in title,
 * text and isError.
 */
#include "dev/EditorToasts.h"

namespace numbleap::editorToasts {

namespace {

Json toast(const char* title, const std::string& desc, bool isError) {
    return {{"title", title}, {"desc", desc}, {"pos", {0, 150}}, {"isError", isError}};
}

} // namespace

Json success(const std::string& desc) {
    return toast("Epic Success", desc, false);
}

Json failure(const std::string& desc) {
    return toast("Epic Fail", desc, true);
}

} // namespace numbleap::editorToasts
