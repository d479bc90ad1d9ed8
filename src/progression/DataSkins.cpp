/*
 * Builds the table of encouragement skins, each a record with a list of messages for failure and
 * one for success. ProfileStore::getSkin looks records up by the name saved in a profile and falls
 * back to "default" when the name is not in the table.
 */
#include "progression/DataSkins.h"

namespace numbleap {

namespace {

// The key in the table and the "name" in the record are passed separately, so a new skin has to
// give the same text twice. The two message lists are independent and need not be equally long:
// "default" has 14 failures and 21 successes.
Json skin(const char* name, bool isAvailable, Json failureMessages, Json successMessages) {
    return Json{{"name", name},
                {"failureMessages", std::move(failureMessages)},
                {"isAvailable", isAvailable},
                {"successMessages", std::move(successMessages)}};
}

} // namespace

// Only "default" can be chosen; the others are kept for skins still being written.
Json makeSkins() {
    // The "default" entry has to stay, since the template profile names it and getSkin returns it
    // for unknown names. Empty lists are written Json::array() because a bare {} would make a null
    // instead of a list. "dad" and "zombie" have no messages and "epic" and "teenager" no
    // successes, so a reader must not assume a first element.
    Json skins = Json::object();
    skins["dad"] = skin("dad", false, Json::array(), Json::array());
    skins["default"] = skin(
        "default", true,
        {"Focus", "I believe in you", "I have faith in you", "Maybe next time", "Nope", "Not quite",
         "Patience", "Shrug it off", "So close", "Take your time", "Try again", "Uh-uh",
         "You can do it", "You got this"},
        {"Awesome!",   "Good job!",  "Good work", "Great job", "Great work", "I agree", "I approve",
         "Mm-hmm",     "Nice!",      "Nice job",  "Nice work", "Not bad",    "Perfect", "Spot on!",
         "That'll do", "Nice goin'", "Uh-huh",    "Very good", "Well done",  "Yep",     "Yup"});
    skins["epic"] = skin("epic", false, {"The legend falters... for now"}, Json::array());
    skins["hipster"] =
        skin("hipster", false,
             {"That answer is so mainstream", "Ironically wrong", "Not your vibe", "Meh",
              "Too conventional", "Try something less obvious", "Before it was cool? No",
              "Needs more artisanal thinking", "Let it steep a bit", "Analog that thought",
              "Not in this light", "Vinyl skips happen", "Slow-roast it again", "Off-brand"},
             {"Obscure and correct",
              "So underground",
              "Handcrafted answer",
              "Artisanal!",
              "Small batch genius",
              "Very indie",
              "Pour-over perfect",
              "Vintage brilliance",
              "Effortlessly cool",
              "Peak aesthetic",
              "Limited edition",
              "Cold brew smooth",
              "Organic and local",
              "On vinyl",
              "Curated",
              "Totally rad",
              "Fixed-gear fast",
              "Ethically sourced",
              "Bespoke",
              "Deep cut",
              "Niche but nice",
              "Avant-garde"});
    skins["teenager"] = skin("teenager", false, {"Ugh, whatever"}, Json::array());
    skins["zombie"] = skin("zombie", false, Json::array(), Json::array());
    return skins;
}

} // namespace numbleap
