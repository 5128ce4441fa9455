/*
 * Ties the block names `word_page` and `glossary_deck` to the functions that build them.
 */
#include "glossary/builders.h"

#include "glossary/glossary_deck.h"
#include "glossary/word_page.h"

namespace glossary {

void registerBuilders(format::Registry& registry) {
  registry.add("word_page", buildWordPage);
  registry.add("glossary_deck", buildGlossaryDeck);
}

}  // namespace glossary
